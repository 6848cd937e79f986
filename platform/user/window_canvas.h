// What a window DC draws on: the pixels that show a window, seen through it.
//
// The window manager owns the pixels and makes window DCs (GetDC, GetWindowDC, BeginPaint) from
// these, as in Win32, where the window DCs belong to USER and the GDI knows nothing of windows.
// Where the pixels are depends on the backend:
// - composed (headless, the display program): every window draws straight into the one desktop
//   surface, clipped to its client area (and its parents'), as on a Windows desktop without
//   composition; the visible top-level windows above a window keep their pixels, so a lower window
//   never paints over them;
// - native windows: a window draws into its top-level window's own pixels (its native window's),
//   clipped the same way; nothing of another top-level window lies in them, so nothing is covered.
#pragma once

#include <windows.h>

#include <vector>

#include "raster/pixel_surface.h"

namespace kx {

struct WindowCanvas {
  PixelSurface surface;  // the desktop, or the top-level window's native pixels
  POINT origin{};        // where the client area's (or with the whole window, the window's) (0, 0) lies
  RECT clip{};           // surface coordinates: the area within its parents and the surface
  // Surface rectangles within `clip` that visible top-level windows above this one cover; drawing
  // leaves them alone. Empty in the common case of nothing above.
  std::vector<RECT> covered;
};

// False when hwnd is not a window. A window without pixels yet (a hidden native one, the desktop
// when windows are native) gets an empty clip. With `wholeWindow` the canvas is the window
// rectangle, non-client area included, as GetWindowDC's.
bool getWindowCanvas(HWND hwnd, WindowCanvas& canvas, bool wholeWindow = false);

// A drawing on a DC of this window changed these surface pixels; the backend presents them.
void windowPixelsChanged(HWND hwnd, const RECT& surfaceRect);

// A window DC whose drawing is further clipped to part of the client area (client coordinates),
// as BeginPaint's DC is clipped to the update region. Released with ReleaseDC.
HDC getClippedWindowDc(HWND hwnd, const RECT& clientClip);

}  // namespace kx
