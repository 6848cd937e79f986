// The screens recorded without a display and read back frame by frame: what moves between two
// frames moves where the screen animates, and nothing else changes.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/gif_reader.h"
#include "support/temp_home.h"

namespace kx::test {
namespace {

constexpr int kWidth = 1024, kHeight = 768;

bool Inside(const RECT& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The pixels of `area` that differ between two frames.
int Differences(const Image& a, const Image& b, const RECT& area) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += a.at(x, y) != b.at(x, y);
  return n;
}

class ScreenRecording : public ::testing::Test {
 protected:
  // Records screen `number` at 1024 x 768 for `seconds` (two ticks a second, a frame after each)
  // and reads every frame back; a failed run or an unreadable file fails the test.
  GifRecording Record(int number, int seconds) {
    const std::string path = (m_home.root() / ("screen" + std::to_string(number) + ".gif")).string();
    ChildProcess p(
        {kalyxPath(), "--record", path, "--screen", std::to_string(number), "--size",
         std::to_string(kWidth) + "x" + std::to_string(kHeight), "--seconds", std::to_string(seconds)},
        {}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(p.wait(120000), 0) << p.errors();
    GifRecording recording = readGif(path);
    EXPECT_EQ(recording.error, "");
    EXPECT_EQ(recording.width, kWidth);
    EXPECT_EQ(recording.height, kHeight);
    for (const GifFrame& f : recording.frames) {
      EXPECT_TRUE(f.left == 0 && f.top == 0 && f.width == kWidth && f.height == kHeight)
          << "every frame is whole";
    }
    return recording;
  }

  TempHome m_home;
};

// From one tick to the next the molecule panel's helix turns while the scan field's helix, between
// the bracket's arms, stands still (the scan field's layout is worked out in the screen's own tests).
TEST_F(ScreenRecording, BiomolecularMoleculeTurnsAndScanFieldStandsStill) {
  constexpr RECT kMoleculePanel{194, 292, 675, 768};
  constexpr RECT kStillHelix{760, 325, 890, 615};
  const GifRecording recording = Record(2, 2);
  ASSERT_GE(recording.frames.size(), 3u);
  // Frames 1 and 2 are two ticks after the screen's first paint.
  const Image& first = recording.frames[1].screen;
  const Image& second = recording.frames[2].screen;
  EXPECT_GT(Differences(first, second, kMoleculePanel), 100);
  EXPECT_EQ(Differences(first, second, kStillHelix), 0);
  // The still helix is there to compare: cyan outlines in its columns.
  int cyan = 0;
  for (int y = kStillHelix.top; y < kStillHelix.bottom; ++y)
    for (int x = kStillHelix.left; x < kStillHelix.right; ++x) cyan += first.at(x, y) == 0x00FFFF;
  EXPECT_GT(cyan, 0);
}

// The orbit panel moves on every tick while the frame around it keeps still, apart from the
// shapes that cycle their colours and the numbers panel.
TEST_F(ScreenRecording, OrbitChangesOnlyInTheLowerPanelAndTheCyclingShapes) {
  constexpr RECT kLowerPanel{194, 292, 1013, 768};
  constexpr RECT kUpperPanel{194, 99, 704, 246};
  constexpr RECT kCycling[] = {
      {51, 0, 174, 99}, {51, 541, 174, 614}, {51, 618, 174, 768}, {881, 177, 1013, 238}};
  const GifRecording recording = Record(5, 3);
  ASSERT_GE(recording.frames.size(), 4u);
  const Image& first = recording.frames[1].screen;
  const Image& last = recording.frames.back().screen;
  int inPanel = 0;
  int elsewhere = 0;
  for (int y = 0; y < kHeight && elsewhere <= 5; ++y) {
    for (int x = 0; x < kWidth && elsewhere <= 5; ++x) {
      if (first.at(x, y) == last.at(x, y)) continue;
      if (Inside(kLowerPanel, x, y)) {
        ++inPanel;
        continue;
      }
      bool expected = Inside(kUpperPanel, x, y);
      for (const RECT& r : kCycling) expected = expected || Inside(r, x, y);
      if (!expected) {
        ++elsewhere;
        ADD_FAILURE() << "changed at (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_GT(inPanel, 1000);
  EXPECT_EQ(elsewhere, 0);
}

// The warp panel's client area starts at (194, 292); its horizontal conduit runs along the panel's
// row 238 from x = 407 to the core at x = 685. Ticks 3 and 5 are step-1 ticks with no repaint
// between them (tick 4 completes an odd second), so the stripes' phase moves by one step, -2 modulo
// 7, and the vertical stripes (column 4 of the cell from the origin's x) with it.
TEST_F(ScreenRecording, WarpStripesMoveOnePhaseBetweenTwoStepOneTicks) {
  constexpr int kPanelLeft = 194;
  constexpr int kConduitRow = 292 + 238;
  constexpr int kConduitFrom = kPanelLeft + 420, kConduitTo = kPanelLeft + 670;
  const GifRecording recording = Record(4, 3);
  ASSERT_EQ(recording.frames.size(), 7u);
  std::vector<int> phases;
  for (int k : {3, 5}) {
    std::set<int> residues;  // of the black columns' panel x modulo 8
    std::set<uint32_t> gapColours;
    for (int x = kConduitFrom; x < kConduitTo; ++x) {
      const uint32_t rgb = recording.frames[size_t(k)].screen.at(x, kConduitRow);
      if (rgb == 0) {
        residues.insert((x - kPanelLeft) & 7);
      } else {
        gapColours.insert(rgb);
      }
    }
    ASSERT_EQ(residues.size(), 1u) << "frame " << k;
    EXPECT_EQ(gapColours.size(), 1u) << "frame " << k;  // the gaps' slate blue
    phases.push_back((*residues.begin() - 4) & 7);
  }
  ASSERT_LT(phases[0], 7);
  EXPECT_EQ(phases[1], (phases[0] + 5) % 7) << "from phase " << phases[0];
}

}  // namespace
}  // namespace kx::test
