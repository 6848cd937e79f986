/*
 * Converts single Windows-1252 bytes to Unicode code points and back. Bytes below 0x80 and from
 * 0xA0 up pass through unchanged in both directions, and one 32-entry table covers 0x80..0x9F. The
 * reverse direction searches that table linearly and falls back to '?'.
 */
#include "kernel/code_page.h"

namespace kx {
namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the byte range is Latin-1.
constexpr uint16_t kHighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

uint16_t unicodeFromAnsi(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

char ansiFromUnicode(uint32_t character, bool* exact) {
  if (exact) *exact = true;
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<char>(character);
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == character) return static_cast<char>(0x80 + i);
  }
  // exact starts true, so only this fallback clears it.
  if (exact) *exact = false;
  return '?';
}

}  // namespace kx
