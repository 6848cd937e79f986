/*
 * Fills up to kMaxPoints stored vertices as one polygon in the shape's colour, using a null pen so
 * no outline shows.
 */
#include "gfx/gfx_poly.h"

#include "gfx/gfx_dc.h"

int CGfxPoly::SetPoints(const POINT* given, int n) {
  // Counts are clamped to 0..kMaxPoints, so the copy never runs past points.
  count = n < 0 ? 0 : (n > kMaxPoints ? kMaxPoints : n);
  for (int i = 0; i < count; ++i) points[static_cast<size_t>(i)] = given[i];
  return 0;
}

int CGfxPoly::Draw(HWND hwnd, HDC hdc) {
  if (!clr || count < 3) return 0;
  CGfxDc dc(hwnd, hdc);
  CGfxSel pen(dc, CreatePen(PS_NULL, 1, 0));
  CGfxSel brush(dc, clr->MakeBrush());
  Polygon(dc, points.data(), count);
  return 0;
}
