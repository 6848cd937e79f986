/*
 * Swings an atom's centre sideways about a fixed axis point as its angle turns: Place must come
 * before Turn, and Turn before DrawAtom draws the circle at that centre.
 */
#include "screens/ship/atom.h"

#include <cmath>
#include <numbers>

#include "gfx/gfx_frac.h"

int CAtom::Place(POINT axisPoint, int atomRadius, int swing, int degrees) {
  axis = axisPoint;
  radius = atomRadius;
  amplitude = swing;
  angle = degrees;
  return 0;
}

int CAtom::Turn(int degrees) {
  angle += degrees;
  if (angle >= 360) angle -= 360;
  radians = angle * std::numbers::pi * (1.0 / 180.0);
  sine = std::sin(radians);
  cosine = std::cos(radians);
  centre.y = axis.y;
  // The centre moves only horizontally, by amplitude times the sine: at 90 degrees it sits a full
  // swing right of the axis.
  centre.x = TruncFrac(amplitude, sine, axis.x);
  return 0;
}

int CAtom::DrawAtom(HDC hdc) const {
  Ellipse(hdc, centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
  return 0;
}
