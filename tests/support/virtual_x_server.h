// Real windows under a virtual X server, for tests that open an SDL window in a helper program and
// drive it from outside with xdotool, as a user would, with or without a window manager.
//
//   kx::test::VirtualXServer server(640, 480);
//   if (!server.running() || !server.startWindowManager("openbox")) GTEST_SKIP() << server.whyNotRunning();
//   kx::test::ChildProcess probe({path}, {"DISPLAY=" + server.display()});
//   server.run("xdotool key Escape");
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "support/child_process.h"
#include "support/reference_image.h"

namespace kx::test {

// Xvfb on a display it picks itself, with its screen kept in a file so tests can read the pixels
// the X server shows.
class VirtualXServer {
 public:
  // `depth`: bits a pixel of the screen's default visual (8 a colour map, 15 and 16 high colour,
  // 24 true colour, 30 deep colour).
  VirtualXServer(int width, int height, int depth = 24);
  ~VirtualXServer();

  bool running() const { return !m_display.empty(); }
  // Why the server is not running, for GTEST_SKIP.
  const std::string& whyNotRunning() const { return m_whyNot; }
  // ":<number>", for DISPLAY.
  const std::string& display() const { return m_display; }

  // Starts a window manager (openbox, or twm) and waits until it manages windows, trying twice.
  // False when it is not installed or does not come up; then whyNotRunning() says why, for
  // GTEST_SKIP.
  bool startWindowManager(const std::string& program);

  // Ends the server, as when the session under the programs on it ends; the display is gone.
  void stop();

  // Runs a shell command against this display; its exit code. Output is discarded.
  int run(const std::string& command) const;
  // Runs a shell command against this display; its standard output.
  std::string outputOf(const std::string& command) const;
  // The top-left corner of the first top-level window with this name, in screen pixels; false
  // when there is none.
  bool windowOrigin(const std::string& name, POINT& origin) const;
  // A pixel of the screen as the X server holds it now, each channel widened or narrowed to 8
  // bits; CLR_INVALID outside it or unreadable (a screen of a colour map is not read).
  COLORREF pixel(int x, int y) const;
  // The whole screen as the X server holds it now; an empty image when it cannot be read.
  Image screenshot() const;

 private:
  struct Dump;
  std::string m_directory;
  std::string m_display;
  std::string m_whyNot;
  std::unique_ptr<ChildProcess> m_server;
  std::unique_ptr<ChildProcess> m_windowManager;
};

}  // namespace kx::test
