// The saver under real window managers (openbox, and twm, which knows nothing of full-screen
// windows) on a virtual X server, with the pointer resting at several places: what the window
// manager does to a new window (placing it, framing it, mapping it, moving it, the first enter and
// focus) never ends the saver, and one real movement of the pointer, one key or one click ends it
// at once with 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "launcher/console_reference.h"
#include "support/child_process.h"
#include "support/reference_image.h"
#include "support/temp_home.h"
#include "support/virtual_x_server.h"
#include "support/wait_until.h"

namespace kx::test {
namespace {

constexpr int kScreenW = 1280, kScreenH = 800;
// `--window` without a size: 1024 x 768 in the middle of the screen.
constexpr int kWindowW = 1024, kWindowH = 768;
constexpr double kConsoleShown = 0.97;
// How long the saver must keep running with the pointer still, once its console shows.
constexpr int kStillMs = 3000;

enum class Ending { Movement, Key, Click };

struct Case {
  const char* windowManager;
  const char* mode;  // "/s" or "--window"
  POINT pointer;     // where the pointer rests when the saver starts (screen pixels)
  Ending ending;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
  static constexpr const char* kEndings[] = {"movement", "key", "click"};
  return out << c.windowManager << " " << c.mode << " pointer at " << c.pointer.x << "," << c.pointer.y
             << ", ended by a " << kEndings[static_cast<int>(c.ending)];
}

// Every window manager and mode, each ending once, the pointer at corners, edges and the middle.
// For `--window` the pointer rests over the window, where the window manager gives it the focus.
const Case kCases[] = {
    {"openbox", "/s", {0, 0}, Ending::Movement},      {"openbox", "/s", {640, 400}, Ending::Key},
    {"openbox", "/s", {1279, 799}, Ending::Click},    {"openbox", "--window", {640, 400}, Ending::Movement},
    {"openbox", "--window", {200, 120}, Ending::Key}, {"openbox", "--window", {1100, 700}, Ending::Click},
    {"twm", "/s", {10, 10}, Ending::Movement},        {"twm", "/s", {1279, 0}, Ending::Key},
    {"twm", "/s", {640, 400}, Ending::Click},         {"twm", "--window", {1100, 700}, Ending::Movement},
    {"twm", "--window", {640, 400}, Ending::Key},     {"twm", "--window", {200, 120}, Ending::Click},
};

class WindowManagerTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    for (const char* program : {"xdotool", "xwininfo"}) {
      if (!onPath(program)) GTEST_SKIP() << program << " is not installed (tools/setup.sh installs it)";
    }
    if (!m_server.running() || !m_server.startWindowManager(GetParam().windowManager))
      GTEST_SKIP() << m_server.whyNotRunning();
    std::filesystem::create_directories(m_home.windowsDirectory());
    std::ofstream(m_home.windowsDirectory() / "Kalyx.ini", std::ios::binary) << kTestScreenOnly;
  }

  std::string xdotool(const std::string& args) const {
    return m_server.outputOf("timeout 10 xdotool " + args);
  }

  std::unique_ptr<ChildProcess> startKalyx(const std::string& mode) const {
    // Leak checking stays off for the program: SDL's system libraries leak without frames to name.
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{kalyxPath(), mode},
        std::vector<std::string>{"DISPLAY=" + m_server.display(), "ASAN_OPTIONS=detect_leaks=0"},
        std::vector<std::string>{"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"});
  }

  // Where the window's pixels lie on the screen now, wherever the window manager put them.
  bool pixelsAt(POINT& origin) const { return m_server.windowOrigin("KALYX Display", origin); }

  void saveScreen(const std::string& name) const {
    writePng(m_server.screenshot(), testOutputDir() + "/" + name + ".png");
  }

  TempHome m_home;
  VirtualXServer m_server{kScreenW, kScreenH};
};

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  static constexpr const char* kEndings[] = {"Movement", "Key", "Click"};
  const Case& c = info.param;
  std::ostringstream name;
  name << c.windowManager << (std::string(c.mode) == "/s" ? "Saver" : "Window") << "At" << c.pointer.x << "x"
       << c.pointer.y << "EndedBy" << kEndings[static_cast<int>(c.ending)];
  return name.str();
}

TEST_P(WindowManagerTest, RunsUntilRealInputThenEndsWith0) {
  const Case& c = GetParam();
  const bool fullScreen = std::string(c.mode) == "/s";
  const ConsoleReference console = fullScreen ? recordConsole(kScreenW, kScreenH, m_home.root())
                                              : recordConsole(kWindowW, kWindowH, m_home.root());
  xdotool("mousemove " + std::to_string(c.pointer.x) + " " + std::to_string(c.pointer.y));

  auto saver = startKalyx(c.mode);
  ASSERT_TRUE(saver->started());
  ASSERT_NE(xdotool("search --sync --onlyvisible --name 'KALYX Display'"), "") << saver->errors();
  // The window manager has placed, framed, mapped and focused the window; the console shows where
  // the window's pixels are: the whole screen for the saver.
  POINT origin{};
  const bool shown = waitUntil(
      [&] {
        if (!pixelsAt(origin)) return false;
        if (fullScreen && (origin.x != 0 || origin.y != 0)) return false;
        return matchingShare(console, m_server.screenshot(), origin.x, origin.y) >= kConsoleShown;
      },
      30000);
  const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  saveScreen("window-manager-" + name.substr(name.find('/') + 1));
  ASSERT_TRUE(shown) << "no console at " << origin.x << "," << origin.y << " with " << c << ": "
                     << saver->errors();

  // A window moved by the window manager: the pointer keeps its place on the screen, though not in
  // the window, which is no movement.
  if (!fullScreen) {
    xdotool("search --name 'KALYX Display' windowmove --relative 20 -10");
    ASSERT_TRUE(waitUntil([&] {
      POINT now{};
      return pixelsAt(now) && (now.x != origin.x || now.y != origin.y);
    })) << c;
  }
  // The pointer at the same place again, as a window manager may say it after a change.
  xdotool("mousemove " + std::to_string(c.pointer.x) + " " + std::to_string(c.pointer.y));
  EXPECT_FALSE(waitUntil([&] { return !saver->running(); }, kStillMs))
      << "ended by itself with " << c << ": code " << saver->wait(0) << " " << saver->errors();
  if (!saver->running()) return;

  switch (c.ending) {
    case Ending::Movement:
      // Away from the nearest edges, so that the pointer really goes somewhere.
      xdotool("mousemove_relative --sync -- " + std::to_string(c.pointer.x < kScreenW / 2 ? 7 : -7) + " " +
              std::to_string(c.pointer.y < kScreenH / 2 ? 5 : -5));
      break;
    case Ending::Key:
      xdotool("key space");
      break;
    case Ending::Click:
      xdotool("click 1");
      break;
  }
  EXPECT_EQ(saver->wait(5000), 0) << c << ": " << saver->errors();
  EXPECT_EQ(saver->errors().find("X Error"), std::string::npos) << c << ": " << saver->errors();
}

INSTANTIATE_TEST_SUITE_P(Desktops, WindowManagerTest, ::testing::ValuesIn(kCases), caseName);

}  // namespace
}  // namespace kx::test
