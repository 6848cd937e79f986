/*
 * Tests the standard framed screen that a look builds: its number, title, nineteen frame colours,
 * the colour cycles of each scheme and the message for a failed numbers panel. A probe screen with
 * a recording lower panel checks the set-up order, the failure traces, how steps are passed on and
 * the panels being shown once per class. Each listed standard screen is then built from the screen
 * table by its number and checked for its title, its painted frame, thirty seconds of cycling and
 * the trace of a failed numbers panel. Both suites run once per scheme code, 2 and 1.
 */
#include "display/disp_std_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/screen_table.h"
#include "display/display_fixture.h"
#include "display/frame_probes.h"

namespace {

using enum ColorSlot;
using enum FrameShape;

// A lower panel that records the steps it is given and can fail its own set-up.
class CSubProbe : public CSubDisp {
 public:
  // setUpResult is what SetUp returns, so a nonzero value such as -991 makes the lower panel's
  // set-up fail.
  CSubProbe(CKalyx* app, int setUpResult) : CSubDisp(app), result(setUpResult) {}
  int SetUp() override { return result; }
  // Keeps every step in the order given, so a test can compare the whole sequence the screen
  // passed down.
  int Animate(int step) override {
    steps.push_back(step);
    return 0;
  }
  int result;
  std::vector<int> steps;
};

// High-colour cycles. colTop's last record has 0 ticks, so one whole second after set-up it takes
// Blue (0 + 1 = 1). barLower2 likewise takes Mint after one second.
constexpr CFrameCycle kProbeHighCycles[] = {{ColTop, {{1, Red}, {0, Blue}}}, {BarLower2, {{0, Mint}}}};
// Low-colour cycle: one record of 2 ticks, so colBlock2 takes Olive after 2 + 1 = 3 whole seconds.
constexpr CFrameCycle kProbeLowCycles[] = {{ColBlock2, {{2, Olive}}}};
// Slots in the frame's painting order, colTop first: colTop starts Yellow and colBlock2, the fifth
// shape, starts Navy, as the stepping test expects.
constexpr CFrameLook kProbeFrame{
    {Yellow, Olive, Cyan, Blue, Navy, Maroon, Red, Lemon, Canary, PaleCyan, Salmon, Pink, Thistle, Mint,
     Amber, Gold, PaleGold, Turquoise, Ice},
    kProbeHighCycles,
    kProbeLowCycles,
};
// Number 7, the title, the frame, and the message written when the numbers panel fails. The tests
// expect it in the trace as "\r\nProbe's numbers failed".
constexpr CStdScreenLook kProbeLook{7, "PROBE", kProbeFrame, "\nProbe's numbers failed"};

class CDispProbe : public CDispStdScreen {
 public:
  // The lower panel is made with nothrow new. The screen gets the address of this class's flag, so
  // all its instances share one record of whether the panels were shown.
  explicit CDispProbe(CKalyx* app, int lowerResult = 0)
      : CDispStdScreen(app, kProbeLook, new (std::nothrow) CSubProbe(app, lowerResult), &bPanelsShown) {}
  // Valid only while subLower still holds the CSubProbe made in the constructor.
  CSubProbe* Lower() const { return static_cast<CSubProbe*>(subLower); }
  // One flag per class that lasts for the process; the fixture resets it before each test.
  static inline bool bPanelsShown = false;
};

// A screen with the numbers panel only.
class CDispNumbersOnly : public CDispStdScreen {
 public:
  // No lower panel is passed, so subLower stays null.
  explicit CDispNumbersOnly(CKalyx* app) : CDispStdScreen(app, kProbeLook, &bPanelsShown) {}
  static inline bool bPanelsShown = false;
};

class DispStdScreen : public DisplayTest, public testing::WithParamInterface<int> {
 protected:
  // The scheme code goes into clrCd before the base fixture's SetUp runs. The flag is cleared
  // afterwards so each test starts with the panels not yet shown.
  void SetUp() override {
    clrCd = GetParam();
    DisplayTest::SetUp();
    CDispProbe::bPanelsShown = false;
  }
  bool HighColour() const { return GetParam() == CKalyx::kHighColor; }
};

TEST_P(DispStdScreen, TakesItsNumberTitleAndFrameFromItsLook) {
  CDispProbe screen(app.get());
  EXPECT_EQ(screen.id, 7);
  EXPECT_STREQ(screen.title, "PROBE");
  EXPECT_EQ(screen.SetUp(), 0);
  // A successful set-up writes nothing to the trace.
  EXPECT_EQ(Trace(), "");
  screen.Paint(hwndMain, nullptr);
  ExpectFrameColours(*app, kProbeFrame.slots);
}

// Only the cycles of the application's scheme run; each first applies its last record.
TEST_P(DispStdScreen, RunsTheCyclesOfTheColourScheme) {
  CDispProbe screen(app.get());
  screen.SetUp();
  std::vector<CGfxShape*> cycled;
  // Collects the shape of each cycle in list order, so the comparison also checks the order.
  screen.animList.ForEach([&cycled](CAnimShp& cycle) { cycled.push_back(cycle.shape); });
  if (HighColour()) {
    EXPECT_EQ(cycled, (std::vector<CGfxShape*>{&screen.colTop, &screen.barLower2}));
    // One step of 2 counts as one whole second.
    screen.Animate(2);
    EXPECT_EQ(screen.colTop.clr, app->Clr(Blue));
    EXPECT_EQ(screen.barLower2.clr, app->Clr(Mint));
  } else {
    EXPECT_EQ(cycled, std::vector<CGfxShape*>{&screen.colBlock2});
    // Three whole seconds cover the single record's 2 ticks + 1.
    for (int second = 0; second < 3; ++second) screen.Animate(2);
    EXPECT_EQ(screen.colBlock2.clr, app->Clr(Olive));
  }
}

TEST_P(DispStdScreen, AnimateHandsEveryStepToBothPanelsAndCyclesOnWholeSeconds) {
  CDispProbe screen(app.get());
  screen.SetUp();
  Pump();
  const int count = screen.subUpper->count;
  // All four steps reach the lower panel, but only the 2 advances the numbers panel.
  for (int step : {1, 1, 2, 1}) EXPECT_EQ(screen.Animate(step), 0);
  EXPECT_EQ(screen.Lower()->steps, (std::vector<int>{1, 1, 2, 1}));
  EXPECT_EQ(screen.subUpper->count, count + 1);  // the numbers panel moves on step 2 only
  // Step 1 never advances a cycle: 30 ordinary ticks leave every shape as coloured.
  CDispProbe still(app.get());
  still.SetUp();
  for (int tick = 0; tick < 30; ++tick) still.Animate(1);
  EXPECT_EQ(still.colTop.clr, app->Clr(Yellow));
  EXPECT_EQ(still.colBlock2.clr, app->Clr(Navy));
}

TEST_P(DispStdScreen, AFailingUpperPanelLeavesTheLowerUnbuilt) {
  CDispProbe screen(app.get());
  // With no numbers panel, SetUp fails before it builds the lower panel, whose hwnd therefore
  // stays null.
  delete screen.subUpper;
  screen.subUpper = nullptr;
  EXPECT_EQ(screen.SetUp(), -1);
  // The look's message comes first, then the lower panel's, even though the lower panel was never
  // set up.
  EXPECT_EQ(Trace(), "\r\nProbe's numbers failed\r\nError setting up lower sub display");
  EXPECT_EQ(screen.Lower()->hwnd, nullptr);
}

TEST_P(DispStdScreen, AFailingLowerPanelWritesItsMessageOnly) {
  // Here the numbers panel is built, so only the lower panel's message appears.
  CDispProbe screen(app.get(), -991);
  EXPECT_EQ(screen.SetUp(), -1);
  EXPECT_EQ(Trace(), "\r\nError setting up lower sub display");
  EXPECT_NE(screen.subUpper->hwnd, nullptr);
}

TEST_P(DispStdScreen, AMissingLowerPanelIsAFailure) {
  CDispProbe screen(app.get());
  // After this failure, Animate and Paint still return 0 with subLower null.
  delete screen.subLower;
  screen.subLower = nullptr;
  EXPECT_EQ(screen.SetUp(), -1);
  EXPECT_EQ(Trace(), "\r\nError setting up lower sub display");
  EXPECT_EQ(screen.Animate(2), 0);
  EXPECT_EQ(screen.Paint(hwndMain, nullptr), 0);
}

// Having no panel of its own by design is no failure.
TEST_P(DispStdScreen, AScreenWithTheNumbersPanelOnlySetsUpWithoutError) {
  CDispNumbersOnly screen(app.get());
  EXPECT_EQ(screen.SetUp(), 0);
  EXPECT_EQ(Trace(), "");
  EXPECT_EQ(screen.subLower, nullptr);
  EXPECT_NE(screen.subUpper->hwnd, nullptr);
}

// The flag belongs to the screen class and lasts for the process: a second screen of the class
// leaves hidden panels hidden.
TEST_P(DispStdScreen, ShowsThePanelsOnTheClassesFirstPaintOnly) {
  {
    // Inner scope: this screen is destroyed before the second is built, but the class flag it set
    // stays true.
    CDispProbe first(app.get());
    first.SetUp();
    ShowWindow(first.subUpper->hwnd, SW_HIDE);
    ShowWindow(first.subLower->hwnd, SW_HIDE);
    EXPECT_EQ(first.Paint(hwndMain, nullptr), 0);
    EXPECT_TRUE(CDispProbe::bPanelsShown);
    EXPECT_TRUE(IsWindowVisible(first.subUpper->hwnd));
    EXPECT_TRUE(IsWindowVisible(first.subLower->hwnd));
  }
  CDispProbe second(app.get());
  second.SetUp();
  ShowWindow(second.subLower->hwnd, SW_HIDE);
  // The flag is already set, so this paint leaves the hidden panel hidden.
  second.Paint(hwndMain, nullptr);
  EXPECT_FALSE(IsWindowVisible(second.subLower->hwnd));
}

// Scheme 2 is named HighColour and scheme 1 Colours256.
INSTANTIATE_TEST_SUITE_P(ColourSchemes, DispStdScreen, testing::Values(2, 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == 2 ? std::string("HighColour") : std::string("Colours256");
                         });

// Every standard screen of the saver as the host builds it from the screen table: its number,
// title, frame colours, colour cycles and the wording of a failed numbers panel.
struct StandardScreen {
  const char* name;
  int number;
  const char* title;
  std::array<ColorSlot, kFrameShapes> frame;  // in painting order
  std::vector<CFrameCycle> highColorCycles;
  std::vector<CFrameCycle> lowColorCycles;
  const char* failedUpperTrace;  // the numbers panel's message, then those of the panels after it
};

// Shared by the Warp and Orbit screens, which also share kPropulsionFrame.
const std::vector<CFrameCycle> kPropulsionHigh{
    {ColTop, {{2, Thistle}, {1, Lavender}}},
    {ColBlock3, {{3, Amber}, {2, Lilac}, {1, Orchid}}},
    {ColBlock4, {{1, Orchid}, {4, Lilac}, {2, Amber}}},
    {OvalBottomRight, {{3, Black}, {5, Amber}}},
};
const std::vector<CFrameCycle> kPropulsionLow{
    {ColBlock3, {{3, Lilac}, {2, Lemon}}},
    {OvalBottomRight, {{3, Black}, {5, Amber}}},
};
constexpr std::array<ColorSlot, kFrameShapes> kPropulsionFrame{
    Lavender, Periwinkle, Purple, Orchid, Amber, Lilac,    Amber, Lavender, Lilac, Periwinkle,
    Orchid,   Periwinkle, Orchid, Salmon, Gold,  Lavender, Amber, Salmon,   Black};
// Shields uses the same cycles under both schemes.
const std::vector<CFrameCycle> kShieldCycles{
    {ColBlock1, {{3, Ice}, {2, Salmon}}},
    {ColBlock3, {{4, Amber}, {3, Ice}}},
    {OvalBottomRight, {{5, Ice}, {4, Black}}},
};

// Only Biomolecular's failed-panel trace adds a third message. Test's trace has only the upper
// message, and Test has no cycles.
const StandardScreen kStandardScreens[] = {
    {"Shields",
     1,
     "DEFLECTOR SHIELD STATUS",
     {Pink, Ice, Salmon, Salmon, Amber, Ice, Amber, Frost, Salmon, Frost, Pink, Frost, Pink, Frost, Pink,
      Turquoise, Amber, Pink, Salmon},
     kShieldCycles,
     kShieldCycles,
     "\r\nError setting up upper sub display\r\nError setting up lower sub display"},
    {"Biomolecular",
     2,
     "BIOMOLECULAR SCAN",
     {Ice, Turquoise, Salmon, Salmon, Amber, Amber, Amber, Ice, Salmon, Ice, Salmon, Ice, Salmon, Ice, Salmon,
      Ice, Gold, Pink, Salmon},
     {{ColBlock3, {{2, Ice}, {1, Gold}, {3, Amber}}}, {OvalBottomRight, {{3, Black}, {2, Salmon}, {4, Ice}}}},
     {{ColBlock3, {{2, Lemon}, {3, PaleCyan}}}, {OvalBottomRight, {{3, Black}, {2, Salmon}, {4, PaleCyan}}}},
     "\r\nError setting up upper sub display\r\nError setting up lower sub display"
     "\r\nError setting up numbers 3 sub display"},
    {"Warp", 4, "WARP PROPULSION SYSTEM STATUS", kPropulsionFrame, kPropulsionHigh, kPropulsionLow,
     "\r\nError initializing upper sub display\r\nError setting up lower sub display"},
    {"Orbit", 5, "STANDARD ORBIT", kPropulsionFrame, kPropulsionHigh, kPropulsionLow,
     "\r\nError initializing upper sub display\r\nError setting up lower sub display"},
    {"Test",
     6,
     "TEST SCREEN",
     {PaleGold, Ice, Purple, Orchid, Amber, Lilac, Amber, Frost, Lilac, Ice, Orchid, Ice, Orchid, Salmon,
      Gold, Turquoise, Amber, Salmon, Black},
     {},
     {},
     "\r\nError setting up upper sub display"},
};

// A bend keeps no colour of its own; its parts carry it.
const CGfxClr* ColourOf(CGfxShape* shape) {
  // For a bend, the colour of its vertical arm stands for the whole shape.
  if (const auto* bend = dynamic_cast<CGfxBend*>(shape)) return bend->armV.clr;
  return shape->clr;
}

class StandardScreens : public DisplayTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    clrCd = GetParam();
    DisplayTest::SetUp();
  }

  // Built as the host builds it, from the screen table, with an empty trace.
  std::unique_ptr<CDispStdScreen> Build(const StandardScreen& expected) {
    // Raises the trace flag and empties the trace, so the trace holds only what creation and
    // set-up write.
    CKalyx::bTraceFresh = true;
    CKalyx::ClearTrace();
    for (const ScreenEntry& entry : aScreens) {
      if (entry.number == expected.number) {
        // The result is null when create gives something other than a CDispStdScreen, or, through
        // the fall-through below, when no table entry has the number. The caller's ASSERT_NE
        // catches both cases.
        return std::unique_ptr<CDispStdScreen>(dynamic_cast<CDispStdScreen*>(entry.create(app.get())));
      }
    }
    return nullptr;
  }
};

TEST_P(StandardScreens, PaintTheirTitlesAndFramesInTheirColours) {
  for (const StandardScreen& expected : kStandardScreens) {
    SCOPED_TRACE(expected.name);
    auto built = Build(expected);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->id, expected.number);
    EXPECT_STREQ(built->title, expected.title);
    EXPECT_EQ(built->SetUp(), 0);
    EXPECT_EQ(Trace(), "");
    // Lets the main window's paint draw this screen. It is reset to null before `built` is
    // destroyed at the end of the iteration.
    screen = built.get();
    InvalidateRect(hwndMain, nullptr, TRUE);
    Pump();
    ExpectFrameColours(*app, expected.frame);
    screen = nullptr;
  }
}

// Second by second for half a minute: a shape keeps its set-up colour until its last record's
// ticks + 1 seconds have passed and takes that record's colour, then each record's colour ticks +
// 1 seconds after the change before; a shape without a cycle never changes.
TEST_P(StandardScreens, CycleTheirFrameColoursOnceASecond) {
  constexpr int kSeconds = 30;
  for (const StandardScreen& expected : kStandardScreens) {
    SCOPED_TRACE(expected.name);
    auto built = Build(expected);
    ASSERT_NE(built, nullptr);
    built->SetUp();
    app->hwndOwner = hwndMain;
    std::array<std::vector<ColorSlot>, kFrameShapes> timeline;
    // Index 0 of each row is the set-up colour. Shapes without a cycle keep it for every second.
    for (int i = 0; i < kFrameShapes; ++i) timeline[i].assign(kSeconds + 1, expected.frame[i]);
    for (const CFrameCycle& cycle :
         GetParam() == CKalyx::kHighColor ? expected.highColorCycles : expected.lowColorCycles) {
      const auto steps = cycle.Steps();
      // The FrameShape value indexes the timeline, so the enum must follow the frame's painting
      // order.
      std::vector<ColorSlot>& slots = timeline[static_cast<size_t>(cycle.shape)];
      // The last record comes first. For Shields' ColBlock1 {{3, Ice}, {2, Salmon}}: Salmon at
      // second 3, Ice at 3 + 4 = 7, Salmon at 7 + 3 = 10.
      size_t record = steps.size() - 1;
      int next = steps[record].ticks + 1;
      for (int second = 1; second <= kSeconds; ++second) {
        slots[second] = slots[second - 1];
        if (second == next) {
          slots[second] = steps[record].slot;
          record = (record + 1) % steps.size();
          next += steps[record].ticks + 1;
        }
      }
    }
    const auto shapes = built->Shapes();
    for (int second = 1; second <= kSeconds; ++second) {
      // Each call to Animate(2) is one whole second, matching one row of the timeline.
      built->Animate(2);
      for (int i = 0; i < kFrameShapes; ++i) {
        EXPECT_EQ(ColourOf(shapes[i]), app->Clr(timeline[i][second]))
            << kFrameProbes[i].shape << " at " << second << " s";
      }
    }
  }
}

TEST_P(StandardScreens, WordAFailedNumbersPanelInTheirOwnWay) {
  for (const StandardScreen& expected : kStandardScreens) {
    SCOPED_TRACE(expected.name);
    auto built = Build(expected);
    ASSERT_NE(built, nullptr);
    delete built->subUpper;
    built->subUpper = nullptr;
    EXPECT_EQ(built->SetUp(), -1);
    EXPECT_EQ(Trace(), expected.failedUpperTrace);
    // The lower panel is either absent or left unbuilt after the failure.
    EXPECT_TRUE(built->subLower == nullptr || built->subLower->hwnd == nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(ColourSchemes, StandardScreens, testing::Values(2, 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == 2 ? std::string("HighColour") : std::string("Colours256");
                         });

}  // namespace
