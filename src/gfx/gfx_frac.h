// Fractions of pixel sizes, computed as every layout of the system has always computed them.
#pragma once

// size x frac, taken in extended precision, added to `base` and truncated toward zero once (not
// floored: -0.5 gives 0). Products may fall just below a whole number on purpose: 0.95 x 480 gives
// 455 here, not 456. Adding the base before the one truncation is not the same as adding it to a
// truncated fraction: 10 + 5 x -0.1 gives 9 here, 10 + TruncFrac(5, -0.1) gives 10; each layout
// keeps the one it has always used.
inline int TruncFrac(int size, double frac, int base = 0) {
  return static_cast<int>(static_cast<long double>(base) +
                          static_cast<long double>(size) * static_cast<long double>(frac));
}
