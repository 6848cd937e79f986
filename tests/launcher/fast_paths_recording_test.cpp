// The drawing code's caches and fast paths must give exactly the pixels that drawing everything
// anew gives: every screen is recorded with them and with KALYX_NO_CACHES, long enough to go round
// its colour cycles and figures, at a 4:3 and a wide size, and the two GIFs must be the same bytes.
// A writer of pixels that skips the bookkeeping the fast paths rely on shows up here as stale
// pixels in the recording made with them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_home.h"

namespace kx::test {
namespace {

struct Recording {
  int screen;
  const char* size;
  friend void PrintTo(const Recording& r, std::ostream* out) {
    *out << "screen " << r.screen << " at " << r.size;
  }
};

// Sixty ticks at the default two a second go round every screen's colour cycles several times, its
// rings through their turns and the test screen through its pages.
constexpr const char* kSeconds = "30";

std::string record(const std::filesystem::path& file, const Recording& r, bool fastPaths) {
  ChildProcess p({kalyxPath(), "--record", file.string(), "--screen", std::to_string(r.screen), "--size",
                  r.size, "--seconds", kSeconds},
                 {fastPaths ? "KALYX_NO_CACHES=0" : "KALYX_NO_CACHES=1"});
  const int code = p.wait(300000);
  EXPECT_EQ(code, 0) << p.errors();
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FastPaths : public testing::TestWithParam<Recording> {};

TEST_P(FastPaths, RecordingIsTheSameWithoutThem) {
  TempHome home;
  const Recording r = GetParam();
  const std::string with = record(home.root() / "with.gif", r, true);
  const std::string without = record(home.root() / "without.gif", r, false);
  ASSERT_GT(with.size(), 1000u);
  EXPECT_TRUE(with == without)
      << "screen " << r.screen << " at " << r.size
      << ": the recording made with the caches and fast paths differs from the one without";
}

std::string NameOf(const testing::TestParamInfo<Recording>& info) {
  return "screen" + std::to_string(info.param.screen) + "_" + info.param.size;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, FastPaths,
                         testing::Values(Recording{1, "640x480"}, Recording{1, "960x540"},
                                         Recording{2, "640x480"}, Recording{2, "960x540"},
                                         Recording{3, "640x480"}, Recording{3, "960x540"},
                                         Recording{4, "640x480"}, Recording{4, "960x540"},
                                         Recording{5, "640x480"}, Recording{5, "960x540"},
                                         Recording{6, "640x480"}, Recording{6, "960x540"}),
                         NameOf);

}  // namespace
}  // namespace kx::test
