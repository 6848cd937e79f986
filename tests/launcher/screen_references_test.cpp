// Every screen recorded headless at the sizes people have, from the seeded start at a fixed time,
// against reference pictures that were looked at when they were made. A 4K screen is compared at
// half size: each 2 x 2 block of the recording averaged into one pixel, to keep the pictures small.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/reference_image.h"
#include "support/temp_home.h"

namespace {

using kx::test::ChildProcess;
using kx::test::Image;

struct Screen {
  int number;
  const char* name;
  bool schemesDiffer;  // the 256-colour scheme draws it in other colours than the high-colour one
};

constexpr Screen kScreens[] = {
    {1, "shields", true}, {2, "medical", true}, {3, "message", false},
    {4, "warp", true},    {5, "orbit", true},   {6, "test", true},
};

struct Size {
  int width, height;
  bool halved;  // compared at half size
};

constexpr Size kSizes[] = {
    {640, 480, false},   {1024, 768, false}, {1366, 768, false}, {1920, 1080, false},
    {2560, 1080, false}, {3840, 2160, true}, {152, 112, false},
};

struct Shot {
  Screen screen;
  Size size;
  const char* colors;  // the --colors value
  std::string name() const {
    return std::string(screen.name) + "-" + (screen.schemesDiffer ? colors : "any") + "-" +
           std::to_string(size.width) + "x" + std::to_string(size.height) + (size.halved ? "-half" : "");
  }
};

std::vector<Shot> AllShots() {
  std::vector<Shot> shots;
  for (const Screen& screen : kScreens) {
    for (const Size& size : kSizes) {
      shots.push_back(Shot{screen, size, "high"});
      if (screen.schemesDiffer) shots.push_back(Shot{screen, size, "256"});
    }
  }
  return shots;
}

// Each 2 x 2 block averaged per channel, rounded.
Image Halved(const Image& full) {
  Image half{full.width / 2, full.height / 2, {}};
  half.pixels.resize(static_cast<size_t>(half.width) * half.height);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      uint32_t mixed = 0;
      for (int shift : {0, 8, 16}) {
        uint32_t sum = 2;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) sum += (full.at(2 * x + dx, 2 * y + dy) >> shift) & 0xFF;
        mixed |= (sum / 4) << shift;
      }
      half.pixels[static_cast<size_t>(y) * half.width + x] = mixed;
    }
  }
  return half;
}

class ScreenReferences : public testing::TestWithParam<Shot> {};

TEST_P(ScreenReferences, MatchesItsPicture) {
  const Shot& shot = GetParam();
  kx::test::TempHome home;  // default settings, and a lock of its own
  const std::string out = (home.root() / "shot.png").string();
  const std::string size = std::to_string(shot.size.width) + "x" + std::to_string(shot.size.height);
  ChildProcess kalyx({kx::test::kalyxPath(), "--record", out, "--screen", std::to_string(shot.screen.number),
                      "--size", size, "--seconds", "3", "--colors", shot.colors});
  ASSERT_EQ(kalyx.wait(120000), 0) << kalyx.errors();
  Image recorded = kx::test::readPng(out);
  ASSERT_EQ(recorded.width, shot.size.width) << "no PNG at " << out;
  if (shot.size.halved) recorded = Halved(recorded);
  // Anti-aliased text edges may move a level or two between font builds; a changed figure, frame
  // element or colour moves far more than a ten-thousandth of the pixels.
  EXPECT_TRUE(kx::test::matchesReference(
      recorded, std::string(KALYX_SOURCE_DIR) + "/tests/launcher/screen_references/" + shot.name() + ".png",
      {.channel = 8, .differing = 0.0001}, shot.name()));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenReferences, testing::ValuesIn(AllShots()), [](const auto& info) {
  std::string name = info.param.name();
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
});

}  // namespace
