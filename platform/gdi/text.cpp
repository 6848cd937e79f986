// Text metrics, extents and TextOutA.
#include <windows.h>

#include <cstring>

#include "gdi/dc.h"
#include "kernel/api_boundary.h"
#include "gdi/gdi_objects.h"
#include "gdi/text.h"
#include "raster/text_raster.h"

namespace kx {

// If the DC's font handle resolves to a FontObject with a face, that face is returned. Otherwise a
// system face, made on the first call and held in a static shared_ptr, is returned, so the
// reference stays valid for the program's life.
const FontFace& selectedFace(const DcState& state) {
  auto* font = lookup<FontObject>(state.font);
  if (font && font->face) return *font->face;
  static const std::shared_ptr<const FontFace> fallback = FontFace::system();
  return *fallback;
}

// Only TRANSPARENT leaves the background unpainted; OPAQUE, or any other value, gives a solid fill
// of bkColor.
Fill textBackground(const DcState& state) {
  if (state.bkMode == TRANSPARENT) return Fill{};
  return Fill{Fill::Kind::Solid, pixelFromColorRef(state.bkColor)};
}

}  // namespace kx

using namespace kx;

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
  return failSafe<BOOL>(FALSE, [&]() -> BOOL {
    DcObject* dc = findDc(hdc);
    if (!dc || !lptm) return FALSE;
    *lptm = selectedFace(dc->state).metrics();
    return TRUE;
  });
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
  return failSafe<BOOL>(FALSE, [&]() -> BOOL {
    DcObject* dc = findDc(hdc);
    // A zero count with a null string is accepted; cy is then still the face's full tmHeight.
    if (!dc || !psizl || c < 0 || (c > 0 && !lpString)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    const FontFace& face = selectedFace(dc->state);
    psizl->cx = face.textWidth(lpString, c);
    psizl->cy = face.metrics().tmHeight;
    return TRUE;
  });
}

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
  return failSafe<BOOL>(FALSE, [&]() -> BOOL {
    DcObject* dc = findDc(hdc);
    // Unlike GetTextExtentPoint32A, this failure sets no last error.
    if (!dc || c < 0 || (c > 0 && !lpString)) return FALSE;
    const DcState& state = dc->state;
    const FontFace& face = selectedFace(state);
    const TEXTMETRICA& tm = face.metrics();
    int64_t left = x, top = y;
    const int width = face.textWidth(lpString, c);
    // TA_CENTER (6) contains TA_RIGHT's bit (2), so equality is tested first; the reverse order
    // would treat centred text as right-aligned. Example: width 50 centred at x 100 gives left 75.
    if ((state.textAlign & TA_CENTER) == TA_CENTER) {
      left -= width / 2;
    } else if (state.textAlign & TA_RIGHT) {
      left -= width;
    }
    // TA_BASELINE (24) contains TA_BOTTOM's bit (8), so it too is tested by equality before the
    // single bit.
    if ((state.textAlign & TA_BASELINE) == TA_BASELINE) {
      top -= tm.tmAscent;
    } else if (state.textAlign & TA_BOTTOM) {
      top -= tm.tmHeight;
    }
    const Drawn drawn = drawOn(*dc, [&](Raster& raster) {
      drawTextRun(raster, face, left, top, TextRun{lpString, c}, pixelFromColorRef(state.textColor),
                  textBackground(state));
    });
    if (drawn == Drawn::Failed) return FALSE;
    return TRUE;
  });
}
