// The command line, parsed in the process: the lines the X screen-saver daemon and its settings
// program write, our own options in both dash forms, and the settings overrides applied.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/host.h"
#include "app/kalyx.h"
#include "launcher/options.h"
#include "launcher/overrides.h"
#include "support/temp_home.h"

namespace kx::test {
namespace {

using Mode = LaunchOptions::Mode;

std::string parse(std::vector<std::string> args, LaunchOptions& options,
                  const char* screensaverWindow = nullptr) {
  args.insert(args.begin(), "kalyx");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  return parseCommandLine(static_cast<int>(args.size()), argv.data(), options, screensaverWindow);
}

std::string joined(const std::vector<std::string>& args) {
  std::string all;
  for (const std::string& a : args) all += a + " ";
  return all;
}

// What a line does, in short: its mode and what it set beside the defaults.
std::string summary(const LaunchOptions& o) {
  static const char* const kModes[] = {"Native", "Window", "Record", "Hack", "Help", "Version"};
  std::string text = kModes[static_cast<int>(o.mode)];
  char window[32];
  std::snprintf(window, sizeof window, "%#lx", o.xWindow);
  if (o.xWindow != 0) text += std::string(" window=") + window;
  if (o.showFrameRate) text += " fps";
  if (o.overrides.ticksPerSecond != 0) text += " ticks=" + std::to_string(o.overrides.ticksPerSecond);
  if (!o.display.empty()) text += " display=" + o.display;
  if (!o.winCmdLine.empty()) text += " win='" + o.winCmdLine + "'";
  return text;
}

// The daemon's line for a program whose .xscreensaver entry ends in "-root" is "kalyx --root"; its
// settings program writes the options of the settings page after it, and runs the preview with
// "--window-id" added.
TEST(OptionsTest, LinesOfTheDaemonAndItsSettingsProgram) {
  struct Case {
    std::vector<std::string> args;
    const char* screensaverWindow;  // $XSCREENSAVER_WINDOW, or null
    const char* does;
  } cases[] = {
      {{"-root"}, nullptr, "Hack"},
      {{"--root"}, nullptr, "Hack"},
      {{"--root"}, "0x200003", "Hack window=0x200003"},                          // the daemon's own window
      {{"--root", "--window-id", "0x600E64"}, nullptr, "Hack window=0x600e64"},  // the settings' preview
      {{"--window-id", "0x600E64", "--root"}, nullptr, "Hack window=0x600e64"},
      {{"-window-id", "4194305"}, nullptr, "Hack window=0x400001"},
      {{"--window-id=0x400001"}, nullptr, "Hack window=0x400001"},
      {{"-window-id=0X1f"}, nullptr, "Hack window=0x1f"},
      {{"-window-id", "5"}, "77", "Hack window=0x5"},  // an explicit id wins
      {{"--root", "-fps"}, nullptr, "Hack fps"},
      {{"--root", "--fps"}, nullptr, "Hack fps"},
      {{"-root", "-delay", "33333"}, nullptr, "Hack ticks=30"},
      {{"--root", "--delay=400000"}, nullptr, "Hack ticks=3"},
      {{"--root", "--delay", "500000"}, nullptr, "Hack ticks=2"},
      {{"--root", "--delay", "1000000"}, nullptr, "Hack ticks=1"},
      {{"--root", "--delay", "0"}, nullptr, "Hack ticks=1000"},
      {{"--root", "--delay", "999"}, nullptr, "Hack ticks=1000"},
      {{"-root", "-install", "-visual", "TrueColor", "-mono"}, nullptr, "Hack"},
      {{"--root", "--visual=0x21", "--install"}, nullptr, "Hack"},
      {{"-display", ":5", "-root"}, nullptr, "Hack display=:5"},
      {{"--display=host:7.0", "--root"}, nullptr, "Hack display=host:7.0"},
      {{"-del", "100000", "-root"}, nullptr, "Hack ticks=10"},  // a unique abbreviation, as Xt takes it
      // Our own modes in both forms, and the Windows switches with either mark.
      {{"-window"}, nullptr, "Window"},
      {{"--window", "/s", "-fps"}, nullptr, "Window fps win='/s'"},
      {{"/s", "-delay", "100000"}, nullptr, "Native ticks=10 win='/s'"},
      {{"-s"}, nullptr, "Native win='-s'"},
      {{"-S"}, nullptr, "Native win='-S'"},
      {{"-c:1234"}, nullptr, "Native win='-c:1234'"},
      {{"-p", "1234"}, nullptr, "Native win='-p 1234'"},
      {{"/p", "1234"}, nullptr, "Native win='/p 1234'"},
      {{"/a"}, nullptr, "Native win='/a'"},
      {{"/s"}, "77", "Native win='/s'"},  // the saver as asked, not the daemon's window
      {{"--window"}, "77", "Window"},
      {{}, "0x200003", "Hack window=0x200003"},  // nothing else asked for
      {{}, "", "Native"},                        // set but empty
      {{"-h"}, nullptr, "Help"},
      {{"-help"}, nullptr, "Help"},
      {{"--help"}, nullptr, "Help"},
      {{"--help", "--window"}, nullptr, "Help"},
      {{"--root", "-version"}, nullptr, "Version"},
  };
  for (const Case& c : cases) {
    LaunchOptions options;
    ASSERT_EQ(parse(c.args, options, c.screensaverWindow), "") << joined(c.args);
    EXPECT_EQ(summary(options), c.does) << joined(c.args);
    EXPECT_EQ(options.ignored, std::vector<std::string>{}) << joined(c.args);
  }
}

// A bad option ends every other mode with a reason naming it; the display program says it and goes
// on with the setting of Kalyx.ini, since the daemon shows a crash box for anything it ends with.
TEST(OptionsTest, BadValuesEndOtherModesButOnlyAreSaidByTheDisplayProgram) {
  struct Case {
    std::vector<std::string> args;
    const char* named;    // in the reason
    const char* instead;  // what the display program does instead
  } cases[] = {
      {{"--screens", "7"}, "--screens: '7'", "Kalyx.ini"},
      {{"--screens", "1;2"}, "'1;2'", "Kalyx.ini"},
      {{"-screens=1,1"}, "-screens: '1,1'", "Kalyx.ini"},
      {{"--screens", ""}, "--screens", "Kalyx.ini"},
      {{"--delay", "fast"}, "--delay: 'fast'", "Kalyx.ini"},
      {{"--delay", "-5"}, "--delay", "Kalyx.ini"},
      {{"-delay", "1000001"}, "-delay", "Kalyx.ini"},
      {{"--seconds-per-screen", "0"}, "--seconds-per-screen", "Kalyx.ini"},
      {{"--colors", "16"}, "--colors: '16'", "Kalyx.ini"},
      {{"--text", std::string(256, 'x')}, "--text", "Kalyx.ini"},
      {{"--seconds-per-screen"}, "--seconds-per-screen needs", "Kalyx.ini"},
      {{"--bogus"}, "unknown option '--bogus'", "ignored"},
      {{"-x"}, "'-x'", "ignored"},
      {{"--fps=3"}, "--fps takes no value", "ignored"},
      {{"--se", "3"}, "'--se' is short for more than one option", "ignored"},
      {{"--display="}, "--display", "ignored"},
      {{"--visual"}, "--visual needs", "ignored"},
      {{"--screens", "1,", "2"}, "'1,'", "Kalyx.ini"},
  };
  for (const Case& c : cases) {
    for (const char* mode : {"/s", "--window", "--record=a.png"}) {
      std::vector<std::string> args = c.args;
      args.insert(args.begin(), mode);
      LaunchOptions options;
      EXPECT_NE(parse(args, options).find(c.named), std::string::npos)
          << joined(args) << parse(args, options);
    }
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "--root");
    LaunchOptions options;
    ASSERT_EQ(parse(args, options), "") << joined(args);
    EXPECT_EQ(options.mode, Mode::Hack) << joined(args);
    ASSERT_FALSE(options.ignored.empty()) << joined(args);
    EXPECT_NE(options.ignored.front().find(c.named), std::string::npos) << options.ignored.front();
    EXPECT_NE(options.ignored.front().find(c.instead), std::string::npos) << options.ignored.front();
    EXPECT_FALSE(options.overrides.any()) << joined(args);
  }
  // The word a shell split off a value is said as well.
  LaunchOptions split;
  ASSERT_EQ(parse({"--root", "--screens", "1,", "2"}, split), "");
  ASSERT_EQ(split.ignored.size(), 2u);
  EXPECT_NE(split.ignored[1].find("'2'"), std::string::npos) << split.ignored[1];
}

TEST(OptionsTest, ValuesOfTheModesAreChecked) {
  struct Case {
    std::vector<std::string> args;
    const char* named;
  } cases[] = {
      {{"-window-id"}, "-window-id"},
      {{"-window-id", "0"}, "'0'"},
      {{"-window-id", "0x"}, "'0x'"},
      {{"-window-id", "12ab"}, "'12ab'"},
      {{"-window-id", "-5"}, "'-5'"},
      {{"--window-id=0x1ffffffff"}, "'0x1ffffffff'"},
      {{"--window", "abc"}, "--window: 'abc'"},
      {{"--window", "0x0"}, "'0x0'"},
      {{"--window=100000x100000"}, "'100000x100000'"},
      {{"-window", "640x"}, "'640x'"},
      {{"--record", "a.png", "--fps", "3"},
       "'3' is no option"},         // the old tick rate: a recording takes no word
      {{}, "XSCREENSAVER_WINDOW"},  // with the variable below
  };
  for (const Case& c : cases) {
    LaunchOptions options;
    const std::string error = parse(c.args, options, c.args.empty() ? "window" : nullptr);
    EXPECT_NE(error.find(c.named), std::string::npos) << joined(c.args) << ": " << error;
  }
  // With --root a bad variable leaves the root window to draw on.
  LaunchOptions root;
  ASSERT_EQ(parse({"--root"}, root, "window"), "");
  EXPECT_EQ(root.mode, Mode::Hack);
  EXPECT_EQ(root.xWindow, 0u);
  ASSERT_EQ(root.ignored.size(), 1u);
  EXPECT_NE(root.ignored[0].find("root window"), std::string::npos) << root.ignored[0];
}

TEST(OptionsTest, SizesAndOverridesAreRead) {
  struct Case {
    std::vector<std::string> args;
    int width, height;
  } sizes[] = {
      {{"--window", "640x480"}, 640, 480},
      {{"--window=16384x1"}, 16384, 1},
      {{"-window", "800x600", "/s"}, 800, 600},
      {{"--record", "a.gif", "-size", "320x240"}, 320, 240},
      {{"--window"}, 1024, 768},
  };
  for (const Case& c : sizes) {
    LaunchOptions options;
    ASSERT_EQ(parse(c.args, options), "") << joined(c.args);
    EXPECT_EQ(options.width, c.width) << joined(c.args);
    EXPECT_EQ(options.height, c.height) << joined(c.args);
  }

  LaunchOptions options;
  ASSERT_EQ(parse({"/s", "--screens", "5, 1 ,6", "-delay=1000", "--seconds-per-screen", "86400", "-colors",
                   "256", "--text", std::string(255, 'y')},
                  options),
            "");
  EXPECT_EQ(options.winCmdLine, "/s");
  EXPECT_EQ(options.overrides.screens, (std::vector<int>{5, 1, 6}));
  EXPECT_EQ(options.overrides.ticksPerSecond, 1000);
  EXPECT_EQ(options.overrides.secondsPerScreen, 86400);
  EXPECT_EQ(options.overrides.colorCode, 1);
  EXPECT_EQ(options.overrides.text, std::string(255, 'y'));
  EXPECT_TRUE(options.overrides.any());
  LaunchOptions high;
  ASSERT_EQ(parse({"--colors=high", "--text", "-a dash first"}, high), "");
  EXPECT_EQ(high.overrides.colorCode, 2);
  EXPECT_EQ(high.overrides.text, "-a dash first");
  LaunchOptions none;
  ASSERT_EQ(parse({"/s"}, none), "");
  EXPECT_FALSE(none.overrides.any());
}

// The parser keeps its place in globals of the C library: a second parse starts afresh.
TEST(OptionsTest, EachParseStartsAfresh) {
  LaunchOptions first, second;
  ASSERT_EQ(parse({"--window", "--delay", "100000", "/s"}, first), "");
  ASSERT_EQ(parse({"-root", "-fps"}, second), "");
  EXPECT_EQ(second.mode, Mode::Hack);
  EXPECT_TRUE(second.showFrameRate);
  EXPECT_EQ(second.overrides.ticksPerSecond, 0);
}

class OverridesTest : public ::testing::Test {
 protected:
  void TearDown() override { installOverrides({}); }
  TempHome m_home;
};

TEST_F(OverridesTest, WinOverTheFileForTheRun) {
  SettingsOverrides o;
  o.screens = {2, 6};
  o.ticksPerSecond = 10;
  o.secondsPerScreen = 7;
  o.colorCode = 1;
  o.textGiven = true;
  o.text = "RED ALERT||ALL HANDS|ONE";
  installOverrides(o);
  ASSERT_NE(lpfnSettingsHook, nullptr);
  CKalyx app;
  lpfnSettingsHook(&app);
  const int expected[] = {0, 1, 0, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(app.*aScreens[i].enable, expected[i]) << i;
  EXPECT_EQ(app.DispCnt, 1);
  EXPECT_EQ(app.ClkScndCnt, 10);
  EXPECT_EQ(app.TimerPeriod, 101);
  EXPECT_EQ(app.ScrnScnds, 7);
  EXPECT_EQ(app.ClrCd, 1);
  EXPECT_STREQ(app.CommText, "RED ALERT\r\nALL HANDS|ONE");
}

TEST_F(OverridesTest, OnlyTheTestScreenListedLeavesNoOtherScreen) {
  SettingsOverrides o;
  o.screens = {6};
  installOverrides(o);
  CKalyx app;
  lpfnSettingsHook(&app);
  EXPECT_EQ(app.DispCnt, 0);
  EXPECT_EQ(app.DispTest, 1);
}

TEST_F(OverridesTest, NoneInstallNoHook) {
  installOverrides({});
  EXPECT_EQ(lpfnSettingsHook, nullptr);
}

}  // namespace
}  // namespace kx::test
