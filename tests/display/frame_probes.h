// The console frame's colours on the 1024 x 768 desktop, probed where a shape that slips by one
// pixel shows: at a corner or end of each frame shape, with the black of the gap just beyond it.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>
#include <kx/platform.h>

#include <array>

#include "app/kalyx.h"
#include "display/frame_look.h"

struct FrameProbe {
  const char* shape;
  int x, y;    // the shape's last pixel at a corner, or at the end of its middle row
  int dx, dy;  // (x + dx, y) and (x, y + dy) are the first pixels beyond it; 0: none that way
};

// In painting order. The rectangles' corners face a gap both ways; the ovals' ends face the gap
// between the ovals, and the bends' arms end at the gap before the first bars.
inline constexpr FrameProbe kFrameProbes[kFrameShapes] = {
    {"colTop", 173, 98, 1, 1},
    {"bendUpper", 459, 267, 1, 1},
    {"bendLower", 459, 272, 1, -1},
    {"colBlock1", 173, 498, 1, 1},
    {"colBlock2", 173, 536, 1, 1},
    {"colBlock3", 173, 613, 1, 1},
    {"colBlock4", 173, 618, 1, -1},
    {"barUpper1", 511, 267, 1, 1},
    {"barLower1", 511, 281, 1, 1},
    {"barUpper2", 715, 267, 1, 1},
    {"barLower2", 715, 276, 1, 1},
    {"barUpper3", 971, 267, 1, 1},
    {"barLower3", 971, 281, 1, 1},
    {"barUpper4", 1012, 267, 1, 1},
    {"barLower4", 1012, 281, 1, 1},
    {"ovalTopLeft", 868, 133, 1, 0},
    {"ovalBottomLeft", 868, 207, 1, 0},
    {"ovalTopRight", 1012, 133, 1, 0},
    {"ovalBottomRight", 1012, 207, 1, 0},
};

// Expects every frame shape on the desktop in the colour of its slot, given in painting order.
inline void ExpectFrameColours(const CKalyx& app, const std::array<ColorSlot, kFrameShapes>& slots) {
  constexpr COLORREF kGap = RGB(0, 0, 0);
  for (size_t i = 0; i < slots.size(); ++i) {
    const FrameProbe& p = kFrameProbes[i];
    EXPECT_EQ(kx::desktopPixel(p.x, p.y), app.Clr(slots[i])->GetRGB()) << p.shape;
    if (p.dx != 0) {
      EXPECT_EQ(kx::desktopPixel(p.x + p.dx, p.y), kGap) << p.shape << ", beyond its column";
    }
    if (p.dy != 0) {
      EXPECT_EQ(kx::desktopPixel(p.x, p.y + p.dy), kGap) << p.shape << ", beyond its row";
    }
  }
}
