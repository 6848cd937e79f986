#include "backends/sdl/sdl_x11_depth.h"

#include <X11/Xlib.h>

#include "backends/channel_packing.h"

namespace kx {

std::string xScreenWithoutTrueColour() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return {};
  const int screen = DefaultScreen(display);
  const int depth = DefaultDepth(display, screen);
  const Visual* visual = DefaultVisual(display, screen);
  const bool trueColour = visual->c_class == TrueColor || visual->c_class == DirectColor;
  const ChannelPacking packing(static_cast<uint32_t>(visual->red_mask),
                               static_cast<uint32_t>(visual->green_mask),
                               static_cast<uint32_t>(visual->blue_mask));
  XCloseDisplay(display);
  if (trueColour && packing.usable()) return {};
  return std::to_string(depth) + "-bit " +
         (trueColour ? "colour of an unknown layout" : "colour through a colour map");
}

}  // namespace kx
