// The saver full screen, in a window and as the daemon's display program on the root window, on X
// servers of each depth a screen may have. True colour of 15 bits and more shows the console, each
// channel as exact as the depth keeps it (SDL has no window surface at 30 bits: the pixels go to the
// X server directly there); a colour map of 256 entries cannot show it (every pixel would be the
// map's first colour), so every mode says so and ends with 2 instead of holding a black screen.
#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "launcher/console_reference.h"
#include "launcher/x_window.h"
#include "support/child_process.h"
#include "support/temp_home.h"
#include "support/virtual_x_server.h"
#include "support/wait_until.h"

namespace kx::test {
namespace {

constexpr int kScreenW = 640, kScreenH = 480;
constexpr int kWindowW = 320, kWindowH = 240;

struct DepthCase {
  int depth;
  int channelBits;      // what the depth keeps of each channel
  const char* refusal;  // what every mode says when it cannot draw there; null when it can
};

void PrintTo(const DepthCase& c, std::ostream* out) {
  *out << c.depth << "-bit";
}

class DisplayDepthTest : public ::testing::TestWithParam<DepthCase> {
 protected:
  std::unique_ptr<ChildProcess> startKalyx(const VirtualXServer& server, std::vector<std::string> args) {
    args.insert(args.begin(), kalyxPath());
    args.insert(args.end(), {"--screens", "6"});
    // System libraries loaded by SDL leave leaks whose stacks LeakSanitizer cannot name.
    return std::make_unique<ChildProcess>(
        args, std::vector<std::string>{"DISPLAY=" + server.display(), "ASAN_OPTIONS=detect_leaks=0"},
        std::vector<std::string>{"SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "XSCREENSAVER_WINDOW"});
  }

  TempHome m_home;
};

TEST_P(DisplayDepthTest, TrueColourShowsTheConsoleAndAColourMapIsRefusedWithCode2) {
  const DepthCase c = GetParam();
  VirtualXServer server(kScreenW, kScreenH, c.depth);
  // Older virtual servers have no 30-bit screens.
  if (!server.running()) GTEST_SKIP() << c.depth << "-bit: " << server.whyNotRunning();
  struct Mode {
    std::vector<std::string> args;
    int width, height;
  } const modes[] = {
      {{"/s"}, kScreenW, kScreenH},
      {{"--window", std::to_string(kWindowW) + "x" + std::to_string(kWindowH)}, kWindowW, kWindowH},
      {{"-root"}, kScreenW, kScreenH}};
  for (const Mode& mode : modes) {
    SCOPED_TRACE(std::to_string(c.depth) + "-bit, " + mode.args[0]);
    if (c.refusal != nullptr) {
      auto kalyx = startKalyx(server, mode.args);
      EXPECT_EQ(kalyx->wait(20000), 2) << kalyx->errors();
      EXPECT_NE(kalyx->errors().find(c.refusal), std::string::npos) << kalyx->errors();
      EXPECT_EQ(kalyx->errors().find('\n'), kalyx->errors().size() - 1) << kalyx->errors();
      continue;
    }
    const ConsoleReference reference = recordConsole(mode.width, mode.height, m_home.root());
    // What the mode before drew stays on the root window (the server repaints no background there),
    // so a window over the whole screen covers it first.
    XTestWindow(server.display(), 0, 0, kScreenW, kScreenH);
    auto kalyx = startKalyx(server, mode.args);
    POINT origin{};
    const bool shown = waitUntil(
        [&] {
          if (mode.width != kScreenW && !server.windowOrigin("KALYX Display", origin)) return false;
          return matchingShare(reference, server.screenshot(), origin.x, origin.y, 7, false, c.channelBits) >=
                 0.97;
        },
        30000);
    EXPECT_TRUE(shown) << matchingShare(reference, server.screenshot(), origin.x, origin.y, 7, false,
                                        c.channelBits)
                       << " " << kalyx->errors();
    ::kill(kalyx->pid(), SIGTERM);
    EXPECT_EQ(kalyx->wait(10000), 0) << kalyx->errors();
    EXPECT_EQ(kalyx->errors(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, DisplayDepthTest,
                         ::testing::Values(DepthCase{8, 0, "8-bit colour through a colour map"},
                                           DepthCase{15, 5, nullptr}, DepthCase{16, 5, nullptr},
                                           DepthCase{24, 8, nullptr}, DepthCase{30, 8, nullptr}),
                         [](const ::testing::TestParamInfo<DepthCase>& info) {
                           return "Depth" + std::to_string(info.param.depth);
                         });

}  // namespace
}  // namespace kx::test
