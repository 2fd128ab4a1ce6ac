// Numbers in the game's texts and panels.
#include "core/number_format.h"

#include <gtest/gtest.h>

namespace {

// Each case is matched exactly. The cases cover a value of 1e21 that is written out in full, a
// negative whole number with no fraction, a small value with no exponent, and the shortest digits
// of one third.
TEST(FormatNumber, ShortestDecimalWithoutGroupingOrExponent) {
  struct Case {
    double v;
    const char* text;
  };
  for (Case c : {Case{0.1, "0.1"},
                 {1e21, "1000000000000000000000"},
                 {-7, "-7"},
                 {2.5e-3, "0.0025"},
                 {1.0 / 3, "0.3333333333333333"}}) {
    EXPECT_EQ(core::FormatNumber(c.v), c.text);
  }
}

}  // namespace
