// What the window manager needs from the thing that shows the windows, and what it hears back.
//
// A backend shows top-level windows one of two ways:
// - composed: one surface holds the whole screen and every window is drawn into it at its place
//   (the headless desktop of the tests and recordings; the display program's single X window);
// - native: each visible top-level window is a window of the desktop's window system, with pixels
//   of its own, placed, stacked, moved and closed by the window manager (SDL on a real display).
// Either way positions are Win32 screen coordinates: the screen's (0, 0) is the top-left corner of
// all displays together, and input names the point on the screen, not in a window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kx/platform.h"
#include "raster/pixel_surface.h"

namespace kx {

// Input and window-system news as the device reports them; the window manager turns them into
// messages.
struct InputEvent {
  enum class Kind {
    KeyDown,
    KeyUp,
    Char,
    MouseMove,
    ButtonDown,
    ButtonUp,
    FocusLost,    // the keyboard focus left `window` (or the desktop)
    FocusGained,  // the keyboard focus came to `window` (or the desktop)
    Close,        // the user closed `window` from its frame or the window manager's keys
    Placed,       // the window manager moved or sized `window` to `rect`
    Quit,         // the program is told to end (a signal, the display closing)
  };
  Kind kind = Kind::KeyDown;
  UINT virtualKey = 0;
  bool alt = false;
  char character = 0;
  MouseButton button = MouseButton::Left;
  POINT point{};  // screen coordinates
  // The top-level window whose native window the event arrived in; null when windows are composed
  // or the input is injected.
  HWND window = nullptr;
  RECT rect{};  // Placed: where the window's pixels now lie on the screen
};

class NativeWindow;

// What a native window shows and how the window manager should treat it.
struct NativeWindowSpec {
  HWND window = nullptr;  // the top-level window shown; events from the native window name it
  RECT rect{};            // where its pixels lie on the screen
  std::string title;
  // The window manager's frame (title bar, border, close button) goes round the pixels; without it
  // the window has no decoration at all, and one that covers whole displays covers them as a full
  // screen window does.
  bool framed = false;
  // Framed: where Win32 has the whole window, frame included; the window manager's frame goes there.
  POINT frameAt{};
  bool dialog = false;            // a dialog box, which window managers place and decorate as one
  NativeWindow* owner = nullptr;  // the window this one stays above, as a dialog above its owner
};

// One top-level window as a window of the window system.
class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
  // The window's pixels, the size of its rectangle. They may move between calls (a size change,
  // the first show), so they are asked for at each drawing.
  virtual PixelSurface surface() = 0;
  // These pixels (window coordinates) changed; they are presented at the next flush.
  virtual void pixelsChanged(const RECT& rect) = 0;
  virtual void show(bool visible) = 0;
  // Moves or sizes the window (screen coordinates). The pixels keep their top-left part.
  virtual void place(const RECT& rect) = 0;
  virtual void setTitle(const std::string& title) = 0;
  // Raises the window and asks the window manager for the keyboard focus.
  virtual void activate() = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Empty on success, otherwise the reason, naming the cause.
  virtual std::string open(const PlatformOptions& options) = 0;

  // The screen: its size, and its displays in screen coordinates, the primary first. By default
  // the composed surface is the screen and one display covers it.
  virtual SIZE screenSize() {
    PixelSurface s = surface();
    return SIZE{s.width, s.height};
  }
  virtual std::vector<RECT> monitors() {
    SIZE size = screenSize();
    return {RECT{0, 0, size.cx, size.cy}};
  }

  // Composed: the screen's pixels, valid from a successful open until destruction, and the report
  // of what changed in them. A backend of native windows has no such surface (empty).
  virtual PixelSurface surface() = 0;
  virtual void pixelsChanged(const RECT& rect) = 0;

  // Native: whether top-level windows are shown as windows of their own, and the making of one
  // (hidden until shown). Composed backends make none.
  virtual bool nativeWindows() const { return false; }
  virtual std::unique_ptr<NativeWindow> createWindow(const NativeWindowSpec& /*spec*/) { return nullptr; }

  // Pushes out what changed since the last flush (called before the loop waits).
  virtual void flush() = 0;
  // Collects waiting input without blocking.
  virtual void poll(std::vector<InputEvent>& events) = 0;
  static constexpr DWORD kForever = 0xFFFFFFFF;
  // Blocks until input arrives or the timeout passes (kForever waits for input only).
  virtual void wait(DWORD timeoutMs) = 0;
  // Whether time is simulated: waits then jump the clock instead of sleeping.
  virtual bool virtualTime() const = 0;
  virtual void showCursor(bool visible) = 0;
  // Where the pointer rests when the desktop opens, if the device can tell: GetCursorPos must
  // answer it before the first movement, as it does on Windows.
  virtual bool initialPointer(POINT& /*point*/) { return false; }
  // Whether the device tells where the pointer is only once it enters one of the program's windows
  // (a Wayland client's lot). Until then GetCursorPos fails, as it does on Windows where the cursor
  // cannot be read, rather than answer a place the pointer is not at.
  virtual bool pointerUnknownUntilEntry() const { return false; }
  virtual void moveCursor(POINT point) = 0;
  // The shown area changed size after the open; a Quit follows.
  virtual bool resized() const { return false; }
};

std::unique_ptr<Backend> makeHeadlessBackend();
std::unique_ptr<Backend> makeSdlBackend();
std::unique_ptr<Backend> makeXWindowBackend();

}  // namespace kx
