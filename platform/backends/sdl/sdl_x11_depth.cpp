#include "backends/sdl/sdl_x11_depth.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kx {

std::string describeXScreen() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return {};
  const int screen = DefaultScreen(display);
  const int depth = DefaultDepth(display, screen);
  const Visual* visual = DefaultVisual(display, screen);
  const bool trueColour = visual->c_class == TrueColor || visual->c_class == DirectColor;
  XCloseDisplay(display);
  return std::to_string(depth) + "-bit " + (trueColour ? "true colour" : "colour through a colour map");
}

}  // namespace kx
