// A flat filled polygon of a few points, drawn without an outline; the bend fills the inner
// corner of a wide elbow with one.
#pragma once

#include <windows.h>

#include <array>

#include "gfx/gfx_shape.h"

class CGfxPoly : public CGfxShape {
 public:
  static constexpr int kMaxPoints = 32;

  // Keeps the first kMaxPoints points; fewer than three draw nothing.
  int SetPoints(const POINT* points, int count);
  int Draw(HWND hwnd, HDC hdc) override;

  std::array<POINT, kMaxPoints> points{};
  int count = 0;
};
