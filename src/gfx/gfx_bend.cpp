#include "gfx/gfx_bend.h"

#include <cmath>
#include <numbers>

#include "gfx/gfx_dc.h"
#include "gfx/gfx_frac.h"

namespace {

RECT Moved(const RECT& rc, int dx, int dy) {
  return RECT{rc.left + dx, rc.top + dy, rc.right + dx, rc.bottom + dy};
}

// The ellipse of a box: centre and half-axes in pixels.
struct EllipseBox {
  double cx, cy, rx, ry;
};

EllipseBox EllipseOf(const RECT& box) {
  return EllipseBox{(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0, (box.right - box.left) / 2.0,
                    (box.bottom - box.top) / 2.0};
}

// How far (as a share of the half-axis, 0 to 1) a line through `at` lies from the centre.
double Reach(double at, double centre, double half) {
  if (half <= 0) return 1;
  const double share = std::fabs(at - centre) / half;
  return share > 1 ? 1 : share;
}

int Rounded(double v) {
  return static_cast<int>(std::lround(v));
}

// Steps along the fillet's band no longer than this angle keep each chord well inside the band.
constexpr double kGapStep = std::numbers::pi / 36;

}  // namespace

CGfxBend::CGfxBend(int orientation) : orient(orientation), corner(orientation), fillet(orientation) {}

int CGfxBend::SetRect(const RECT& rc, CGfxBendDims dims) {
  fillInner.SetRect(RECT{0, 0, 0, 0});
  fillGap.SetPoints(nullptr, 0);
  rcBend = rc;
  armWidth = dims.armWidth;
  armHeight = dims.armHeight;
  const int a = armWidth;
  const int f = armHeight;
  int k1 = a / 3;
  if (f / 2 > k1) k1 = f / 2;
  int k2 = f / 3;
  if (a / 2 > k2) k2 = a / 2;
  const int g = a > f ? f : a;
  switch (orient) {
    case 1:
      LayOutBottomLeft(k1, k2, g);
      break;
    case 2:
      LayOutTopRight();
      break;
    case 3:
      LayOutTopLeft(k1, k2, g);
      break;
    case 4:
      LayOutBottomRight();
      break;
    default:
      break;
  }
  return 0;
}

// The fillet is the corner's box moved so that its band, g thick, meets the inner edges of both arms.
void CGfxBend::LayOutBottomLeft(int k1, int k2, int g) {
  const int g8 = TruncFrac(g, 0.8);
  const auto [l, t, r, b] = rcBend;
  const int a = armWidth;
  const int f = armHeight;
  rcArmV = RECT{l, t, l + a, b - k1};
  rcArmH = RECT{l + k2, b - f, r, b};
  armV.SetRect(rcArmV);
  armH.SetRect(rcArmH);
  const RECT q{l, b - k1, l + k2, b};
  corner.SetRect(q);
  fillInner.SetRect(RECT{l + k2, b - k1, l + a, b - f});
  fillCorner.SetRect(RECT{l + a, TruncFrac(k1, -0.25, b - f), TruncFrac(k2, 0.25, l + a), b - f});
  fillet.SetRect(Moved(q, a - g8 - 1, g8 + 2 - f), g);
  LayOutGap(POINT{l + a, b - f}, 1);
}

void CGfxBend::LayOutTopLeft(int k1, int k2, int g) {
  const int g8 = TruncFrac(g, 0.8);
  const auto [l, t, r, b] = rcBend;
  const int a = armWidth;
  const int f = armHeight;
  rcArmV = RECT{l, t + k1, l + a, b};
  rcArmH = RECT{l + k2, t, r, t + f};
  armV.SetRect(rcArmV);
  armH.SetRect(rcArmH);
  const RECT q{l, t, l + k2, t + k1};
  corner.SetRect(q);
  fillInner.SetRect(RECT{l + k2, t + f, l + a, t + k1});
  fillCorner.SetRect(RECT{l + a, t + f, TruncFrac(k2, 0.25, l + a), TruncFrac(k1, 0.25, t + f)});
  fillet.SetRect(Moved(q, a - g8 - 1, f - g8 - 1), g);
  LayOutGap(POINT{l + a, t + f}, -1);
}

// The corner block reaches the fillet's band while the elbow is small. In a wide elbow the band
// runs a long way from the inner corner and leaves black pockets between itself, the block and
// the arms; then a polygon fills the corner: from the inner corner along the vertical arm to the
// middle of the band, along the band's middle line, and back along the horizontal arm. A gap of
// a pixel or less is left as the frame has always drawn it. towardArm is +1 when the horizontal
// arm lies below the fillet's centre, -1 when above.
void CGfxBend::LayOutGap(POINT inner, int towardArm) {
  const EllipseBox outer = EllipseOf(fillet.pieBox);
  const RECT& block = fillCorner.rect;
  const double armX = Reach(inner.x, outer.cx, outer.rx);
  const double barY = Reach(inner.y, outer.cy, outer.ry);
  // Where the band's outer edge crosses the vertical arm's edge and the horizontal arm's edge.
  const double bandOnArm = outer.cy + towardArm * outer.ry * std::sqrt(1 - armX * armX);
  const double bandOnBar = outer.cx - outer.rx * std::sqrt(1 - barY * barY);
  const double gapOnArm = towardArm > 0 ? block.top - bandOnArm : bandOnArm - block.bottom;
  const double gapOnBar = bandOnBar - block.right;
  if (gapOnArm <= 1 && gapOnBar <= 1) return;

  const double half = fillet.penWidth / 2.0;
  const EllipseBox mid{outer.cx, outer.cy, outer.rx - half, outer.ry - half};
  const double from = std::acos(Reach(inner.x, mid.cx, mid.rx));
  const double to = std::asin(Reach(inner.y, mid.cy, mid.ry));
  if (to <= from) return;
  POINT points[CGfxPoly::kMaxPoints];
  int n = 0;
  points[n++] = inner;
  points[n++] = POINT{inner.x, Rounded(mid.cy + towardArm * mid.ry * std::sin(from))};
  const int steps = static_cast<int>(std::ceil((to - from) / kGapStep));
  for (int i = 1; i < steps && n < CGfxPoly::kMaxPoints - 1; ++i) {
    const double u = from + (to - from) * i / steps;
    points[n++] =
        POINT{Rounded(mid.cx - mid.rx * std::cos(u)), Rounded(mid.cy + towardArm * mid.ry * std::sin(u))};
  }
  points[n++] = POINT{Rounded(mid.cx - mid.rx * std::cos(to)), inner.y};
  fillGap.SetPoints(points, n);
}

// The band's inner edge sinks away from the horizontal arm toward the vertical one, so its end
// nearest the vertical arm within the area's columns is the one that can reach into the area.
bool CGfxBend::RoundingReaches(const RECT& area) const {
  const EllipseBox outer = EllipseOf(fillet.pieBox);
  if (area.left >= outer.cx) return false;
  const double towardArm = orient == 1 ? 1 : -1;
  const double rx = outer.rx - fillet.penWidth;
  const double ry = outer.ry - fillet.penWidth;
  const double across = Reach(area.left, outer.cx, rx);
  const double edge = outer.cy + towardArm * ry * std::sqrt(1 - across * across);
  // One pixel of margin for the rasterised edge.
  return orient == 1 ? edge - 1 < area.bottom : edge + 1 > area.top;
}

void CGfxBend::KeepRoundingClearOf(const RECT& area) {
  if (orient != 1 && orient != 3) return;
  if (!RoundingReaches(area)) return;
  // The rounding keeps its height and its start inside the vertical arm; only its reach along the
  // horizontal arm shrinks, so it still runs into that arm's inner edge, now before the area.
  RECT box = fillet.rect;
  while (box.right > area.left && box.right - box.left > fillet.penWidth) {
    --box.right;
    fillet.SetRect(box, fillet.penWidth);
    if (!RoundingReaches(area)) break;
  }
  // The narrower rounding passes closer to the inner corner than the block there reaches, so the
  // block would jut out of it; the polygon along the band fills the corner instead.
  fillCorner.SetRect(RECT{0, 0, 0, 0});
  fillGap.SetPoints(nullptr, 0);
  const RECT& armH = rcArmH;
  LayOutGap(orient == 1 ? POINT{rcArmV.right, armH.top} : POINT{rcArmV.right, armH.bottom},
            orient == 1 ? 1 : -1);
}

// The right-hand bends size their corner and fillet from half the arm dimensions; no screen uses
// them, and they leave fillInner empty and fillCorner as it was.
void CGfxBend::LayOutTopRight() {
  const auto [l, t, r, b] = rcBend;
  const int a = armWidth;
  const int f = armHeight;
  rcArmV = RECT{r - a, t + f / 2, r, b};
  rcArmH = RECT{l, t, r - a / 2, t + f};
  armV.SetRect(rcArmV);
  armH.SetRect(rcArmH);
  corner.SetRect(RECT{r - a / 2, t, r, t + f / 2});
  fillet.SetRect(RECT{r - a - a / 2, t + f - (f / 2) / 2, r - a + (f / 2) / 2, t + f / 2 + f / 2}, f / 2);
}

void CGfxBend::LayOutBottomRight() {
  const auto [l, t, r, b] = rcBend;
  const int a = armWidth;
  const int f = armHeight;
  rcArmV = RECT{r - a, t, r, b - f};
  rcArmH = RECT{l, b - f, r - a, b};
  armV.SetRect(rcArmV);
  armH.SetRect(rcArmH);
  corner.SetRect(RECT{r - a, b - f, r, b});
  fillet.SetRect(RECT{r - a - a / 2, b - f - f / 2, r - a + (f / 2) / 2, b - f + (f / 2) / 2}, f / 2);
}

int CGfxBend::SetColor(CGfxClr* color, CGfxClr* color2) {
  for (CGfxShape* part : Parts()) part->SetColor(color, color2);
  return 0;
}

int CGfxBend::Draw(HWND hwnd, HDC hdc) {
  CGfxDc dc(hwnd, hdc);
  for (CGfxShape* part : Parts()) part->Draw(hwnd, dc);
  return 0;
}
