// The display program's reading of what the X server says about its window, on any run of events
// and errors, without a server: events as Xlib hands them over (their fields in the ranges of the
// wire protocol), for the window drawn in and for others, at any size drawn at. Whatever comes, an
// exposed area lies inside the surface, the window's end is said exactly when its DestroyNotify or
// an error about it came, and a size change exactly when one of its ConfigureNotify events gave
// another size.
#include <X11/Xlib.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

#include "backends/xwindow/x_events.h"

namespace {

constexpr int kMaxSide = 16384;

void check(bool condition) {
  if (!condition) std::abort();
}

// One event as Xlib would deliver it: the event's window is ours or another, the type any core
// event's, the geometry 16-bit as on the wire (signed positions, unsigned sizes).
XEvent nextEvent(FuzzedDataProvider& in, unsigned long window) {
  XEvent e{};
  e.type = in.ConsumeIntegralInRange<int>(KeyPress, LASTEvent - 1);
  e.xany.window = in.ConsumeBool() ? window : in.ConsumeIntegral<uint32_t>() & 0x1FFFFFFF;
  if (e.type == Expose) {
    e.xexpose.x = in.ConsumeIntegral<uint16_t>();
    e.xexpose.y = in.ConsumeIntegral<uint16_t>();
    e.xexpose.width = in.ConsumeIntegral<uint16_t>();
    e.xexpose.height = in.ConsumeIntegral<uint16_t>();
    e.xexpose.count = in.ConsumeIntegral<uint16_t>();
  } else if (e.type == ConfigureNotify) {
    e.xconfigure.x = in.ConsumeIntegral<int16_t>();
    e.xconfigure.y = in.ConsumeIntegral<int16_t>();
    e.xconfigure.width = in.ConsumeIntegral<uint16_t>();
    e.xconfigure.height = in.ConsumeIntegral<uint16_t>();
  }
  return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const unsigned long window = in.ConsumeIntegralInRange<uint32_t>(1, 0x1FFFFFFF);
  const int width = in.ConsumeIntegralInRange(1, kMaxSide), height = in.ConsumeIntegralInRange(1, kMaxSide);
  kx::XWindowNews news;
  bool destroyed = false, resized = false;
  while (in.remaining_bytes() > 0) {
    if (in.ConsumeBool()) {
      const int code = in.ConsumeIntegral<uint8_t>();
      const unsigned long resource = in.ConsumeBool() ? window : in.ConsumeIntegral<uint32_t>();
      const bool known = in.ConsumeBool();
      const bool gone = kx::meaningOf(code, resource, window, known) == kx::XErrorMeaning::WindowGone;
      // Only the window's own BadWindow and BadDrawable tell of its end; after it, anything goes.
      check(gone == (known || (resource == window && (code == BadWindow || code == BadDrawable))));
      continue;
    }
    const XEvent e = nextEvent(in, window);
    const bool ours = e.xany.window == window;
    destroyed |= ours && e.type == DestroyNotify;
    resized |=
        ours && e.type == ConfigureNotify && (e.xconfigure.width != width || e.xconfigure.height != height);
    kx::noteXEvent(e, window, width, height, news);
    if (news.exposed) {
      check(0 <= news.left && news.left < news.right && news.right <= width);
      check(0 <= news.top && news.top < news.bottom && news.bottom <= height);
    }
  }
  check(news.gone == destroyed);
  check(news.resized == resized);
  return 0;
}
