#include "screens/ship/sub_shields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "display/display_fixture.h"
#include "gfx/gfx_frac.h"
#include "screens/ship/disp_analysis.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Distance of an angle from a whole number of turns.
double OffTurn(double angle) {
  const double turn = 2 * std::numbers::pi;
  const double rest = std::fmod(angle, turn);
  return std::min(std::abs(rest), std::abs(turn - rest));
}

// The shields panel as the shield status screen sets it up in a 1024 x 768 main window.
class ShieldsPanel : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    display = std::make_unique<CDispAnalysis>(app.get());
    ASSERT_EQ(display->SetUp(), 0);
    Pump();
    panel = display->Shields();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->hwnd, nullptr);
  }
  void TearDown() override {
    display.reset();
    DisplayTest::TearDown();
  }

  // Sets the rings so that the next paint shows them at the given angles, with the scan lines
  // parked at the scan rectangle's top-left edges, and paints.
  void PaintAt(double angleV, double angleH) {
    panel->angleV = angleV - panel->stepV;
    panel->angleH = angleH - panel->stepH;
    panel->scanX = panel->scanY = 0;
    panel->scanStepX = panel->scanStepY = 0;
    ASSERT_EQ(panel->Paint(panel->hwnd, nullptr), 0);
  }
  // A pixel of the panel, in its client coordinates.
  COLORREF Panel(int x, int y) const { return At(display->rcLower.left + x, display->rcLower.top + y); }
  // The ship on white: black inside the ship's body where no line of it is.
  COLORREF Body(int x, int y) const { return GetPixel(panel->hdcLayerB, x, y); }

  std::unique_ptr<CDispAnalysis> display;
  CSubShields* panel = nullptr;
};

TEST_F(ShieldsPanel, RingsAreBackAtTheirStartAfterFortyAndThirtyRepaints) {
  panel->angleV = panel->angleH = 0;
  for (int step = 1; step <= 40; ++step) {
    panel->StepShields();
    if (step == 15) {
      EXPECT_NEAR(panel->angleH, std::numbers::pi, 1e-9);
    } else if (step == 20) {
      EXPECT_NEAR(panel->angleV, std::numbers::pi, 1e-9);
    } else if (step == 30) {
      EXPECT_LT(OffTurn(panel->angleH), 1e-9) << "horizontal ring";
    }
  }
  EXPECT_LT(OffTurn(panel->angleV), 1e-9) << "vertical ring";
}

// Scan offsets bounce between 0 and the scan size: 20, 40, 50 (clamped), 30, 10, 0 (clamped), 20.
TEST_F(ShieldsPanel, ScanLinesBounceAtTheEdges) {
  panel->scanWidth = 50;
  panel->scanHeight = 40;
  panel->scanX = panel->scanY = 0;
  panel->scanStepX = 20;
  panel->scanStepY = 15;
  const int wantX[] = {20, 40, 50, 30, 10, 0, 20};
  const int wantY[] = {15, 30, 40, 25, 10, 0, 15};
  for (size_t i = 0; i < std::size(wantX); ++i) {
    panel->StepShields();
    EXPECT_EQ(panel->scanX, wantX[i]) << "step " << i + 1;
    EXPECT_EQ(panel->scanY, wantY[i]) << "step " << i + 1;
  }
}

// Worked layouts at fixed panel sizes; every product is truncated toward zero after an
// extended-precision multiply. At 819 x 476 (the lower panel of a 1024 x 768 screen) the ship frame
// loses trunc(81.9) = 81 pixels on either side, leaving 657 across; the ship is 0.372 x 657 high
// about y = 238: 115 to 360 (238 -/+ 122.202). The shield grows by trunc(0.06 x 657) = 39 and
// trunc(0.3 x 245) = 73, moves trunc(-13.14) = -13 to the left: 735 x 391 with its centre at
// (29 + 367.5, 42 + 195.5). The scan rectangle adds trunc(22.05) = 22 and trunc(19.55) = 19.
// At 500 x 300, 0.06 x 400 falls just below 24 and truncates to 23.
TEST_F(ShieldsPanel, SetUpPlacesTheShieldAroundTheShip) {
  struct Layout {
    int width, height;
    RECT ship, shield;
    POINT centre;
    int halfWidth, halfHeight;
    RECT scan;
  };
  const Layout layouts[] = {
      {819, 476, {81, 115, 738, 360}, {29, 42, 764, 433}, {396, 237}, 367, 195, {7, 23, 786, 452}},
      {500, 300, {50, 75, 450, 224}, {19, 31, 465, 268}, {242, 149}, 223, 118, {6, 20, 478, 279}},
  };
  auto same = [](const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  };
  auto text = [](const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) +
           ", " + std::to_string(r.bottom) + ")";
  };
  for (const Layout& want : layouts) {
    SCOPED_TRACE(std::to_string(want.width) + " x " + std::to_string(want.height));
    ASSERT_TRUE(MoveWindow(panel->hwnd, 0, 0, want.width, want.height, FALSE));
    ASSERT_EQ(panel->SetUp(), 0);
    EXPECT_TRUE(same(*panel->ship->GetRect(), want.ship)) << text(*panel->ship->GetRect());
    EXPECT_TRUE(same(panel->rcShield, want.shield)) << text(panel->rcShield);
    EXPECT_EQ(panel->shieldX, want.centre.x);
    EXPECT_EQ(panel->shieldY, want.centre.y);
    EXPECT_EQ(panel->shieldHalfWidth, want.halfWidth);
    EXPECT_EQ(panel->shieldHalfHeight, want.halfHeight);
    EXPECT_TRUE(same(panel->rcScan, want.scan)) << text(panel->rcScan);
    EXPECT_EQ(panel->scanWidth, want.scan.right - want.scan.left);
    EXPECT_EQ(panel->scanHeight, want.scan.bottom - want.scan.top);
    EXPECT_EQ(panel->scanStepX, 20);
    EXPECT_EQ(panel->scanStepY, 15);
  }
}

// At a quarter turn a ring is seen edge on: it stays a 4-pixel-wide ellipse about the centre.
TEST_F(ShieldsPanel, EdgeOnRingIsFourPixelsWide) {
  PaintAt(std::numbers::pi / 2, std::numbers::pi / 2);
  EXPECT_LT(std::abs(panel->cosV), 0.01);
  EXPECT_LT(std::abs(panel->cosH), 0.01);
  const int cx = panel->shieldX, cy = panel->shieldY;
  EXPECT_EQ(panel->rcRingV.left, cx - 2);
  EXPECT_EQ(panel->rcRingV.right, cx + 2);
  EXPECT_EQ(panel->rcRingH.top, cy - 2);
  EXPECT_EQ(panel->rcRingH.bottom, cy + 2);
  // Above the ship both sides of the vertical ring show, 4 pixels apart: neither a line nor nothing.
  const int y = (panel->rcShield.top + panel->ship->GetRect()->top) / 2;
  EXPECT_EQ(Panel(cx - 2, y), kWhite);
  EXPECT_EQ(Panel(cx + 1, y), kWhite);
  EXPECT_EQ(Panel(cx - 5, y), kBlack);
  EXPECT_EQ(Panel(cx + 4, y), kBlack);
  // Left of the ship the horizontal ring is 4 pixels high.
  const int x = (panel->rcShield.left + panel->ship->GetRect()->left) / 2;
  EXPECT_EQ(Panel(x, cy - 2), kWhite);
  EXPECT_EQ(Panel(x, cy + 1), kWhite);
  EXPECT_EQ(Panel(x, cy - 5), kBlack);
  EXPECT_EQ(Panel(x, cy + 4), kBlack);
}

// The horizontal ring at a few phases: its rear half vanishes behind the saucer where it crosses
// the ship's body, the front half crosses in front; both are white over open space. Which half
// is at the back flips with every quarter turn.
TEST_F(ShieldsPanel, RearHalfPassesBehindTheHullAndFlipsEveryQuarterTurn) {
  struct Phase {
    int steps;  // of pi/15
    bool rearIsUpper;
  };
  const Phase phases[] = {{6, true}, {9, false}, {21, true}, {24, false}};
  for (const Phase& phase : phases) {
    PaintAt(0, phase.steps * std::numbers::pi / 15);
    SCOPED_TRACE(phase.steps);
    EXPECT_EQ(panel->tanH < 0, !phase.rearIsUpper);
    const RECT& h = panel->rcRingH;
    const int top = std::min(h.top, h.bottom), bottom = std::max(h.top, h.bottom) - 1;
    const int rearY = phase.rearIsUpper ? top : bottom;
    const int frontY = phase.rearIsUpper ? bottom : top;
    int hidden = 0, shown = 0;
    for (int x = panel->shieldX - 4; x <= panel->shieldX + 4; ++x) {
      for (int y = rearY - 1; y <= rearY + 1; ++y) {
        if (Body(x, y) != kBlack) continue;
        EXPECT_EQ(Panel(x, y), kBlack) << "rear half over the body at " << x << "," << y;
        ++hidden;
      }
      for (int y = frontY - 1; y <= frontY + 1; ++y) shown += Panel(x, y) == kWhite;
    }
    EXPECT_GT(hidden, 0) << "the rear half crosses the body";
    EXPECT_GT(shown, 0) << "the front half crosses in front";
    // Left of the ship, in open space, the rear half is white.
    const int x = panel->rcShield.left + (panel->rcShield.right - panel->rcShield.left) / 32;
    int open = 0;
    const int from = phase.rearIsUpper ? top : panel->shieldY + 1;
    const int to = phase.rearIsUpper ? panel->shieldY - 1 : bottom;
    for (int y = from; y <= to; ++y) open += Body(x, y) == kWhite && Panel(x, y) == kWhite;
    EXPECT_GT(open, 0) << "the rear half over open space";
  }
}

// The shield's outline: a white 2-pixel ellipse over the shield rectangle, hollow inside.
TEST_F(ShieldsPanel, ShieldOutlineIsAWhiteEllipse) {
  PaintAt(std::numbers::pi / 2, std::numbers::pi / 2);
  const double c = std::sqrt(0.5);
  const int x = panel->shieldX - static_cast<int>(panel->shieldHalfWidth * c);
  const int y = panel->shieldY - static_cast<int>(panel->shieldHalfHeight * c);
  int white = 0;
  for (int dy = -3; dy <= 3; ++dy) white += Panel(x, y + dy) == kWhite;
  EXPECT_GE(white, 2);
  EXPECT_LE(white, 3);
  EXPECT_EQ(Panel(x, y - 7), kBlack);
  EXPECT_EQ(Panel(x, y + 7), kBlack);
}

// Scan lines are drawn last, over everything, at their offsets in the scan rectangle.
TEST_F(ShieldsPanel, ScanLinesCrossTheWholeScanRectangle) {
  panel->scanX = 100;
  panel->scanY = 60;
  panel->scanStepX = panel->scanStepY = 0;
  panel->Paint(panel->hwnd, nullptr);
  const RECT& q = panel->rcScan;
  for (int y = q.top; y < q.bottom; y += 7) EXPECT_EQ(Panel(q.left + 100, y), kWhite) << y;
  for (int x = q.left; x < q.right; x += 7) EXPECT_EQ(Panel(x, q.top + 60), kWhite) << x;
}

// Without a ship image the layers are never built and the panel stays black; nothing steps.
TEST_F(ShieldsPanel, WithoutAShipThePanelIsBlack) {
  RECT client;
  GetClientRect(panel->hwnd, &client);
  HDC dc = GetDC(panel->hwnd);
  HBRUSH grey = CreateSolidBrush(RGB(90, 90, 90));
  FillRect(dc, &client, grey);
  DeleteObject(grey);
  ReleaseDC(panel->hwnd, dc);
  delete panel->ship;
  panel->ship = nullptr;
  const double angle = panel->angleV;
  EXPECT_EQ(panel->Paint(panel->hwnd, nullptr), -1);
  EXPECT_EQ(panel->angleV, angle);
  for (int y = 0; y < client.bottom; y += 9) {
    for (int x = 0; x < client.right; x += 9) EXPECT_EQ(Panel(x, y), kBlack) << x << "," << y;
  }
}

// On screens wider than 4:3 the panel is too low for a figure as wide as the panel allows: the
// figure narrows until the shield and its scan area fit the height. The shield's outline and the
// vertical ring must show their top and bottom pixels inside the panel, with black beyond them.
struct ScreenSize {
  int width, height;
};

class ShieldsOnWideScreens : public ShieldsPanel, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    desktopWidth = GetParam().width;
    desktopHeight = GetParam().height;
    ShieldsPanel::SetUp();
  }
};

TEST_P(ShieldsOnWideScreens, ShieldKeepsItsExtremePixelsInsideThePanel) {
  PaintAt(std::numbers::pi / 3, std::numbers::pi / 2);
  RECT client;
  GetClientRect(panel->hwnd, &client);
  const RECT& s = panel->rcShield;
  const RECT& q = panel->rcScan;
  ASSERT_GE(q.top, client.top);
  ASSERT_LE(q.bottom, client.bottom);
  ASSERT_GE(q.left, client.left);
  ASSERT_LE(q.right, client.right);
  const int cx = panel->shieldX, cy = panel->shieldY;
  // The outline's top and bottom rows at the middle, its leftmost and rightmost columns.
  EXPECT_EQ(Panel(cx, s.top), kWhite);
  EXPECT_EQ(Panel(cx, s.bottom - 1), kWhite);
  EXPECT_EQ(Panel(s.left, cy), kWhite);
  EXPECT_EQ(Panel(s.right - 1, cy), kWhite);
  // Beyond them, as far as the panel reaches, black (the scan lines are parked further out).
  for (int d = 2; d <= 4; ++d) {
    if (s.top - d > q.top) {
      EXPECT_EQ(Panel(cx, s.top - d), kBlack) << d;
    }
    if (s.bottom - 1 + d < q.bottom) {
      EXPECT_EQ(Panel(cx, s.bottom - 1 + d), kBlack) << d;
    }
    if (s.left - d > q.left) {
      EXPECT_EQ(Panel(s.left - d, cy), kBlack) << d;
    }
    if (s.right - 1 + d < q.right) {
      EXPECT_EQ(Panel(s.right - 1 + d, cy), kBlack) << d;
    }
  }
  // The vertical ring, a third of a turn on, runs from the shield's top to its bottom too.
  const int ringX = (panel->rcRingV.left + panel->rcRingV.right) / 2;
  EXPECT_EQ(Panel(ringX, s.top), kWhite);
  EXPECT_EQ(Panel(ringX, s.bottom - 1), kWhite);
  // The figure keeps the ship's proportions and stays in the middle of the panel.
  const RECT ship = *panel->ship->GetRect();
  EXPECT_NEAR((ship.left + ship.right) / 2, client.right / 2, 2);
  EXPECT_NEAR(ship.bottom - ship.top, TruncFrac(ship.right - ship.left, 0.372), 2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShieldsOnWideScreens,
                         ::testing::Values(ScreenSize{1024, 768}, ScreenSize{1280, 720},
                                           ScreenSize{1920, 1080}, ScreenSize{2560, 1080},
                                           ScreenSize{3840, 2160}, ScreenSize{152, 112}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Counts the repaints that Animate asks for.
class CountingShields : public CSubShields {
 public:
  using CSubShields::CSubShields;
  int Paint(HWND, HDC) override {
    ++paints;
    return 0;
  }
  int paints = 0;
};

// The flag is shared by all panels and never reset: the rhythm runs on across a rebuilt screen.
TEST_F(ShieldsPanel, RepaintsOnEverySecondAnimateAcrossRebuilds) {
  CSubShields::bRepaintDue = false;  // as when the program starts
  const int stepsFirst[] = {1, 2, 2, 1, 1};
  const int stepsSecond[] = {2, 1, 1, 2};
  std::vector<int> paintedAt;
  int call = 0;
  for (const auto& steps : {std::vector<int>(std::begin(stepsFirst), std::end(stepsFirst)),
                            std::vector<int>(std::begin(stepsSecond), std::end(stepsSecond))}) {
    CountingShields counting(app.get());
    counting.RegisterClass();
    counting.SetRect(RECT{0, 0, 64, 48});
    ASSERT_EQ(counting.Create(0, 0), 0);
    for (int step : steps) {
      const int before = counting.paints;
      counting.Animate(step);
      ++call;
      if (counting.paints != before) paintedAt.push_back(call);
    }
  }
  EXPECT_EQ(paintedAt, (std::vector<int>{2, 4, 6, 8}));
}

// A panel whose window could not be made keeps the rhythm but draws nowhere: not through the
// whole screen's context, not from a client rectangle it never read, and its rings stay put.
TEST_F(ShieldsPanel, WithoutAWindowNothingIsDrawnAndNothingSteps) {
  CSubShields::bRepaintDue = false;
  HDC screen = GetDC(hwndMain);
  const RECT all{0, 0, desktopWidth, desktopHeight};
  HBRUSH grey = CreateSolidBrush(RGB(90, 90, 90));
  FillRect(screen, &all, grey);
  DeleteObject(grey);
  ReleaseDC(hwndMain, screen);

  CountingShields counting(app.get());
  for (int step : {1, 2, 1, 2}) EXPECT_EQ(counting.Animate(step), 0);
  EXPECT_EQ(counting.paints, 0) << "a repaint without a window";
  EXPECT_FALSE(CSubShields::bRepaintDue) << "two repaints were due, as with a window";

  CSubShields windowless(app.get());
  EXPECT_EQ(windowless.Paint(nullptr, nullptr), -1);
  HDC mem = CreateCompatibleDC(nullptr);
  EXPECT_EQ(windowless.Paint(nullptr, mem), -1);
  DeleteDC(mem);
  EXPECT_EQ(windowless.angleV, 0);
  EXPECT_EQ(windowless.angleH, 0);
  Pump();
  for (int y = 0; y < desktopHeight; y += 37)
    for (int x = 0; x < desktopWidth; x += 37) ASSERT_EQ(At(x, y), RGB(90, 90, 90)) << x << "," << y;
}

}  // namespace
