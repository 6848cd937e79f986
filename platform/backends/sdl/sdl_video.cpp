#include "backends/sdl/sdl_video.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "backends/x_display_lost.h"

namespace kx {
namespace {

// The drivers that show windows to the user, each with the variable that names its display.
struct VisibleDriver {
  const char* name;
  const char* display;
};
constexpr VisibleDriver kVisibleDrivers[] = {{"x11", "DISPLAY"}, {"wayland", "WAYLAND_DISPLAY"}};

// SDL wakes its own wait by sending an event to a window over a second connection to the X server,
// which the server may take after the first connection destroyed that window: the window is gone,
// and so is the need to wake anyone. The error comes back as late as SDL's teardown, after SDL put
// back the handler it found at its start, so this handler is set before SDL starts. That error
// alone is passed over; every other goes on to Xlib's own handler, which ends the program.
XErrorHandler g_xlibErrorHandler = nullptr;

int onXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return g_xlibErrorHandler ? g_xlibErrorHandler(display, error) : 0;
}

void passOverWakeUpsOfGoneWindows() {
  XErrorHandler previous = XSetErrorHandler(onXError);
  if (previous != onXError) g_xlibErrorHandler = previous;
}

bool driverNamedByUser() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver != nullptr && driver[0] != '\0';
}

std::string displayNames() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return std::string("DISPLAY='") + (x ? x : "") + "', WAYLAND_DISPLAY='" + (wayland ? wayland : "") + "'";
}

}  // namespace

std::string openVisibleVideo(bool preferWayland) {
  // Set before SDL opens the connection, so no moment is left without it.
  endQuietlyWhenTheXDisplayIsLost();
  passOverWakeUpsOfGoneWindows();
  if (driverNamedByUser()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      return std::string("cannot open the display: ") + SDL_GetError();
    return {};
  }
  // Each visible driver whose display is named is tried in turn; SDL's own choice would end on a
  // driver that draws off screen.
  std::string why = "cannot open the display (" + displayNames() + ")";
  VisibleDriver order[std::size(kVisibleDrivers)];
  std::copy(std::begin(kVisibleDrivers), std::end(kVisibleDrivers), order);
  if (preferWayland) std::reverse(std::begin(order), std::end(order));
  for (const VisibleDriver& driver : order) {
    const char* display = std::getenv(driver.display);
    if (display == nullptr || display[0] == '\0') continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.name);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      why += std::string("; ") + driver.name + ": " + SDL_GetError();
      continue;
    }
    const char* picked = SDL_GetCurrentVideoDriver();
    if (picked != nullptr && std::strcmp(picked, driver.name) == 0) return {};
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  return why;
}

}  // namespace kx
