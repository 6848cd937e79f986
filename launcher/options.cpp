#include "launcher/options.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace kx {

namespace {

// The largest desktop we agree to allocate: 16384 x 16384 pixels.
constexpr int kMaxSide = 16384;
constexpr int kMaxSeconds = 24 * 60 * 60;
// The settings file keeps at most this many characters of the message text.
constexpr size_t kMaxText = 255;
// The system counts whole ticks a second, from 1 to 1000 (a 2 ms timer at most).
constexpr int kMaxTicksPerSecond = 1000;
constexpr int kMaxDelay = 1000000;

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool parseInt(std::string_view text, int lo, int hi, int& out) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
    return false;
  out = value;
  return true;
}

bool parseSize(std::string_view text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  if (!parseInt(text.substr(0, x), 1, kMaxSide, w) || !parseInt(text.substr(x + 1), 1, kMaxSide, h))
    return false;
  width = w;
  height = h;
  return true;
}

// An X window id as the daemon writes it: decimal, or hexadecimal after "0x".
bool parseWindowId(std::string_view text, unsigned long& out) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  uint32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value == 0) return false;
  out = value;
  return true;
}

// "1,2,5" (blanks around the numbers allowed): screen numbers from 1 to 6, each once at most.
bool parseScreenList(std::string_view text, std::vector<int>& out) {
  std::vector<int> screens;
  while (true) {
    const size_t comma = text.find(',');
    int number = 0;
    if (!parseInt(trimmed(text.substr(0, comma)), 1, 6, number)) return false;
    if (std::find(screens.begin(), screens.end(), number) != screens.end()) return false;
    screens.push_back(number);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  out = screens;
  return true;
}

// Microseconds between frames, as the daemon's programs take it, to whole ticks a second: the
// nearest, so that 33333 is 30 and 400000 is 3; 0 (as fast as it goes) is the fastest the system
// counts.
bool parseDelay(std::string_view text, int& ticksPerSecond) {
  int delay = 0;
  if (!parseInt(text, 0, kMaxDelay, delay)) return false;
  const int ticks = delay == 0 ? kMaxTicksPerSecond : (kMaxDelay + delay / 2) / delay;
  ticksPerSecond = std::clamp(ticks, 1, kMaxTicksPerSecond);
  return true;
}

enum OptionId : int {
  kRoot = 1000,
  kWindowId,
  kWindow,
  kFps,
  kDelay,
  kInstall,
  kVisual,
  kDisplay,
  kMono,
  kHelp,
  kVersion,
  kRecord,
  kSize,
  kSeconds,
  kDemo,
  kScreen,
  kScreens,
  kSecondsPerScreen,
  kColors,
  kText,
};

// What each option takes: getopt's entry and, for a value, what a good one is (said when it is
// missing or bad). `setting` marks the overrides of "Kalyx.ini".
struct OptionInfo {
  option entry;
  const char* value;
  bool setting;
};

constexpr OptionInfo kOptionTable[] = {
    {{"root", no_argument, nullptr, kRoot}, nullptr, false},
    {{"window-id", required_argument, nullptr, kWindowId}, "an X window id", false},
    {{"window", optional_argument, nullptr, kWindow}, "WIDTHxHEIGHT (1 to 16384 each)", false},
    {{"fps", no_argument, nullptr, kFps}, nullptr, false},
    {{"delay", required_argument, nullptr, kDelay},
     "a whole number of microseconds between frames from 0 to 1000000",
     true},
    {{"install", no_argument, nullptr, kInstall}, nullptr, false},
    {{"visual", required_argument, nullptr, kVisual}, "a visual", false},
    {{"display", required_argument, nullptr, kDisplay}, "an X display such as :0", false},
    {{"mono", no_argument, nullptr, kMono}, nullptr, false},
    {{"help", no_argument, nullptr, kHelp}, nullptr, false},
    {{"version", no_argument, nullptr, kVersion}, nullptr, false},
    {{"record", required_argument, nullptr, kRecord}, "a file name ending in .png or .gif", false},
    {{"size", required_argument, nullptr, kSize}, "WIDTHxHEIGHT (1 to 16384 each)", false},
    {{"seconds", required_argument, nullptr, kSeconds}, "a whole number from 1 to 86400", false},
    {{"demo", no_argument, nullptr, kDemo}, nullptr, false},
    {{"screen", required_argument, nullptr, kScreen}, "a screen number from 1 to 6", false},
    {{"screens", required_argument, nullptr, kScreens},
     "a list of screen numbers from 1 to 6 such as 1,2,5",
     true},
    {{"seconds-per-screen", required_argument, nullptr, kSecondsPerScreen},
     "a whole number from 1 to 86400",
     true},
    {{"colors", required_argument, nullptr, kColors}, "256 or high", true},
    {{"text", required_argument, nullptr, kText}, "a message of at most 255 characters", true},
};

const OptionInfo* findOption(int id) {
  for (const OptionInfo& info : kOptionTable) {
    if (info.entry.val == id) return &info;
  }
  return nullptr;
}

const OptionInfo* findOption(std::string_view name) {
  for (const OptionInfo& info : kOptionTable) {
    if (name == info.entry.name) return &info;
  }
  return nullptr;
}

// The Windows switches: /s, /c, /p, /a may also be written with a dash, as Windows accepts them.
// "-c:1234" takes the rest after the letter.
constexpr char kShortOptions[] = "-:hsSc::C::pPaA";

// What went wrong with one argument, and what the display program does instead of ending.
struct Problem {
  std::string text;
  const char* instead;
};

class Parser {
 public:
  Parser(int argc, const char* const* argv, LaunchOptions& options)
      : m_argc(argc), m_argv(argv), m_options(options) {}

  void run();
  void useScreensaverWindow(const char* value);
  void checkCombinations();
  std::string finish();

 private:
  void onOption(int id, const char* value, std::string_view written);
  bool takeValue(int id, const char* value);
  void onGetoptError(int code, std::string_view written);
  void setMode(LaunchOptions::Mode mode);
  void appendToWindows(std::string_view arg) {
    if (!m_options.winCmdLine.empty()) m_options.winCmdLine += ' ';
    m_options.winCmdLine += arg;
  }
  void problem(std::string text, const char* instead = "ignored") {
    m_problems.push_back({std::move(text), instead});
  }

  int m_argc;
  const char* const* m_argv;
  LaunchOptions& m_options;
  std::vector<Problem> m_problems;
  bool m_sizeGiven = false, m_secondsGiven = false, m_screenGiven = false;
  bool m_windowAwaitsSize = false;
  int m_lastWindowsSwitch = -1;  // the argument last handed to WinMain as a switch
};

void Parser::run() {
  std::vector<option> longOptions;
  for (const OptionInfo& info : kOptionTable) longOptions.push_back(info.entry);
  longOptions.push_back(option{});
  // getopt keeps its place in globals: 0 starts a new scan, and its own messages stay off.
  optind = 0;
  opterr = 0;
  auto* argv = const_cast<char* const*>(m_argv);
  for (;;) {
    const int at = optind == 0 ? 1 : optind;
    const int code = getopt_long_only(m_argc, argv, kShortOptions, longOptions.data(), nullptr);
    if (code == -1) break;
    std::string_view written = at < m_argc ? m_argv[at] : "";
    written = written.substr(0, written.find('='));
    const bool awaited = m_windowAwaitsSize;
    m_windowAwaitsSize = false;
    if (code == 1) {
      if (awaited && optarg[0] != '/' && !takeValue(kWindow, optarg)) {
        problem("--window: '" + std::string(optarg) + "' is not " + findOption(kWindow)->value);
      } else if (!awaited || optarg[0] == '/') {
        appendToWindows(optarg);
      }
    } else if (code >= kRoot) {
      onOption(code, optarg, written);
    } else if (code == 'h') {
      setMode(LaunchOptions::Mode::Help);
    } else if (code == '?' || code == ':') {
      onGetoptError(code, written);
    } else if (at != m_lastWindowsSwitch) {
      // A Windows switch with a dash goes to WinMain as written, once even if letters follow.
      m_lastWindowsSwitch = at;
      appendToWindows(m_argv[at]);
    }
  }
  // After "--" everything is WinMain's.
  for (int i = optind; i < m_argc; ++i) appendToWindows(m_argv[i]);
}

void Parser::setMode(LaunchOptions::Mode mode) {
  // Asking for the help or the version gets it, whatever else the line asks for.
  if (m_options.mode == LaunchOptions::Mode::Help || m_options.mode == LaunchOptions::Mode::Version) return;
  m_options.mode = mode;
}

void Parser::onOption(int id, const char* value, std::string_view written) {
  const OptionInfo& info = *findOption(id);
  m_sizeGiven |= id == kSize;
  m_secondsGiven |= id == kSeconds;
  m_screenGiven |= id == kScreen;
  if (info.value != nullptr && value != nullptr && !takeValue(id, value)) {
    problem(std::string(written) + ": '" + value + "' is not " + info.value,
            info.setting ? "the setting of Kalyx.ini is used instead" : "ignored");
    return;
  }
  switch (id) {
    case kRoot:
      setMode(LaunchOptions::Mode::Hack);
      break;
    case kWindowId:
      setMode(LaunchOptions::Mode::Hack);
      break;
    case kWindow:
      setMode(LaunchOptions::Mode::Window);
      m_windowAwaitsSize = value == nullptr;
      break;
    case kRecord:
      setMode(LaunchOptions::Mode::Record);
      break;
    case kHelp:
      setMode(LaunchOptions::Mode::Help);
      break;
    case kVersion:
      setMode(LaunchOptions::Mode::Version);
      break;
    case kFps:
      m_options.showFrameRate = true;
      break;
    case kDemo:
      m_options.demo = true;
      break;
    default:
      // -install and -mono ask for colour maps and visuals of X servers long gone: the console is
      // drawn in true colour on whatever visual the window has.
      break;
  }
}

// Stores a good value of an option that takes one; false leaves everything as it was.
bool Parser::takeValue(int id, const char* value) {
  LaunchOptions& o = m_options;
  const std::string_view text = value;
  switch (id) {
    case kWindowId:
      return parseWindowId(text, o.xWindow);
    case kWindow:
      return parseSize(text, o.width, o.height);
    case kDelay:
      return parseDelay(text, o.overrides.ticksPerSecond);
    case kVisual:
      return !text.empty();
    case kDisplay:
      if (text.empty()) return false;
      o.display = text;
      return true;
    case kRecord: {
      const bool png = text.size() > 4 && text.substr(text.size() - 4) == ".png";
      const bool gif = text.size() > 4 && text.substr(text.size() - 4) == ".gif";
      if (png || gif) o.recordPath = text;
      return png || gif;
    }
    case kSize:
      return parseSize(text, o.width, o.height);
    case kSeconds:
      return parseInt(text, 1, kMaxSeconds, o.seconds);
    case kScreen:
      return parseInt(text, 1, 6, o.screen);
    case kScreens:
      return parseScreenList(text, o.overrides.screens);
    case kSecondsPerScreen:
      return parseInt(text, 1, kMaxSeconds, o.overrides.secondsPerScreen);
    case kColors:
      if (text == "256" || text == "high") o.overrides.colorCode = text == "256" ? 1 : 2;
      return text == "256" || text == "high";
    case kText:
      if (text.size() > kMaxText) return false;
      o.overrides.textGiven = true;
      o.overrides.text = text;
      return true;
    default:
      return false;
  }
}

void Parser::onGetoptError(int code, std::string_view written) {
  const std::string shown(written);
  std::string_view name = written;
  while (!name.empty() && name.front() == '-') name.remove_prefix(1);
  const OptionInfo* info = findOption(name);
  if (code == ':' && info != nullptr) {
    problem(shown + " needs " + info->value,
            info->setting ? "the setting of Kalyx.ini is used instead" : "ignored");
  } else if (info != nullptr && info->entry.has_arg == no_argument) {
    problem(shown + " takes no value");
  } else {
    int matches = 0;
    for (const OptionInfo& candidate : kOptionTable)
      matches += !name.empty() && std::string_view(candidate.entry.name).substr(0, name.size()) == name;
    problem(matches > 1 ? "'" + shown + "' is short for more than one option (see --help)"
                        : "unknown option '" + shown + "' (see --help)");
  }
}

void Parser::useScreensaverWindow(const char* value) {
  if (value == nullptr || *value == '\0') return;
  const bool root = m_options.mode == LaunchOptions::Mode::Hack && m_options.xWindow == 0;
  const bool nothingElse = m_options.mode == LaunchOptions::Mode::Native && m_options.winCmdLine.empty();
  if (!root && !nothingElse) return;
  if (!parseWindowId(value, m_options.xWindow)) {
    problem("XSCREENSAVER_WINDOW: '" + std::string(value) + "' is not an X window id",
            "the root window is drawn on instead");
    return;
  }
  m_options.mode = LaunchOptions::Mode::Hack;
}

void Parser::checkCombinations() {
  if (m_options.mode == LaunchOptions::Mode::Record) return;
  if (m_sizeGiven) problem("--size goes with --record (--window takes its size directly)");
  if (m_secondsGiven) problem("--seconds goes with --record");
  if (m_screenGiven) problem("--screen goes with --record");
  if (m_options.demo) problem("--demo goes with --record");
}

std::string Parser::finish() {
  // A recording and the display program give WinMain nothing of the line: a stray word there is
  // a mistake (a value the daemon's shell split, "--screens 1, 2" unquoted), and said.
  const bool ownLine =
      m_options.mode == LaunchOptions::Mode::Hack || m_options.mode == LaunchOptions::Mode::Record;
  if (ownLine && !m_options.winCmdLine.empty())
    problem("'" + m_options.winCmdLine + "' is no option (see --help)");
  if (m_problems.empty()) return {};
  if (m_options.mode != LaunchOptions::Mode::Hack) return m_problems.front().text;
  for (const Problem& p : m_problems) m_options.ignored.push_back(p.text + "; " + p.instead);
  return {};
}

}  // namespace

std::string parseCommandLine(int argc, const char* const* argv, LaunchOptions& options,
                             const char* screensaverWindow) {
  Parser parser(argc, argv, options);
  parser.run();
  parser.useScreensaverWindow(screensaverWindow);
  parser.checkCombinations();
  return parser.finish();
}

std::string usageText() {
  return "usage: kalyx [/s | /c | /p HWND | /a] [options]\n"
         "  /s, -s            run the saver full screen (any key or mouse movement ends it)\n"
         "  anything else     open the settings dialog\n"
         "Every option may be written with one dash or two, its value after a space or an '='.\n"
         "options:\n"
         "  --window [WxH]    run the saver in an ordinary window (default 1024x768)\n"
         "  --root            draw on the X root window, as a display program of the screen-saver\n"
         "                    daemon (input is left to the daemon; SIGTERM ends it); a bad value\n"
         "                    of another option is then said and left out\n"
         "  --window-id ID    the same in the X window ID (also taken from XSCREENSAVER_WINDOW)\n"
         "  --display D       the X display to use (default $DISPLAY)\n"
         "  --fps             show the frame rate in the bottom-left corner\n"
         "  --install, --visual V, --mono  accepted as the daemon's programs accept them; the\n"
         "                    console is drawn in true colour on the window's own visual\n"
         "  --record FILE     run the saver without a display and write FILE: .png the last frame,\n"
         "                    .gif an animation of every frame\n"
         "    --size WxH      the recorded desktop's size (default 1024x768)\n"
         "    --seconds N     saver time to record (default 10)\n"
         "    --screen N      show only screen N (1 to 6; 6 the test screen), settings unchanged\n"
         "    --demo          show every screen of this build in turn, --seconds each\n"
         "settings for this run only (Kalyx.ini is left as it is):\n"
         "  --screens LIST    the screens shown, for example 1,2,5\n"
         "  --delay N         microseconds between frames (500000: two a second)\n"
         "  --seconds-per-screen N  seconds before the next screen\n"
         "  --colors 256|high the colour scheme\n"
         "  --text TEXT       the incoming message, || for a line break\n"
         "  -h, --help        show this text\n"
         "  --version         show the version\n";
}

}  // namespace kx
