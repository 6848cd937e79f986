// The desktop: the backend that shows the windows, the screen, the clock and the desktop window.
// Started by kx::startPlatform, or on first use with the default headless options. On a composed
// backend the desktop has pixels of its own that hold every window (window_canvas.h); on a backend
// of native windows it has none, and each top-level window has its own (native_windows.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/backend.h"
#include "kx/platform.h"
#include "kernel/clock.h"

namespace kx {

class Desktop {
 public:
  static Desktop& instance();

  std::string start(const PlatformOptions& options);
  // Starts on a backend made elsewhere (a test's own); options.backend says only how it behaves.
  std::string start(std::unique_ptr<Backend> backend, const PlatformOptions& options);
  void stop();
  bool started() const { return m_backend != nullptr; }
  // Starts the default headless desktop when nothing was started yet.
  void ensureStarted();

  Backend& backend();
  const PlatformOptions& options() const { return m_options; }
  // The composed desktop's pixels; empty when windows are native.
  PixelSurface surface();
  // The screen: the size of all displays together.
  SIZE size();
  // The displays in desktop coordinates, the primary first.
  std::vector<RECT> monitors();
  RECT primaryMonitor();
  Clock& clock() { return systemClock(); }

  // Shows what changed: maps the windows painted since the last flush, then presents.
  void flush();
  void pixelsChanged(const RECT& rect);
  // Paints the bare desktop (where no window lies any more) in its background colour.
  void paintBackground(const RECT& rect);

  FrameObserver frameObserver;
  IdleHandler idleHandler;

 private:
  std::unique_ptr<Backend> m_backend;
  PlatformOptions m_options;
};

// The background colour of the bare desktop.
constexpr uint32_t kDesktopColour = 0x000000;

}  // namespace kx
