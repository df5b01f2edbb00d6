// Tests of the shared text routines.
#include "driver/text.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace kelpmoor {
namespace {

// From -65536 to 65535 only the low sixteen bits count, and of their four digits the last width
// are kept. So 256, which is 0100, gives "00" at width 2, and -65536, whose low sixteen bits are
// all zero, gives "0000".
TEST(HexDigits, KeepsTheLastDigitsOfTheLowSixteenBits) {
  struct Case {
    int32_t value;
    int width;
    const char* text;
  };
  const Case cases[] = {
      {10, 2, "0A"},   {10, 4, "000A"},     {255, 2, "FF"},      {-1, 2, "FF"},
      {-2, 4, "FFFE"}, {0, 2, "00"},        {65535, 4, "FFFF"},  {256, 2, "00"},
      {-65536, 4, "0000"}, {4660, 4, "1234"}, {-1, 4, "FFFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HexDigits(c.value, c.width), c.text) << c.value << " width " << c.width;
  }
}

// The cases at 65536 and -65537 lie one step outside the range above. There the width no longer
// cuts anything: 65536 keeps its fifth digit, and a negative value shows all eight digits of its
// two's complement pattern.
TEST(HexDigits, WritesEveryDigitOfAValueBeyondSixteenBits) {
  EXPECT_EQ(HexDigits(65536, 4), "10000");
  EXPECT_EQ(HexDigits(0x12345, 4), "12345");
  EXPECT_EQ(HexDigits(-65537, 4), "FFFEFFFF");
}

// The same range rule holds without a width: 300 is 012C and loses its leading zero, while 70000
// and -70000 are written whole. Zero must still leave one digit.
TEST(HexWithoutZeros, UsesTheLowSixteenBitsInRange) {
  EXPECT_EQ(HexWithoutZeros(300), "12C");
  EXPECT_EQ(HexWithoutZeros(-5), "FFFB");
  EXPECT_EQ(HexWithoutZeros(0), "0");
  EXPECT_EQ(HexWithoutZeros(70000), "11170");
  EXPECT_EQ(HexWithoutZeros(-70000), "FFFEEE90");
}

// A fraction counts only after at least one digit, so ".5" is 0 but "0.5" is 1. Its first digit
// alone decides the rounding, with halves going away from zero: "2.49999" stays 2 and "-2.5"
// becomes -3. Text without a leading number reads as 0.
TEST(ReadDecimal, ReadsTheNumberTheTextBeginsWith) {
  struct Case {
    const char* text;
    int32_t value;
  };
  const Case cases[] = {
      {"-3", -3},          {"+7", 7},        {"12", 12},       {"0", 0},
      {"", 0},             {"-", 0},         {"+", 0},         {"abc", 0},
      {"12abc", 12},       {"5 3", 5},       {"2.5", 3},       {"-2.5", -3},
      {"2.4", 2},          {"2.49999", 2},   {"2.50", 3},      {"7.", 7},
      {"0.5", 1},          {"-0.5", -1},     {"-0.4", 0},      {"1.9x", 2},
      {"-.5", 0},          {".5", 0},        {"00012", 12},    {"5..5", 5},
      {"2147483647", 2147483647},            {"-2147483648", -2147483647 - 1},
      // A number is its leading digits: an exponent is text after the number.
      {"1e3", 1},          {"1.0e3", 1},     {"2.5e1", 3},     {"-1E3", -1},
      {"1e", 1},           {"1e-9", 1},      {"1e999", 1},     {"-1e999", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadDecimal(c.text), c.value) << '"' << c.text << '"';
}

// Rounding can itself cross the limit: 2147483647.5 would round to 2147483648 and is held at the
// maximum, while -2147483647.5 rounds to exactly the minimum.
TEST(ReadDecimal, SaturatesBeyondThirtyTwoBits) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(ReadDecimal("2147483648"), kMax);
  EXPECT_EQ(ReadDecimal("99999999999999999999999999"), kMax);
  EXPECT_EQ(ReadDecimal("-2147483649"), kMin);
  EXPECT_EQ(ReadDecimal("2147483647.5"), kMax);
  EXPECT_EQ(ReadDecimal("-2147483648.5"), kMin);
  EXPECT_EQ(ReadDecimal("-2147483647.5"), kMin);
  EXPECT_EQ(ReadDecimal(std::string(5000, '9')), kMax);
  EXPECT_EQ(ReadDecimal("-" + std::string(5000, '9') + ".9"), kMin);
}

// Calls the splitter a fixed number of times, even past the end of the text, so that callers can
// see the empty tokens it then yields.
std::vector<std::string> Tokens(std::string_view text, int count) {
  OperandSplitter splitter{text, {}};
  std::vector<std::string> tokens;
  for (int i = 0; i < count; ++i) {
    splitter.NextOperandToken();
    tokens.emplace_back(splitter.OperandToken);
  }
  return tokens;
}

// A token that begins with a quote takes the rest of the text, blanks included, which is why 'a b'
// is not split.
TEST(NextOperandToken, SplitsAtBlanksAndKeepsAQuotedRestWhole) {
  EXPECT_EQ(Tokens("16 5 'a b'", 5),
            (std::vector<std::string>{"16", "5", "'a b'", "", ""}));
  EXPECT_EQ(Tokens("'", 2), (std::vector<std::string>{"'", ""}));
  EXPECT_EQ(Tokens("", 2), (std::vector<std::string>{"", ""}));
}

// After the call the remaining text already starts at the next token, however many blanks stood
// between.
TEST(NextOperandToken, SkipsTheBlanksAfterATokenOnly) {
  OperandSplitter splitter{"x   y", {}};
  splitter.NextOperandToken();
  EXPECT_EQ(splitter.OperandToken, "x");
  EXPECT_EQ(splitter.OperandText, "y");
}

TEST(NextOperandToken, TreatsATabAsAnOrdinaryCharacter) {
  EXPECT_EQ(Tokens("a\tb c", 2), (std::vector<std::string>{"a\tb", "c"}));
}

// A tab stops the trimming: in "ab\t " only the final blank goes.
TEST(Trimming, RemovesBlanksOnly) {
  EXPECT_EQ(TrimTrailingBlanks("ab  "), "ab");
  EXPECT_EQ(TrimTrailingBlanks("ab\t "), "ab\t");
  EXPECT_EQ(TrimTrailingBlanks("   "), "");
  EXPECT_EQ(TrimLeadingBlanks("  ab "), "ab ");
  EXPECT_EQ(TrimLeadingBlanks(""), "");
}

}  // namespace
}  // namespace kelpmoor
