#include "backends/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>

namespace kx {

namespace {

constexpr char kDataName[] = "kx.window";

LONG width(const RECT& r) {
  return r.right - r.left;
}
LONG height(const RECT& r) {
  return r.bottom - r.top;
}

// Rows of pixels from one layout to another, as many as both hold.
void copyRows(const uint32_t* from, int fromStride, int fromWidth, int fromHeight, uint32_t* to, int toStride,
              int toWidth, int toHeight) {
  const int columns = std::min(fromWidth, toWidth);
  for (int y = 0; y < std::min(fromHeight, toHeight); ++y)
    std::copy_n(from + size_t(y) * fromStride, columns, to + size_t(y) * toStride);
}

}  // namespace

SdlWindow::SdlWindow(SDL_Window* window, HWND hwnd, const RECT& rect, POINT screenOrigin, SdlWindowList& list)
    : m_window(window), m_hwnd(hwnd), m_rect(rect), m_screenOrigin(screenOrigin), m_list(list) {
  m_list.all.push_back(this);
  SDL_SetWindowData(m_window, kDataName, this);
  m_pixels.assign(static_cast<size_t>(std::max<LONG>(width(rect), 1)) * std::max<LONG>(height(rect), 1), 0);
  wrapOwnPixels();
}

SdlWindow::~SdlWindow() {
  for (std::vector<SdlWindow*>* list : {&m_list.all, &m_list.placed})
    list->erase(std::remove(list->begin(), list->end(), this), list->end());
  if (m_source) SDL_FreeSurface(m_source);
  SDL_SetWindowData(m_window, kDataName, nullptr);
  SDL_DestroyWindow(m_window);
}

SdlWindow* SdlWindow::of(SDL_Window* window) {
  return window ? static_cast<SdlWindow*>(SDL_GetWindowData(window, kDataName)) : nullptr;
}

PixelSurface SdlWindow::surface() {
  const int w = std::max<LONG>(width(m_rect), 1), h = std::max<LONG>(height(m_rect), 1);
  if (m_direct) return {m_direct, w, h, m_directStride};
  return {m_pixels.data(), w, h, w};
}

void SdlWindow::pixelsChanged(const RECT& rect) {
  m_damage.add(RECT{std::max<LONG>(rect.left, 0), std::max<LONG>(rect.top, 0),
                    std::min(rect.right, width(m_rect)), std::min(rect.bottom, height(m_rect))});
}

void SdlWindow::show(bool visible) {
  if (visible == m_shown) return;
  m_shown = visible;
  if (!visible) {
    SDL_HideWindow(m_window);
    return;
  }
  SDL_ShowWindow(m_window);
  exposed();
  if (m_activateWhenShown) {
    m_activateWhenShown = false;
    SDL_RaiseWindow(m_window);
  }
}

void SdlWindow::place(const RECT& rect) {
  const RECT before = m_rect;
  if (width(rect) != width(before) || height(rect) != height(before)) {
    resizePixels(width(rect), height(rect));
    SDL_SetWindowSize(m_window, std::max<LONG>(width(rect), 1), std::max<LONG>(height(rect), 1));
  }
  m_rect = rect;
  if (rect.left != before.left || rect.top != before.top)
    SDL_SetWindowPosition(m_window, m_screenOrigin.x + rect.left, m_screenOrigin.y + rect.top);
}

void SdlWindow::setTitle(const std::string& title) {
  SDL_SetWindowTitle(m_window, title.c_str());
}

void SdlWindow::activate() {
  if (m_shown) {
    SDL_RaiseWindow(m_window);
  } else {
    m_activateWhenShown = true;
  }
}

bool SdlWindow::placedAt(const RECT& rect) {
  if (rect.left == m_rect.left && rect.top == m_rect.top && rect.right == m_rect.right &&
      rect.bottom == m_rect.bottom)
    return false;
  if (width(rect) != width(m_rect) || height(rect) != height(m_rect)) resizePixels(width(rect), height(rect));
  m_rect = rect;
  return true;
}

RECT SdlWindow::rectFromSdl() const {
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(m_window, &x, &y);
  SDL_GetWindowSize(m_window, &w, &h);
  x -= m_screenOrigin.x;
  y -= m_screenOrigin.y;
  return RECT{x, y, x + w, y + h};
}

void SdlWindow::exposed() {
  m_damage.add(RECT{0, 0, width(m_rect), height(m_rect)});
}

void SdlWindow::present() {
  if (!m_shown || m_damage.rects().empty()) return;
  if (m_presenter) {
    presentThroughX();
    return;
  }
  if (!m_direct) moveIntoWindowSurface();
  std::vector<SDL_Rect> areas;
  for (const RECT& r : m_damage.rects()) areas.push_back(SDL_Rect{r.left, r.top, width(r), height(r)});
  if (m_direct) {
    if (SDL_UpdateWindowSurfaceRects(m_window, areas.data(), static_cast<int>(areas.size())) == 0) {
      m_damage.clear();
      return;
    }
    // The window's size changed and SDL wants a new surface: the pixels move back out before that
    // surface is asked for, since asking frees the one drawn in.
    moveOutOfWindowSurface();
    areas = {SDL_Rect{0, 0, width(m_rect), height(m_rect)}};
  }
  // The window surface is SDL's: it may be replaced after a size change, so it is asked for at each
  // present.
  if (SDL_Surface* target = SDL_GetWindowSurface(m_window)) {
    for (SDL_Rect area : areas) {
      SDL_Rect to = area;
      SDL_BlitSurface(m_source, &area, target, &to);
    }
    SDL_UpdateWindowSurfaceRects(m_window, areas.data(), static_cast<int>(areas.size()));
  } else if (!m_presenterTried) {
    m_presenterTried = true;
    m_presenter = X11Presenter::forWindow(m_window);
    if (m_presenter) {
      presentThroughX();
      return;
    }
  }
  m_damage.clear();
}

void SdlWindow::presentThroughX() {
  const PixelSurface pixels = surface();
  for (const RECT& r : m_damage.rects())
    m_presenter->put(pixels.pixels, pixels.stride, pixels.width, pixels.height, r.left, r.top, r.right,
                     r.bottom);
  m_presenter->flush();
  m_damage.clear();
}

// The pixels at a new size, keeping their top-left part (the rest black).
void SdlWindow::resizePixels(LONG newWidth, LONG newHeight) {
  PixelSurface old = surface();
  newWidth = std::max<LONG>(newWidth, 1);
  newHeight = std::max<LONG>(newHeight, 1);
  std::vector<uint32_t> pixels(static_cast<size_t>(newWidth) * newHeight, 0);
  copyRows(old.pixels, old.stride, old.width, old.height, pixels.data(), newWidth, newWidth, newHeight);
  m_direct = nullptr;
  m_pixels.swap(pixels);
  if (m_source) SDL_FreeSurface(m_source);
  m_source = nullptr;
  m_rect.right = m_rect.left + newWidth;
  m_rect.bottom = m_rect.top + newHeight;
  wrapOwnPixels();
  exposed();
}

bool SdlWindow::wrapOwnPixels() {
  const int w = std::max<LONG>(width(m_rect), 1), h = std::max<LONG>(height(m_rect), 1);
  m_source = SDL_CreateRGBSurfaceWithFormatFrom(m_pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGB888);
  return m_source != nullptr;
}

// Once shown (showing a window full screen renews its surface), the pixels move into the window
// surface when that has their size and layout. They are only ever moved between messages, when no
// device context points into them.
void SdlWindow::moveIntoWindowSurface() {
  SDL_Surface* target = SDL_GetWindowSurface(m_window);
  const int w = std::max<LONG>(width(m_rect), 1), h = std::max<LONG>(height(m_rect), 1);
  if (target == nullptr || target->format->format != SDL_PIXELFORMAT_RGB888 || target->w != w ||
      target->h != h || target->pitch % 4 != 0)
    return;
  auto* pixels = static_cast<uint32_t*>(target->pixels);
  const int stride = target->pitch / 4;
  copyRows(m_pixels.data(), w, w, h, pixels, stride, w, h);
  m_direct = pixels;
  m_directStride = stride;
  SDL_FreeSurface(m_source);
  m_source = nullptr;
  std::vector<uint32_t>().swap(m_pixels);
  exposed();
}

void SdlWindow::moveOutOfWindowSurface() {
  const int w = std::max<LONG>(width(m_rect), 1), h = std::max<LONG>(height(m_rect), 1);
  m_pixels.assign(static_cast<size_t>(w) * h, 0);
  copyRows(m_direct, m_directStride, w, h, m_pixels.data(), w, w, h);
  m_direct = nullptr;
  wrapOwnPixels();
}

}  // namespace kx
