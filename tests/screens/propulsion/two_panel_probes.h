// What the orbit and warp screens share on screen at 1024 x 768: one pixel inside each frame
// shape with the colour slot the two-panel set-up gives it.
#pragma once

#include <vector>

#include "display/disp_std.h"
#include "display/anim_shp.h"
#include "framework/llist.h"

struct SlotProbe {
  const char* what;
  int x, y;
  ColorSlot slot;
};

// One pixel inside each frame shape at 1024 x 768, with the slot the two-panel screens give it.
inline constexpr SlotProbe kShapeProbes[] = {
    {"colTop", 100, 50, ColorSlot::Lavender},        {"bendUpper", 100, 150, ColorSlot::Periwinkle},
    {"bendLower", 100, 350, ColorSlot::Purple},      {"colBlock1", 100, 450, ColorSlot::Orchid},
    {"colBlock2", 100, 520, ColorSlot::Amber},       {"colBlock3", 100, 580, ColorSlot::Lilac},
    {"colBlock4", 100, 700, ColorSlot::Amber},       {"barUpper1", 490, 263, ColorSlot::Lavender},
    {"barLower1", 490, 277, ColorSlot::Lilac},       {"barUpper2", 600, 263, ColorSlot::Periwinkle},
    {"barLower2", 600, 274, ColorSlot::Orchid},      {"barUpper3", 850, 263, ColorSlot::Periwinkle},
    {"barLower3", 850, 277, ColorSlot::Orchid},      {"barUpper4", 995, 263, ColorSlot::Salmon},
    {"barLower4", 995, 277, ColorSlot::Gold},        {"ovalTopLeft", 803, 133, ColorSlot::Lavender},
    {"ovalBottomLeft", 803, 207, ColorSlot::Amber},  {"ovalTopRight", 947, 133, ColorSlot::Salmon},
    {"ovalBottomRight", 947, 207, ColorSlot::Black},
};

// The shapes that have a colour cycle, in the order of the screen's list.
inline std::vector<CGfxShape*> CycledShapes(CDispStd& screen) {
  std::vector<CGfxShape*> shapes;
  screen.animList.ForEach([&shapes](CAnimShp& cycle) { shapes.push_back(cycle.shape); });
  return shapes;
}
