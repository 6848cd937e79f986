// The window manager's frame of an SDL window on X11, where SDL has no say: kept apart because
// Xlib's macros (Status, Bool, None) collide with the Win32 names.
#pragma once

struct SDL_Window;

namespace kx {

// A dialog's frame: the window can be moved and closed, not sized, minimised or maximised, so the
// frame shows a close button alone. Nothing happens on other video drivers.
void offerOnlyMoveAndClose(SDL_Window* window);

}  // namespace kx
