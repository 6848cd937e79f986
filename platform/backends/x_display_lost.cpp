#include "backends/x_display_lost.h"

#include <X11/Xlib.h>
#include <unistd.h>

namespace kx {

namespace {

// Nothing may touch the dead connection after this (SDL's teardown loops forever in XIfEvent on
// it, and Xlib would end the program itself if the handler returned), so no destructor runs: one
// line and out.
int onXDisplayLost(Display*) {
  static constexpr char kMessage[] = "kalyx: the X display went away; ending\n";
  [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  ::_exit(2);
}

}  // namespace

void endQuietlyWhenTheXDisplayIsLost() {
  XSetIOErrorHandler(onXDisplayLost);
}

}  // namespace kx
