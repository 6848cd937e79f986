// Bitmaps: compatible bitmaps, bitmaps made from DIBs, and DIB rows set straight onto a DC.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gdi/dc.h"
#include "gdi/dib_reader.h"
#include "gdi/gdi_objects.h"
#include "kernel/api_boundary.h"

using namespace kx;

namespace {

constexpr int64_t kMaxBitmapPixels = int64_t(1) << 26;

// The bits a pixel of bitmaps compatible with this DC: a memory DC's are its bitmap's.
int compatibleBits(DcObject& dc) {
  if (!dc.isMemory()) return 32;
  auto* bitmap = lookup<BitmapObject>(dc.state.bitmap);
  return bitmap ? bitmap->bitsPixel : 32;
}

HBITMAP createBitmap(int width, int height, int bitsPixel) {
  if (width <= 0 || height <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // More pixels than the layer gives a bitmap is memory it does not have.
  if (int64_t(width) * height > kMaxBitmapPixels) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  return failSafe<HBITMAP>(nullptr, [&] {
    return static_cast<HBITMAP>(
        HandleTable::instance().add(std::make_unique<BitmapObject>(width, height, bitsPixel)));
  });
}

}  // namespace

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
  DcObject* dc = findDc(hdc);
  if (!dc) return nullptr;
  return createBitmap(cx, cy, compatibleBits(*dc));
}

HBITMAP WINAPI CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* pbmih, DWORD flInit, const void* pjBits,
                              const BITMAPINFO* pbmi, UINT iUsage) {
  DcObject* dc = hdc ? findDc(hdc) : nullptr;
  if ((hdc && !dc) || !pbmih) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  DibReader dib;
  if ((flInit & CBM_INIT) && !dib.open(pbmi, pjBits, iUsage)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const int64_t height = pbmih->biHeight < 0 ? -int64_t(pbmih->biHeight) : pbmih->biHeight;
  HBITMAP handle =
      createBitmap(pbmih->biWidth, int(std::min<int64_t>(height, INT32_MAX)), dc ? compatibleBits(*dc) : 32);
  if (!handle || !(flInit & CBM_INIT)) return handle;
  auto* bitmap = lookup<BitmapObject>(handle);
  const int rows = std::min(bitmap->height, dib.height()), cols = std::min(bitmap->width, dib.width());
  for (int y = 0; y < rows; ++y) {
    // Bottom-up DIBs store the lowest row first.
    const int64_t stored = dib.bottomUp() ? dib.height() - 1 - y : y;
    uint32_t* line = bitmap->pixels.data() + int64_t(y) * bitmap->width;
    for (int x = 0; x < cols; ++x) line[x] = dib.pixel(stored, x);
  }
  bitmap->plain.add(RECT{0, 0, cols, rows});
  return handle;
}

int WINAPI SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc,
                             UINT StartScan, UINT cLines, const void* lpvBits, const BITMAPINFO* lpbmi,
                             UINT ColorUse) {
  return failSafe<int>(0, [&]() -> int {
    DcObject* dc = findDc(hdc);
    DibReader dib;
    if (!dc) return 0;
    if (!dib.open(lpbmi, lpvBits, ColorUse)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    const int64_t height = dib.height();
    if (int64_t(StartScan) >= height) return 0;
    const int64_t lines = std::min<int64_t>(cLines, height - StartScan);
    if (lines <= 0) return 0;
    // Scan lines count from the bottom; the bits hold lines StartScan .. StartScan + lines - 1.
    const int64_t width = std::min<int64_t>(w, dib.width()), rows = std::min<int64_t>(h, height);
    const Drawn drawn = drawOn(*dc, [&](Raster& raster) {
      // The columns both in the bits and in the clip, found once; each row is then decoded and
      // copied in one go.
      const int64_t first = std::max({int64_t(0), -int64_t(xSrc), raster.clipLeft() - xDest});
      const int64_t last = std::min({width, int64_t(dib.width()) - xSrc, raster.clipRight() - xDest});
      if (first >= last) return;
      std::vector<uint32_t> row(size_t(last - first));
      const int64_t top = std::max(int64_t(0), raster.clipTop() - yDest);
      const int64_t bottom = std::min(rows, raster.clipBottom() - yDest);
      for (int64_t j = top; j < bottom; ++j) {
        const int64_t scan = int64_t(ySrc) + rows - 1 - j;  // the destination's top row is the highest line
        if (scan < int64_t(StartScan) || scan >= int64_t(StartScan) + lines) continue;
        // Bottom-up bits start with the lowest line they hold, top-down bits with the highest.
        const int64_t stored = dib.bottomUp() ? scan - StartScan : int64_t(StartScan) + lines - 1 - scan;
        dib.pixels(stored, xSrc + first, xSrc + last, row.data());
        raster.putPixels(int64_t(xDest) + first, int64_t(yDest) + j, row.data(), last - first);
      }
    });
    if (drawn == Drawn::Failed) return 0;
    return int(lines);
  });
}

namespace {

// The source pixels that one destination pixel stands for, as a half-open range along one axis:
// a block when shrinking, one pixel when stretching.
struct Span {
  int64_t from, to;
};

Span sourceSpan(int64_t dest, int64_t destSize, int64_t srcSize) {
  const int64_t from = dest * srcSize / destSize;
  const int64_t to = std::max(from + 1, (dest + 1) * srcSize / destSize);
  return {from, to};
}

// How the pixels of a block that a shrink removes meet (SetStretchBltMode): ANDed, ORed, one of
// them kept, or averaged.
uint32_t blockColor(const DibReader& dib, const Span& rows, const Span& cols, int mode, bool& any) {
  uint32_t and_ = 0x00FFFFFF, or_ = 0, kept = 0;
  uint64_t r = 0, g = 0, b = 0, n = 0;
  for (int64_t y = rows.from; y < rows.to; ++y) {
    if (y < 0 || y >= dib.height()) continue;
    const int64_t stored = dib.bottomUp() ? dib.height() - 1 - y : y;
    for (int64_t x = cols.from; x < cols.to; ++x) {
      if (x < 0 || x >= dib.width()) continue;
      const uint32_t p = dib.pixel(stored, x);
      if (n == 0) kept = p;
      and_ &= p;
      or_ |= p;
      r += (p >> 16) & 0xFF;
      g += (p >> 8) & 0xFF;
      b += p & 0xFF;
      ++n;
    }
  }
  any = n > 0;
  if (!any) return 0;
  switch (mode) {
    case BLACKONWHITE:
      return and_;
    case WHITEONBLACK:
      return or_;
    case HALFTONE:
      return uint32_t((r + n / 2) / n) << 16 | uint32_t((g + n / 2) / n) << 8 | uint32_t((b + n / 2) / n);
    default:
      return kept;
  }
}

}  // namespace

int WINAPI SetStretchBltMode(HDC hdc, int mode) {
  DcObject* dc = findDc(hdc);
  if (!dc) return 0;
  if (mode < BLACKONWHITE || mode > HALFTONE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const int old = dc->state.stretchMode;
  dc->state.stretchMode = mode;
  return old;
}

int WINAPI GetStretchBltMode(HDC hdc) {
  DcObject* dc = findDc(hdc);
  return dc ? dc->state.stretchMode : 0;
}

int WINAPI StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc, int ySrc,
                         int SrcWidth, int SrcHeight, const void* lpBits, const BITMAPINFO* lpbmi,
                         UINT iUsage, DWORD rop) {
  return failSafe<int>(0, [&]() -> int {
    DcObject* dc = findDc(hdc);
    if (!dc) return 0;
    DibReader dib;
    if (!dib.open(lpbmi, lpBits, iUsage) || (rop != SRCCOPY && rop != SRCAND && rop != SRCPAINT)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    if (DestWidth == 0 || DestHeight == 0 || SrcWidth == 0 || SrcHeight == 0) return 0;
    // A rectangle given with a negative size runs the other way from its corner; where the source's
    // and the destination's signs differ along an axis the picture is mirrored along it.
    const bool mirrorX = (DestWidth < 0) != (SrcWidth < 0);
    const bool mirrorY = (DestHeight < 0) != (SrcHeight < 0);
    const int64_t dw = std::abs(int64_t(DestWidth)), dh = std::abs(int64_t(DestHeight));
    const int64_t sw = std::abs(int64_t(SrcWidth)), sh = std::abs(int64_t(SrcHeight));
    const int64_t dLeft = DestWidth < 0 ? int64_t(xDest) + DestWidth : xDest;
    const int64_t dTop = DestHeight < 0 ? int64_t(yDest) + DestHeight : yDest;
    const int64_t sLeft = SrcWidth < 0 ? int64_t(xSrc) + SrcWidth : xSrc;
    // ySrc counts from the lower-left corner of a bottom-up DIB, from the upper-left of a top-down
    // one; rows below are counted from the picture's top.
    const int64_t sBottomUpY = SrcHeight < 0 ? int64_t(ySrc) + SrcHeight : ySrc;
    const int64_t sTop = dib.bottomUp() ? dib.height() - sBottomUpY - sh : sBottomUpY;
    const int mode = dc->state.stretchMode;
    const Drawn drawn = drawOn(*dc, [&](Raster& raster) {
      for (int64_t j = 0; j < dh; ++j) {
        const int64_t y = dTop + j;
        if (y < raster.clipTop() || y >= raster.clipBottom()) continue;
        Span rows = sourceSpan(mirrorY ? dh - 1 - j : j, dh, sh);
        rows = {sTop + rows.from, sTop + rows.to};
        for (int64_t i = 0; i < dw; ++i) {
          const int64_t x = dLeft + i;
          if (x < raster.clipLeft() || x >= raster.clipRight()) continue;
          Span cols = sourceSpan(mirrorX ? dw - 1 - i : i, dw, sw);
          cols = {sLeft + cols.from, sLeft + cols.to};
          bool any = false;
          uint32_t color = blockColor(dib, rows, cols, mode, any);
          if (!any) continue;
          uint32_t under = 0;
          if (rop != SRCCOPY && raster.getPixel(x, y, under))
            color = rop == SRCAND ? (color & under) : (color | under);
          raster.setPixel(x, y, color);
        }
      }
    });
    if (drawn == Drawn::Failed) return 0;
    return int(std::min<int64_t>(sh, dib.height()));
  });
}
