// Named pixel probes: a place beside or on a shape's edge and the colour expected there, checked
// through whatever reads the pixels (a marker canvas, a window's DC, the desktop).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <span>

namespace kx::test {

struct PixelProbe {
  const char* what;
  int x, y;
  COLORREF colour;
};

// Expects the pixel `pixelAt(x, y)` reads at each probe in the probe's colour.
template <typename PixelAt>
void ExpectPixels(std::span<const PixelProbe> probes, PixelAt pixelAt) {
  for (const PixelProbe& p : probes) {
    EXPECT_EQ(pixelAt(p.x, p.y), p.colour) << p.what << " at (" << p.x << ", " << p.y << ")";
  }
}

}  // namespace kx::test
