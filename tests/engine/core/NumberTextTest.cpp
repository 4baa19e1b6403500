/*
 * Compares the engine's number texts with those of std::to_chars, value by value, and checks which
 * strings ParseFloat accepts as a whole number text.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

// GCC's library has the floating-point to_chars: the portable texts must read the same.
std::string ToChars(double value) {
  char buffer[64];
  // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}
std::string ToCharsFixed(float value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr);
}

TEST(NumberText, ShortestTextReadsAsToChars) {
  // The sign of negative zero must survive as "-0", and 5e-324 is the smallest double above zero.
  for (double value : {0.0, -0.0, 0.1, 2.5, 100.0, 123456.0, 1e20, 1e-7, 0.00012, 1.0 / 3, -2.75, 0.01476731151342392,
                       1e300, 5e-324, 123456789012345680.0, std::numeric_limits<double>::infinity(), -1e-5})
    EXPECT_EQ(engine::ShortestText(value), ToChars(value)) << value;
  EXPECT_EQ(engine::ShortestText(std::nan("")), "nan");
}

TEST(NumberText, ShortestFixedTextReadsAsToChars) {
  // Fixed text never uses an exponent: 1e10f reads "10000000000", where the shortest form would be
  // "1e+10".
  for (float value : {0.0f, 3.0f, 12.5f, 0.1f, 150.25f, 1e10f, 99999.99f, -4.125f, 1.0f / 3})
    EXPECT_EQ(engine::ShortestFixedText(value), ToCharsFixed(value)) << value;
}

TEST(NumberText, ParseFloatTakesWholeDecimalsOnly) {
  EXPECT_EQ(engine::ParseFloat("12"), 12.0f);
  EXPECT_EQ(engine::ParseFloat("-0.5"), -0.5f);
  EXPECT_EQ(engine::ParseFloat("1e3"), 1000.0f);
  // strtof would take several of these, skipping the leading space or stopping at "px", so they
  // pin down the stricter rule.
  for (const char* text : {"", " 12", "12 ", "+12", "0x10", "12px", "inf", "nan", "--1", "."})
    EXPECT_FALSE(engine::ParseFloat(text).has_value()) << '"' << text << '"';
}

}  // namespace
