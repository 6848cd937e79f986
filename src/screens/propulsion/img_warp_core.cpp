/*
 * Lays out and draws the warp core as a vertical column centred in its box, about a quarter as
 * wide as it is tall. SetRect narrows the box and derives the end caps, the segment pitch and
 * width, and a central chamber band holding two crossed rounded shapes. Draw fills every shape
 * with the fill brush and outlines it with a one-pixel line pen. It draws the caps first, then a
 * tall column, the segments and finally the chambers, so later shapes cover earlier ones.
 */
#include "screens/propulsion/img_warp_core.h"

#include "gfx/gfx_dc.h"
#include "gfx/gfx_frac.h"

int CImgWarpCore::SetColor(CGfxClr* line, CGfxClr* fill) {
  clr = line;
  fillClr = fill;
  return 0;
}

int CImgWarpCore::SetRect(const RECT& rc) {
  rect = rc;
  coreHeight = rc.bottom - rc.top;
  // For example, left 10 and width 101 give 10 + 50.5, truncated to 60.
  centreX = TruncFrac(rc.right - rc.left, 0.5, rc.left);
  // The core's width depends only on the height. A 200-pixel height gives half 26 and coreWidth
  // 52, which makes capInset 5.
  const int half = TruncFrac(coreHeight, 0.13);
  rect.left = centreX - half;
  rect.right = centreX + half;
  coreWidth = 2 * half;

  const int capHeight = TruncFrac(coreHeight, 0.15);
  const int capInset = TruncFrac(coreWidth, 0.1);
  topCap = RECT{rect.left + capInset, rect.top, rect.right - capInset, rect.top + capHeight};
  bottomCap = RECT{rect.left + capInset, rect.bottom - capHeight, rect.right - capInset, rect.bottom};
  // The pitch is the space between the caps split into eleven parts, with the remainder dropped.
  segmentStep = (bottomCap.top - topCap.bottom) / 11;
  segmentWidth = TruncFrac(coreWidth, 0.6);
  // Truncation toward zero sets the sides: centreX 60 and segmentWidth 31 give 44.5 and 75.5,
  // stored as 44 and 75.
  segmentBox.left = TruncFrac(segmentWidth, -0.5, centreX);
  segmentBox.right = TruncFrac(segmentWidth, 0.5, centreX);

  // The band spans the full core width and about the middle 16 percent of its height.
  const int bandInset = TruncFrac(coreHeight, 0.42);
  chamberBand = RECT{rect.left, rect.top + bandInset, rect.right, rect.bottom - bandInset};
  const int tallInset = TruncFrac(chamberBand.right - chamberBand.left, 0.14);
  chamberTall = chamberBand;
  // The tall chamber loses 0.14 of the band's width on each side but keeps its full height, while
  // the wide chamber loses 0.19 of the height at top and bottom.
  InflateRect(&chamberTall, -tallInset, 0);
  const int wideInset = TruncFrac(chamberBand.bottom - chamberBand.top, 0.19);
  chamberWide = chamberBand;
  InflateRect(&chamberWide, 0, -wideInset);
  return 0;
}

int CImgWarpCore::Draw(HWND hwnd, HDC hdc) {
  // Without either colour nothing is drawn.
  if (!clr || !fillClr) return -1;
  CGfxDc dc(hwnd, hdc);
  CGfxSel brush(dc, fillClr->MakeBrush());
  CGfxSel pen(dc, clr->MakePen(1));
  DrawCaps(dc);
  // The column between the caps is one pixel wider than the segments on each side, and the
  // segments drawn next lie over it.
  Rectangle(dc, segmentBox.left - 1, topCap.bottom, segmentBox.right + 1, bottomCap.top);
  // The upper segments may reach into the top cap; drawn later, they cover it.
  DrawSegments(dc);
  RoundRect(dc, chamberTall.left, chamberTall.top, chamberTall.right, chamberTall.bottom, 8, 8);
  // The wide chamber goes last, over the tall one, with larger corner rounding.
  RoundRect(dc, chamberWide.left, chamberWide.top, chamberWide.right, chamberWide.bottom, 15, 15);
  return 0;
}

// A shallow dome over a funnel pointing down, and the mirror image at the bottom.
void CImgWarpCore::DrawCaps(HDC hdc) {
  const int s = segmentStep;
  // GDI draws arcs counterclockwise by default, so going from the cap's top-right to its top-left
  // bulges upward. The box is one step wider on each side and raised by half a step.
  Arc(hdc, topCap.left - s, topCap.top - s / 2, topCap.right + s, topCap.bottom, topCap.right, topCap.top,
      topCap.left, topCap.top);
  const POINT funnelDown[] = {
      {centreX, topCap.bottom + s}, {topCap.left, topCap.top}, {topCap.right, topCap.top}};
  Polygon(hdc, funnelDown, 3);
  // The mirror arc runs from bottom-left to bottom-right, so it bulges downward.
  Arc(hdc, bottomCap.left - s, bottomCap.top, bottomCap.right + s, bottomCap.bottom + s / 2, bottomCap.left,
      bottomCap.bottom, bottomCap.right, bottomCap.bottom);
  const POINT funnelUp[] = {
      {centreX, bottomCap.top - s}, {bottomCap.left, bottomCap.bottom}, {bottomCap.right, bottomCap.bottom}};
  Polygon(hdc, funnelUp, 3);
}

// Five segments down from the chamber band's bottom edge, then five up from its top edge.
void CImgWarpCore::DrawSegments(HDC hdc) {
  // SetRect fixes segmentBox's left and right, and each segment rewrites only its top and bottom.
  // After drawing, segmentBox therefore holds the last upper segment.
  const int s = segmentStep;
  for (int i = 0; i < kSegmentsEachSide; ++i) {
    segmentBox.top = chamberBand.bottom + i * s;
    segmentBox.bottom = segmentBox.top + s;
    RoundRect(hdc, segmentBox.left, segmentBox.top, segmentBox.right, segmentBox.bottom, 8, 8);
  }
  for (int i = 0; i < kSegmentsEachSide; ++i) {
    // The upper run stacks upward, each segment's bottom one pitch above the previous one's
    // bottom.
    segmentBox.bottom = chamberBand.top - i * s;
    segmentBox.top = segmentBox.bottom - s;
    RoundRect(hdc, segmentBox.left, segmentBox.top, segmentBox.right, segmentBox.bottom, 8, 8);
  }
}
