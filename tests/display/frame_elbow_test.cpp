// Elbows at the sizes of today's displays: the concave rounding inside each bend closes on both
// arms, so no black pixel is shut in between the rounding, the arms and the inner corner, while the
// rounding itself stays open and black.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "display/disp_std.h"
#include "display_fixture.h"
#include "support/enclosed_pixels.h"

namespace {

struct ScreenSize {
  int width;
  int height;
  int keptPixels;  // single black pixels the frame has always shown at this size, which stays as it was
};

class FrameElbow : public DisplayTest, public testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    desktopWidth = GetParam().width;
    desktopHeight = GetParam().height;
    DisplayTest::SetUp();
  }

  // Paints the frame with every shape in amber, so that its pixels tell the frame from the black;
  // returns that colour.
  COLORREF PaintAllInAmber(CDispStd& disp) {
    disp.SetUp();
    CGfxClr* amber = app->Clr(ColorSlot::Amber);
    for (CGfxShape* shape : disp.Shapes()) shape->SetColor(amber, nullptr);
    HDC dc = GetDC(hwndMain);
    disp.Paint(hwndMain, dc);
    ReleaseDC(hwndMain, dc);
    return amber->GetRGB();
  }
};

// A point well inside the band's inner edge, halfway along the rounding: it must stay black.
POINT InsideTheRounding(const CGfxBend& bend) {
  const RECT& pie = bend.fillet.pieBox;
  const double rx = (pie.right - pie.left) / 2.0 - bend.fillet.penWidth;
  const double ry = (pie.bottom - pie.top) / 2.0 - bend.fillet.penWidth;
  const double cx = (pie.left + pie.right) / 2.0;
  const double cy = (pie.top + pie.bottom) / 2.0;
  const double towardArm = bend.orient == 1 ? 1.0 : -1.0;  // the horizontal arm lies below or above
  return POINT{static_cast<int>(cx - 0.6 * rx), static_cast<int>(cy + towardArm * 0.6 * ry)};
}

TEST_P(FrameElbow, NoBlackIsShutInAndTheRoundingStaysOpen) {
  CDispStd disp(app.get());
  const COLORREF colour = PaintAllInAmber(disp);
  for (const CGfxBend* bend : {&disp.bendUpper, &disp.bendLower}) {
    SCOPED_TRACE(bend->orient == 1 ? "upper bend" : "lower bend");
    RECT box = bend->rcBend;
    InflateRect(&box, 1, 1);
    const int enclosed =
        kx::test::EnclosedPixels(box, [colour](int x, int y) { return kx::desktopPixel(x, y) == colour; });
    EXPECT_LE(enclosed, GetParam().keptPixels);
    const POINT inside = InsideTheRounding(*bend);
    EXPECT_EQ(kx::desktopPixel(inside.x, inside.y), RGB(0, 0, 0)) << "at " << inside.x << ", " << inside.y;
  }
}

// The panels' windows cover their rectangles, so any part of a rounding drawn there is cut off and
// leaves a black step between the rounding's end and the arm. Every pixel of each bend inside the
// panel beside it must be black, and the rounding must still close on the arm before the panel.
TEST_P(FrameElbow, RoundingEndsOnTheArmBeforeThePanel) {
  CDispStd disp(app.get());
  const COLORREF colour = PaintAllInAmber(disp);
  struct Beside {
    const CGfxBend& bend;
    RECT panel;
  };
  for (const Beside beside : {Beside{disp.bendUpper, disp.rcUpper}, Beside{disp.bendLower, disp.rcLower}}) {
    const CGfxBend& bend = beside.bend;
    SCOPED_TRACE(bend.orient == 1 ? "upper bend" : "lower bend");
    RECT hidden;
    IntersectRect(&hidden, &bend.rcBend, &beside.panel);
    int drawnUnderPanel = 0;
    for (int y = hidden.top; y < hidden.bottom; ++y)
      for (int x = hidden.left; x < hidden.right; ++x) drawnUnderPanel += kx::desktopPixel(x, y) == colour;
    EXPECT_EQ(drawnUnderPanel, 0) << "in " << hidden.left << ", " << hidden.top << " .. " << hidden.right
                                  << ", " << hidden.bottom;
    // The pixel row along the arm's inner edge: coloured from the vertical arm up to the column
    // before the panel, so the rounding has met the arm there.
    const int row = bend.orient == 1 ? bend.rcArmH.top - 1 : bend.rcArmH.bottom;
    const int lastColumn = beside.panel.left - 1;
    EXPECT_EQ(kx::desktopPixel(bend.rcArmV.right, row), colour);
    EXPECT_EQ(kx::desktopPixel(lastColumn, row), colour) << "at " << lastColumn << ", " << row;
    // Nothing of the bend juts into the rounding: every pixel two inside the band's inner edge
    // within the rounding's quarter is black.
    const RECT& pie = bend.fillet.pieBox;
    const double cx = (pie.left + pie.right) / 2.0, cy = (pie.top + pie.bottom) / 2.0;
    const double rx = (pie.right - pie.left) / 2.0 - bend.fillet.penWidth - 2;
    const double ry = (pie.bottom - pie.top) / 2.0 - bend.fillet.penWidth - 2;
    const int top = bend.orient == 1 ? static_cast<int>(cy) : pie.top;
    const int bottom = bend.orient == 1 ? pie.bottom : static_cast<int>(cy);
    int jutting = 0;
    for (int y = std::max(top, bend.rcBend.top); y < std::min(bottom, bend.rcBend.bottom); ++y) {
      for (int x = pie.left; x < static_cast<int>(cx); ++x) {
        const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
        if (u * u + v * v < 1) jutting += kx::desktopPixel(x, y) != RGB(0, 0, 0);
      }
    }
    EXPECT_EQ(jutting, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FrameElbow,
                         testing::Values(ScreenSize{640, 480, 0}, ScreenSize{1024, 768, 1},
                                         ScreenSize{1280, 720, 0}, ScreenSize{1920, 1080, 0},
                                         ScreenSize{2560, 1080, 0}, ScreenSize{3840, 2160, 0}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                           return "At" + std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

using BendSweep = DisplayTest;

// Bends of every arm width the frame gives from 640 to 3840 pixels wide, and of the read-out
// bracket's proportions. Only a single pixel stays where a few elbows near 1024 pixels wide have
// always shown one.
TEST_F(BendSweep, NoBendShutsBlackIntoItsInnerCorner) {
  CGfxClr* amber = app->Clr(ColorSlot::Amber);
  const COLORREF colour = amber->GetRGB();
  const uint32_t rgb =
      static_cast<uint32_t>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
  struct Arms {
    int from, to, height;  // arm widths from..to with this arm height; 0: three quarters of the width
  };
  HDC dc = GetDC(hwndMain);
  for (const Arms arms : {Arms{18, 470, 10}, Arms{4, 92, 0}}) {
    for (int a = arms.from; a <= arms.to; ++a) {
      const int f = arms.height ? arms.height : a * 3 / 4;
      for (int orient : {1, 3}) {
        CGfxBend bend(orient);
        bend.SetRect(RECT{10, 10, 10 + 2 * a + 60, 10 + a + 2 * f + 20}, {a, f});
        bend.SetColor(amber, nullptr);
        RECT drawn = bend.rcBend;
        InflateRect(&drawn, 2, 2);
        FillRect(dc, &drawn, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        bend.Draw(nullptr, dc);
        // The inner corner, from the arms to the fillet's centre, one pixel beyond on each side.
        const RECT& pie = bend.fillet.pieBox;
        const int cx = (pie.left + pie.right) / 2, cy = (pie.top + pie.bottom) / 2;
        const int bar = orient == 1 ? bend.rcArmH.top : bend.rcArmH.bottom;
        const RECT box{bend.rcArmV.right - 1, std::min(cy, bar) - 1, cx + 2, std::max(cy, bar) + 2};
        const kx::DesktopPixels desktop = kx::desktopPixels();
        const int enclosed = kx::test::EnclosedPixels(box, [&desktop, rgb](int x, int y) {
          return desktop.pixels[static_cast<size_t>(y) * desktop.stride + x] == rgb;
        });
        EXPECT_LE(enclosed, a < 130 ? 1 : 0) << "arms " << a << " x " << f << ", orientation " << orient;
      }
    }
  }
  ReleaseDC(hwndMain, dc);
}

}  // namespace
