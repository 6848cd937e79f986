#include "screens/ship/disp_analysis.h"

#include <gtest/gtest.h>

#include "app/screen_table.h"
#include "display/display_fixture.h"
#include "gfx/gfx_frac.h"

namespace {

class DispAnalysisScreen : public DisplayTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    clrCd = GetParam();
    DisplayTest::SetUp();
  }
};

// The frame, its cycles and the panels' failures are those of every standard screen's test
// (disp_std_screen_test.cpp).
TEST_P(DispAnalysisScreen, PaintsTheShipInTheShieldsPanel) {
  CDispAnalysis display(app.get());
  ASSERT_EQ(display.SetUp(), 0);
  screen = &display;
  InvalidateRect(hwndMain, nullptr, TRUE);
  Pump();

  // The saucer's two central circles, cyan on black, at the saucer centre in the lower panel.
  const CSubShields* panel = display.Shields();
  const CImgShip* ship = panel->ship;
  const int ox = display.rcLower.left, oy = display.rcLower.top;
  const int x = ox + ship->ptSaucer.x, y = oy + ship->centerY;
  const int r = TruncFrac(ship->height, 0.04);
  EXPECT_EQ(At(x + r + 2, y), RGB(0, 255, 255)) << "outer circle's last pixel";
  EXPECT_EQ(At(x + r + 3, y), RGB(0, 0, 0)) << "just outside the outer circle";
  EXPECT_EQ(At(x + r, y), RGB(0, 0, 0)) << "between the circles";
  EXPECT_EQ(At(x + r - 1, y), RGB(0, 255, 255)) << "inner circle's last pixel";
  // Inside the wedge ahead of the centre the hull is black.
  EXPECT_EQ(At(x + TruncFrac(ship->szSaucer.x, 0.1), y - TruncFrac(ship->szSaucer.z, 0.04)), RGB(0, 0, 0));
}

TEST(ScreenTable, ScreenOneIsTheShieldStatusScreen) {
  EXPECT_EQ(aScreens[0].number, 1);
  EXPECT_NE(aScreens[0].create, nullptr);
}

INSTANTIATE_TEST_SUITE_P(ColourSchemes, DispAnalysisScreen, testing::Values(2, 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == 2 ? std::string("HighColour") : std::string("Colours256");
                         });

}  // namespace
