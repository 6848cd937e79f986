#include "support/virtual_x_server.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/wait_until.h"

namespace kx::test {

VirtualXServer::VirtualXServer(int width, int height, int depth) {
  if (!onPath("Xvfb")) {
    m_whyNot = "Xvfb is not installed (tools/setup.sh installs it)";
    return;
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "kalyx-xvfb-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    m_whyNot = "no temporary folder for the X server's screen";
    return;
  }
  m_directory = pattern;
  // Xvfb picks a free display itself and writes its number on stdout.
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);
  // -noreset: left to itself the server resets when its last client goes, and drops the
  // connections that arrive meanwhile; tests open one as another program ends.
  const std::vector<std::string> argv{"Xvfb",      "-displayfd", "1",        "-screen", "0",        screen,
                                      "-nolisten", "tcp",        "-noreset", "-fbdir",  m_directory};
  m_server = std::make_unique<ChildProcess>(argv);
  std::string number = m_server->readLine();
  if (!m_server->started() || number.empty()) {
    m_whyNot = "the virtual X server could not start";
    return;
  }
  m_display = ":" + number;
}

VirtualXServer::~VirtualXServer() {
  m_windowManager.reset();
  m_server.reset();
  if (!m_directory.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(m_directory, ignored);
  }
}

namespace {

// What a window manager sets on the root window once it manages the screen: the check window of the
// desktop standards, or for twm, which predates them, its list of colours to keep.
std::string readySign(const std::string& program) {
  return program == "twm" ? "_MIT_PRIORITY_COLORS" : "_NET_SUPPORTING_WM_CHECK";
}

}  // namespace

bool VirtualXServer::startWindowManager(const std::string& program) {
  if (!running()) return false;
  if (!onPath(program.c_str()) || !onPath("xprop")) {
    m_whyNot = program + " or xprop is not installed (tools/setup.sh installs them)";
    return false;
  }
  const std::string sign = readySign(program);
  // On a loaded machine a window manager now and then ends at its start (it lost a race with the
  // server's own start-up): one more try before the test is skipped.
  for (int attempt = 0; attempt < 2; ++attempt) {
    m_windowManager = std::make_unique<ChildProcess>(std::vector<std::string>{program},
                                                     std::vector<std::string>{"DISPLAY=" + m_display});
    const bool up = m_windowManager->started() && waitUntil([&] {
                      return !m_windowManager->running() ||
                             outputOf("xprop -root " + sign).find(sign + "(") != std::string::npos;
                    }) &&
                    m_windowManager->running();
    if (up) return true;
    m_whyNot = program + " did not come up on " + m_display + ": " + m_windowManager->errors();
    m_windowManager.reset();
  }
  return false;
}

void VirtualXServer::stop() {
  m_windowManager.reset();
  m_server.reset();
  m_display.clear();
  m_whyNot = "stopped";
}

int VirtualXServer::run(const std::string& command) const {
  return std::system(("export DISPLAY=" + m_display + "; " + command + " >/dev/null 2>&1").c_str());
}

std::string VirtualXServer::outputOf(const std::string& command) const {
  FILE* pipe = popen(("export DISPLAY=" + m_display + "; " + command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return {};
  std::string output;
  std::array<char, 256> chunk;
  while (size_t got = fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), got);
  pclose(pipe);
  return output;
}

bool VirtualXServer::windowOrigin(const std::string& name, POINT& origin) const {
  std::istringstream lines(outputOf("xwininfo -name '" + name + "'"));
  bool haveX = false, haveY = false;
  for (std::string line; std::getline(lines, line);) {
    if (auto at = line.find("Absolute upper-left X:"); at != std::string::npos) {
      origin.x = std::atoi(line.c_str() + at + 22);
      haveX = true;
    } else if (auto at = line.find("Absolute upper-left Y:"); at != std::string::npos) {
      origin.y = std::atoi(line.c_str() + at + 22);
      haveY = true;
    }
  }
  return haveX && haveY;
}

namespace {

uint32_t bigEndian32(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

int lowestBit(uint32_t mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// A channel of `mask` in `value` as 8 bits: a narrower one repeats its top bits below (5 bits
// 0x1F give 0xFF), a wider one keeps its top 8.
BYTE channel(uint32_t value, uint32_t mask) {
  const int bits = __builtin_popcount(mask);
  const uint32_t v = (value & mask) >> lowestBit(mask);
  if (bits >= 8) return BYTE(v >> (bits - 8));
  if (bits == 0) return 0;
  uint32_t wide = 0;
  int filled = 0;
  for (; filled < 8; filled += bits) wide = wide << bits | v;
  return BYTE(wide >> (filled - 8));
}

}  // namespace

// The screen file is an X window dump: a header of big-endian 32-bit fields, the colour map, then
// rows of pixels.
struct VirtualXServer::Dump {
  std::ifstream file;
  uint32_t headerSize = 0, width = 0, height = 0, bytesPerLine = 0, colours = 0, bytesPerPixel = 0;
  uint32_t red = 0, green = 0, blue = 0;
  bool lsbFirst = false;

  explicit Dump(const std::string& path) : file(path, std::ios::binary) {
    unsigned char header[100];
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return;
    auto field = [&header](int index) { return bigEndian32(header + 4 * index); };
    if (field(11) != 32 && field(11) != 16) return;  // true colour in 16 or 32 bits a pixel only
    bytesPerPixel = field(11) / 8;
    headerSize = field(0), width = field(4), height = field(5), lsbFirst = field(7) == 0;
    bytesPerLine = field(12), colours = field(19);
    red = field(14), green = field(15), blue = field(16);
  }
  // Reads `count` pixels of row y from column x; false past the end or on a short file.
  bool row(int x, int y, int count, std::vector<COLORREF>& out) {
    if (x < 0 || y < 0 || count < 0 || uint32_t(x + count) > width || uint32_t(y) >= height) return false;
    file.seekg(std::streamoff(headerSize) + std::streamoff(colours) * 12 + std::streamoff(y) * bytesPerLine +
               std::streamoff(x) * bytesPerPixel);
    std::vector<unsigned char> bytes(size_t(count) * bytesPerPixel);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) return false;
    for (int i = 0; i < count; ++i) {
      const unsigned char* b = &bytes[size_t(i) * bytesPerPixel];
      uint32_t value = 0;
      for (uint32_t k = 0; k < bytesPerPixel; ++k) {
        const uint32_t byte = b[lsbFirst ? k : bytesPerPixel - 1 - k];
        value |= byte << (8 * k);
      }
      out.push_back(RGB(channel(value, red), channel(value, green), channel(value, blue)));
    }
    return true;
  }
};

COLORREF VirtualXServer::pixel(int x, int y) const {
  Dump dump(m_directory + "/Xvfb_screen0");
  std::vector<COLORREF> one;
  return dump.row(x, y, 1, one) ? one[0] : CLR_INVALID;
}

Image VirtualXServer::screenshot() const {
  Dump dump(m_directory + "/Xvfb_screen0");
  std::vector<COLORREF> rows;
  for (int y = 0; y < int(dump.height); ++y) {
    if (!dump.row(0, y, int(dump.width), rows)) return {};
  }
  Image image{int(dump.width), int(dump.height), {}};
  for (COLORREF c : rows)
    image.pixels.push_back(uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c));
  return image;
}

}  // namespace kx::test
