/*
 * Checks number text both ways: AppendNumber spells a core::Number, built here from a double, and
 * ParseReal reads a field into a double as ok, empty or notNumber. Whole values are written with
 * no decimal point and fractions with at most 15 significant digits, while unset and non-finite
 * values become empty fields. The last test joins the two: each written text must parse and spell
 * the same again.
 */
#include "persistence/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace persistence {
namespace {

// Appends into a fresh string, so each case sees only its own spelling.
std::string Spelled(const core::Number& n) {
  std::string out;
  AppendNumber(out, n);
  return out;
}

TEST(NumberText, WholeValuesHaveNoDecimalPointAndFractionsUpTo15Digits) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {
           Case{0, "0"},
           Case{-0.0, "0"},
           Case{600, "600"},
           Case{-74, "-74"},
           Case{9007199254740993.0, "9007199254740992"},  // the double nearest to it, exactly
           Case{1e20, "100000000000000000000"},
           Case{0.8, "0.8"},
           Case{-0.5, "-0.5"},
           Case{1.2, "1.2"},
           Case{123.456789012345, "123.456789012345"},
           Case{1234567.25, "1234567.25"},
           Case{0.1 + 0.2, "0.3"},  // 17 digits would be needed; 15 are kept
           Case{1.0 / 3, "0.333333333333333"},
           Case{2.9999999999999996, "3"},  // rounds to a whole value at 15 digits
           Case{1e-7, "0.0000001"},
           Case{-2.5e-5, "-0.000025"},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Spelled(c.value), c.text);
  }
}

TEST(NumberText, UnsetAndNonFiniteValuesAreEmptyFields) {
  // A default-built Number is unset, and it is written as the same empty field as NaN and
  // infinity.
  EXPECT_EQ(Spelled(core::Number{}), "");
  EXPECT_EQ(Spelled(std::numeric_limits<double>::quiet_NaN()), "");
  EXPECT_EQ(Spelled(std::numeric_limits<double>::infinity()), "");
}

TEST(NumberText, AcceptedSpellings) {
  struct Case {
    const char* text;
    double value;
  };
  for (const Case& c : {
           Case{"0", 0},
           Case{"42", 42},
           Case{"-74", -74},
           Case{"+5", 5},
           Case{".8", 0.8},
           Case{"0.8", 0.8},
           Case{"-.5", -0.5},
           Case{"2.", 2},
           Case{"1e3", 1000},
           Case{"1.5E-2", 0.015},
           Case{" 1.2 ", 1.2},
           Case{"123456789012345678", 123456789012345678.0},
       }) {
    SCOPED_TRACE(c.text);
    // Starting at -1 lets the "0" case catch a parser that leaves v untouched.
    double v = -1;
    ASSERT_EQ(ParseReal(c.text, v), ParseResult::ok);
    EXPECT_EQ(v, c.value);
  }
}

TEST(NumberText, RejectedSpellings) {
  // "1e999" overflows a double and is refused rather than read as infinity.
  for (const char* text : {"abc", "1x", "x1", "-", ".", "+", "1e", "1e+", "--1", "1.2.3", "1,5", "0x10",
                           "inf", "nan", "1e999", "-1e999", "1 2"}) {
    SCOPED_TRACE(text);
    double v = 0;
    EXPECT_EQ(ParseReal(text, v), ParseResult::notNumber);
  }
}

TEST(NumberText, EmptyOrBlankFieldIsEmpty) {
  double v = 0;
  EXPECT_EQ(ParseReal("", v), ParseResult::empty);
  // Blanks alone count as empty, while blanks between digits, as in "1 2", make notNumber.
  EXPECT_EQ(ParseReal("  ", v), ParseResult::empty);
}

TEST(NumberText, EveryWrittenValueReadsBackAsWritten) {
  for (double value :
       {0.8, -0.5, 1.2, 123.456789012345, 1e-7, 4.94065645841247e-324, 1e20, -1e300, 0.1 + 0.2}) {
    SCOPED_TRACE(value);
    // The spellings are compared rather than the doubles: 0.1 + 0.2 is written "0.3", which reads
    // back as a different double that spells "0.3" again.
    const std::string text = Spelled(value);
    double back = 0;
    ASSERT_EQ(ParseReal(text, back), ParseResult::ok) << text;
    EXPECT_EQ(Spelled(back), text);
  }
}

}  // namespace
}  // namespace persistence
