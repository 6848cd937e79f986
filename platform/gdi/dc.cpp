// Memory DCs, object selection, saved states, colours and modes.
#include "gdi/dc.h"

#include <windows.h>

#include "gdi/gdi_objects.h"
#include "kernel/api_boundary.h"
#include "raster/fast_paths.h"

namespace kx {

// A new memory DC draws on the default bitmap until SelectObject picks another; RestoreDC falls
// back to it as well when a saved bitmap can no longer be selected.
MemoryDc::MemoryDc() {
  state.bitmap = defaultBitmap();
}

// Describes the selected bitmap as the place to draw: origin at 0,0 and clip the whole bitmap. It
// returns false when the DC's bitmap handle no longer names a bitmap, which GetPixel, BitBlt and
// markAllChanged all treat as failure.
bool MemoryDc::target(DrawTarget& out) {
  auto* bitmap = lookup<BitmapObject>(state.bitmap);
  if (!bitmap) return false;
  out.surface = bitmap->surface();
  out.origin = POINT{0, 0};
  out.clip = RECT{0, 0, bitmap->width, bitmap->height};
  // Without the fast paths a bitmap is drawn on like a window: nothing is known of its pixels.
  if (fastPathOn(FastPath::PlainAreas)) {
    out.plain = &bitmap->plain;
    out.ink = &bitmap->ink;
  }
  return true;
}

// Records the rectangle in the bitmap's plain-area bookkeeping, which is what the fast paths
// consult before reading pixels.
void MemoryDc::changed(const RECT& surfaceRect) {
  if (auto* bitmap = lookup<BitmapObject>(state.bitmap)) bitmap->plain.add(surfaceRect);
}

// The last resort after a blit throws, so it must not throw itself. The whole surface is marked:
// straight into the plain-area record when there is one, otherwise through the DC's own changed().
void markAllChanged(DcObject& dc) noexcept {
  try {
    DrawTarget target;
    if (!dc.target(target)) return;
    const RECT all{0, 0, LONG(target.surface.width), LONG(target.surface.height)};
    if (target.plain) {
      target.plain->add(all);
    } else {
      dc.changed(all);
    }
  } catch (...) {
    // Out of memory even for the list of windows above: the pixels kept elsewhere may be stale
    // until the next full repaint, which is all the system can do now too.
  }
}

// Setting ERROR_INVALID_HANDLE here lets every API function below return its own failure value
// without setting the error again.
DcObject* findDc(HDC hdc) {
  auto* dc = lookup<DcObject>(hdc);
  if (!dc) SetLastError(ERROR_INVALID_HANDLE);
  return dc;
}

// An unknown brush gives a default Fill, and only solid and hatched styles set the kind. A hatch
// starts at the device origin plus the DC's brush origin, so origin (10,20) with brush origin
// (3,0) gives (13,20). It is opaque unless the background mode is TRANSPARENT.
Fill fillForBrush(HBRUSH brush, const DcState& state, POINT origin) {
  Fill fill;
  auto* object = lookup<BrushObject>(brush);
  if (!object) return fill;
  const LOGBRUSH& log = object->logBrush;
  fill.color = pixelFromColorRef(log.lbColor);
  if (log.lbStyle == BS_SOLID) {
    fill.kind = Fill::Kind::Solid;
  } else if (log.lbStyle == BS_HATCHED) {
    fill.kind = Fill::Kind::Hatch;
    fill.hatch = int(log.lbHatch);
    fill.background = pixelFromColorRef(state.bkColor);
    fill.opaque = state.bkMode != TRANSPARENT;
    fill.origin = POINT{origin.x + state.brushOrigin.x, origin.y + state.brushOrigin.y};
  }
  return fill;
}

// Only the x of lopnWidth counts, and widths up to 1, including 0, draw one pixel wide: width 0
// gives a Thin stroke of 1, and width 3 gives a Wide one.
Stroke strokeForPen(HPEN pen) {
  Stroke stroke;
  auto* object = lookup<PenObject>(pen);
  if (!object || object->logPen.lopnStyle == PS_NULL) {
    stroke.kind = Stroke::Kind::None;
    return stroke;
  }
  const LOGPEN& log = object->logPen;
  stroke.color = pixelFromColorRef(log.lopnColor);
  stroke.width = log.lopnWidth.x <= 1 ? 1 : int(log.lopnWidth.x);
  stroke.kind = stroke.width > 1 ? Stroke::Kind::Wide : Stroke::Kind::Thin;
  stroke.insideFrame = log.lopnStyle == PS_INSIDEFRAME;
  return stroke;
}

namespace {

// Moves the bitmap selection of a memory DC, keeping each bitmap in one DC at a time.
bool selectBitmap(DcObject& dc, HBITMAP next) {
  // Stock bitmaps may sit in many DCs and never record selectedInto. Selecting the bitmap a DC
  // already holds passes, because its selectedInto is this DC.
  auto* bitmap = lookup<BitmapObject>(next);
  if (!bitmap || !dc.isMemory()) return false;
  if (bitmap->selectedInto && bitmap->selectedInto != dc.handle() && !bitmap->isStock()) return false;
  if (auto* previous = lookup<BitmapObject>(dc.state.bitmap); previous && !previous->isStock()) {
    previous->selectedInto = nullptr;
  }
  if (!bitmap->isStock()) bitmap->selectedInto = static_cast<HDC>(dc.handle());
  dc.state.bitmap = next;
  return true;
}

// Returns the old value, as the Win32 Set and Select calls report the previous setting.
template <class T>
T swapValue(T& slot, T value) {
  T old = slot;
  slot = value;
  return old;
}

// The text and background colours keep only the red, green and blue bytes of what they are given.
COLORREF setColor(HDC hdc, COLORREF DcState::*slot, COLORREF color) {
  DcObject* dc = findDc(hdc);
  // Values are masked before they are stored, so 0x01FF0000 is kept as 0xFF0000, and a later call
  // returns that masked value.
  return dc ? swapValue(dc->state.*slot, color & 0xFFFFFF) : CLR_INVALID;
}

COLORREF getColor(HDC hdc, COLORREF DcState::*slot) {
  DcObject* dc = findDc(hdc);
  return dc ? dc->state.*slot : CLR_INVALID;
}

}  // namespace

}  // namespace kx

using namespace kx;

// A null hdc is accepted, but a non-null one must name a DC; it is checked and not otherwise used.
HDC WINAPI CreateCompatibleDC(HDC hdc) {
  if (hdc && !findDc(hdc)) return nullptr;
  return failSafe<HDC>(
      nullptr, [] { return static_cast<HDC>(HandleTable::instance().add(std::make_unique<MemoryDc>())); });
}

// Deleting a memory DC frees its bitmap to be selected into another DC.
BOOL WINAPI DeleteDC(HDC hdc) {
  DcObject* dc = findDc(hdc);
  if (!dc) return FALSE;
  if (!dc->isMemory()) {
    // A window DC deleted instead of released goes the way ReleaseDC takes it.
    HandleTable::instance().remove(hdc);
    return TRUE;
  }
  if (auto* bitmap = lookup<BitmapObject>(dc->state.bitmap); bitmap && !bitmap->isStock()) {
    bitmap->selectedInto = nullptr;
  }
  HandleTable::instance().remove(hdc);
  return TRUE;
}

// Returns the previously selected object of the same kind. Kinds other than pen, brush, font and
// bitmap, palettes included, are refused here; palettes go through SelectPalette.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
  DcObject* dc = findDc(hdc);
  if (!dc) return nullptr;
  HandleObject* object = HandleTable::instance().find(h);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  DcState& state = dc->state;
  switch (object->kind()) {
    case HandleKind::Pen:
      return swapValue(state.pen, static_cast<HPEN>(h));
    case HandleKind::Brush:
      return swapValue(state.brush, static_cast<HBRUSH>(h));
    case HandleKind::Font:
      return swapValue(state.font, static_cast<HFONT>(h));
    case HandleKind::Bitmap: {
      HBITMAP previous = state.bitmap;
      return selectBitmap(*dc, static_cast<HBITMAP>(h)) ? previous : nullptr;
    }
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

// Returns the 1-based depth of the saved stack, so the first save returns 1.
int WINAPI SaveDC(HDC hdc) {
  return failSafe<int>(0, [&]() -> int {
    DcObject* dc = findDc(hdc);
    if (!dc) return 0;
    dc->saved.push_back(dc->state);
    return int(dc->saved.size());
  });
}

// With 3 saved states, -1 picks index 2 (the latest), and 2 picks index 1 and leaves one saved
// state, because the restored state and all later ones are dropped. The bitmap goes through
// selectBitmap so that selectedInto stays consistent. If it is deleted or held by another DC, the
// default bitmap is taken; a window DC keeps its current bitmap.
BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC) {
  DcObject* dc = findDc(hdc);
  if (!dc) return FALSE;
  const int count = int(dc->saved.size());
  const int index = nSavedDC < 0 ? count + nSavedDC : nSavedDC - 1;  // -1 is the latest
  if (nSavedDC == 0 || index < 0 || index >= count) return FALSE;
  DcState restored = dc->saved[size_t(index)];
  dc->saved.resize(size_t(index));
  HBITMAP bitmap = restored.bitmap;
  restored.bitmap = dc->state.bitmap;
  dc->state = restored;
  if (dc->isMemory() && bitmap != dc->state.bitmap && !selectBitmap(*dc, bitmap)) {
    selectBitmap(*dc, defaultBitmap());
  }
  return TRUE;
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
  return setColor(hdc, &DcState::textColor, color);
}

COLORREF WINAPI GetTextColor(HDC hdc) {
  return getColor(hdc, &DcState::textColor);
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
  return setColor(hdc, &DcState::bkColor, color);
}

COLORREF WINAPI GetBkColor(HDC hdc) {
  return getColor(hdc, &DcState::bkColor);
}

int WINAPI SetBkMode(HDC hdc, int mode) {
  DcObject* dc = findDc(hdc);
  if (!dc) return 0;
  if (mode != OPAQUE && mode != TRANSPARENT) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return swapValue(dc->state.bkMode, mode);
}

int WINAPI GetBkMode(HDC hdc) {
  DcObject* dc = findDc(hdc);
  return dc ? dc->state.bkMode : 0;
}

UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
  DcObject* dc = findDc(hdc);
  return dc ? swapValue(dc->state.textAlign, align) : GDI_ERROR;
}

// An invalid mode returns 0 without setting an error.
int WINAPI SetPolyFillMode(HDC hdc, int mode) {
  DcObject* dc = findDc(hdc);
  if (!dc || (mode != ALTERNATE && mode != WINDING)) return 0;
  return swapValue(dc->state.polyFillMode, mode);
}

// Accepts only the 16 binary raster operations, numbered 1 to 16.
int WINAPI SetROP2(HDC hdc, int rop2) {
  DcObject* dc = findDc(hdc);
  if (!dc || rop2 < 1 || rop2 > 16) return 0;
  return swapValue(dc->state.rop2, rop2);
}

// Saving the old origin before overwriting it: (13, -3) is stored as (5, 5), since -3 & 7 is 5.
BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  DcObject* dc = findDc(hdc);
  if (!dc) return FALSE;
  if (lppt) *lppt = dc->state.brushOrigin;
  // Only the position within the 8 x 8 cell matters.
  dc->state.brushOrigin = POINT{x & 7, y & 7};
  return TRUE;
}

// A point the Raster won't read, because it is clipped or under a covering window, gives
// CLR_INVALID.
COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
  DcObject* dc = findDc(hdc);
  DrawTarget target;
  if (!dc || !dc->target(target)) return CLR_INVALID;
  Raster raster(target.surface, target.clip, target.origin, target.covered);
  uint32_t pixel = 0;
  return raster.getPixel(x, y, pixel) ? colorRefFromPixel(pixel) : CLR_INVALID;
}

// getPixel probes whether the point can be drawn, and only then is the pixel written. The result
// is the colour masked to RGB, for example 0x02123456 gives 0x123456; otherwise it is -1.
COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
  DcObject* dc = findDc(hdc);
  if (!dc) return COLORREF(-1);
  COLORREF result = COLORREF(-1);
  drawOn(*dc, [&](Raster& raster) {
    uint32_t ignored = 0;
    if (!raster.getPixel(x, y, ignored)) return;
    raster.setPixel(x, y, pixelFromColorRef(color));
    result = color & 0xFFFFFF;
  });
  return result;
}

// The palette is only checked to be one, then stored; the force-background flag is not used.
HPALETTE WINAPI SelectPalette(HDC hdc, HPALETTE hPal, BOOL /*bForceBkgd*/) {
  DcObject* dc = findDc(hdc);
  if (!dc || !lookup<PaletteObject>(hPal)) return nullptr;
  return swapValue(dc->state.palette, hPal);
}

UINT WINAPI RealizePalette(HDC hdc) {
  // A 32-bit surface has no system palette: nothing changes.
  return findDc(hdc) ? 0 : GDI_ERROR;
}
