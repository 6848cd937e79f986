#include "backends/xwindow/x_events.h"

#include <X11/Xlib.h>

#include <algorithm>

namespace kx {

void noteXEvent(const XEvent& e, unsigned long window, int width, int height, XWindowNews& news) {
  if (e.xany.window != window) return;
  if (e.type == DestroyNotify) {
    news.gone = true;
  } else if (e.type == ConfigureNotify) {
    news.resized |= e.xconfigure.width != width || e.xconfigure.height != height;
  } else if (e.type == Expose) {
    // Sums in 64 bits: the protocol's 16-bit sizes cannot overflow an int, but nothing here
    // should rest on where the numbers came from.
    const auto right = static_cast<long long>(e.xexpose.x) + e.xexpose.width;
    const auto bottom = static_cast<long long>(e.xexpose.y) + e.xexpose.height;
    const int l = std::clamp(e.xexpose.x, 0, width), t = std::clamp(e.xexpose.y, 0, height);
    const int r = static_cast<int>(std::clamp<long long>(right, l, width));
    const int b = static_cast<int>(std::clamp<long long>(bottom, t, height));
    if (r <= l || b <= t) return;
    if (!news.exposed) {
      news.left = l, news.top = t, news.right = r, news.bottom = b;
    } else {
      news.left = std::min(news.left, l), news.top = std::min(news.top, t);
      news.right = std::max(news.right, r), news.bottom = std::max(news.bottom, b);
    }
    news.exposed = true;
  }
}

XErrorMeaning meaningOf(int errorCode, unsigned long resource, unsigned long window, bool windowGone) {
  if (windowGone) return XErrorMeaning::WindowGone;
  // A request on a destroyed window fails with BadWindow (events, attributes) or BadDrawable (an
  // image sent to it); the resource named is the window itself.
  const bool aboutTheWindow = resource == window && window != 0;
  if (aboutTheWindow && (errorCode == BadWindow || errorCode == BadDrawable))
    return XErrorMeaning::WindowGone;
  return XErrorMeaning::Fatal;
}

}  // namespace kx
