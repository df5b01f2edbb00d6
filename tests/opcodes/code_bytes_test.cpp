// Tests of the code-bytes emitters and the value size codes.
#include "opcodes/code_bytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace kelpmoor {
namespace {

TEST(Emitters, AppendTheLowBytesMostSignificantFirst) {
  struct Case {
    void (*emit)(std::string&, int32_t);
    int32_t value;
    const char* text;
  };
  // Each emitter cuts the value to its width: 300 is 12C in hexadecimal and leaves 2C as a byte,
  // and 65536 leaves two zero bytes as a word. Negative values come out in two's complement.
  const Case cases[] = {
      {EmitByte, 300, "2C "},
      {EmitByte, -1, "FF "},
      {EmitByte, 0, "00 "},
      {EmitWord, 300, "01 2C "},
      {EmitWord, -5, "FF FB "},
      {EmitWord, 65536, "00 00 "},
      {EmitTriple, 70000, "01 11 70 "},
      {EmitTriple, -1, "FF FF FF "},
      {EmitLong, -2, "FF FF FF FE "},
      {EmitLong, 2147483647, "7F FF FF FF "},
      {EmitLong, -2147483647 - 1, "80 00 00 00 "},
  };
  for (const Case& c : cases) {
    // Starting from a text that is not empty shows that the emitters append and do not overwrite.
    std::string codeBytes = "4E ";
    c.emit(codeBytes, c.value);
    EXPECT_EQ(codeBytes, std::string("4E ") + c.text) << c.value;
  }
}

TEST(ValueSizeCode, ClassifiesAtEveryBoundary) {
  struct Case {
    int32_t value;
    int size;
  };
  // Sizes 1 to 4 count the bytes of a positive value, and 0 has a code of its own. Negative values
  // get 9 down to -128 and 10 down to -32768; below that they share code 4 with the large positive
  // ones.
  const Case cases[] = {
      {0, 0},     {1, 1},        {255, 1},      {256, 2},        {65535, 2},
      {65536, 3}, {16777215, 3}, {16777216, 4}, {2147483647, 4}, {-1, 9},
      {-128, 9},  {-129, 10},    {-32768, 10},  {-32769, 4},     {-2147483647 - 1, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(ValueSizeCode(c.value), c.size) << c.value;
}

}  // namespace
}  // namespace kelpmoor
