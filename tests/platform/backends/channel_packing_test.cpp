// Our 0x00RRGGBB pixels in the pixel formats of true-colour X visuals. Expected values: 15- and
// 16-bit formats keep each channel's top bits (as a blit into them does); 30-bit colour repeats the
// top bits below, so 0xFF becomes 0x3FF and 0x80 becomes 0x202.
#include "backends/channel_packing.h"

#include <gtest/gtest.h>

namespace kx {
namespace {

struct Masks {
  uint32_t red, green, blue;
};
constexpr Masks kRgb888{0xFF0000, 0x00FF00, 0x0000FF};
constexpr Masks kBgr888{0x0000FF, 0x00FF00, 0xFF0000};
constexpr Masks kRgb565{0xF800, 0x07E0, 0x001F};
constexpr Masks kRgb555{0x7C00, 0x03E0, 0x001F};
constexpr Masks kRgb101010{0x3FF00000, 0x000FFC00, 0x000003FF};

TEST(ChannelPackingTest, PacksEachChannelIntoItsMask) {
  struct Case {
    Masks masks;
    uint32_t rgb;
    uint32_t packed;
  } cases[] =
      {
          {kRgb888, 0x123456, 0x123456},        {kBgr888, 0x123456, 0x563412},
          {kRgb565, 0xFFFFFF, 0xFFFF},          {kRgb565, 0xFF0000, 0xF800},
          {kRgb565, 0x00FF00, 0x07E0},          {kRgb565, 0x0000FF, 0x001F},
          {kRgb565, 0x08040C, 0x0821},  // 8 >> 3 = 1, 4 >> 2 = 1, 12 >> 3 = 1
          {kRgb565, 0x070307, 0x0000},  // below one step of each channel
          {kRgb555, 0xFFFFFF, 0x7FFF},          {kRgb555, 0x808080, 0x4210},
          {kRgb101010, 0xFFFFFF, 0x3FFFFFFF},   {kRgb101010, 0x800000, 0x202u << 20},
          {kRgb101010, 0x000001, 0x004},  // 0b00000001 widens to 0b00000001'00
          {kRgb101010, 0x00FF00, 0x3FFu << 10}, {kRgb101010, 0x000000, 0x0},
      };
  for (const Case& c : cases) {
    const ChannelPacking packing(c.masks.red, c.masks.green, c.masks.blue);
    EXPECT_TRUE(packing.usable());
    EXPECT_EQ(packing.pack(c.rgb), c.packed) << std::hex << "masks " << c.masks.red << " " << c.masks.green
                                             << " " << c.masks.blue << ", pixel " << c.rgb;
  }
}

TEST(ChannelPackingTest, OnlyTrueColourOfFifteenBitsOrMoreIsUsable) {
  struct Case {
    Masks masks;
    bool usable;
    bool identity;
  } cases[] = {
      {kRgb888, true, true},
      {kBgr888, true, false},
      {kRgb565, true, false},
      {kRgb555, true, false},
      {kRgb101010, true, false},
      {{0xE0, 0x1C, 0x03}, false, false},          // 8-bit true colour (3-3-2): 8 bits in all
      {{0, 0, 0}, false, false},                   // a colour map's visual names no masks
      {{0xFF0000, 0xFF0000, 0xFF}, false, false},  // overlapping
      {{0xF0F000, 0x00FF00, 0xFF}, false, false},  // a mask in two runs
  };
  for (const Case& c : cases) {
    const ChannelPacking packing(c.masks.red, c.masks.green, c.masks.blue);
    EXPECT_EQ(packing.usable(), c.usable)
        << std::hex << c.masks.red << " " << c.masks.green << " " << c.masks.blue;
    EXPECT_EQ(packing.identity(), c.identity) << std::hex << c.masks.red;
  }
}

}  // namespace
}  // namespace kx
