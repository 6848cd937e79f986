// The display program over a whole life under the screen-saver daemon: its window changes size
// again and again, the daemon destroys it (its usual way of ending the program, whenever the user
// moves the mouse), or the X server goes away under it. Every ending is quiet and has its code;
// nothing the program holds grows with the size changes.
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "launcher/x_window.h"
#include "support/child_process.h"
#include "support/temp_home.h"
#include "support/virtual_x_server.h"
#include "support/wait_until.h"

namespace kx::test {
namespace {

constexpr int kScreenW = 800, kScreenH = 600;
// The test's windows are this colour until something draws in them; the console never uses it.
constexpr COLORREF kMagenta = RGB(0xFF, 0x00, 0xFF);

// What a process holds that a leak would grow: open descriptors and resident memory.
struct Footprint {
  int descriptors = 0;
  long residentKb = 0;
};

Footprint footprintOf(pid_t pid) {
  Footprint f;
  const std::string proc = "/proc/" + std::to_string(pid);
  if (DIR* fds = ::opendir((proc + "/fd").c_str())) {
    while (const dirent* entry = ::readdir(fds)) f.descriptors += entry->d_name[0] != '.';
    ::closedir(fds);
  }
  std::ifstream status(proc + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) f.residentKb = std::atol(line.c_str() + 6);
  }
  return f;
}

class HackLifetimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!m_server->running()) GTEST_SKIP() << m_server->whyNotRunning();
  }

  std::unique_ptr<ChildProcess> startKalyx(std::vector<std::string> args, std::vector<std::string> env = {}) {
    args.insert(args.begin(), kalyxPath());
    env.push_back("DISPLAY=" + m_server->display());
    return std::make_unique<ChildProcess>(
        args, env, std::vector<std::string>{"WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XSCREENSAVER_WINDOW"});
  }

  // Whether something other than the window's magenta shows at (x, y) of the screen.
  bool drawnAt(int x, int y) const {
    const COLORREF c = m_server->pixel(x, y);
    return c != CLR_INVALID && c != kMagenta;
  }

  std::unique_ptr<VirtualXServer> m_server = std::make_unique<VirtualXServer>(kScreenW, kScreenH);
  TempHome m_home;
};

// Every size change starts the desktop again at the new size. The window takes two sizes in
// turn, each wider or taller than the other, so after each change the X server shows a strip of
// the window's magenta that only a run at the new size can cover: each change is seen to its end
// before the next. Resident memory is compared between two moments at the same size.
TEST_F(HackLifetimeTest, TwoHundredSizeChangesCostNoDescriptorsAndNoMemory) {
  struct Size {
    int width, height;
  };
  constexpr Size kSizes[2] = {{300, 240}, {320, 220}};
  constexpr int kChanges = 200, kWarmUp = 20;
  XTestWindow window(m_server->display(), 0, 0, kSizes[0].width, kSizes[0].height);
  // The allocator under test keeps freed blocks aside for a while to catch late uses; that would
  // show as growth here, so it gives them back at once.
  auto hack = startKalyx({"-window-id", std::to_string(window.id()), "--screens", "6"},
                         {"ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=0"});
  ASSERT_TRUE(waitUntil([&] { return drawnAt(kSizes[0].width - 1, kSizes[0].height - 1); }))
      << hack->errors();
  Footprint warm;
  for (int change = 1; change <= kChanges; ++change) {
    const Size size = kSizes[change % 2];
    window.resize(size.width, size.height);
    // The strip that grew: the last column when the window widened, the last row when it grew taller.
    const int x = size.width - 1, y = size.height - 1;
    ASSERT_TRUE(waitUntil([&] { return drawnAt(x, 0) && drawnAt(x, y) && drawnAt(0, y); }))
        << "change " << change << ": " << hack->errors();
    if (change == kWarmUp) warm = footprintOf(hack->pid());
  }
  const Footprint last = footprintOf(hack->pid());
  EXPECT_EQ(last.descriptors, warm.descriptors);
  // The issue this guards against cost 14 KB a change, 2.5 MB over these 180.
  EXPECT_LT(last.residentKb - warm.residentKb, 512)
      << warm.residentKb << " KB -> " << last.residentKb << " KB";
  ASSERT_TRUE(hack->running()) << hack->errors();
  ::kill(hack->pid(), SIGTERM);
  EXPECT_EQ(hack->wait(10000), 0);
  EXPECT_EQ(hack->errors(), "");
}

// The daemon destroys its windows as soon as the user moves the mouse, often while a frame is on
// its way to the window: at a thousand ticks a second most endings meet one.
TEST_F(HackLifetimeTest, ItsWindowDestroyedMidFrameEndsItQuietlyWithCode0) {
  constexpr int kRuns = 20;
  for (int run = 0; run < kRuns; ++run) {
    XTestWindow window(m_server->display(), 0, 0, 640, 480);
    ASSERT_NE(window.id(), 0u) << "run " << run;
    auto hack = startKalyx({"-window-id", std::to_string(window.id()), "--delay", "1000"});
    ASSERT_TRUE(waitUntil([&] { return drawnAt(639, 479) && drawnAt(0, 0); })) << hack->errors();
    window.destroy();
    EXPECT_EQ(hack->wait(10000), 0) << "run " << run << ": " << hack->errors();
    EXPECT_EQ(hack->errors(), "") << "run " << run;
  }
}

// A size change and the window's end close together: the end may come while the desktop starts
// again at the new size, when there is no window left to look for. That is the same ending. The
// start takes a few milliseconds, so the runs spread the gap between the two over a range of them.
TEST_F(HackLifetimeTest, ItsWindowDestroyedRightAfterASizeChangeEndsItQuietlyWithCode0) {
  for (int run = 0; run < 40; ++run) {
    XTestWindow window(m_server->display(), 0, 0, 320, 240);
    ASSERT_NE(window.id(), 0u) << "run " << run;
    ASSERT_EQ(m_server->pixel(319, 239), kMagenta);
    auto hack = startKalyx({"-window-id", std::to_string(window.id()), "--screens", "6", "--delay", "1000"});
    ASSERT_TRUE(waitUntil([&] { return drawnAt(319, 239); })) << hack->errors();
    window.resize(340, 260);
    std::this_thread::sleep_for(std::chrono::microseconds(run * 250));
    window.destroy();
    EXPECT_EQ(hack->wait(10000), 0) << "run " << run << ": " << hack->errors();
    EXPECT_EQ(hack->errors(), "") << "run " << run;
  }
}

// The X server dies (killed, or the session ended) under the display program, on the root window
// or in the daemon's window: one line and the code of "cannot show the saver".
TEST_F(HackLifetimeTest, LosingTheXServerEndsItWithCode2AndOneLine) {
  for (const bool root : {true, false}) {
    if (!m_server->running()) m_server = std::make_unique<VirtualXServer>(kScreenW, kScreenH);
    ASSERT_TRUE(m_server->running()) << m_server->whyNotRunning();
    std::unique_ptr<XTestWindow> window;
    std::vector<std::string> args{"--screens", "6", "--delay", "1000"};
    if (root) {
      args.push_back("-root");
    } else {
      window = std::make_unique<XTestWindow>(m_server->display(), 0, 0, 320, 240);
      ASSERT_NE(window->id(), 0u);
      args.insert(args.end(), {"-window-id", std::to_string(window->id())});
    }
    const Image before = m_server->screenshot();
    auto hack = startKalyx(args);
    // Drawing has begun once the screen changes (the root window is black before, the test's magenta).
    ASSERT_TRUE(waitUntil([&] { return m_server->screenshot().pixels != before.pixels; })) << hack->errors();
    m_server->stop();
    EXPECT_EQ(hack->wait(10000), 2) << (root ? "-root: " : "-window-id: ") << hack->errors();
    EXPECT_EQ(hack->errors(), "kalyx: the X display went away; ending\n") << (root ? "-root" : "-window-id");
    window.reset();  // its connection is as dead as the program's
  }
}

}  // namespace
}  // namespace kx::test
