#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/gdi_leak_check.h"
#include "support/marker_canvas.h"

namespace kx::test {
namespace {

class DibTest : public GdiLeakCheck {};

// A BITMAPINFO with room for a 16-entry colour table.
struct DibInfo {
  BITMAPINFOHEADER header{};
  RGBQUAD colors[256]{};
  const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};

DibInfo makeInfo(int width, int height, int bits, int colors = 0) {
  DibInfo info;
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biWidth = width;
  info.header.biHeight = height;
  info.header.biPlanes = 1;
  info.header.biBitCount = WORD(bits);
  info.header.biClrUsed = DWORD(colors);
  return info;
}

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
                   kWhite = RGB(255, 255, 255);

// Each case stores the picture (top row red-green, bottom row blue-white) in one pixel format.
TEST_F(DibTest, CreateDIBitmapReadsEveryFormat) {
  struct Case {
    const char* name;
    int bits, height, colors;
    std::vector<uint8_t> data;  // rows as stored
  };
  // Colour table: 0 red, 1 green, 2 blue, 3 white.
  const Case cases[] = {
      {"32 bottom-up", 32, 2, 0, {255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0}},
      {"32 top-down", 32, -2, 0, {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0}},
      {"24 bottom-up", 24, 2, 0, {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0}},
      {"8 bottom-up", 8, 2, 4, {2, 3, 0, 0, 0, 1, 0, 0}},
      {"4 top-down", 4, -2, 4, {0x01, 0, 0, 0, 0x23, 0, 0, 0}},
      {"1 bottom-up", 1, 2, 2, {0x40, 0, 0, 0, 0x80, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    DibInfo info = makeInfo(2, c.height, c.bits, c.colors);
    info.colors[0] = RGBQUAD{0, 0, 255, 0};
    info.colors[1] = RGBQUAD{0, 255, 0, 0};
    info.colors[2] = RGBQUAD{255, 0, 0, 0};
    info.colors[3] = RGBQUAD{255, 255, 255, 0};
    MarkerCanvas canvas(2, 2);
    HBITMAP bitmap =
        CreateDIBitmap(canvas.dc(), &info.header, CBM_INIT, c.data.data(), info.info(), DIB_RGB_COLORS);
    ASSERT_NE(bitmap, nullptr) << c.name;
    HDC dc = CreateCompatibleDC(canvas.dc());
    HGDIOBJ old = SelectObject(dc, bitmap);
    BitBlt(canvas.dc(), 0, 0, 2, 2, dc, 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    if (c.bits == 1) {  // two colours only: 0 red, 1 green
      EXPECT_EQ(canvas.at(0, 0), kGreen) << c.name;
      EXPECT_EQ(canvas.at(1, 0), kRed) << c.name;
      EXPECT_EQ(canvas.at(0, 1), kRed) << c.name;
      EXPECT_EQ(canvas.at(1, 1), kGreen) << c.name;
      continue;
    }
    const Probe probes[] = {{0, 0, kRed}, {1, 0, kGreen}, {0, 1, kBlue}, {1, 1, kWhite}};
    for (const Probe& p : probes)
      EXPECT_EQ(canvas.at(p.x, p.y), p.expected) << c.name << " " << p.x << "," << p.y;
  }
}

TEST_F(DibTest, GetObjectReportsTheBitmap) {
  MarkerCanvas canvas(1, 1);
  HBITMAP bitmap = CreateCompatibleBitmap(canvas.dc(), 17, 5);
  BITMAP info{};
  EXPECT_EQ(GetObjectA(bitmap, sizeof(info), &info), int(sizeof(BITMAP)));
  EXPECT_EQ(info.bmWidth, 17);
  EXPECT_EQ(info.bmHeight, 5);
  EXPECT_EQ(info.bmBitsPixel, 32);
  DeleteObject(bitmap);
  // A fresh memory DC holds a monochrome bitmap, so what is compatible with it is monochrome.
  HDC fresh = CreateCompatibleDC(nullptr);
  HBITMAP mono = CreateCompatibleBitmap(fresh, 8, 8);
  GetObjectA(mono, sizeof(info), &info);
  EXPECT_EQ(info.bmBitsPixel, 1);
  DeleteObject(mono);
  DeleteDC(fresh);
}

// Scan lines count from the bottom; the bits hold lines start .. start + lines - 1.
TEST_F(DibTest, SetDIBitsToDeviceHonoursStartScanAndLines) {
  DibInfo info = makeInfo(1, 4, 32);
  // Only scan lines 1 and 2 (from the bottom) are given: green below, blue above.
  const uint8_t bits[] = {0, 255, 0, 0, 255, 0, 0, 0};
  MarkerCanvas canvas(1, 4);
  EXPECT_EQ(SetDIBitsToDevice(canvas.dc(), 0, 0, 1, 4, 0, 0, 1, 2, bits, info.info(), DIB_RGB_COLORS), 2);
  const Probe probes[] = {{0, 0, kMarker}, {0, 1, kBlue}, {0, 2, kGreen}, {0, 3, kMarker}};
  for (const Probe& p : probes) EXPECT_EQ(canvas.at(p.x, p.y), p.expected) << p.y;
}

// The source rectangle's corner (xSrc, ySrc) is measured from the picture's lower-left corner,
// whichever way up its rows are stored; the picture is drawn at its size, clipped to the DIB.
TEST_F(DibTest, SetDIBitsToDeviceTakesTheSourceFromTheLowerLeftCorner) {
  // A 3 x 3 picture at 8 bits: pixel (x, y from the top) has colour index 3 * y + x.
  const COLORREF colours[9] = {RGB(10, 0, 0), RGB(20, 0, 0), RGB(30, 0, 0), RGB(0, 10, 0), RGB(0, 20, 0),
                               RGB(0, 30, 0), RGB(0, 0, 10), RGB(0, 0, 20), RGB(0, 0, 30)};
  struct Case {
    int xSrc, ySrc;
    DWORD w, h;
    int dy;              // rows of the destination above the picture's top, left untouched
    int drawnW, drawnH;  // what lies inside the picture
    int firstX, firstY;  // the picture's pixel drawn first
  };
  const Case cases[] = {
      {0, 0, 3, 3, 0, 3, 3, 0, 0},  // all of it
      {1, 0, 2, 2, 0, 2, 2, 1, 1},  // the lower right 2 x 2
      {0, 1, 2, 2, 0, 2, 2, 0, 0},  // one line up: the upper left 2 x 2
      // Lines 2 and 3 from the bottom: line 3 lies above the picture, so only the destination's
      // lower row gets the top-right pixel.
      {2, 2, 2, 2, 1, 1, 1, 2, 0},
  };
  for (int height : {3, -3}) {
    DibInfo info = makeInfo(3, height, 8, 9);
    for (int i = 0; i < 9; ++i) {
      info.colors[i] = RGBQUAD{GetBValue(colours[i]), GetGValue(colours[i]), GetRValue(colours[i]), 0};
    }
    uint8_t bits[3][4] = {};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) bits[height > 0 ? 2 - y : y][x] = uint8_t(3 * y + x);
    }
    for (const Case& c : cases) {
      MarkerCanvas canvas(8, 8);
      SetDIBitsToDevice(canvas.dc(), 2, 3, c.w, c.h, c.xSrc, c.ySrc, 0, 3, bits, info.info(), DIB_RGB_COLORS);
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          const int px = x - 2, py = y - 3 - c.dy;
          const bool inside = px >= 0 && px < c.drawnW && py >= 0 && py < c.drawnH;
          const COLORREF want = inside ? colours[3 * (c.firstY + py) + c.firstX + px] : kMarker;
          EXPECT_EQ(canvas.at(x, y), want)
              << "height " << height << " src " << c.xSrc << "," << c.ySrc << " at " << x << "," << y;
        }
      }
    }
  }
}

// A picture hanging over each edge of the bitmap keeps exactly its pixels within the bitmap,
// whole rows and columns up to the edge and none beyond, in every pixel format the rows are read
// from. Pixel (x, y from the top) of the 5 x 4 picture is colour 5 * y + x of its table.
TEST_F(DibTest, SetDIBitsToDeviceKeepsThePartOfEachRowInsideTheClip) {
  constexpr int kW = 5, kH = 4, kCanvasW = 9, kCanvasH = 7;
  auto colourOf = [](int index) { return RGB(10 * index + 5, 200 - 7 * index, 3 * index + 1); };
  struct Place {
    const char* name;
    int x, y;
  };
  const Place places[] = {
      {"over the left edge", -2, 1},
      {"over the right edge", 6, 2},
      {"over the top edge", 2, -3},
      {"over the bottom edge", 1, 5},
      {"over the top-left corner", -4, -3},
      {"over the bottom-right", 8, 6},
      {"wholly inside", 2, 1},
      {"wholly outside", 9, 0},
  };
  for (int bits : {32, 24, 8}) {
    DibInfo info = makeInfo(kW, -kH, bits, bits == 8 ? kW * kH : 0);
    const int stride = (kW * bits / 8 + 3) & ~3;
    std::vector<uint8_t> pixels(size_t(stride) * kH);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const int index = kW * y + x;
        const COLORREF c = colourOf(index);
        uint8_t* at = pixels.data() + y * stride + x * bits / 8;
        if (bits == 8) {
          info.colors[index] = RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 0};
          at[0] = uint8_t(index);
        } else {
          at[0] = GetBValue(c), at[1] = GetGValue(c), at[2] = GetRValue(c);
        }
      }
    }
    for (const Place& place : places) {
      MarkerCanvas canvas(kCanvasW, kCanvasH);
      EXPECT_EQ(SetDIBitsToDevice(canvas.dc(), place.x, place.y, kW, kH, 0, 0, 0, kH, pixels.data(),
                                  info.info(), DIB_RGB_COLORS),
                kH);
      for (int y = 0; y < kCanvasH; ++y) {
        for (int x = 0; x < kCanvasW; ++x) {
          const int px = x - place.x, py = y - place.y;
          const bool inside = px >= 0 && px < kW && py >= 0 && py < kH;
          EXPECT_EQ(canvas.at(x, y), inside ? colourOf(kW * py + px) : kMarker)
              << bits << " bits, " << place.name << ", at " << x << "," << y;
        }
      }
    }
  }
}

// A 4 x 2 picture at 32 bits, bottom-up, rows from the top: red green blue white, then black
// black white white. Shrunk to 2 x 1, each destination pixel stands for a 2 x 2 block, which the
// stretching mode turns into one colour as Microsoft documents it: ANDed (BLACKONWHITE, the
// default), ORed (WHITEONBLACK), one pixel kept (COLORONCOLOR) or, here, averaged (HALFTONE).
TEST_F(DibTest, StretchDIBitsShrinksBlocksByTheStretchingMode) {
  DibInfo info = makeInfo(4, 2, 32);
  const uint8_t bits[] = {
      0, 0, 0,   0, 0, 0,   0, 0, 255, 255, 255, 0, 255, 255, 255, 0,  // lower row: black black white white
      0, 0, 255, 0, 0, 255, 0, 0, 255, 0,   0,   0, 255, 255, 255, 0,  // upper row: red green blue white
  };
  struct Case {
    int mode;
    COLORREF left, right;
  };
  const Case cases[] = {
      {BLACKONWHITE, RGB(0, 0, 0), RGB(0, 0, 255)},
      {WHITEONBLACK, RGB(255, 255, 0), RGB(255, 255, 255)},
      {COLORONCOLOR, RGB(255, 0, 0), RGB(0, 0, 255)},
      {HALFTONE, RGB(64, 64, 0), RGB(191, 191, 255)},
  };
  for (const Case& c : cases) {
    MarkerCanvas canvas(4, 3);
    EXPECT_EQ(GetStretchBltMode(canvas.dc()), BLACKONWHITE);
    EXPECT_EQ(SetStretchBltMode(canvas.dc(), c.mode), BLACKONWHITE);
    EXPECT_EQ(GetStretchBltMode(canvas.dc()), c.mode);
    EXPECT_EQ(StretchDIBits(canvas.dc(), 1, 1, 2, 1, 0, 0, 4, 2, bits, info.info(), DIB_RGB_COLORS, SRCCOPY),
              2);
    const Probe probes[] = {{1, 1, c.left},  {2, 1, c.right}, {0, 1, kMarker},
                            {3, 1, kMarker}, {1, 0, kMarker}, {2, 2, kMarker}};
    for (const Probe& p : probes)
      EXPECT_EQ(canvas.at(p.x, p.y), p.expected) << c.mode << " at " << p.x << "," << p.y;
  }
}

// Stretched up every source pixel becomes a block; a negative destination width mirrors the
// picture left to right; the source rectangle of a bottom-up DIB is measured from its lower-left
// corner, of a top-down one from its upper-left; SRCAND and SRCPAINT meet what is there.
TEST_F(DibTest, StretchDIBitsStretchesMirrorsAndPicksItsSource) {
  // 2 x 2: red green over blue white, stored bottom-up and top-down.
  const uint8_t bottomUp[] = {255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0};
  const uint8_t topDown[] = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0};
  DibInfo up = makeInfo(2, 2, 32), down = makeInfo(2, -2, 32);
  struct Case {
    const char* what;
    const DibInfo* info;
    const uint8_t* bits;
    int destW, destH, xSrc, ySrc, srcW, srcH;
    DWORD rop;
    std::vector<std::string> rows;  // r g b w, '.' marker
  };
  const Case cases[] = {
      {"doubled", &up, bottomUp, 4, 4, 0, 0, 2, 2, SRCCOPY, {"rrgg", "rrgg", "bbww", "bbww"}},
      {"mirrored", &up, bottomUp, -2, 2, 0, 0, 2, 2, SRCCOPY, {"gr..", "wb..", "....", "...."}},
      {"lower row of a bottom-up picture",
       &up,
       bottomUp,
       2,
       1,
       0,
       0,
       2,
       1,
       SRCCOPY,
       {"bw..", "....", "....", "...."}},
      {"upper row of a top-down picture",
       &down,
       topDown,
       2,
       1,
       0,
       0,
       2,
       1,
       SRCCOPY,
       {"rg..", "....", "....", "...."}},
  };
  for (const Case& c : cases) {
    MarkerCanvas canvas(4, 4);
    const int x = c.destW < 0 ? 2 : 0;
    EXPECT_GT(StretchDIBits(canvas.dc(), x, 0, c.destW, c.destH, c.xSrc, c.ySrc, c.srcW, c.srcH, c.bits,
                            c.info->info(), DIB_RGB_COLORS, c.rop),
              0)
        << c.what;
    for (int y = 0; y < 4; ++y) {
      std::string row;
      for (int i = 0; i < 4; ++i) {
        const COLORREF p = canvas.at(i, y);
        row.push_back(p == kMarker  ? '.'
                      : p == kRed   ? 'r'
                      : p == kGreen ? 'g'
                      : p == kBlue  ? 'b'
                      : p == kWhite ? 'w'
                                    : '?');
      }
      EXPECT_EQ(row, c.rows[y]) << c.what << " row " << y;
    }
  }
  // ANDed onto the marker RGB(1, 2, 3), then ORed onto black.
  MarkerCanvas canvas(2, 2);
  StretchDIBits(canvas.dc(), 0, 0, 2, 2, 0, 0, 2, 2, bottomUp, up.info(), DIB_RGB_COLORS, SRCAND);
  const Probe anded[] = {{0, 0, RGB(1, 0, 0)}, {1, 0, RGB(0, 2, 0)}, {0, 1, RGB(0, 0, 3)}, {1, 1, kMarker}};
  for (const Probe& p : anded) EXPECT_EQ(canvas.at(p.x, p.y), p.expected) << "AND at " << p.x << "," << p.y;
  canvas.clear(RGB(0, 0, 0));
  StretchDIBits(canvas.dc(), 0, 0, 2, 2, 0, 0, 2, 2, bottomUp, up.info(), DIB_RGB_COLORS, SRCPAINT);
  EXPECT_EQ(canvas.at(0, 0), kRed);
  EXPECT_EQ(canvas.at(1, 1), kWhite);
}

TEST_F(DibTest, StretchDIBitsRefusesWhatItCannotDo) {
  DibInfo info = makeInfo(1, 1, 32);
  const uint8_t bits[] = {0, 0, 255, 0};
  MarkerCanvas canvas(2, 2);
  EXPECT_EQ(SetStretchBltMode(canvas.dc(), 0), 0);
  EXPECT_EQ(SetStretchBltMode(canvas.dc(), 5), 0);
  EXPECT_EQ(GetStretchBltMode(canvas.dc()), BLACKONWHITE);
  EXPECT_EQ(SetStretchBltMode(nullptr, HALFTONE), 0);
  EXPECT_EQ(StretchDIBits(canvas.dc(), 0, 0, 2, 2, 0, 0, 1, 1, bits, info.info(), DIB_RGB_COLORS, SRCINVERT),
            0);
  EXPECT_EQ(StretchDIBits(canvas.dc(), 0, 0, 0, 2, 0, 0, 1, 1, bits, info.info(), DIB_RGB_COLORS, SRCCOPY),
            0);
  EXPECT_EQ(StretchDIBits(nullptr, 0, 0, 2, 2, 0, 0, 1, 1, bits, info.info(), DIB_RGB_COLORS, SRCCOPY), 0);
  EXPECT_EQ(canvas.at(0, 0), kMarker);
}

TEST_F(DibTest, MalformedHeadersAreRefused) {
  const uint8_t bits[64] = {};
  struct Case {
    const char* name;
    LONG width, height;
    WORD bits;
    DWORD sizeImage, clrUsed, compression;
  };
  const Case cases[] = {
      {"zero width", 0, 2, 32, 0, 0, BI_RGB},           {"16 bits", 2, 2, 16, 0, 0, BI_RGB},
      {"image size too small", 4, 4, 32, 8, 0, BI_RGB}, {"too many colours", 2, 2, 1, 0, 3, BI_RGB},
      {"compressed", 2, 2, 8, 0, 0, BI_RLE8},           {"huge", 1 << 20, 1 << 20, 32, 0, 0, BI_RGB},
  };
  MarkerCanvas canvas(2, 2);
  for (const Case& c : cases) {
    DibInfo info = makeInfo(c.width, c.height, c.bits, int(c.clrUsed));
    info.header.biSizeImage = c.sizeImage;
    info.header.biCompression = c.compression;
    EXPECT_EQ(CreateDIBitmap(canvas.dc(), &info.header, CBM_INIT, bits, info.info(), DIB_RGB_COLORS), nullptr)
        << c.name;
    EXPECT_EQ(SetDIBitsToDevice(canvas.dc(), 0, 0, 2, 2, 0, 0, 0, 2, bits, info.info(), DIB_RGB_COLORS), 0)
        << c.name;
  }
  EXPECT_EQ(canvas.at(0, 0), kMarker);
}

}  // namespace
}  // namespace kx::test
