#include "backends/xwindow/x_surface.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "backends/x_display_lost.h"
#include "backends/x_pixel_image.h"

namespace kx {

namespace {

// The process's one connection and what it knows of the window drawn in. Xlib's error handler
// is one for the whole process too, so the state it reports into lives here.
struct XLink {
  Display* display = nullptr;
  ::Window window = 0;  // the window drawn in (or being looked for)
  bool gone = false;    // the server destroyed it
  int width = 0;        // its size at the last run
  int height = 0;

  ~XLink() {
    if (display) XCloseDisplay(display);
  }
};
XLink g_link;

// Errors come asynchronously, a request or more after the one that failed; the one we expect is
// the window destroyed under a frame on its way, which ends the run like its DestroyNotify.
// Anything else is a fault of ours with no way on: said in one line, with the code for "cannot
// show the saver", instead of Xlib's raw report and its exit code 1.
int onXError(Display*, XErrorEvent* error) {
  if (meaningOf(error->error_code, error->resourceid, g_link.window, g_link.gone) ==
      XErrorMeaning::WindowGone) {
    g_link.gone = true;
    return 0;
  }
  char line[128];
  const int n =
      std::snprintf(line, sizeof line, "kalyx: the X server refused a request (error %d, request %d)\n",
                    error->error_code, error->request_code);
  [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, line, static_cast<size_t>(std::max(n, 0)));
  ::_exit(2);
}

std::string connect() {
  if (g_link.display) return {};
  endQuietlyWhenTheXDisplayIsLost();
  XSetErrorHandler(onXError);
  g_link.display = XOpenDisplay(nullptr);
  return g_link.display ? std::string() : "cannot open the X display (is DISPLAY set?)";
}

}  // namespace

struct XSurface::Impl {
  Display* display = nullptr;
  ::Window window = 0;
  GC gc = nullptr;
  XPixelImage image;
  std::vector<uint32_t> pixels;
  int width = 0;
  int height = 0;

  ~Impl() {
    if (gc) XFreeGC(display, gc);
  }

  void makePixels(int w, int h) {
    width = std::max(w, 1);
    height = std::max(h, 1);
    pixels.assign(static_cast<size_t>(width) * height, 0);
  }
};

XSurface::XSurface() : m_impl(std::make_unique<Impl>()) {}
XSurface::~XSurface() = default;

std::string XSurface::open(unsigned long window) {
  if (std::string reason = connect(); !reason.empty()) return reason;
  Impl& x = *m_impl;
  x.display = g_link.display;
  x.window = window != 0 ? window : DefaultRootWindow(x.display);
  const bool drawnBefore = x.window == g_link.window;
  if (!drawnBefore) {
    g_link.window = x.window;
    g_link.gone = false;
  }
  XWindowAttributes attributes{};
  bool found = false;
  if (!g_link.gone) {
    found = XGetWindowAttributes(x.display, x.window, &attributes) != 0;
    // Size changes and the window's end come as structure events; exposures ask for a repaint.
    // Neither is reserved to one client, so this works on the daemon's window and on the root.
    if (found) XSelectInput(x.display, x.window, StructureNotifyMask | ExposureMask);
    XSync(x.display, False);
    found = found && !g_link.gone;
  }
  if (!found) {
    if (!drawnBefore) return "there is no X window " + std::to_string(x.window);
    // Destroyed while the desktop started again at its new size: this run only ends.
    g_link.gone = true;
    x.makePixels(g_link.width, g_link.height);
    return {};
  }
  x.makePixels(attributes.width, attributes.height);
  if (std::string reason = x.image.make(x.display, attributes.visual, attributes.depth, x.width, x.height);
      !reason.empty())
    return reason;
  g_link.width = x.width;
  g_link.height = x.height;
  x.gc = XCreateGC(x.display, x.window, 0, nullptr);
  return {};
}

int XSurface::width() const {
  return m_impl->width;
}

int XSurface::height() const {
  return m_impl->height;
}

uint32_t* XSurface::pixels() {
  return m_impl->pixels.data();
}

void XSurface::put(int left, int top, int right, int bottom) {
  Impl& x = *m_impl;
  if (g_link.gone || !x.gc) return;
  x.image.put(x.display, x.window, x.gc, x.pixels.data(), x.width, left, top, right, bottom);
}

void XSurface::flush() {
  XFlush(m_impl->display);
}

bool XSurface::eventsWaiting() {
  return XPending(m_impl->display) > 0;
}

int XSurface::connection() const {
  return ConnectionNumber(m_impl->display);
}

XWindowNews XSurface::readEvents() {
  Impl& x = *m_impl;
  XWindowNews news;
  while (XPending(x.display) > 0) {
    XEvent e;
    XNextEvent(x.display, &e);
    noteXEvent(e, x.window, x.width, x.height, news);
  }
  // An error about the window counts as its end as much as the event does.
  g_link.gone |= news.gone;
  news.gone = g_link.gone;
  return news;
}

}  // namespace kx
