/*
 * Lays out and draws the warp nacelle: a horizontal capsule whose thickness is 0.15 of its length,
 * with a blanked and redomed right end, small end details and a row of owned field coils. SetRect
 * recomputes the geometry from the box's left, top and width only, and rebuilds every coil. Draw
 * needs both colours, the app and its white slot. It outlines the hull with a two-pixel white pen,
 * then draws the details and coils with the one-pixel line pen. Step moves which coil index is
 * highlighted.
 */
#include "screens/propulsion/img_warp_nacelle.h"

#include <new>

#include "app/kalyx.h"
#include "gfx/gfx_dc.h"
#include "gfx/gfx_frac.h"

namespace {

constexpr int kDetailSize = 10;  // the circles and the small block at the right end, in pixels

}  // namespace

CImgWarpNacelle::~CImgWarpNacelle() {
  DeleteCoils();
}

void CImgWarpNacelle::DeleteCoils() {
  for (CFieldCoil*& coil : coils) {
    delete coil;
    coil = nullptr;
  }
}

int CImgWarpNacelle::SetColor(CGfxClr* line, CGfxClr* fill) {
  clr = line;
  fillClr = fill;
  return 0;
}

int CImgWarpNacelle::SetRect(const RECT& rc) {
  length = rc.right - rc.left;
  thickness = TruncFrac(length, 0.15);
  centreY = TruncFrac(thickness, 0.5, rc.top);
  centreX = TruncFrac(length, 0.5, rc.left);
  // With left 0 and length 201, centreX is 100 and rect.left is trunc(-0.5) = 0, so the hull
  // starts at rc.left.
  rect.left = TruncFrac(length, -0.5, centreX);
  rect.top = TruncFrac(thickness, -0.5, centreY);
  rect.right = rect.left + length;
  rect.bottom = rect.top + thickness;
  // The end box starts one thickness before the hull's right edge and reaches about 0.6 thickness
  // beyond it.
  endBox =
      RECT{rect.right - thickness, rect.top, TruncFrac(thickness, 1.6, rect.right - thickness), rect.bottom};

  coilWidth = TruncFrac(length, 0.06);
  coilHeight = TruncFrac(thickness, 0.8);
  // Coils are centred vertically: thickness 31 gives coilHeight 24 and coilInset 3, leaving 4
  // below.
  coilInset = TruncFrac(thickness - coilHeight, 0.5);
  gapX = TruncFrac(length, 0.005);
  gapY = TruncFrac(thickness, 0.007);
  const int left = TruncFrac(coilWidth, 1.75, rect.left);
  RECT box{left, rect.top + coilInset, left + coilWidth, rect.top + coilInset + coilHeight};
  // Laid out again, the nacelle replaces its coils rather than leaking them.
  DeleteCoils();
  for (CFieldCoil*& coil : coils) {
    // A failed allocation leaves a null slot, which Draw skips. Each later box still shifts right
    // by one coil width plus gapX.
    coil = new (std::nothrow) CFieldCoil(app, this);
    if (coil) coil->SetRect(box);
    OffsetRect(&box, coilWidth + gapX, 0);
  }
  return 0;
}

int CImgWarpNacelle::Draw(HWND hwnd, HDC hdc) {
  if (!clr || !fillClr || !app || !app->Clr(ColorSlot::White)) return -1;
  CGfxDc dc(hwnd, hdc);
  // One brush stays selected for the whole draw and is also passed to DrawHull to blank the end.
  HBRUSH brush = fillClr->MakeBrush();
  CGfxSel brushSel(dc, brush);
  {
    CGfxSel hullPen(dc, app->Clr(ColorSlot::White)->MakePen(2));
    DrawHull(dc, brush);
  }
  CGfxSel pen(dc, clr->MakePen(1));
  DrawDetail(dc);
  int result = 0;
  for (int i = 0; i < kCoils; ++i) {
    // Only the coil whose index equals current is highlighted, and result ends as the last drawn
    // coil's return value.
    if (coils[i]) result = coils[i]->Draw(dc, i == current);
  }
  return result;
}

// The capsule with its right end blanked and replaced by a long dome behind the end band.
void CImgWarpNacelle::DrawHull(HDC hdc, HBRUSH brush) {
  // The corner ellipse is 1.1 thicknesses wide and one thickness tall, so the ends are near
  // semicircles.
  RoundRect(hdc, rect.left, rect.top, rect.right, rect.bottom, TruncFrac(thickness, 1.1), thickness);
  // The blank reaches one pixel above and below to wipe the two-pixel outline there.
  const RECT blank{endBox.left, endBox.top - 1, endBox.right, endBox.bottom + 1};
  FillRect(hdc, &blank, brush);
  const int endWidth = endBox.right - endBox.left;
  // The arc runs counterclockwise from the bottom to the top of endBox.left through the right side
  // of an ellipse centred on that line. This draws a dome one endBox width long.
  Arc(hdc, endBox.left - endWidth, rect.top, endBox.right, rect.bottom, endBox.left, rect.bottom, endBox.left,
      rect.top);
  // The two lines mark the end band, four gapX apart.
  for (int x : {endBox.left, endBox.left + 4 * gapX}) {
    MoveToEx(hdc, x, rect.top, nullptr);
    LineTo(hdc, x, rect.bottom - 1);
  }
}

void CImgWarpNacelle::DrawDetail(HDC hdc) {
  const int s = TruncFrac(thickness, 0.15);
  const int squareLeft = rect.left + margin;
  // The rounded square has side 2s and its top s above the hull's centre, so it sits centred
  // vertically.
  const int squareTop = TruncFrac(thickness, 0.5, rect.top - s);
  RoundRect(hdc, squareLeft, squareTop, squareLeft + 2 * s, squareTop + 2 * s, 8, 8);

  const int x0 = endBox.left + 8 * gapX;
  const int yc = rect.top + thickness / 2;
  // The block and rounded bar end three gapY above the centre and are a quarter thickness tall.
  const int bottom = yc - 3 * gapY;
  const int top = TruncFrac(thickness, -0.25, bottom);
  const int height = bottom - top;
  Rectangle(hdc, x0, top, x0 + kDetailSize, bottom);
  const int barLeft = x0 + gapX + height;
  // Corner rounding equal to the bar's height makes its ends round. The bar ends halfway to
  // endBox.right.
  RoundRect(hdc, barLeft, top, (barLeft + endBox.right) / 2, bottom, height, height);
  // The three circles sit just below the centre, each kDetailSize plus two gaps from the next.
  const int pitch = 2 * gapX + kDetailSize;
  for (int j = 0; j < 3; ++j) {
    const int x = x0 + j * pitch;
    Ellipse(hdc, x, yc, x + kDetailSize, yc + kDetailSize);
  }
  const int barTop = yc + kDetailSize + gapX;
  Rectangle(hdc, x0, barTop, x0 + 2 * pitch + kDetailSize + 5, barTop + 5);
}

int CImgWarpNacelle::Step(int delta) {
  current += delta;
  // Only a fall below zero is wrapped, by adding kCoils once.
  if (current < 0) current += kCoils;
  return 0;
}
