/*
 * Converts 0x00RRGGBB pixels to a display's format: the constructor places each channel mask and
 * judges the packing, then pack fits each 8-bit channel to its width and shifts it into place.
 */
#include "backends/channel_packing.h"

namespace kx {

ChannelPacking::ChannelPacking(uint32_t redMask, uint32_t greenMask, uint32_t blueMask)
    : m_red(placeOf(redMask)), m_green(placeOf(greenMask)), m_blue(placeOf(blueMask)) {
  const bool runs = m_red.bits > 0 && m_green.bits > 0 && m_blue.bits > 0;
  const bool apart = (redMask & greenMask) == 0 && (redMask & blueMask) == 0 && (greenMask & blueMask) == 0;
  m_usable = runs && apart && m_red.bits + m_green.bits + m_blue.bits >= 15;
  m_identity = redMask == 0xFF0000 && greenMask == 0x00FF00 && blueMask == 0x0000FF;
}

// A mask that is not one run of at most 16 bits gives an empty channel, which makes the packing
// unusable.
ChannelPacking::Channel ChannelPacking::placeOf(uint32_t mask) {
  if (mask == 0) return {};
  const int shift = __builtin_ctz(mask);
  const uint32_t run = mask >> shift;
  // A single run, shifted down, is all ones from bit 0, so adding one clears every bit; mask
  // 0xF800 gives shift 11, run 0x1F, 5 bits.
  if ((run & (run + 1)) != 0) return {};
  const int bits = __builtin_popcount(run);
  return bits <= 16 ? Channel{shift, bits} : Channel{};
}

uint32_t ChannelPacking::fit(uint32_t value8, int bits) {
  if (bits <= 8) return value8 >> (8 - bits);
  uint32_t wide = value8;
  // For 10 bits, 0xFF widens to 0xFFFF and shifting by 6 leaves 0x3FF, so white stays full.
  for (int filled = 8; filled < bits; filled += 8) wide = wide << 8 | value8;
  const int total = ((bits + 7) / 8) * 8;
  return wide >> (total - bits);
}

uint32_t ChannelPacking::pack(uint32_t rgb) const {
  return fit((rgb >> 16) & 0xFF, m_red.bits) << m_red.shift |
         fit((rgb >> 8) & 0xFF, m_green.bits) << m_green.shift | fit(rgb & 0xFF, m_blue.bits) << m_blue.shift;
}

}  // namespace kx
