/*
 * Lays out, colours and paints the console frame. SetUp lets CDisplay::SetUp read the client size
 * and units first, because LayOutFrame builds every rectangle from width, height, unitX and unitY.
 * Shapes lists the nineteen shapes in FrameShape order, and Paint, ColorFrame and Shape all rely
 * on that order, so slot i of a look colours Shapes()[i]. ColorFrame builds the colour cycles into
 * animList, and StepAnimations advances them.
 */
#include "display/disp_std.h"

#include <new>

#include "app/kalyx.h"
#include "gfx/gfx_dc.h"
#include "gfx/gfx_frac.h"

namespace {

// Fixed in pixels whatever the screen size: the thickness of the bars and of the bends' horizontal
// arms.
constexpr int kBarHeight = 10;

}  // namespace

CDispStd::CDispStd(CKalyx* app) : CDisplay(app) {}

CDispStd::~CDispStd() = default;

std::array<CGfxShape*, CDispStd::kFrameShapes> CDispStd::Shapes() {
  return {&colTop,    &bendUpper,   &bendLower,      &colBlock1,    &colBlock2,      &colBlock3, &colBlock4,
          &barUpper1, &barLower1,   &barUpper2,      &barLower2,    &barUpper3,      &barLower3, &barUpper4,
          &barLower4, &ovalTopLeft, &ovalBottomLeft, &ovalTopRight, &ovalBottomRight};
}

CGfxShape* CDispStd::Shape(FrameShape which) {
  // Indexes by the enum's value, so it is only correct while Shapes keeps FrameShape's order.
  return Shapes()[static_cast<size_t>(which)];
}

int CDispStd::SetUp() {
  const int result = CDisplay::SetUp();
  LayOutFrame();
  return result;
}

void CDispStd::LayOutFrame() {
  const int w = width;
  const int h = height;
  const int ux = unitX;
  const int uy = unitY;
  const int y13 = TruncFrac(h, 0.13), y35 = TruncFrac(h, 0.35), y50 = TruncFrac(h, 0.5);
  const int y65 = TruncFrac(h, 0.65), y70 = TruncFrac(h, 0.7), y80 = TruncFrac(h, 0.8);
  const int y135 = TruncFrac(h, 0.135);
  const int x05 = TruncFrac(w, 0.05), x17 = TruncFrac(w, 0.17), x35 = TruncFrac(w, 0.35);
  const int x45 = TruncFrac(w, 0.45), x50 = TruncFrac(w, 0.5), x70 = TruncFrac(w, 0.7);
  const int x72 = TruncFrac(w, 0.72), x95 = TruncFrac(w, 0.95), x99 = TruncFrac(w, 0.99);

  colTop.SetRect(RECT{x05, 0, x17, y13});
  // The bends' vertical arms are as wide as the left column, so they line up with its blocks;
  // their horizontal arms are as thick as the bars they run into.
  const CGfxBendDims arms{x17 - x05, kBarHeight};
  // Each stacked piece starts uy below the previous piece's bottom, which leaves a gap of one unit
  // between the parts of the column.
  bendUpper.SetRect(RECT{x05, y13 + uy, x45, y35}, arms);
  bendLower.SetRect(RECT{x05, y35 + uy, x45, y50}, arms);
  colBlock1.SetRect(RECT{x05, y50 + uy, x17, y65});
  colBlock2.SetRect(RECT{x05, y65 + uy, x17, y70});
  colBlock3.SetRect(RECT{x05, y70 + uy, x17, y80});
  colBlock4.SetRect(RECT{x05, y80 + uy, x17, h});

  // The bend arms continue as two rows of bars, ux apart; the second lower bar is half height.
  const int upperTop = y35 - kBarHeight;
  // The upper bars end at y35, level with bendUpper's bottom arm, and the lower bars start at y35
  // + uy, level with bendLower's top arm.
  const int lowerTop = y35 + uy;
  barUpper1.SetRect(RECT{x45 + ux, upperTop, x50, y35});
  barUpper2.SetRect(RECT{x50 + ux, upperTop, x70, y35});
  barUpper3.SetRect(RECT{x70 + ux, upperTop, x95, y35});
  barUpper4.SetRect(RECT{x95 + ux, upperTop, x99, y35});
  barLower1.SetRect(RECT{x45 + ux, lowerTop, x50, lowerTop + kBarHeight});
  barLower2.SetRect(RECT{x50 + ux, lowerTop, x70, lowerTop + kBarHeight / 2});
  barLower3.SetRect(RECT{x70 + ux, lowerTop, x95, lowerTop + kBarHeight});
  barLower4.SetRect(RECT{x95 + ux, lowerTop, x99, lowerTop + kBarHeight});

  LayOutOvals(x72, x99, y135, y35);
  // The title spans from 35 % of the client's right edge; here that edge is the width.
  rcTitle = RECT{x35, 4 * uy, w - 8 * ux, y13 + uy};
  // With y35 = 210 and uy = 4, the lower panel starts at 234, one bar height below the lower bars,
  // which end at 224.
  rcUpper = RECT{x17 + 5 * ux, y13, x70 - 3 * ux, y35 - kBarHeight - 3 * uy};
  rcLower = RECT{x17 + 5 * ux, y35 + uy + 2 * kBarHeight, x99, h};
  // In a wide frame the bends' roundings would run under the panels' windows, which cut them off.
  bendUpper.KeepRoundingClearOf(rcUpper);
  // These calls must come after rcUpper and rcLower are set, because each bend trims its rounding
  // against them.
  bendLower.KeepRoundingClearOf(rcLower);
}

void CDispStd::LayOutOvals(int x72, int x99, int y135, int y35) {
  const int ux = unitX;
  const int uy = unitY;
  rcOvals = RECT{x72, y135, x99, y35 - kBarHeight - 5 * uy};
  const int bottom = rcOvals.bottom;
  // Two ovals per row with at least 3 units between them. For example, with x72 = 576, x99 = 792
  // and ux = 4: ow = (216 - 12) / 2 = 102, which leaves a 12-pixel gap.
  const int ow = (x99 - x72 - 3 * ux) / 2;
  const int oh = (bottom - y135 - 3 * uy) / 2;
  ovalTopLeft.SetRect(RECT{x72, y135, x72 + ow, y135 + oh});
  ovalBottomLeft.SetRect(RECT{x72, bottom - oh, x72 + ow, bottom});
  ovalTopRight.SetRect(RECT{x99 - ow, y135, x99, y135 + oh});
  ovalBottomRight.SetRect(RECT{x99 - ow, bottom - oh, x99, bottom});
}

int CDispStd::Paint(HWND hwnd, HDC hdc) {
  CGfxDc dc(hwnd, hdc);
  DrawTitle(dc);
  for (CGfxShape* shape : Shapes()) shape->Draw(hwnd, dc);
  return 0;
}

// The title stands on a box of black in the context's default opaque mode.
int CDispStd::DrawTitle(HDC hdc) {
  if (!title || !*title || !hdc) return -1;
  HFONT font = app->CreateScreenFont(hdc);
  // A missing font is not an error: the title is skipped and the result is 0.
  if (!font) return 0;
  CGfxSel fontSel(hdc, font);
  const CGfxClr* text = app->Clr(ColorSlot::Amber);
  const CGfxClr* back = app->Clr(ColorSlot::Black);
  // A missing colour slot keeps the context's current colour. Both colours are restored
  // afterwards, so the shapes drawn next in the same context are not affected.
  const COLORREF oldText = SetTextColor(hdc, text ? text->GetRGB() : GetTextColor(hdc));
  const COLORREF oldBack = SetBkColor(hdc, back ? back->GetRGB() : GetBkColor(hdc));
  DrawTextA(hdc, title, -1, &rcTitle, DT_RIGHT);
  SetTextColor(hdc, oldText);
  SetBkColor(hdc, oldBack);
  return 0;
}

void CDispStd::ColorFrame(const CFrameLook& look) {
  const auto shapes = Shapes();
  for (int i = 0; i < kFrameShapes; ++i) shapes[i]->SetColor(app->Clr(look.slots[i]), nullptr);
  const bool high = app->ClrCd == CKalyx::kHighColor;
  // AddCycle's failures are ignored here.
  for (const CFrameCycle& cycle : high ? look.highColorCycles : look.lowColorCycles) AddCycle(cycle);
}

int CDispStd::AddCycle(const CFrameCycle& frameCycle) {
  auto* cycle = new (std::nothrow) CAnimShp(app, Shape(frameCycle.shape));
  // If a step cannot be added, the half-built cycle is deleted and never joins animList.
  if (!cycle) return -991;
  for (const CCycleStep& step : frameCycle.Steps()) {
    if (cycle->AddStep(step.ticks, app->Clr(step.slot)) != 0) {
      delete cycle;
      return -991;
    }
  }
  return animList.Add(cycle);
}

void CDispStd::StepAnimations(int step) {
  // Step 1 is ignored, so the cycles advance only on step 2.
  if (step != 2) return;
  animList.ForEach([](CAnimShp& cycle) { cycle.Step(); });
}
