// The saver on a Wayland compositor: sway with its headless backend, read back with grim. Both
// refuse nothing as a user without privileges, and sway refuses to run as root, so the compositor,
// kalyx and grim run as such a user. The saver shows the console full screen through SDL's Wayland
// driver, or ends with 2 and says why; it never runs unseen.
//
// The headless seat has no pointer, and its only keyboard would be a virtual one, whose keymap
// SDL 2.26 cannot take (it crashes reading it): the saver is ended with SIGTERM, as a screen-saver
// daemon ends it, which must give 0.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "launcher/console_reference.h"
#include "launcher/desktop_user.h"
#include "support/child_process.h"
#include "support/reference_image.h"
#include "support/temp_home.h"
#include "support/virtual_x_server.h"
#include "support/wait_until.h"

namespace kx::test {
namespace {

constexpr int kScreenW = 1280, kScreenH = 800;
constexpr int kWindowW = 1024, kWindowH = 768;
constexpr double kConsoleShown = 0.97;

// One output of the screen's size; no frames round tiled windows, so a window's pixels start at
// the output's corner; no X server beside it.
const std::string kSwayConfig = "output HEADLESS-1 resolution " + std::to_string(kScreenW) + "x" +
                                std::to_string(kScreenH) + "\ndefault_border none\nxwayland disable\n";

class WaylandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* program : {"sway", "grim"}) {
      if (!onPath(program)) GTEST_SKIP() << program << " is not installed (tools/setup.sh installs it)";
    }
    if (!m_user.ready()) GTEST_SKIP() << m_user.whyNot();
    m_user.writeFile(".config/sway/config", kSwayConfig);
    m_user.writeFile(".config/kalyx/Kalyx.ini", kTestScreenOnly);
    m_sway =
        m_user.start({"sway"}, {"WLR_BACKENDS=headless", "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman"});
    ASSERT_TRUE(m_sway->started());
    // The compositor takes clients once its socket is there.
    ASSERT_TRUE(waitUntil([&] { return !socketName().empty() || !m_sway->running(); }, 30000));
    ASSERT_TRUE(m_sway->running()) << "sway ended at its start: " << m_sway->errors();
  }

  void TearDown() override {
    if (m_sway && m_sway->running()) {
      ::kill(m_sway->pid(), SIGTERM);
      m_sway->wait(10000);
    }
  }

  // The compositor's socket in the user's runtime folder ("wayland-1"), empty while there is none.
  std::string socketName() const {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_user.runtimeDir(), error)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("wayland-", 0) == 0 && name.find('.') == std::string::npos) return name;
    }
    return {};
  }

  std::vector<std::string> waylandEnvironment() const { return {"WAYLAND_DISPLAY=" + socketName()}; }

  // The compositor's screen as grim reads it back; empty when it cannot.
  Image screenshot() const {
    const std::filesystem::path path = m_user.home() / "screen.png";
    std::filesystem::remove(path);
    if (m_user.run({"grim", path.string()}, waylandEnvironment(), 20000) != 0) return {};
    return readPng(path.string());
  }

  TempHome m_home;
  DesktopUser m_user;
  std::unique_ptr<ChildProcess> m_sway;
};

TEST_F(WaylandTest, TheSaverAndTheWindowShowTheConsoleAndSigtermEndsThemWith0) {
  struct Case {
    const char* mode;
    int width, height;  // of the console, whose top-left corner lies at the output's
    // An X server is named as well, as a compositor's Xwayland is: the saver still goes to the
    // compositor itself.
    bool withXServer;
  };
  const Case cases[] = {{"/s", kScreenW, kScreenH, false},
                        {"--window", kWindowW, kWindowH, false},
                        {"/s", kScreenW, kScreenH, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.withXServer ? " with an X server" : ""));
    const ConsoleReference reference = recordConsole(c.width, c.height, m_home.root());
    std::vector<std::string> env = waylandEnvironment();
    std::unique_ptr<VirtualXServer> xServer;
    if (c.withXServer) {
      xServer = std::make_unique<VirtualXServer>(640, 480);
      if (!xServer->running()) {
        ADD_FAILURE() << xServer->whyNotRunning();
        continue;
      }
      env.push_back("DISPLAY=" + xServer->display());
    }
    auto kalyx = m_user.start({m_user.kalyx().string(), c.mode}, env);
    ASSERT_TRUE(kalyx->started());
    Image screen;
    const bool shown = waitUntil(
        [&] {
          if (!kalyx->running()) return false;
          screen = screenshot();
          return screen.width > 0 && matchingShare(reference, screen, 0, 0) >= kConsoleShown;
        },
        60000);
    if (screen.width > 0)
      writePng(screen, testOutputDir() + "/wayland" + (c.mode[0] == '/' ? "-saver" : "-window") +
                           (c.withXServer ? "-beside-x" : "") + ".png");
    ASSERT_TRUE(shown) << "no console on the output (test-output/wayland-*.png); kalyx "
                       << (kalyx->running() ? "runs" : "ended") << ": " << kalyx->errors();
    // Still there a little later: nothing the compositor did to the new window ended it.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_TRUE(kalyx->running()) << kalyx->errors();
    ::kill(kalyx->pid(), SIGTERM);
    EXPECT_EQ(kalyx->wait(10000), 0) << kalyx->errors();
    EXPECT_EQ(kalyx->errors(), "");
  }
}

// A compositor the saver cannot show its pixels on: with SDL's window surfaces turned off, as a
// Wayland window has no other way to show pixels, the saver ends at once with 2 and says why.
TEST_F(WaylandTest, ASaverThatCannotShowItselfEndsWith2) {
  std::vector<std::string> env = waylandEnvironment();
  env.push_back("SDL_FRAMEBUFFER_ACCELERATION=0");
  auto kalyx = m_user.start({m_user.kalyx().string(), "/s"}, env);
  ASSERT_TRUE(kalyx->started());
  EXPECT_EQ(kalyx->wait(20000), 2);
  EXPECT_NE(kalyx->errors().find("kalyx: cannot show the saver: cannot present"), std::string::npos)
      << kalyx->errors();
}

}  // namespace
}  // namespace kx::test
