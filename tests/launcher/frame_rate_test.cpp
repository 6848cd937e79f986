// The --fps read-out: its text, and where a recording shows it: a black box in the bottom-left
// corner, 8 pixels in from both edges, with the text in it, and nothing else changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/frame_rate.h"
#include "support/child_process.h"
#include "support/reference_image.h"
#include "support/temp_home.h"

namespace kx::test {
namespace {

TEST(FrameRateTest, Text) {
  struct Case {
    int frames;
    DWORD elapsedMs;
    double busyMs;
    const char* text;
  } cases[] = {
      {2, 1002, -1, "FPS: 2.0"},  // the default two ticks a second on the virtual clock
      {30, 1000, 50, "FPS: 30.0\nLoad: 5.0%"},
      {1, 1001, 1001, "FPS: 1.0\nLoad: 100.0%"},
      {29, 1500, 0, "FPS: 19.3\nLoad: 0.0%"},
      {0, 0, -1, "FPS: 0.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(frameRateText(c.frames, c.elapsedMs, c.busyMs), c.text) << c.text;
}

class FrameRateReadoutTest : public ::testing::Test {
 protected:
  Image record(const std::string& name, std::vector<std::string> extra) {
    const std::string path = (m_home.root() / name).string();
    std::vector<std::string> args = {kalyxPath(), "--record", path,        "--screen", "6",
                                     "--size",    "320x240",  "--seconds", "3"};
    args.insert(args.end(), extra.begin(), extra.end());
    ChildProcess p(args, {}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(p.wait(60000), 0) << p.errors();
    return readPng(path);
  }
  TempHome m_home;
};

TEST_F(FrameRateReadoutTest, ABoxInTheBottomLeftCornerHoldsTheText) {
  const Image plain = record("plain.png", {});
  const Image shown = record("fps.png", {"-fps"});
  ASSERT_EQ(plain.width, 320);
  ASSERT_EQ(shown.width, 320);
  // Where the two differ: the read-out's box, and nothing else.
  int left = plain.width, top = plain.height, right = -1, bottom = -1;
  for (int y = 0; y < plain.height; ++y) {
    for (int x = 0; x < plain.width; ++x) {
      if (plain.at(x, y) == shown.at(x, y)) continue;
      left = std::min(left, x), top = std::min(top, y), right = std::max(right, x),
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_GE(right, 0) << "no read-out";
  // The console's margin left of its bars is black like the box, so the box's left edge shows
  // only where it covers a bar; its bottom edge covers the bottom bar.
  EXPECT_GE(left, 8);
  EXPECT_LT(left, 20);
  EXPECT_EQ(bottom, 240 - 8 - 1);
  EXPECT_LT(right - left, 120);
  EXPECT_LT(bottom - top, 40);
  // The box is black where the text is not; the text is yellow.
  EXPECT_EQ(shown.at(8, bottom), 0u);
  EXPECT_EQ(shown.at(right, top), 0u);
  int yellow = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) yellow += shown.at(x, y) == 0xFFFF00;
  }
  EXPECT_GT(yellow, 20);
}

}  // namespace
}  // namespace kx::test
