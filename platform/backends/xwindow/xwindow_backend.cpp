// The X window backend: the desktop drawn into an X window someone else made (the screen-saver
// daemon's window, or the root window), at that window's size. Only the changed rectangles are
// sent to the server. The window's input belongs to its owner, so none is read; SIGTERM or SIGINT,
// the window's destruction and a change of its size end the run through a Quit.
#include <poll.h>

#include <algorithm>

#include "backends/backend.h"
#include "backends/damage_list.h"
#include "backends/xwindow/stop_signals.h"
#include "backends/xwindow/x_surface.h"

namespace kx {

namespace {

class XWindowBackend : public Backend {
 public:
  std::string open(const PlatformOptions& options) override {
    if (std::string reason = stop_signals::arm(); !reason.empty()) return reason;
    if (std::string reason = m_surface.open(options.xWindow); !reason.empty()) return reason;
    m_damage.add(RECT{0, 0, m_surface.width(), m_surface.height()});
    return {};
  }

  PixelSurface surface() override {
    return {m_surface.pixels(), m_surface.width(), m_surface.height(), m_surface.width()};
  }

  void pixelsChanged(const RECT& rect) override {
    m_damage.add(RECT{std::max<LONG>(rect.left, 0), std::max<LONG>(rect.top, 0),
                      std::min<LONG>(rect.right, m_surface.width()),
                      std::min<LONG>(rect.bottom, m_surface.height())});
  }

  void flush() override {
    if (m_damage.rects().empty()) return;
    for (const RECT& r : m_damage.rects()) m_surface.put(r.left, r.top, r.right, r.bottom);
    m_surface.flush();
    m_damage.clear();
  }

  void poll(std::vector<InputEvent>& events) override {
    const XWindowNews news = m_surface.readEvents();
    if (news.exposed) pixelsChanged(RECT{news.left, news.top, news.right, news.bottom});
    // A window that is gone is not drawn in again, whatever its last size was.
    const bool stopped = stop_signals::raised();
    m_resized = (m_resized || news.resized) && !news.gone && !stopped;
    if ((news.gone || news.resized || stopped) && !m_quitSent) {
      m_quitSent = true;
      InputEvent quit;
      quit.kind = InputEvent::Kind::Quit;
      events.push_back(quit);
    }
  }

  void wait(DWORD timeoutMs) override {
    if (m_surface.eventsWaiting() || (stop_signals::raised() && !m_quitSent)) return;
    pollfd fds[2] = {{m_surface.connection(), POLLIN, 0}, {stop_signals::wakeDescriptor(), POLLIN, 0}};
    const int timeout = timeoutMs == kForever ? -1 : static_cast<int>(std::min<DWORD>(timeoutMs, 0x7FFFFFFF));
    ::poll(fds, 2, timeout);
    stop_signals::drain();
  }

  bool virtualTime() const override { return false; }
  void showCursor(bool) override {}
  void moveCursor(POINT) override {}
  bool resized() const override { return m_resized; }

 private:
  XSurface m_surface;
  DamageList m_damage;
  bool m_resized = false;
  bool m_quitSent = false;
};

}  // namespace

std::unique_ptr<Backend> makeXWindowBackend() {
  return std::make_unique<XWindowBackend>();
}

}  // namespace kx
