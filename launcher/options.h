// The Linux command line: our own options, the X screen-saver daemon's standard ones (each with one
// dash or two, its value after a space or an "="), and the rest handed to WinMain as Windows would.
#pragma once

#include <string>
#include <vector>

namespace kx {

// Settings for one run that win over "Kalyx.ini" without being written to it; 0 or empty for
// "as the file says".
struct SettingsOverrides {
  std::vector<int> screens;  // --screens (and --screen): the screens enabled, by number
  int ticksPerSecond = 0;    // --delay, as whole ticks a second
  int secondsPerScreen = 0;  // --seconds-per-screen
  int colorCode = 0;         // --colors: the scheme's ClrCd (1 the 256-colour one, 2 high colour)
  bool textGiven = false;    // --text, "||" standing for a line break as in the file
  std::string text;

  bool any() const {
    return !screens.empty() || ticksPerSecond || secondsPerScreen || colorCode || textGiven;
  }
};

struct LaunchOptions {
  // Hack: a display program of the X screen-saver daemon, drawing on the root window or in a
  // window it names.
  enum class Mode { Native, Window, Record, Hack, Help, Version };
  Mode mode = Mode::Native;
  int width = 1024;  // --window and --record: the desktop's size
  int height = 768;
  int seconds = 10;   // --record: saver time recorded
  int screen = 0;     // --screen: 1 to 6, 0 for the settings' own choice
  bool demo = false;  // --demo: every screen of the build in turn, --seconds each
  std::string recordPath;
  std::string winCmdLine;      // what WinMain receives: the other arguments joined by spaces
  unsigned long xWindow = 0;   // Hack: the X window drawn in; 0 for the root window
  bool showFrameRate = false;  // --fps: the frame-rate read-out in the bottom-left corner
  std::string display;         // --display: the X display to open; empty for $DISPLAY
  SettingsOverrides overrides;
  // Hack only: what was wrong with the command line and left out, one line each. The daemon
  // shows a crash box for anything a display program ends with, so a typo must not end it.
  std::vector<std::string> ignored;
};

// Reads the command line; `screensaverWindow` is $XSCREENSAVER_WINDOW (or null), the window the
// daemon names for its display programs: with --root, or when nothing else was asked for, the hack
// draws there. Empty on success, otherwise a one-line reason naming the bad option or value; in the
// display-program mode a bad option is no failure but a line in `ignored`.
std::string parseCommandLine(int argc, const char* const* argv, LaunchOptions& options,
                             const char* screensaverWindow = nullptr);

std::string usageText();

}  // namespace kx
