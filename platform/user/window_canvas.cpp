// How a window DC reaches the pixels that show the window.
#include "user/window_canvas.h"

#include "user/desktop.h"
#include "user/native_windows.h"
#include "user/window.h"

namespace kx {

namespace {

// The parts of `clip` under visible top-level windows above `root` in the z-order.
std::vector<RECT> coveredParts(HWND root, const RECT& clip) {
  std::vector<RECT> covered;
  if (IsRectEmpty(&clip)) return covered;
  for (HWND top : windowManager().topLevels) {
    if (top == root) break;
    Window* t = findWindow(top);
    if (!t || !(t->style & WS_VISIBLE)) continue;
    RECT screen = windowScreenRect(*t);
    if (RECT part; IntersectRect(&part, &screen, &clip)) covered.push_back(part);
  }
  return covered;
}

RECT clientOnScreen(const Window& w) {
  POINT origin = clientOriginOnScreen(w);
  return RECT{origin.x, origin.y, origin.x + (w.clientRect.right - w.clientRect.left),
              origin.y + (w.clientRect.bottom - w.clientRect.top)};
}

}  // namespace

bool getWindowCanvas(HWND hwnd, WindowCanvas& canvas, bool wholeWindow) {
  Desktop& desktop = Desktop::instance();
  desktop.ensureStarted();
  Window* w = findWindow(hwnd);
  if (!w) return false;
  const bool native = nativeWindowsShown();
  // Where the surface's (0, 0) lies on the screen.
  POINT surfaceOrigin{0, 0};
  if (native) {
    Window* top = findWindow(rootWindow(hwnd));
    if (hwnd == windowManager().desktop || !top || !top->native) {
      canvas = WindowCanvas{};
      return true;
    }
    canvas.surface = top->native->surface();
    RECT shown = nativeRect(*top);
    surfaceOrigin = POINT{shown.left, shown.top};
  } else {
    canvas.surface = desktop.surface();
  }
  RECT clip{0, 0, canvas.surface.width, canvas.surface.height};
  if (hwnd == windowManager().desktop) {
    canvas.origin = POINT{0, 0};
    canvas.clip = clip;
    return true;
  }
  // Drawing shows only inside the client area (or the window) and every parent's client area; a
  // hidden window shows nothing.
  RECT own = wholeWindow ? windowScreenRect(*w) : clientOnScreen(*w);
  canvas.origin = POINT{own.left - surfaceOrigin.x, own.top - surfaceOrigin.y};
  for (Window* x = w; x; x = findWindow(x->parent)) {
    RECT area = x == w ? own : clientOnScreen(*x);
    OffsetRect(&area, -surfaceOrigin.x, -surfaceOrigin.y);
    IntersectRect(&clip, &clip, &area);
  }
  if (!isShown(*w)) SetRectEmpty(&clip);
  canvas.clip = clip;
  if (!native) canvas.covered = coveredParts(rootWindow(hwnd), clip);
  return true;
}

void windowPixelsChanged(HWND hwnd, const RECT& surfaceRect) {
  if (!nativeWindowsShown()) {
    Desktop::instance().pixelsChanged(surfaceRect);
    return;
  }
  Window* top = findWindow(rootWindow(hwnd));
  if (top && top->native) top->native->pixelsChanged(surfaceRect);
}

}  // namespace kx
