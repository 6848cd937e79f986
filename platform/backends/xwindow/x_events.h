// What the X server tells the display program about its window, read without a connection: the
// events and errors Xlib hands over, folded into what the desktop must do (draw again, start again
// at a new size, end). Xlib's own types stay behind forward declarations, since its macros collide
// with the Win32 names.
#pragma once

union _XEvent;

namespace kx {

// What happened to the window since the last look.
struct XWindowNews {
  bool gone = false;     // the window was destroyed
  bool resized = false;  // its size is no longer the one we draw at
  bool exposed = false;  // parts must be drawn again (left, top, right, bottom)
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Adds one event to `news`; events of other windows are passed over. `width` and `height` are the
// size drawn at.
void noteXEvent(const _XEvent& event, unsigned long window, int width, int height, XWindowNews& news);

// An X error while drawing in `window`: that window destroyed under us (the daemon's usual way of
// ending its display programs, which may meet a frame on its way), or a fault we cannot go on from.
// Once the window is known to be gone (`windowGone`), any error follows from that: a graphics
// context made for it in the same moment was never made, and freeing it fails too.
enum class XErrorMeaning { WindowGone, Fatal };
// `errorCode` and `resource` as the error event gives them.
XErrorMeaning meaningOf(int errorCode, unsigned long resource, unsigned long window, bool windowGone);

}  // namespace kx
