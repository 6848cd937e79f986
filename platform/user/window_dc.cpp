// Window DCs: drawing straight onto the desktop's pixels through a window's client area.
#include <windows.h>

#include <utility>

#include "gdi/dc.h"
#include "kernel/api_boundary.h"
#include "user/window_canvas.h"

namespace kx {

namespace {

// Each time drawing asks for its target, the canvas is fetched anew from the handle, so the DC
// follows the window as it moves or is hidden; once the handle names no window, there is no
// target.
class WindowDc : public DcObject {
 public:
  WindowDc(HWND hwnd, bool wholeWindow) : m_window(hwnd), m_wholeWindow(wholeWindow) {}
  WindowDc(HWND hwnd, const RECT& clientClip) : m_window(hwnd), m_clipped(true), m_clientClip(clientClip) {}
  bool target(DrawTarget& out) override {
    WindowCanvas canvas;
    if (!getWindowCanvas(m_window, canvas, m_wholeWindow)) return false;
    out.surface = canvas.surface;
    out.origin = canvas.origin;
    out.clip = canvas.clip;
    out.covered = std::move(canvas.covered);
    // The extra clip is in client coordinates; shifting it by the canvas origin puts it in surface
    // coordinates before it narrows the clip, and no overlap leaves nothing drawable.
    if (m_clipped) {
      RECT extra = m_clientClip;
      OffsetRect(&extra, canvas.origin.x, canvas.origin.y);
      if (!IntersectRect(&out.clip, &out.clip, &extra)) SetRectEmpty(&out.clip);
    }
    return true;
  }
  void changed(const RECT& surfaceRect) override { windowPixelsChanged(m_window, surfaceRect); }
  HWND window() const override { return m_window; }

 private:
  HWND m_window;
  bool m_wholeWindow = false;
  bool m_clipped = false;
  RECT m_clientClip{};
};

}  // namespace

}  // namespace kx

using namespace kx;

namespace {

HDC windowDc(HWND hWnd, bool wholeWindow) {
  // A null window means the whole screen, as the desktop window sees it.
  HWND window = hWnd ? hWnd : GetDesktopWindow();
  WindowCanvas canvas;
  // This canvas only proves that the handle names a window; each drawing fetches its own.
  if (!getWindowCanvas(window, canvas)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return failSafe<HDC>(nullptr, [&] {
    return static_cast<HDC>(HandleTable::instance().add(std::make_unique<WindowDc>(window, wholeWindow)));
  });
}

}  // namespace

HDC WINAPI GetDC(HWND hWnd) {
  return windowDc(hWnd, false);
}

HDC kx::getClippedWindowDc(HWND hwnd, const RECT& clientClip) {
  WindowCanvas canvas;
  if (!getWindowCanvas(hwnd, canvas)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return failSafe<HDC>(nullptr, [&] {
    return static_cast<HDC>(HandleTable::instance().add(std::make_unique<WindowDc>(hwnd, clientClip)));
  });
}

HDC WINAPI GetWindowDC(HWND hWnd) {
  return windowDc(hWnd, true);
}

// The window argument is ignored; a memory DC, or a handle that is no DC, is not released and
// gives 0.
int WINAPI ReleaseDC(HWND /*hWnd*/, HDC hDC) {
  auto* dc = lookup<DcObject>(hDC);
  if (!dc || dc->isMemory()) return 0;
  HandleTable::instance().remove(hDC);
  return 1;
}
