// The X screen-saver daemon from Debian with kalyx in its list, as the README says, under a virtual
// X server: activated, it shows the console and logs no crash; deactivated, kalyx ends and nothing
// of it is left running. Its settings program shows kalyx in its preview. The daemon refuses to
// run display programs as root, so both run as a user without privileges.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "launcher/console_reference.h"
#include "launcher/desktop_user.h"
#include "support/reference_image.h"
#include "support/temp_home.h"
#include "support/virtual_x_server.h"
#include "support/wait_until.h"

namespace kx::test {
namespace {

// Large enough for the whole window of the settings program.
constexpr int kScreenW = 1024, kScreenH = 768;
// A frame on the console must match this share of the recording's still pixels.
constexpr double kConsoleShown = 0.97;

// The daemon's settings: kalyx alone, the line as the README gives it, nothing that fades or locks.
// The program goes by its full path: the daemon puts its own folder of display programs first on
// the PATH, where an installed kalyx would be run in place of the one under test.
std::string daemonSettings(const std::string& kalyx) {
  return "mode:\t\tone\n"
         "selected:\t0\n"
         "timeout:\t1:00:00\n"
         "cycle:\t\t0\n"
         "lock:\t\tFalse\n"
         "fade:\t\tFalse\n"
         "unfade:\t\tFalse\n"
         "splash:\t\tFalse\n"
         "dpmsEnabled:\tFalse\n"
         "programs:\t\"KALYX\"  " +
         kalyx + " --root \\n\\\n\n";
}

class DaemonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* program : {"xscreensaver", "xscreensaver-command"}) {
      if (!onPath(program)) GTEST_SKIP() << program << " is not installed (tools/setup.sh installs it)";
    }
    if (!m_user.ready()) GTEST_SKIP() << m_user.whyNot();
    if (!m_server.running()) GTEST_SKIP() << m_server.whyNotRunning();
    m_user.writeFile(".xscreensaver", daemonSettings(m_user.kalyx().string()));
    m_user.writeFile(".config/kalyx/Kalyx.ini", kTestScreenOnly);
  }

  void TearDown() override {
    if (m_daemon && m_daemon->running()) command("-exit");
  }

  std::vector<std::string> display() const { return {"DISPLAY=" + m_server.display()}; }
  int command(const std::string& what) { return m_user.run({"xscreensaver-command", what}, display()); }
  void startDaemon() {
    m_daemon = m_user.start({"xscreensaver", "--no-splash", "--log", logPath()}, display());
    ASSERT_TRUE(m_daemon->started());
    // It answers once it has made its windows and read its settings.
    ASSERT_TRUE(waitUntil([&] { return command("-version") == 0; }, 30000)) << log();
  }
  std::string logPath() const { return (m_user.home() / "daemon.log").string(); }
  std::string log() const {
    std::ifstream in(logPath());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The daemon's lines about kalyx other than its start and its end: a crash, an exit of its own,
  // or what kalyx said on its standard error, which the daemon shows over the screen.
  std::vector<std::string> complaints() const {
    std::vector<std::string> found;
    std::istringstream lines(log());
    for (std::string line; std::getline(lines, line);) {
      if (line.find("kalyx") == std::string::npos) continue;
      if (line.find("forked \"" + m_user.kalyx().string() + " --root\"") != std::string::npos) continue;
      if (line.find("killing pid") != std::string::npos) continue;
      found.push_back(line);
    }
    return found;
  }
  // A process's arguments joined by spaces.
  static std::string commandLine(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    std::replace(text.begin(), text.end(), '\0', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  // Where an X window lies on the screen, from xwininfo.
  bool windowGeometry(const std::string& window, POINT& origin, SIZE& size) const {
    std::istringstream lines(m_server.outputOf("xwininfo -id " + window));
    int found = 0;
    const std::pair<const char*, LONG*> fields[] = {{"Absolute upper-left X:", &origin.x},
                                                    {"Absolute upper-left Y:", &origin.y},
                                                    {"Width:", &size.cx},
                                                    {"Height:", &size.cy}};
    for (std::string line; std::getline(lines, line);) {
      for (const auto& [label, value] : fields) {
        if (auto at = line.find(label); at != std::string::npos) {
          *value = std::atoi(line.c_str() + at + std::strlen(label));
          ++found;
        }
      }
    }
    return found == 4 && size.cx > 0 && size.cy > 0;
  }
  void saveScreen(const std::string& name) const {
    writePng(m_server.screenshot(), testOutputDir() + "/" + name + ".png");
  }

  TempHome m_home;
  VirtualXServer m_server{kScreenW, kScreenH};
  DesktopUser m_user;
  std::unique_ptr<ChildProcess> m_daemon;
};

TEST_F(DaemonTest, ActivatedItShowsTheConsoleAndDeactivatedKalyxEnds) {
  const ConsoleReference reference = recordConsole(kScreenW, kScreenH, m_home.root());
  startDaemon();
  ASSERT_EQ(command("-activate"), 0) << log();
  // The daemon covers the screen with its window and runs kalyx in it.
  const bool shown = waitUntil(
      [&] { return matchingShare(reference, m_server.screenshot(), 0, 0) >= kConsoleShown; }, 60000);
  saveScreen("daemon-active");
  ASSERT_TRUE(shown) << "the console did not show (test-output/daemon-active.png)\n" << log();
  EXPECT_EQ(m_user.kalyxProcesses().size(), 1u);
  EXPECT_EQ(complaints(), std::vector<std::string>{}) << log();

  ASSERT_EQ(command("-deactivate"), 0) << log();
  EXPECT_TRUE(waitUntil([&] { return m_user.kalyxProcesses().empty(); }, 20000)) << log();
  // The daemon's window is gone, and the console with it.
  EXPECT_TRUE(waitUntil([&] {
    return matchingShare(reference, m_server.screenshot(), 0, 0, 7, true) < 0.05;
  })) << log();
  saveScreen("daemon-deactivated");
  EXPECT_NE(log().find("killing pid"), std::string::npos) << log();
}

// The settings program lists kalyx and runs it in its preview area as "kalyx --root --window-id ID";
// the console shows there, and closing the settings program leaves no kalyx behind.
TEST_F(DaemonTest, TheSettingsProgramsPreviewShowsTheConsole) {
  if (!onPath("xscreensaver-settings") || !onPath("xwininfo"))
    GTEST_SKIP() << "xscreensaver-settings or xwininfo is not installed (tools/setup.sh installs them)";
  startDaemon();
  auto settings = m_user.start({"xscreensaver-settings"}, display());
  ASSERT_TRUE(settings->started());
  // The preview's command line names the window it draws in.
  std::string line;
  ASSERT_TRUE(waitUntil(
      [&] {
        for (pid_t pid : m_user.kalyxProcesses()) line = commandLine(pid);
        return line.find("--window-id") != std::string::npos;
      },
      60000))
      << settings->errors();
  EXPECT_EQ(line.rfind(m_user.kalyx().string() + " --root --window-id 0x", 0), 0u) << line;
  const std::string window = line.substr(line.find("0x"));
  // The settings program may still lay its window out, and kalyx follows the preview's size: the
  // console is looked for at the window's present place and size.
  POINT origin{};
  SIZE size{}, recorded{};
  ConsoleReference reference;
  const bool shown = waitUntil(
      [&] {
        if (!windowGeometry(window, origin, size)) return false;
        if (size.cx != recorded.cx || size.cy != recorded.cy) {
          reference = recordConsole(size.cx, size.cy, m_home.root());
          recorded = size;
        }
        return matchingShare(reference, m_server.screenshot(), origin.x, origin.y) >= kConsoleShown;
      },
      60000);
  saveScreen("daemon-settings-preview");
  EXPECT_TRUE(shown) << "no console in the preview at " << origin.x << "," << origin.y << " " << size.cx
                     << "x" << size.cy << " (test-output/daemon-settings-preview.png)";
  EXPECT_EQ(settings->errors().find("kalyx:"), std::string::npos) << settings->errors();

  ::kill(settings->pid(), SIGTERM);
  settings->wait(10000);
  EXPECT_TRUE(waitUntil([&] { return m_user.kalyxProcesses().empty(); }, 20000));
}

}  // namespace
}  // namespace kx::test
