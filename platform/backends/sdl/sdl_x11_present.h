// An SDL window on X11 whose pixel format SDL cannot name (30-bit colour) gets no window surface;
// its pixels then go to the X window directly, packed into the window's visual. Kept apart because
// Xlib's macros collide with the Win32 names.
#pragma once

#include <cstdint>
#include <memory>

struct SDL_Window;

namespace kx {

class X11Presenter {
 public:
  // Null when the window is no X11 window, or its visual no true colour of 15 bits or more.
  static std::unique_ptr<X11Presenter> forWindow(SDL_Window* window);
  ~X11Presenter();
  X11Presenter(const X11Presenter&) = delete;
  X11Presenter& operator=(const X11Presenter&) = delete;

  // Sends this part of the window's pixels (0x00RRGGBB, rows of `stride`, width x height in all).
  void put(const uint32_t* pixels, int stride, int width, int height, int left, int top, int right,
           int bottom);
  void flush();

 private:
  struct Impl;
  explicit X11Presenter(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m_impl;
};

}  // namespace kx
