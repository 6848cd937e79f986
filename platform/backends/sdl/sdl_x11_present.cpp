#include "backends/sdl/sdl_x11_present.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "backends/x_pixel_image.h"

namespace kx {

struct X11Presenter::Impl {
  Display* display = nullptr;  // SDL's connection
  ::Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  XPixelImage image;

  ~Impl() {
    if (gc) XFreeGC(display, gc);
  }
};

X11Presenter::X11Presenter(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
X11Presenter::~X11Presenter() = default;

std::unique_ptr<X11Presenter> X11Presenter::forWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  auto x = std::make_unique<Impl>();
  x->display = info.info.x11.display;
  x->window = info.info.x11.window;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(x->display, x->window, &attributes)) return nullptr;
  x->visual = attributes.visual;
  x->depth = attributes.depth;
  if (!x->image.make(x->display, x->visual, x->depth, attributes.width, attributes.height).empty())
    return nullptr;
  x->gc = XCreateGC(x->display, x->window, 0, nullptr);
  return std::unique_ptr<X11Presenter>(new X11Presenter(std::move(x)));
}

void X11Presenter::put(const uint32_t* pixels, int stride, int width, int height, int left, int top,
                       int right, int bottom) {
  Impl& x = *m_impl;
  if ((x.image.width() != width || x.image.height() != height) &&
      !x.image.make(x.display, x.visual, x.depth, width, height).empty())
    return;
  x.image.put(x.display, x.window, x.gc, pixels, stride, left, top, right, bottom);
}

void X11Presenter::flush() {
  XFlush(m_impl->display);
}

}  // namespace kx
