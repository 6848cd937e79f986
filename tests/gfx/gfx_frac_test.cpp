#include "gfx/gfx_frac.h"

#include <gtest/gtest.h>

namespace {

// Every layout takes its fractions through this one rule: the product in extended precision, the
// base added, one truncation toward zero.
TEST(TruncFrac, TruncatesTheExtendedSumOnce) {
  struct Case {
    int size;
    double frac;
    int base;
    int expected;
  };
  const Case cases[] = {
      {480, 0.95, 0, 455},  // 0.95 is stored just below itself; a double product would round to 456
      {10, 0.8, 0, 8},         {1024, 0.0047, 0, 4},   {768, 0.0065, 0, 4},
      {320, 0.0047, 0, 1},     {-10, 0.25, 0, -2},     // toward zero, not down
      {0, 0.13, 0, 0},         {480, 0.95, 100, 555},  // the sum falls just below 556 as well
      {5, -0.1, 10, 9},  // 9.5: the base is added before the truncation, not after
      {1, -0.5, 0, 0},   // -0.5 goes to 0, not to -1
      {7, 0.5, -4, 0},   // -0.5 again, from a negative base
      {657, -0.186, 238, 115}, {657, 0.186, 238, 360},  // the ship's height about its centre line
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TruncFrac(c.size, c.frac, c.base), c.expected) << c.base << " + " << c.size << " x " << c.frac;
  }
}

}  // namespace
