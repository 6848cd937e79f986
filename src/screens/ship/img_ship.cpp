/*
 * Lays out and draws a ship figure inside a given rectangle. LayOut must run before Draw: it
 * derives the centre, a height set by the width, and the boxes, centre points and sizes of the
 * saucer, hull, nacelles and pylons that the part-drawing methods read. Draw selects a pen and a
 * brush from the colours SetColor stored and paints the parts back to front, pylons first and
 * saucer last. Points and sizes carry three components, and z holds the vertical screen position.
 */
#include "screens/ship/img_ship.h"

#include "gfx/gfx_dc.h"
#include "gfx/gfx_frac.h"

int CImgShip::SetColor(CGfxClr* pen, CGfxClr* fill) {
  clr = pen;
  clrFill = fill;
  return 0;
}

int CImgShip::Draw(HWND /*hwnd*/, HDC hdc) {
  CGfxSel pen(hdc, clr ? clr->MakePen(1) : nullptr);
  CGfxSel brush(hdc, clrFill ? clrFill->MakeBrush() : nullptr);
  DrawPylons(hdc);
  DrawNacelles(hdc);
  DrawHull(hdc);
  // Only the saucer's result is returned; the other parts' results are dropped.
  return DrawSaucer(hdc);
}

int CImgShip::LayOut(const RECT& rc) {
  rect = rc;
  centerX = rect.left + (rect.right - rect.left) / 2;
  centerY = rect.top + (rect.bottom - rect.top) / 2;
  width = rect.right - rect.left;
  // The figure's height follows from its width; the rectangle's own height only places it.
  rect.top = TruncFrac(width, -0.186, centerY);
  // The top and bottom are each about 0.186 of the width from centerY, so a 500 px width gives a
  // figure about 186 px high.
  rect.bottom = TruncFrac(width, 0.186, centerY);
  height = rect.bottom - rect.top;
  ptCenter.Set(centerX, centerY, centerY);
  // LayOutSaucerAndHull reads szOverall.y, so this must come before it.
  szOverall.Set(width, TruncFrac(width, 0.203), TruncFrac(width, 0.186));
  LayOutSaucerAndHull();
  LayOutNacelles();
  return 0;
}

void CImgShip::LayOutSaucerAndHull() {
  szSaucer.Set(TruncFrac(width, 0.7), TruncFrac(szOverall.y, 0.4), szOverall.z);
  // The saucer's centre is half its length in from the right edge.
  ptSaucer.Set(rect.right - szSaucer.x / 2, centerY + szSaucer.y / 2, centerY);
  rcSaucer = RECT{TruncFrac(width, -0.7, rect.right), TruncFrac(height, 0.02, rect.top), rect.right,
                  TruncFrac(height, -0.02, rect.bottom)};

  // The top is below centerY and the bottom above it, so szHull.z comes out negative, which
  // DrawHull relies on.
  rcHull = RECT{rect.left, TruncFrac(height, 0.1875, centerY), TruncFrac(width, 0.51, rect.left),
                TruncFrac(height, -0.1875, centerY)};
  szHull.Set(rcHull.right - rcHull.left, 0, rcHull.bottom - rcHull.top);
  ptHull.Set(rect.left + szHull.x / 2, centerY, centerY);
}

void CImgShip::LayOutNacelles() {
  const int left = TruncFrac(width, 0.05, rect.left);
  const int right = TruncFrac(width, 0.25, left);
  // Each nacelle spans 0.05 to 0.30 of the width and fills the outer 0.14 of the height.
  rcNacelleUp = RECT{left, rect.top, right, TruncFrac(height, 0.14, rect.top)};
  rcNacelleLow = RECT{left, TruncFrac(height, -0.14, rect.bottom), right, rect.bottom};
  szNacelleUp.Set(right - left, 0, rcNacelleUp.bottom - rcNacelleUp.top);
  szNacelleLow.Copy(szNacelleUp);
  ptNacelleUp.Set(left + szNacelleUp.x / 2, centerY, rcNacelleUp.top + szNacelleUp.z / 2);
  ptNacelleLow.Set(left + szNacelleUp.x / 2, centerY, rcNacelleLow.top + szNacelleUp.z / 2);

  // The spans the pylons cover between the hull's centre line and the nacelles.
  const int pylonLeft = left + TruncFrac(szNacelleUp.x, 0.02);
  const int pylonRight = left + TruncFrac(szNacelleUp.x, 0.74);
  rcPylonUp = RECT{pylonLeft, rcNacelleUp.bottom - 2, pylonRight, centerY};
  // The lower pylon is the upper one mirrored about centerY, through y' = 2 * centerY - y.
  rcPylonLow = RECT{pylonLeft, centerY, pylonRight, 2 * centerY - (rcNacelleUp.bottom - 2)};
}
