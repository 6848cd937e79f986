// A backend of native windows that shows nothing: each top-level window gets pixels of its own in
// memory, the calls the window manager makes on it are recorded, and the test plays the window
// system by queueing the events it would send. Time is simulated, as headless.
//
//   auto* backend = kx::test::startFakeNativeDesktop();   // 800 x 600
//   HWND w = ...; ShowWindow(w, SW_SHOW); pumpMessages();
//   FakeNativeWindow* native = backend->windowOf(w);
//   backend->queue({.kind = InputEvent::Kind::Close, .window = w});
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backends/backend.h"

namespace kx::test {

class FakeNativeBackend;

class FakeNativeWindow : public NativeWindow {
 public:
  FakeNativeWindow(FakeNativeBackend& backend, const NativeWindowSpec& spec);
  ~FakeNativeWindow() override;

  PixelSurface surface() override;
  void pixelsChanged(const RECT& rect) override;
  void show(bool visible) override { shown = visible; }
  void place(const RECT& rect) override;
  void setTitle(const std::string& text) override { title = text; }
  void activate() override { ++activations; }

  // The window system moved or sized the window: the pixels follow before the event is queued.
  void placedBySystem(const RECT& rect);
  // A pixel of the window's own, as 0x00RRGGBB turned into a COLORREF; CLR_INVALID outside.
  COLORREF pixel(int x, int y) const;

  NativeWindowSpec spec;
  RECT rect{};
  std::string title;
  bool shown = false;
  int activations = 0;
  int places = 0;
  std::vector<RECT> changed;

 private:
  FakeNativeBackend& m_backend;
  std::vector<uint32_t> m_pixels;
};

class FakeNativeBackend : public Backend {
 public:
  std::string open(const PlatformOptions&) override { return {}; }
  SIZE screenSize() override { return SIZE{800, 600}; }
  PixelSurface surface() override { return {}; }
  void pixelsChanged(const RECT&) override {}
  bool nativeWindows() const override { return true; }
  std::unique_ptr<NativeWindow> createWindow(const NativeWindowSpec& spec) override;
  void flush() override {}
  void poll(std::vector<InputEvent>& events) override;
  void wait(DWORD) override {}
  bool virtualTime() const override { return true; }
  void showCursor(bool) override {}
  void moveCursor(POINT) override {}
  bool pointerUnknownUntilEntry() const override { return pointerUntilEntry; }

  // Events the next poll hands over, in one batch.
  void queue(const InputEvent& event) { m_events.push_back(event); }
  // The native window of a top-level window, or null while it has none.
  FakeNativeWindow* windowOf(HWND hwnd) const;

  std::vector<FakeNativeWindow*> windows;  // alive, in the order made
  bool pointerUntilEntry = false;          // set before the desktop starts

 private:
  std::vector<InputEvent> m_events;
};

// Stops whatever desktop runs and starts one of native windows on a new fake backend, which the
// platform owns until it stops.
// `pointerUntilEntry`: the device tells where the pointer is only once it enters a window.
FakeNativeBackend* startFakeNativeDesktop(bool pointerUntilEntry = false);

}  // namespace kx::test
