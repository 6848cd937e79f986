// The settings dialog and the dialogs it opens as windows of a real desktop: openbox on a virtual X
// server, driven with xdotool as a user would, the screen read back from the X server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_home.h"
#include "support/virtual_x_server.h"
#include "support/wait_until.h"

namespace kx::test {
namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr char kSettings[] = "KALYX Display - Settings";
constexpr char kAdvanced[] = "Advanced Configuration";
constexpr char kError[] = "KALYX Settings - Error";
// The settings template is 205 x 125 dialog units in 8-point MS Sans Serif, 6 x 13 pixels to 4 x 8
// units: its client area is 308 x 203 pixels. The About box is 200 x 109 units in a 1-pixel border.
constexpr SIZE kSettingsClient{308, 203};
constexpr SIZE kAboutWindow{302, 179};

// A window of the X server as the window manager shows it.
struct XWindow {
  std::string id;
  RECT client{};  // screen coordinates
  RECT frame{};   // the client with the window manager's frame round it
};

// Dialog units of the settings template to screen pixels inside its client area.
RECT settingsItem(const XWindow& settings, RECT units) {
  auto x = [](LONG u) { return (u * 6 + 2) / 4; };
  auto y = [](LONG u) { return (u * 13 + 4) / 8; };
  return RECT{settings.client.left + x(units.left), settings.client.top + y(units.top),
              settings.client.left + x(units.left + units.right),
              settings.client.top + y(units.top + units.bottom)};
}

// The check boxes and the label of the settings dialog, which vanished once: left, top, width,
// height in dialog units.
const RECT kLabelledItems[] = {{10, 37, 75, 10}, {10, 47, 75, 10}, {10, 57, 75, 10}, {10, 67, 75, 10},
                               {10, 77, 75, 10}, {115, 37, 70, 8}, {115, 52, 70, 8}};
constexpr RECT kOkButton{5, 105, 45, 14};
constexpr RECT kAdvancedButton{105, 105, 45, 14};

class DesktopDialogsTest : public ::testing::Test {
 protected:
  void open(int width, int height) {
    if (!onPath("xdotool") || !onPath("xwininfo")) GTEST_SKIP() << "xdotool or xwininfo is not installed";
    m_server = std::make_unique<VirtualXServer>(width, height);
    if (!m_server->running() || !m_server->startWindowManager("openbox"))
      GTEST_SKIP() << m_server->whyNotRunning();
    // The X server draws its pointer into the screen it shows: out of the way, in a corner.
    x("xdotool mousemove " + std::to_string(width - 1) + " " + std::to_string(height - 1));
    m_kalyx = std::make_unique<ChildProcess>(
        std::vector<std::string>{kalyxPath()},
        std::vector<std::string>{"DISPLAY=" + m_server->display(), "ASAN_OPTIONS=detect_leaks=0"},
        std::vector<std::string>{"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"});
    ASSERT_TRUE(m_kalyx->started());
    m_settings = find(kSettings);
    ASSERT_FALSE(m_settings.id.empty()) << m_kalyx->errors();
    ASSERT_TRUE(settled(m_settings)) << m_kalyx->errors();
  }

  std::string x(const std::string& command) const { return m_server->outputOf("timeout 10 " + command); }
  COLORREF pixel(LONG px, LONG py) const { return m_server->pixel(px, py); }

  // The visible window with this exact name, once it shows; an empty id when none came.
  XWindow find(const std::string& name) const {
    XWindow found;
    waitUntil([&] {
      std::istringstream ids(x("xdotool search --onlyvisible --name '^" + name + "$'"));
      return static_cast<bool>(ids >> found.id);
    });
    if (!found.id.empty()) measure(found);
    return found;
  }
  // Whether the window shows the dialog face at both ends of its client area, where the window
  // manager has put it: measured again until it has done so (it may move the window once more).
  bool settled(XWindow& window) const {
    return waitUntil([&] {
      measure(window);
      const RECT& c = window.client;
      return pixel(c.left, c.top) == kFace && pixel(c.right - 1, c.bottom - 1) == kFace;
    });
  }
  // The window that has the keyboard, whatever its name.
  XWindow active() const {
    XWindow found;
    std::istringstream ids(x("xdotool getactivewindow"));
    ids >> found.id;
    if (!found.id.empty()) measure(found);
    return found;
  }
  void measure(XWindow& window) const {
    std::istringstream info(x("xwininfo -id " + window.id));
    LONG left = 0, top = 0, w = 0, h = 0;
    for (std::string line; std::getline(info, line);) {
      auto value = [&line](const char* label, LONG& into) {
        if (auto at = line.find(label); at != std::string::npos)
          into = std::atol(line.c_str() + at + strlen(label));
      };
      value("Absolute upper-left X:", left);
      value("Absolute upper-left Y:", top);
      value("Width:", w);
      value("Height:", h);
    }
    window.client = RECT{left, top, left + w, top + h};
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    std::string extents = x("xprop -id " + window.id + " _NET_FRAME_EXTENTS");
    LONG l = 0, r = 0, t = 0, b = 0;
    if (auto at = extents.find('='); at != std::string::npos)
      std::sscanf(extents.c_str() + at + 1, " %d, %d, %d, %d", &l, &r, &t, &b);
    window.frame = RECT{left - l, top - t, left + w + r, top + h + b};
  }
  std::string transientFor(const XWindow& window) const {
    std::string line = x("xprop -id " + window.id + " WM_TRANSIENT_FOR");
    auto at = line.find("# ");
    return at == std::string::npos ? "" : std::to_string(std::stoul(line.substr(at + 2), nullptr, 16));
  }
  bool shown(const XWindow& window) const {
    return x("xwininfo -id " + window.id).find("IsViewable") != std::string::npos;
  }
  void click(POINT at) const {
    x("xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1");
  }
  // The close button of openbox's title bar, at the right end of it.
  void closeByFrame(const XWindow& window) const {
    click(POINT{window.frame.right - 11, window.frame.top + (window.client.top - window.frame.top) / 2});
  }
  void key(const std::string& keys) const { x("xdotool key " + keys); }

  // The settings dialog's check boxes and label, each with black text in it.
  std::string blankItems() const {
    std::string blank;
    for (const RECT& units : kLabelledItems) {
      RECT r = settingsItem(m_settings, units);
      int ink = 0;
      for (LONG py = r.top; py < r.bottom; ++py)
        for (LONG px = r.left; px < r.right; ++px) ink += pixel(px, py) == RGB(0, 0, 0);
      if (ink < 10) blank += std::to_string(units.left) + "," + std::to_string(units.top) + " ";
    }
    return blank;
  }

  TempHome m_home;
  std::unique_ptr<VirtualXServer> m_server;
  std::unique_ptr<ChildProcess> m_kalyx;
  XWindow m_settings;
};

class SettingsOnScreens : public DesktopDialogsTest, public ::testing::WithParamInterface<SIZE> {};

TEST_P(SettingsOnScreens, IsAWindowOfTheDialogsSizeFullyOnScreenAndItsCloseButtonCancels) {
  const SIZE screen = GetParam();
  open(screen.cx, screen.cy);
  const RECT& c = m_settings.client;
  EXPECT_EQ(c.right - c.left, kSettingsClient.cx);
  EXPECT_EQ(c.bottom - c.top, kSettingsClient.cy);
  const RECT& f = m_settings.frame;
  EXPECT_TRUE(f.left >= 0 && f.top >= 0 && f.right <= screen.cx && f.bottom <= screen.cy)
      << f.left << "," << f.top << " - " << f.right << "," << f.bottom;
  EXPECT_LT(f.top, c.top) << "a title bar above the dialog";
  // The face reaches every corner of the client area; the frame round it is the window manager's.
  for (POINT corner : {POINT{c.left, c.top}, POINT{c.right - 1, c.top}, POINT{c.left, c.bottom - 1},
                       POINT{c.right - 1, c.bottom - 1}})
    EXPECT_EQ(pixel(corner.x, corner.y), kFace) << corner.x << "," << corner.y;
  EXPECT_NE(pixel(c.left, c.top - 2), kFace) << "the title bar";
  EXPECT_EQ(blankItems(), "");

  closeByFrame(m_settings);
  EXPECT_EQ(m_kalyx->wait(10000), 0) << m_kalyx->errors();
  EXPECT_FALSE(std::filesystem::exists(m_home.windowsDirectory() / "Kalyx.ini"))
      << "closing saved the settings";
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingsOnScreens, ::testing::Values(SIZE{800, 600}, SIZE{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.cx) + "x" + std::to_string(info.param.cy);
                         });

TEST_F(DesktopDialogsTest, AdvancedAndAboutOpenAboveTheSettingsAndCloseAsCancel) {
  std::filesystem::create_directories(m_home.windowsDirectory());
  std::ofstream(m_home.windowsDirectory() / "Kalyx.ini") << "[Settings]\r\nClkScndCnt=5\r\n";
  open(800, 600);

  // Moved by the window manager, the dialog takes its clicks where it now shows its buttons.
  const LONG before = m_settings.client.left;
  x("xdotool windowmove " + m_settings.id + " 250 180");
  ASSERT_TRUE(waitUntil([&] {
    measure(m_settings);
    return m_settings.client.left != before;
  })) << "the dialog did not move";
  ASSERT_TRUE(settled(m_settings));
  // A click on "Advanced..." where the screen shows it.
  const RECT button = settingsItem(m_settings, kAdvancedButton);
  click(POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
  XWindow advanced = find(kAdvanced);
  ASSERT_FALSE(advanced.id.empty()) << m_kalyx->errors();
  EXPECT_EQ(transientFor(advanced), m_settings.id);
  EXPECT_TRUE(settled(advanced));
  // A changed frame rate, then the close button: the change is dropped as with Cancel.
  key("End 9");
  closeByFrame(advanced);
  ASSERT_TRUE(waitUntil([&] { return !shown(advanced); })) << "the advanced dialog is still open";
  EXPECT_TRUE(waitUntil([&] { return blankItems().empty(); })) << blankItems();

  // Alt+A opens the About box: a window without a frame, above the settings, closed by the window
  // manager's close key.
  key("alt+a");
  XWindow about;
  ASSERT_TRUE(waitUntil([&] {
    about = active();
    return !about.id.empty() && about.id != m_settings.id;
  })) << m_kalyx->errors();
  EXPECT_EQ(transientFor(about), m_settings.id);
  EXPECT_EQ(about.client.right - about.client.left, kAboutWindow.cx);
  EXPECT_EQ(about.client.bottom - about.client.top, kAboutWindow.cy);
  EXPECT_TRUE(waitUntil([&] { return pixel(about.client.left + 1, about.client.top + 1) != RGB(0, 0, 0); }));
  EXPECT_EQ(pixel(about.client.left, about.client.top), RGB(0, 0, 0)) << "its border";
  key("alt+F4");
  ASSERT_TRUE(waitUntil([&] { return !shown(about); })) << "the About box is still open";
  EXPECT_TRUE(waitUntil([&] { return blankItems().empty(); })) << blankItems();

  // OK saves what the settings dialog holds: the frame rate as it was.
  ASSERT_TRUE(waitUntil([&] { return active().id == m_settings.id; }));
  const RECT ok = settingsItem(m_settings, kOkButton);
  click(POINT{(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2});
  EXPECT_EQ(m_kalyx->wait(10000), 0) << m_kalyx->errors();
  std::ifstream saved(m_home.windowsDirectory() / "Kalyx.ini");
  std::string text((std::istreambuf_iterator<char>(saved)), {});
  EXPECT_NE(text.find("ClkScndCnt=5\r\n"), std::string::npos) << text;
}

TEST_F(DesktopDialogsTest, AMessageBoxOpensAboveTheSettingsAndItsCloseButtonAnswersIt) {
  // Kalyx.ini is a folder: saving fails and says so in a message box.
  std::filesystem::create_directories(m_home.windowsDirectory() / "Kalyx.ini");
  open(800, 600);
  key("Return");
  XWindow box = find(kError);
  ASSERT_FALSE(box.id.empty()) << m_kalyx->errors();
  EXPECT_EQ(transientFor(box), m_settings.id);
  // Centred on the screen, above the settings dialog.
  EXPECT_NEAR((box.frame.left + box.frame.right) / 2, 400, 30);
  EXPECT_TRUE(settled(box));
  closeByFrame(box);
  ASSERT_TRUE(waitUntil([&] { return !shown(box); })) << "the message box is still open";
  EXPECT_TRUE(m_kalyx->running()) << "the settings dialog stays open after the failed save";
  EXPECT_TRUE(waitUntil([&] { return blankItems().empty(); })) << blankItems();
  closeByFrame(m_settings);
  EXPECT_EQ(m_kalyx->wait(10000), 0) << m_kalyx->errors();
}

}  // namespace
}  // namespace kx::test
