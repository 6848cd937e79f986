// Top-level windows as windows of the desktop's window system, on a backend that shows them so (SDL
// on a real display), the way a Win32 layer on X maps each top-level window to an X window.
//
// A top-level window gets its native window when first shown and keeps it until destroyed; child
// windows draw inside their top-level window's pixels. A window with a caption is framed by the
// window manager: its client area is the native window, its title the native title, and the
// frame's close button sends WM_SYSCOMMAND(SC_CLOSE). Other top-level windows (pop-ups, the saver's
// full-screen window) are native windows without decoration, their own non-client area drawn by us.
//
// The window system has the last word on where a window is and which one has the keyboard: what
// it reports (InputEvent Placed, FocusGained, FocusLost, Close) is applied here as Win32 would see
// it, and what Win32 decides (a move, an activation) is passed on to it.
#pragma once

#include <windows.h>

namespace kx {

class Window;

// Whether top-level windows are native windows; otherwise one desktop surface holds them all.
bool nativeWindowsShown();
// Whether the window manager frames this top-level window (it has a caption).
bool hasNativeFrame(const Window& window);
// Where a top-level window's native pixels lie on the screen: the client area of a framed window,
// the whole window otherwise.
RECT nativeRect(const Window& window);

// Win32's side, passed on to the window system.
void showNativeWindow(HWND top);
void hideNativeWindow(HWND top);
void placeNativeWindow(HWND top);
void retitleNativeWindow(HWND top);
// Raises the window and gives it the keyboard, unless the window system itself just did.
void activateNativeWindow(HWND top);
// Maps the windows shown since the last flush once nothing in them waits to be painted, so no
// window appears unpainted.
void mapPaintedWindows();

// The window system's side, applied to Win32.
void windowPlacedBySystem(HWND top, const RECT& rect);
void windowCloseRequested(HWND top);
// The keyboard focus came to a native window.
void windowFocusGained(HWND top);

}  // namespace kx
