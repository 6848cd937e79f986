// The window manager's frame of an SDL window on X11, where SDL has no say: kept apart because
// Xlib's macros (Status, Bool, None) collide with the Win32 names.
#pragma once

struct SDL_Window;

namespace kx {

// A dialog's frame: the window can be moved and closed, not sized, minimised or maximised, so the
// frame shows a close button alone. Nothing happens on other video drivers.
void offerOnlyMoveAndClose(SDL_Window* window);

// A window that covers a display with no frame, under a window manager that cannot show a window
// full screen (it does not announce _NET_WM_STATE_FULLSCREEN, as twm does not): the window is kept
// from it, as a menu is, so that no title bar pushes it down and no one is asked to place it. Must
// be called before the window is first shown. Nothing happens on other video drivers or where the
// window manager can do it.
void coverWhereNoFullScreen(SDL_Window* window);

}  // namespace kx
