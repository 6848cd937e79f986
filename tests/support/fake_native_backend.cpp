/*
 * Keeps each fake top-level window's pixels in its own 32-bit buffer sized to its rectangle, and
 * records the window manager's calls on it in public counters and lists. A window joins the
 * backend's `windows` list when it is constructed and leaves it in its destructor. The backend
 * passes queued events to `poll` and finds windows by HWND. `startFakeNativeDesktop` hands
 * ownership of a new backend to the desktop and returns a raw pointer for the test to use.
 */
#include "support/fake_native_backend.h"

#include <algorithm>

#include "kx/platform.h"
#include "user/desktop.h"

namespace kx::test {

namespace {

// Clamped to at least 1, so an empty or inverted rectangle such as {10, 10, 10, 20} still gets a
// one-pixel buffer; `surface` and `pixel` use the same clamp, so they agree with the buffer size.
LONG width(const RECT& r) {
  return std::max<LONG>(r.right - r.left, 1);
}
LONG height(const RECT& r) {
  return std::max<LONG>(r.bottom - r.top, 1);
}

}  // namespace

FakeNativeWindow::FakeNativeWindow(FakeNativeBackend& backend, const NativeWindowSpec& made)
    : spec(made), rect(made.rect), title(made.title), m_backend(backend) {
  m_pixels.assign(static_cast<size_t>(width(rect)) * height(rect), 0);
  // The destructor removes this entry again, so `windowOf` does not find a destroyed window.
  m_backend.windows.push_back(this);
}

FakeNativeWindow::~FakeNativeWindow() {
  auto& all = m_backend.windows;
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

PixelSurface FakeNativeWindow::surface() {
  return {m_pixels.data(), width(rect), height(rect), width(rect)};
}

void FakeNativeWindow::pixelsChanged(const RECT& r) {
  changed.push_back(r);
}

void FakeNativeWindow::place(const RECT& r) {
  ++places;
  // A placement by the window manager is counted, then resized exactly as a placement by the
  // system would be.
  placedBySystem(r);
}

void FakeNativeWindow::placedBySystem(const RECT& r) {
  // The buffer is reallocated and cleared to zero only when the size changes; a pure move keeps
  // the pixels.
  if (width(r) != width(rect) || height(r) != height(rect))
    m_pixels.assign(static_cast<size_t>(width(r)) * height(r), 0);
  rect = r;
}

COLORREF FakeNativeWindow::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width(rect) || y >= height(rect)) return CLR_INVALID;
  const uint32_t p = m_pixels[static_cast<size_t>(y) * width(rect) + x];
  // Reorders bytes: a stored 0x00112233 becomes RGB(0x11, 0x22, 0x33).
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

std::unique_ptr<NativeWindow> FakeNativeBackend::createWindow(const NativeWindowSpec& spec) {
  return std::make_unique<FakeNativeWindow>(*this, spec);
}

void FakeNativeBackend::poll(std::vector<InputEvent>& events) {
  events.insert(events.end(), m_events.begin(), m_events.end());
  // Cleared so each queued event is delivered once.
  m_events.clear();
}

FakeNativeWindow* FakeNativeBackend::windowOf(HWND hwnd) const {
  for (FakeNativeWindow* window : windows)
    if (window->spec.window == hwnd) return window;
  return nullptr;
}

FakeNativeBackend* startFakeNativeDesktop(bool pointerUntilEntry) {
  stopPlatform();
  auto backend = std::make_unique<FakeNativeBackend>();
  // The pointer is taken before ownership moves into the desktop and stays valid until the
  // platform stops.
  FakeNativeBackend* fake = backend.get();
  fake->pointerUntilEntry = pointerUntilEntry;
  Desktop::instance().start(std::move(backend), PlatformOptions{});
  return fake;
}

}  // namespace kx::test
