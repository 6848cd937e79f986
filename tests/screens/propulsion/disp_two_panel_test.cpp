/*
 * Tests the two-panel screen through CDispProbe, which swaps in a lower panel that records each
 * step it gets and returns a chosen SetUp result. Each test runs under both colour codes, 2 (high
 * colour) and 1. SetUp's error trace, the colour programmes, how steps are handed to both panels,
 * and the class-wide flag that shows the panels on the first paint are all checked. The fixture
 * clears that flag before each test, because it lasts for the whole process.
 */
#include "screens/propulsion/disp_two_panel.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "display/display_fixture.h"
#include "screens/propulsion/two_panel_probes.h"

namespace {

// A lower panel that records the steps it is given and can fail its own set-up.
class CSubProbe : public CSubDisp {
 public:
  // SetUp returns this value unchanged, so a non-zero value lets a test make the lower panel fail.
  CSubProbe(CKalyx* app, int setUpResult) : CSubDisp(app), result(setUpResult) {}
  int SetUp() override { return result; }
  int Animate(int step) override {
    steps.push_back(step);
    return 0;
  }
  int result;
  std::vector<int> steps;
};

class CDispProbe : public CDispTwoPanel {
 public:
  // Passes the class's static flag as the screen's shown-panels flag, so every probe screen shares
  // one flag.
  CDispProbe(CKalyx* app, int lowerResult = 0)
      : CDispTwoPanel(app, new (std::nothrow) CSubProbe(app, lowerResult), &bPanelsShown) {
    title = "PROBE";
  }
  CSubProbe* Lower() const { return static_cast<CSubProbe*>(subLower); }
  // One flag per process, shared by all CDispProbe objects.
  static inline bool bPanelsShown = false;
};

class DispTwoPanel : public DisplayTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    clrCd = GetParam();
    DisplayTest::SetUp();
    // Reset here so that no test depends on what an earlier test did to the flag.
    CDispProbe::bPanelsShown = false;
  }
  COLORREF Slot(ColorSlot slot) const { return app->Clr(slot)->GetRGB(); }
};

TEST_P(DispTwoPanel, ColoursTheFrameFromItsTable) {
  CDispProbe screen(app.get());
  EXPECT_EQ(screen.SetUp(), 0);
  EXPECT_EQ(Trace(), "");
  screen.Paint(hwndMain, nullptr);
  for (const SlotProbe& probe : kShapeProbes) EXPECT_EQ(At(probe.x, probe.y), Slot(probe.slot)) << probe.what;
}

TEST_P(DispTwoPanel, CyclesFourShapesInHighColourAndTwoOtherwise) {
  CDispProbe screen(app.get());
  screen.SetUp();
  std::vector<CGfxShape*> expected{&screen.colTop, &screen.colBlock3, &screen.colBlock4,
                                   &screen.ovalBottomRight};
  // Outside high colour, only the middle block and the oval cycle.
  if (GetParam() != CKalyx::kHighColor) expected = {&screen.colBlock3, &screen.ovalBottomRight};
  EXPECT_EQ(CycledShapes(screen), expected);
}

// The programmes themselves: the first change applies the last record, after its ticks + 1 seconds.
TEST_P(DispTwoPanel, TheMiddleBlocksFirstChangeIsItsLastRecord) {
  CDispProbe screen(app.get());
  screen.SetUp();
  const bool high = GetParam() == CKalyx::kHighColor;
  const int lastTicks = high ? 1 : 2;
  const ColorSlot lastSlot = high ? ColorSlot::Orchid : ColorSlot::Lemon;
  // Step 2 marks a whole second, so this runs lastTicks seconds: one in high colour, two
  // otherwise.
  for (int second = 0; second < lastTicks; ++second) screen.Animate(2);
  EXPECT_EQ(screen.colBlock3.clr, app->Clr(ColorSlot::Lilac));
  screen.Animate(2);
  EXPECT_EQ(screen.colBlock3.clr, app->Clr(lastSlot));
  // The oval is lit after 6 seconds: (5, slot 16) is its last record.
  for (int second = lastTicks + 1; second < 6; ++second) screen.Animate(2);
  EXPECT_EQ(screen.ovalBottomRight.clr, app->Clr(ColorSlot::Amber));
}

TEST_P(DispTwoPanel, AnimateHandsEveryStepToBothPanelsAndCyclesOnWholeSeconds) {
  CDispProbe screen(app.get());
  screen.SetUp();
  Pump();
  const int count = screen.subUpper->count;
  // Only the single step 2 counts, so the upper panel's count rises by exactly one.
  for (int step : {1, 1, 2, 1}) EXPECT_EQ(screen.Animate(step), 0);
  EXPECT_EQ(screen.Lower()->steps, (std::vector<int>{1, 1, 2, 1}));
  EXPECT_EQ(screen.subUpper->count, count + 1);  // the numbers panel moves on step 2 only
  // Step 1 never advances a cycle: 30 ordinary ticks leave every shape as coloured.
  for (int tick = 0; tick < 30; ++tick) screen.Animate(1);
  EXPECT_EQ(screen.colBlock3.clr, app->Clr(ColorSlot::Lilac));
}

TEST_P(DispTwoPanel, AFailingUpperPanelLeavesTheLowerUnbuilt) {
  CDispProbe screen(app.get());
  // With no upper panel, SetUp writes both messages, returns -1 and never builds the lower panel,
  // whose hwnd stays null.
  delete screen.subUpper;
  screen.subUpper = nullptr;
  EXPECT_EQ(screen.SetUp(), -1);
  EXPECT_EQ(Trace(), "\r\nError initializing upper sub display\r\nError setting up lower sub display");
  EXPECT_EQ(screen.Lower()->hwnd, nullptr);
}

TEST_P(DispTwoPanel, AFailingLowerPanelWritesItsMessageOnly) {
  // -991 is just a non-zero SetUp result for the lower panel to report.
  CDispProbe screen(app.get(), -991);
  EXPECT_EQ(screen.SetUp(), -1);
  EXPECT_EQ(Trace(), "\r\nError setting up lower sub display");
  EXPECT_NE(screen.subUpper->hwnd, nullptr);
}

TEST_P(DispTwoPanel, AMissingLowerPanelIsAFailure) {
  CDispProbe screen(app.get());
  delete screen.subLower;
  screen.subLower = nullptr;
  EXPECT_EQ(screen.SetUp(), -1);
  EXPECT_EQ(Trace(), "\r\nError setting up lower sub display");
  // Even after a failed SetUp with no lower panel, Animate and Paint still return 0.
  EXPECT_EQ(screen.Animate(2), 0);
  EXPECT_EQ(screen.Paint(hwndMain, nullptr), 0);
}

// The flag belongs to the screen class and lasts for the process: a second screen of the class
// leaves hidden panels hidden.
TEST_P(DispTwoPanel, ShowsThePanelsOnTheClassesFirstPaintOnly) {
  {
    CDispProbe first(app.get());
    first.SetUp();
    // The panels are hidden first, so the test can see that the first paint shows them again.
    ShowWindow(first.subUpper->hwnd, SW_HIDE);
    ShowWindow(first.subLower->hwnd, SW_HIDE);
    EXPECT_EQ(first.Paint(hwndMain, nullptr), 0);
    EXPECT_TRUE(CDispProbe::bPanelsShown);
    EXPECT_TRUE(IsWindowVisible(first.subUpper->hwnd));
    EXPECT_TRUE(IsWindowVisible(first.subLower->hwnd));
  }
  // The flag is still true from the first screen, so this paint leaves the hidden lower panel
  // hidden.
  CDispProbe second(app.get());
  second.SetUp();
  ShowWindow(second.subLower->hwnd, SW_HIDE);
  second.Paint(hwndMain, nullptr);
  EXPECT_FALSE(IsWindowVisible(second.subLower->hwnd));
}

INSTANTIATE_TEST_SUITE_P(ColourSchemes, DispTwoPanel, testing::Values(2, 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == 2 ? std::string("HighColour") : std::string("Colours256");
                         });

}  // namespace
