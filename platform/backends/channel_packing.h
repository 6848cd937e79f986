// Our pixels (0x00RRGGBB) in the pixel format of a true-colour display: each 8-bit channel
// narrowed (15- and 16-bit colour keep its top bits) or widened (30-bit colour repeats its top
// bits below, so white stays white) into the place its mask gives it.
#pragma once

#include <cstdint>

namespace kx {

class ChannelPacking {
 public:
  ChannelPacking(uint32_t redMask, uint32_t greenMask, uint32_t blueMask);

  // Every mask one run of bits, none overlapping, together at least 15 bits: true colour we can
  // draw in. A colour map's visual, or anything odder, is not.
  bool usable() const { return m_usable; }
  // The masks are 0xFF0000, 0xFF00, 0xFF: the pixels go as they are.
  bool identity() const { return m_identity; }
  uint32_t pack(uint32_t rgb) const;

 private:
  struct Channel {
    int shift = 0;  // where the mask starts
    int bits = 0;   // how wide it is
  };
  static Channel placeOf(uint32_t mask);
  static uint32_t fit(uint32_t value8, int bits);

  Channel m_red, m_green, m_blue;
  bool m_usable = false;
  bool m_identity = false;
};

}  // namespace kx
