// How a standard screen colours its console frame: a colour slot for each frame shape and the
// colour cycles some shapes run, one list for each colour scheme. Screens keep theirs as constant
// tables; the frame applies them on set-up.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <stdexcept>

#include "app/kalyx.h"

// The frame shapes in painting order.
enum class FrameShape {
  ColTop,
  BendUpper,
  BendLower,
  ColBlock1,
  ColBlock2,
  ColBlock3,
  ColBlock4,
  BarUpper1,
  BarLower1,
  BarUpper2,
  BarLower2,
  BarUpper3,
  BarLower3,
  BarUpper4,
  BarLower4,
  OvalTopLeft,
  OvalBottomLeft,
  OvalTopRight,
  OvalBottomRight,
};

inline constexpr int kFrameShapes = static_cast<int>(FrameShape::OvalBottomRight) + 1;

// One record of a colour cycle: the shape keeps a colour for ticks + 1 whole seconds.
struct CCycleStep {
  int ticks;
  ColorSlot slot;
};

// The colour cycle of one frame shape, its records in order.
class CFrameCycle {
 public:
  static constexpr int kMaxSteps = 3;

  constexpr CFrameCycle(FrameShape shape, std::initializer_list<CCycleStep> records)
      : shape(shape), count(static_cast<int>(records.size())) {
    if (records.size() > kMaxSteps) throw std::length_error("a frame cycle has at most three records");
    int i = 0;
    for (const CCycleStep& record : records) steps[i++] = record;
  }

  constexpr std::span<const CCycleStep> Steps() const { return {steps.data(), static_cast<size_t>(count)}; }

  FrameShape shape;

 private:
  std::array<CCycleStep, kMaxSteps> steps{};
  int count;
};

struct CFrameLook {
  std::array<ColorSlot, kFrameShapes> slots;  // in painting order
  std::span<const CFrameCycle> highColorCycles;
  std::span<const CFrameCycle> lowColorCycles;  // the 256-colour scheme's
};
