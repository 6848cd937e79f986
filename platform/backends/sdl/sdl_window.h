// One top-level window as an SDL window. Its pixels are its own until it is shown; from then on,
// when the window surface has their size and layout, they are the window surface's (a second copy
// of a full-screen window is 8 MB at 1920 x 1080), and they move back out when a size change drops
// that surface. Only the changed rectangles are presented.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backends/backend.h"
#include "backends/damage_list.h"
#include "backends/sdl/sdl_x11_present.h"

struct SDL_Window;
struct SDL_Surface;

namespace kx {

class SdlWindow;

// The backend's windows; a window leaves the lists as it is destroyed (the window manager owns it).
struct SdlWindowList {
  std::vector<SdlWindow*> all;
  std::vector<SdlWindow*> placed;  // placed elsewhere than asked, not yet reported
};

class SdlWindow : public NativeWindow {
 public:
  // `rect` is where SDL puts the window's pixels, in screen coordinates; `screenOrigin` is where the
  // screen's (0, 0) lies in SDL's coordinates.
  SdlWindow(SDL_Window* window, HWND hwnd, const RECT& rect, POINT screenOrigin, SdlWindowList& list);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  PixelSurface surface() override;
  void pixelsChanged(const RECT& rect) override;
  void show(bool visible) override;
  void place(const RECT& rect) override;
  void setTitle(const std::string& title) override;
  void activate() override;

  // The backend's side.
  static SdlWindow* of(SDL_Window* window);
  SDL_Window* sdl() const { return m_window; }
  HWND hwnd() const { return m_hwnd; }
  const RECT& rect() const { return m_rect; }
  // The window system put the window's pixels here; true when that is news to the window manager.
  bool placedAt(const RECT& rect);
  // Where SDL says the window is now (after it was shown, say).
  RECT rectFromSdl() const;
  void exposed();
  void present();

 private:
  void resizePixels(LONG width, LONG height);
  bool wrapOwnPixels();
  void moveIntoWindowSurface();
  void moveOutOfWindowSurface();
  void presentThroughX();

  SDL_Window* m_window;
  HWND m_hwnd;
  RECT m_rect;
  POINT m_screenOrigin;
  SdlWindowList& m_list;
  bool m_shown = false;
  bool m_activateWhenShown = false;
  std::vector<uint32_t> m_pixels;
  SDL_Surface* m_source = nullptr;  // over m_pixels, for blits into the window surface
  uint32_t* m_direct = nullptr;     // the window surface's pixels, once drawn straight into them
  int m_directStride = 0;
  DamageList m_damage;
  // Where SDL has no window surface for the display's format, the X window is drawn in directly.
  std::unique_ptr<X11Presenter> m_presenter;
  bool m_presenterTried = false;
};

}  // namespace kx
