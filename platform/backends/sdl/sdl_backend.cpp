// The SDL backend: every top-level window a window of the desktop's window system, on the real
// clock. The screen is the real one (every display), or with `windowed` a screen of the size asked
// for, shown as a framed window of the desktop. Windows present through their window surfaces
// rather than a renderer, which on machines without a GPU driver would load a software OpenGL
// stack of a hundred megabytes.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "backends/backend.h"
#include "backends/monitor_layout.h"
#include "backends/sdl/sdl_video.h"
#include "backends/sdl/sdl_window.h"
#include "backends/sdl/sdl_x11_depth.h"
#include "backends/sdl/sdl_x11_frame.h"

namespace kx {

namespace {
UINT virtualKeyOf(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<UINT>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<UINT>('0' + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<UINT>(VK_F1 + (key - SDLK_F1));
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<UINT>(0x61 + (key - SDLK_KP_1));
  struct Mapping {
    SDL_Keycode key;
    UINT vk;
  };
  static constexpr Mapping kKeys[] = {
      {SDLK_RETURN, VK_RETURN},  {SDLK_KP_ENTER, VK_RETURN}, {SDLK_ESCAPE, VK_ESCAPE},
      {SDLK_BACKSPACE, VK_BACK}, {SDLK_TAB, VK_TAB},         {SDLK_SPACE, VK_SPACE},
      {SDLK_LEFT, VK_LEFT},      {SDLK_RIGHT, VK_RIGHT},     {SDLK_UP, VK_UP},
      {SDLK_DOWN, VK_DOWN},      {SDLK_HOME, VK_HOME},       {SDLK_END, VK_END},
      {SDLK_PAGEUP, VK_PRIOR},   {SDLK_PAGEDOWN, VK_NEXT},   {SDLK_INSERT, VK_INSERT},
      {SDLK_DELETE, VK_DELETE},  {SDLK_PAUSE, VK_PAUSE},     {SDLK_CAPSLOCK, VK_CAPITAL},
      {SDLK_LSHIFT, VK_SHIFT},   {SDLK_RSHIFT, VK_SHIFT},    {SDLK_LCTRL, VK_CONTROL},
      {SDLK_RCTRL, VK_CONTROL},  {SDLK_LALT, VK_MENU},       {SDLK_RALT, VK_MENU},
      {SDLK_KP_0, 0x60},         {SDLK_KP_MULTIPLY, 0x6A},   {SDLK_KP_PLUS, 0x6B},
      {SDLK_KP_MINUS, 0x6D},     {SDLK_KP_PERIOD, 0x6E},     {SDLK_KP_DIVIDE, 0x6F},
      {SDLK_SEMICOLON, 0xBA},    {SDLK_EQUALS, 0xBB},        {SDLK_COMMA, 0xBC},
      {SDLK_MINUS, 0xBD},        {SDLK_PERIOD, 0xBE},        {SDLK_SLASH, 0xBF},
      {SDLK_BACKQUOTE, 0xC0},    {SDLK_LEFTBRACKET, 0xDB},   {SDLK_BACKSLASH, 0xDC},
      {SDLK_RIGHTBRACKET, 0xDD}, {SDLK_QUOTE, 0xDE},
  };
  for (const Mapping& m : kKeys) {
    if (m.key == key) return m.vk;
  }
  return 0xFF;  // a key without a virtual-key code still counts as a key
}

MouseButton buttonOf(Uint8 button) {
  if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
  if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
  return MouseButton::Left;
}

std::string noDisplayReason() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if ((!driver || !*driver) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    return "no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
  }
  return {};
}

// The console is drawn in 24-bit colour and converted to the format each window shows. A colour
// map of 256 entries (or fewer bits) is no such format: SDL would show every pixel in the map's
// first colour, a black screen holding the single-copy lock. A format SDL cannot name (30-bit
// colour) has no window surface; on X11 the windows then send their pixels to the X server
// themselves, elsewhere nothing would show.
std::string unusablePixelFormat() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool x11 = driver != nullptr && std::string_view(driver) == "x11";
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(i, &mode) != 0) continue;
    const int bits = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
    const bool unknown = mode.format == SDL_PIXELFORMAT_UNKNOWN;
    if (!unknown && !SDL_ISPIXELFORMAT_INDEXED(mode.format) && bits >= 15) continue;
    if (x11) {
      const std::string shown = xScreenWithoutTrueColour();
      if (shown.empty()) continue;
      return "the display shows " + shown + "; the console needs true colour of 15 bits or more";
    }
    // Elsewhere a format SDL cannot name is given the benefit of the doubt.
    if (unknown) continue;
    return std::string("the display's pixel format (") + SDL_GetPixelFormatName(mode.format) +
           ") is not true colour of 15 bits or more";
  }
  return {};
}

class SdlBackend : public Backend {
 public:
  ~SdlBackend() override {
    if (m_initialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  std::string open(const PlatformOptions& options) override {
    if (std::string reason = noDisplayReason(); !reason.empty()) return reason;
    if (std::string reason = openVisibleVideo(options.preferWayland); !reason.empty()) return reason;
    m_initialised = true;
    // Each window is closed on its own, as Windows closes it; the program ends when it decides to.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    m_x11 = std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0;
    if (m_x11) {
      // Left to itself SDL backs window surfaces with an accelerated renderer, which is the very
      // OpenGL stack this backend avoids; X11's own framebuffer (shared memory) is lighter. An
      // environment setting still wins. Other drivers (Wayland) have no framebuffer of their own:
      // there the renderer is the only way to show pixels at all.
      SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    } else if (std::string reason = checkPresentation(); !reason.empty()) {
      return reason;
    }
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
      SDL_Rect b;
      if (SDL_GetDisplayBounds(i, &b) == 0) m_displays.push_back(RECT{b.x, b.y, b.x + b.w, b.y + b.h});
    }
    if (m_displays.empty()) return std::string("cannot read the displays' sizes: ") + SDL_GetError();
    if (std::string reason = unusablePixelFormat(); !reason.empty()) return reason;
    if (options.windowed) {
      if (options.width <= 0 || options.height <= 0) return "the window size is out of range";
      // A screen of its own in the middle of the primary display.
      const RECT& primary = m_displays.front();
      m_origin = POINT{primary.left + (primary.right - primary.left - options.width) / 2,
                       primary.top + (primary.bottom - primary.top - options.height) / 2};
      m_screen = SIZE{options.width, options.height};
      m_monitors = {RECT{0, 0, options.width, options.height}};
      m_windowed = true;
      return {};
    }
    const MonitorLayout layout = layOutMonitors(m_displays);
    m_screen = layout.desktop;
    m_monitors = layout.monitors;
    const RECT& first = m_displays.front();
    m_origin = POINT{first.left - layout.monitors.front().left, first.top - layout.monitors.front().top};
    return {};
  }

  SIZE screenSize() override { return m_screen; }
  std::vector<RECT> monitors() override { return m_monitors; }
  PixelSurface surface() override { return {}; }
  void pixelsChanged(const RECT&) override {}
  bool nativeWindows() const override { return true; }

  std::unique_ptr<NativeWindow> createWindow(const NativeWindowSpec& spec) override {
    const RECT& r = spec.rect;
    // In a windowed screen the window that fills the screen is the one the desktop shows framed.
    const bool framed = spec.framed || (m_windowed && r.left <= 0 && r.top <= 0 && r.right >= m_screen.cx &&
                                        r.bottom >= m_screen.cy);
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (!framed) flags |= SDL_WINDOW_BORDERLESS | fullScreenFlags(r);
    // A framed window asks for its frame where Win32 has its whole window: the window manager puts
    // the frame's corner there and the pixels inside it, and says where they went.
    const POINT at = framed && spec.framed ? spec.frameAt : POINT{r.left, r.top};
    if (spec.dialog) SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
    SDL_Window* window =
        SDL_CreateWindow(spec.title.c_str(), m_origin.x + at.x, m_origin.y + at.y,
                         std::max<LONG>(r.right - r.left, 1), std::max<LONG>(r.bottom - r.top, 1), flags);
    if (spec.dialog) SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "");
    if (!window) return nullptr;
    if (framed) {
      offerOnlyMoveAndClose(window);
    } else if (flags & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALWAYS_ON_TOP)) {
      coverWhereNoFullScreen(window);
    }
    if (auto* owner = static_cast<SdlWindow*>(spec.owner)) SDL_SetWindowModalFor(window, owner->sdl());
    const RECT placed{at.x, at.y, at.x + (r.right - r.left), at.y + (r.bottom - r.top)};
    auto native = std::make_unique<SdlWindow>(window, spec.window, placed, m_origin, m_windows);
    // Where SDL put the pixels is where the window manager must think they are.
    if (!samePlace(placed, r)) m_windows.placed.push_back(native.get());
    return native;
  }

  void flush() override {
    for (SdlWindow* window : m_windows.all) window->present();
  }

  void poll(std::vector<InputEvent>& events) override {
    for (SdlWindow* window : m_windows.placed) events.push_back(placedEvent(*window));
    m_windows.placed.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e, events);
  }

  void wait(DWORD timeoutMs) override {
    if (timeoutMs == kForever) {
      SDL_WaitEvent(nullptr);
    } else {
      SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<DWORD>(timeoutMs, 0x7FFFFFFF)));
    }
  }

  bool virtualTime() const override { return false; }

  void showCursor(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

  bool initialPointer(POINT& point) override {
    // A Wayland client learns where the pointer is only when it enters one of its windows.
    if (!m_x11) return false;
    int x = 0, y = 0;
    SDL_PumpEvents();
    SDL_GetGlobalMouseState(&x, &y);
    point = POINT{x - m_origin.x, y - m_origin.y};
    return true;
  }

  bool pointerUnknownUntilEntry() const override { return !m_x11; }

  void moveCursor(POINT point) override { SDL_WarpMouseGlobal(m_origin.x + point.x, m_origin.y + point.y); }

 private:
  // Whether a window's pixels reach the display at all, on a window of a few pixels that is never
  // shown: a saver that cannot show itself must say so, not run unseen.
  static std::string checkPresentation() {
    SDL_Window* probe = SDL_CreateWindow("KALYX", 0, 0, 8, 8, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    std::string reason;
    SDL_Surface* surface = probe ? SDL_GetWindowSurface(probe) : nullptr;
    if (surface == nullptr || SDL_FillRect(surface, nullptr, 0) != 0 || SDL_UpdateWindowSurface(probe) != 0) {
      const char* error = SDL_GetError();
      reason = std::string("cannot present a window's pixels through SDL's ") + SDL_GetCurrentVideoDriver() +
               " driver: " +
               (error && *error ? error : "it has no window surface (is SDL_FRAMEBUFFER_ACCELERATION 0?)");
    }
    if (probe) SDL_DestroyWindow(probe);
    return reason;
  }

  static bool samePlace(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }

  // A window without a frame over exactly one display is that display's full-screen window; one
  // over several covers them above everything else, as full screen covers a single display only.
  Uint32 fullScreenFlags(const RECT& r) const {
    if (m_windowed) return 0;
    int covered = 0;
    bool exact = false;
    for (const RECT& d : m_displays) {
      const RECT m{d.left - m_origin.x, d.top - m_origin.y, d.right - m_origin.x, d.bottom - m_origin.y};
      if (r.left <= m.left && r.top <= m.top && r.right >= m.right && r.bottom >= m.bottom) ++covered;
      exact = exact || samePlace(r, m);
    }
    if (covered == 1 && exact) return SDL_WINDOW_FULLSCREEN_DESKTOP;
    return covered > 1 ? SDL_WINDOW_ALWAYS_ON_TOP : 0;
  }

  InputEvent placedEvent(const SdlWindow& window) const {
    InputEvent event;
    event.kind = InputEvent::Kind::Placed;
    event.window = window.hwnd();
    event.rect = window.rect();
    return event;
  }

  POINT onScreen(SDL_Window* sdl, int x, int y) const {
    SdlWindow* window = SdlWindow::of(sdl);
    if (!window) return POINT{x, y};
    return POINT{window->rect().left + x, window->rect().top + y};
  }

  void translate(const SDL_Event& e, std::vector<InputEvent>& events) {
    InputEvent event;
    switch (e.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        event.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        event.virtualKey = virtualKeyOf(e.key.keysym.sym);
        event.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        event.window = hwndOf(e.key.windowID);
        break;
      case SDL_MOUSEMOTION:
        event.kind = InputEvent::Kind::MouseMove;
        event.point = onScreen(SDL_GetWindowFromID(e.motion.windowID), e.motion.x, e.motion.y);
        event.window = hwndOf(e.motion.windowID);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        event.kind =
            e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp;
        event.button = buttonOf(e.button.button);
        event.point = onScreen(SDL_GetWindowFromID(e.button.windowID), e.button.x, e.button.y);
        event.window = hwndOf(e.button.windowID);
        break;
      case SDL_WINDOWEVENT:
        if (!translateWindowEvent(e.window, event)) return;
        break;
      case SDL_QUIT:
        event.kind = InputEvent::Kind::Quit;
        break;
      default:
        return;
    }
    events.push_back(event);
  }

  bool translateWindowEvent(const SDL_WindowEvent& e, InputEvent& event) {
    SdlWindow* window = SdlWindow::of(SDL_GetWindowFromID(e.windowID));
    if (!window) return false;
    event.window = window->hwnd();
    switch (e.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
        event.kind = InputEvent::Kind::FocusLost;
        return true;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        event.kind = InputEvent::Kind::FocusGained;
        return true;
      case SDL_WINDOWEVENT_CLOSE:
        event.kind = InputEvent::Kind::Close;
        return true;
      case SDL_WINDOWEVENT_EXPOSED:
        window->exposed();
        return false;
      case SDL_WINDOWEVENT_MOVED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: {
        RECT r = window->rect();
        if (e.event == SDL_WINDOWEVENT_MOVED) {
          r = RECT{e.data1 - m_origin.x, e.data2 - m_origin.y, e.data1 - m_origin.x + (r.right - r.left),
                   e.data2 - m_origin.y + (r.bottom - r.top)};
        } else {
          r.right = r.left + e.data1;
          r.bottom = r.top + e.data2;
        }
        if (!window->placedAt(r)) return false;
        event = placedEvent(*window);
        return true;
      }
      default:
        return false;
    }
  }

  HWND hwndOf(Uint32 windowId) const {
    SdlWindow* window = SdlWindow::of(SDL_GetWindowFromID(windowId));
    return window ? window->hwnd() : nullptr;
  }

  bool m_initialised = false;
  bool m_x11 = false;
  bool m_windowed = false;
  POINT m_origin{};  // where the screen's (0, 0) lies in SDL's coordinates
  SIZE m_screen{};
  std::vector<RECT> m_displays;  // SDL's coordinates, the primary first
  std::vector<RECT> m_monitors;  // screen coordinates
  SdlWindowList m_windows;
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend() {
  return std::make_unique<SdlBackend>();
}

}  // namespace kx
