// The Xlib side of the X window backend, kept apart because Xlib's macros (Status, Bool, None)
// collide with the Win32 names: a window of someone else's that we draw into, and its events.
//
// The display program starts its desktop again at each size change of its window, so one
// connection to the X server serves all those runs: each XSurface is one run's image of the
// window, the connection stays open to the end of the process. A window the server destroyed ends
// the run quietly, whether that comes as an event, as an error about a frame on its way, or as the
// window missing when the next run looks for it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backends/xwindow/x_events.h"

namespace kx {

class XSurface {
 public:
  XSurface();
  ~XSurface();
  XSurface(const XSurface&) = delete;
  XSurface& operator=(const XSurface&) = delete;

  // 0 for the root window. Empty on success, otherwise the reason. A window that an earlier run
  // drew in and that is gone now opens as gone, at its last size: the run then only ends.
  std::string open(unsigned long window);
  int width() const;
  int height() const;
  uint32_t* pixels();  // 0x00RRGGBB, rows of width() pixels
  // Sends these pixels to the window (not yet flushed); nothing once the window is gone.
  void put(int left, int top, int right, int bottom);
  void flush();
  // Reads every event waiting, merging the exposed areas.
  XWindowNews readEvents();
  bool eventsWaiting();
  int connection() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace kx
