// The shape calls: each resolves the DC's pen and brush and hands a box to the shape rasteriser.
#include <windows.h>

#include <utility>
#include <vector>

#include "gdi/dc.h"
#include "kernel/api_boundary.h"
#include "raster/shape_cache.h"
#include "raster/shape_raster.h"

using namespace kx;

namespace {

// Looks up the DC, then inside drawOn builds the fill from the DC's brush and the stroke from its
// pen and hands both to `draw`. It returns FALSE for an unknown handle or when drawOn reports
// Drawn::Failed, and TRUE for any other result.
template <class DrawFn>
BOOL drawShape(HDC hdc, DrawFn&& draw) {
  DcObject* dc = findDc(hdc);
  if (!dc) return FALSE;
  const DcState& state = dc->state;
  const Drawn drawn = drawOn(*dc, [&](Raster& raster) {
    // The fill is built inside the callback because it takes the raster's origin as a point, and
    // that origin is only known once drawOn supplies the raster.
    const Fill fill = fillForBrush(state.brush, state, POINT{LONG(raster.originX()), LONG(raster.originY())});
    draw(raster, strokeForPen(state.pen), fill);
  });
  if (drawn == Drawn::Failed) return FALSE;
  return TRUE;
}

// The same for a shape worth keeping: `call` names it and its arguments, for the shape cache.
template <class DrawFn>
BOOL drawKeptShape(HDC hdc, std::vector<int64_t> call, DrawFn&& draw) {
  // The cache gets the key, stroke and fill and calls back with its own target raster and brush.
  // The callback draws there with the DC's stroke but the brush the cache passes, so the cache
  // decides which fill reaches the shape.
  return drawShape(hdc, [&](Raster& raster, const Stroke& stroke, const Fill& fill) {
    ShapeCache::local().draw(raster, std::move(call), stroke, fill,
                             [&](Raster& target, const Fill& brush) { draw(target, stroke, brush); });
  });
}

// The calls the shape cache tells apart.
enum class Call : int64_t { RoundRect, ArcShape, Polygon };

// The key holds ten values: the tag, the four box edges, the close kind and both radial points.
// Two arc calls share a key only when all ten are equal.
BOOL drawArcShape(HDC hdc, Box box, Sweep::Close close, POINT start, POINT end) {
  std::vector<int64_t> call{int64_t(Call::ArcShape), box.left, box.top, box.right, box.bottom,
                            int64_t(close),          start.x,  start.y, end.x,     end.y};
  return drawKeptShape(hdc, std::move(call), [&](Raster& raster, const Stroke& stroke, const Fill& fill) {
    Sweep sweep{close, start, end};
    // Corner sizes are the box's own width and height made positive; a width() of -6 becomes 6.
    // Open sweeps (Arc) get an empty Fill, so only their outline is drawn, while Pie, Chord and
    // Whole use the DC's brush.
    drawRoundBox(raster, box, box.width() < 0 ? -box.width() : box.width(),
                 box.height() < 0 ? -box.height() : box.height(), stroke,
                 close == Sweep::Close::Open ? Fill{} : fill, sweep);
  });
}

}  // namespace

// Rectangle skips the shape cache and draws straight through drawShape; FALSE is the fallback
// value given to failSafe.
BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  return failSafe<BOOL>(FALSE, [&]() -> BOOL {
    return drawShape(hdc, [&](Raster& raster, const Stroke& stroke, const Fill& fill) {
      drawRectangle(raster, Box{left, top, right, bottom}, stroke, fill);
    });
  });
}

BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
  return failSafe<BOOL>(FALSE, [&]() -> BOOL {
    // The key keeps the six arguments as passed, with their signs, so calls that differ only in
    // the sign of a corner size get different keys.
    std::vector<int64_t> call{int64_t(Call::RoundRect), left, top, right, bottom, width, height};
    return drawKeptShape(hdc, std::move(call), [&](Raster& raster, const Stroke& stroke, const Fill& fill) {
      // Corner sizes are negated in 64 bits, so INT_MIN becomes 2147483648 instead of overflowing
      // int.
      drawRoundBox(raster, Box{left, top, right, bottom}, width < 0 ? -int64_t(width) : width,
                   height < 0 ? -int64_t(height) : height, stroke, fill);
    });
  });
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  return failSafe<BOOL>(FALSE, [&]() -> BOOL {
    // An ellipse is a whole sweep; its radial points are passed as {0,0} and still enter the cache
    // key.
    return drawArcShape(hdc, Box{left, top, right, bottom}, Sweep::Close::Whole, {}, {});
  });
}

BOOL WINAPI Arc(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2, int yr2) {
  return failSafe<BOOL>(FALSE, [&]() -> BOOL {
    return drawArcShape(hdc, Box{left, top, right, bottom}, Sweep::Close::Open, POINT{xr1, yr1},
                        POINT{xr2, yr2});
  });
}

BOOL WINAPI Pie(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2, int yr2) {
  return failSafe<BOOL>(FALSE, [&]() -> BOOL {
    return drawArcShape(hdc, Box{left, top, right, bottom}, Sweep::Close::Radials, POINT{xr1, yr1},
                        POINT{xr2, yr2});
  });
}

BOOL WINAPI Chord(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2, int yr2) {
  return failSafe<BOOL>(FALSE, [&]() -> BOOL {
    return drawArcShape(hdc, Box{left, top, right, bottom}, Sweep::Close::Chord, POINT{xr1, yr1},
                        POINT{xr2, yr2});
  });
}

BOOL WINAPI Polygon(HDC hdc, const POINT* apt, int cpt) {
  return failSafe<BOOL>(FALSE, [&]() -> BOOL {
    // Fewer than two points fails with ERROR_INVALID_PARAMETER before the DC is looked up.
    if (!apt || cpt < 2) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    DcObject* dc = findDc(hdc);
    // The fill mode is read here, outside drawShape, because it is part of the cache key. An
    // unknown DC gives false, and drawShape then returns FALSE anyway.
    const bool winding = dc && dc->state.polyFillMode == WINDING;
    // The key is the tag, the winding flag, the count, then x and y of each point; three points
    // give 3 + 6 = 9 values.
    std::vector<int64_t> call{int64_t(Call::Polygon), winding, cpt};
    call.reserve(call.size() + 2 * size_t(cpt));
    for (int i = 0; i < cpt; ++i) call.insert(call.end(), {apt[i].x, apt[i].y});
    return drawKeptShape(hdc, std::move(call), [&](Raster& raster, const Stroke& stroke, const Fill& fill) {
      drawPolygon(raster, apt, cpt, winding, stroke, fill);
    });
  });
}

BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt) {
  return failSafe<BOOL>(FALSE, [&]() -> BOOL {
    if (!apt || cpt < 2) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    // Polyline is not cached, and the brush's fill is ignored.
    return drawShape(hdc, [&](Raster& raster, const Stroke& stroke, const Fill&) {
      drawPolyline(raster, apt, cpt, stroke);
    });
  });
}

// Unlike the drawing calls, this is not wrapped in failSafe. The old position goes to lppt only
// when it is non-null.
BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
  DcObject* dc = findDc(hdc);
  if (!dc) return FALSE;
  if (lppt) *lppt = dc->state.position;
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
  return failSafe<BOOL>(FALSE, [&]() -> BOOL {
    DcObject* dc = findDc(hdc);
    if (!dc) return FALSE;
    const POINT line[2] = {dc->state.position, POINT{x, y}};
    // The current position moves to the end point before drawing, so it advances even when the
    // drawing fails.
    dc->state.position = line[1];
    return drawShape(hdc, [&](Raster& raster, const Stroke& stroke, const Fill&) {
      drawPolyline(raster, line, 2, stroke);
    });
  });
}
