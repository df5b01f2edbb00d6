// Tests of the line assembler: pool records, mnemonic joins and the hand-over to the encoder.
#include "assembler/line_assembler.h"

#include <gtest/gtest.h>

#include "driver/memory_platform.h"
#include "opcodes/symbol_table.h"

namespace kelpmoor {
namespace {

// Runs single source lines through AssembleLine and compares the code bytes text, the listing name
// and the console output with literal expectations. Assemble builds an EncodingState over the
// fixture's symbols, opcodes and diagnostics, hands it to the assembler and returns it for
// inspection. GoogleTest makes a new fixture for each test, so no symbol or message passes from
// one test to another. Within one test the calls share them: console text adds up in call order,
// and a symbol must be appended before the line that uses it.
class LineAssemblerTest : public ::testing::Test {
 protected:
  // The opcode table is built from symbols, which therefore has to be declared before opcodes:
  // members are constructed in declaration order.
  LineAssemblerTest() : opcodes(InitOpcodeTable(symbols)) {}

  // The text goes in twice, as the state's source line and as the part to assemble; a test that
  // needs the two to differ builds its state by hand.
  EncodingState Assemble(std::string_view text, bool constantLine, int pass = 2) {
    EncodingState state{symbols, opcodes, diagnostics, pass, text, {}, {}, {}};
    AssembleLine(state, text, constantLine);
    return state;
  }

  MemoryPlatform platform;
  Diagnostics diagnostics{platform};
  SymbolTable symbols;
  OpcodeTable opcodes;
};

struct PoolCase {
  // Two hexadecimal digits and a blank for each byte, the last one included, so n bytes make 3n
  // characters.
  const char* text;
  const char* bytes;
};

TEST_F(LineAssemblerTest, EncodesPoolRecordsOnConstantLines) {
  // In the integer records the high nibble sizes the minimum and the low one the maximum, with 8
  // added for a negative value that takes fewer than four bytes: -5 300 gives 92, then FB, then 01
  // 2C. Zero takes no bytes. Fractions round, halves away from zero, and an exponent is ignored,
  // so -2.5e2 is read as -2.5 and stored as -3, FD.
  const PoolCase cases[] = {
      // Integer bounds: a byte of size nibbles, then each value in as many bytes as it needs.
      {"chki    1 10", "11 01 0A "},
      {"chki    -5 300", "92 FB 01 2C "},
      {"chki    0 0", "00 "},
      {"chki    -40000 70000", "43 FF FF 63 C0 01 11 70 "},
      {"chki    -200 16777216", "A4 FF 38 01 00 00 00 "},
      {"chki    -128 255", "91 80 FF "},
      {"chki    1.6 2.5", "11 02 03 "},
      {"chki    1e3 -2.5e2", "19 01 FD "},
      {"chki", "00 "},
      {"chki    x y", "00 "},
      // Address bounds: always nine bytes.
      {"chka    0 2147483647", "44 00 00 00 00 7F FF FF FF "},
      {"chka    1 2147483647", "44 00 00 00 01 7F FF FF FF "},
      {"chka    -1 5", "44 FF FF FF FF 00 00 00 05 "},
      {"chka", "44 00 00 00 00 00 00 00 00 "},
      // Sets: the byte count, then the bytes from the highest elements down to elements 0-7.
      {"ldc     16 2 ( 0 9 )", "02 02 01 "},
      {"ldc     3 1 ( 1 )", "01 02 "},
      {"ldc     8 0 ( )", "01 00 "},
      {"ldc     0 0 ( )", "00 "},
      {"ldc     48 3 ( 1 3 47 )", "06 80 00 00 00 00 0A "},
      {"ldc     9 1 ( 8 )", "02 01 00 "},
      {"ldc     9e3 1 ( 8e1 )", "02 01 00 "},
      {"ldc", "00 "},
      // Strings: the characters between the quotes, then a zero byte.
      {"lca     5 5 'hello'", "68 65 6C 6C 6F 00 "},
      {"lca     1 1 ' '", "20 00 "},
      {"lca     0 0 ''", "00 "},
      {"lca     5 4 'a  b'", "61 20 20 62 00 "},
      {"lca     1 1 '''", "27 00 "},
      {"lca     2 2 '\xE9\x01'", "E9 01 00 "},
  };
  for (const PoolCase& c : cases) {
    EncodingState state = Assemble(c.text, true);
    EXPECT_EQ(state.CodeBytes, c.bytes) << c.text;
    EXPECT_EQ(state.ListingName, "") << c.text;
  }
  // Missing operands and operands that are no numbers count as zero without any message.
  EXPECT_EQ(platform.console, "");
}

TEST_F(LineAssemblerTest, SetElementsOutsideTheSetOrAnOpenListNeitherHangNorCrash) {
  // The size alone fixes the number of bytes. An element outside 0 to size - 1 sets no bit, so 8
  // in a set of 8 leaves 01 00, and a negative size gives the empty set.
  const PoolCase cases[] = {
      {"ldc     8 1 ( 8 )", "01 00 "},
      {"ldc     8 2 ( -1 3 )", "01 08 "},
      {"ldc     8 1 ( -2147483648 )", "01 00 "},
      {"ldc     8 1 ( 2147483647 )", "01 00 "},
      {"ldc     16 2 ( 1 9", "02 02 02 "},
      {"ldc     16 2 ( 1 ) 9", "02 00 02 "},
      {"ldc     16 2", "02 00 00 "},
      // A quoted token takes the rest of the text: it counts as element 0 and ends the list.
      {"ldc     16 1 ( 'x' 2 )", "02 00 01 "},
      {"ldc     -16 1 ( 1 )", "00 "},
      {"ldc     -5 1 ( 1 )", "00 "},
  };
  for (const PoolCase& c : cases) {
    EXPECT_EQ(Assemble(c.text, true).CodeBytes, c.bytes) << c.text;
  }
}

TEST_F(LineAssemblerTest, ASetOfAtMost2040BitsFitsItsCountByte) {
  EXPECT_EQ(SetByteCount(2040), 255u);
  EXPECT_EQ(SetByteCount(2041), 256u);
  // Rounding up by adding 7 first would overflow a 32-bit int here; the expected count is 2 to the
  // power 28.
  EXPECT_EQ(SetByteCount(2147483647), 268435456u);
  EncodingState state = Assemble("ldc     2040 2 ( 0 2039 )", true);
  // One count byte and 255 set bytes, at three characters each.
  ASSERT_EQ(state.CodeBytes.size(), 3u * 256);
  // Element 2039 is 254 * 8 + 7, so it is the top bit of the first set byte after the count FF.
  EXPECT_EQ(state.CodeBytes.substr(0, 6), "FF 80 ");
  EXPECT_EQ(state.CodeBytes.substr(state.CodeBytes.size() - 6), "00 01 ");
  EXPECT_EQ(platform.console, "");
}

// The count byte cannot state more than 255 bytes: the line is reported, as an operand that
// does not fit is, and the set is written as far as the count byte reaches.
TEST_F(LineAssemblerTest, ASetTooBigForItsCountByteIsReportedAndCutToWhatItCanState) {
  const char* line = "d4      ldc     2041 3 ( 0 2039 2040 )";
  // The state holds the whole line with its label, and that is what the console shows, although
  // the assembler gets the text from column 9 on.
  EncodingState state{symbols, opcodes, diagnostics, 2, line, {}, {}, {}};
  AssembleLine(state, std::string_view(line).substr(8), true);
  EXPECT_EQ(platform.console, std::string(line) + "\r\nSet too big 2041\r\n");
  EXPECT_TRUE(diagnostics.ErrorFlag());
  // Element 2040 would need a 256th set byte and is dropped, while 2039 still sets the 80.
  ASSERT_EQ(state.CodeBytes.size(), 3u * 256);
  EXPECT_EQ(state.CodeBytes.substr(0, 6), "FF 80 ");
  EXPECT_EQ(state.CodeBytes.substr(state.CodeBytes.size() - 6), "00 01 ");
  EXPECT_EQ(state.ListingName, "");

  // Without this the first report would still stand in front of the one expected below.
  platform.console.clear();
  EXPECT_EQ(Assemble("   ldc     2000000000 1 ( 1999999999 )", true).CodeBytes.size(), 3u * 256);
  EXPECT_EQ(platform.console, "ldc     2000000000 1 ( 1999999999 )\r\nSet too big 2000000000\r\n");
}

TEST_F(LineAssemblerTest, PoolMnemonicsOnOtherLinesAreInstructions) {
  struct Case {
    const char* text;
    bool constantLine;
    const char* bytes;
    const char* listingName;
  };
  // The flag decides only for the pool mnemonics: ldci is an instruction on either kind of line.
  // Off a constant line, chki 7 1 10 encodes just its first operand, the 7, and the rest adds no
  // bytes.
  const Case cases[] = {
      {"chki    7 1 10", false, "1B 07 ", "chki b"},
      {"chka    300", false, "16 01 2C ", "chka w"},
      {"ldc     5 16 2 ( 0 9 )", false, "47 05 ", "ldc  b"},
      {"lca     9 5 5 'hello'", false, "43 09 ", "lca  b"},
      {"ldci    5", true, "4E 05 ", "ldci b"},
      {"   ldci    5", false, "4E 05 ", "ldci b"},
      {"CHKI    1 10", true, "00 ", "chki"},
  };
  for (const Case& c : cases) {
    EncodingState state = Assemble(c.text, c.constantLine);
    EXPECT_EQ(state.CodeBytes, c.bytes) << c.text;
    EXPECT_EQ(state.ListingName, c.listingName) << c.text;
  }
}

TEST_F(LineAssemblerTest, JoinsStandardProceduresAndEntries) {
  // The value 300 needs two bytes, 01 2C, which is why ent 1 l5 gets the w form and ent 2 7 the b
  // form.
  symbols.Append({"l5", "", 300, SymbolClass::DefinedNumber});
  struct Case {
    const char* text;
    const char* bytes;
    const char* listingName;
  };
  const Case cases[] = {
      {"csp     wrs", "0E ", "cspwrs"},
      {"csp     eln", "00 ", "cspeln"},
      {"eof", "01 ", "cspeof"},
      {"ent     1 l5", "28 01 2C ", "ent1 w"},
      {"ent     2 7", "29 07 ", "ent2 b"},
  };
  for (const Case& c : cases) {
    EncodingState state = Assemble(c.text, false);
    EXPECT_EQ(state.CodeBytes, c.bytes) << c.text;
    EXPECT_EQ(state.ListingName, c.listingName) << c.text;
  }
  EXPECT_EQ(platform.console, "");
}

TEST_F(LineAssemblerTest, AJoinThatNamesNoOpcodeIsReported) {
  EXPECT_EQ(Assemble("csp", false).CodeBytes, "00 ");
  EXPECT_EQ(Assemble("csp     xyz", false).ListingName, "cspxyz");
  // Both messages are in the console because the two calls share it; the failed lines still give
  // one byte, or their joined name, to the listing.
  EXPECT_EQ(platform.console, "Missing Opcode csp\r\nMissing Opcode cspxyz\r\n");
}

TEST_F(LineAssemblerTest, PoolNumbersAreNeverLookedUp) {
  EncodingState state = Assemble("chki    lmin lmax", true, 2);
  // Both names count as zero, and two zero bounds need only the size byte.
  EXPECT_EQ(state.CodeBytes, "00 ");
  EXPECT_EQ(platform.console, "");
  EXPECT_FALSE(diagnostics.ErrorFlag());
}

}  // namespace
}  // namespace kelpmoor
