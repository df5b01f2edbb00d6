// Tests of the instruction encoder: bytes, listing names and messages.
#include "opcodes/encoder.h"

#include <gtest/gtest.h>

#include "driver/memory_platform.h"

namespace kelpmoor {
namespace {

class EncoderTest : public ::testing::Test {
 protected:
  // InitOpcodeTable works on the symbol table, so symbols must be declared before opcodes to be
  // constructed by then.
  EncoderTest() : opcodes(InitOpcodeTable(symbols)) {}

  // Encodes "mnemonic operands" as the assembler hands it over, in the given pass.
  EncodingState Encode(std::string_view line, int pass = 2) {
    EncodingState state{symbols, opcodes, diagnostics, pass, line, {}, {}, {}};
    state.operands.OperandText = TrimLeadingBlanks(line);
    // The first token is the mnemonic. Reading it here leaves OperandText at the operands, which
    // is where the encoder takes over.
    state.operands.NextOperandToken();
    std::string mnemonic(state.operands.OperandToken);
    EncodeInstruction(state, mnemonic);
    return state;
  }

  MemoryPlatform platform;
  Diagnostics diagnostics{platform};
  SymbolTable symbols;
  OpcodeTable opcodes;
};

TEST_F(EncoderTest, ChoosesTheShortestFormAndNamesIt) {
  struct Case {
    const char* line;
    const char* bytes;
    const char* listingName;
  };
  // The value picks the form: 255 fits the byte form 4E, 256 needs the word form 4F, and 65536 or
  // a negative number takes the long form 50 with four bytes. The forms "mst 0" and "mst 1" hold
  // the operand in the opcode and write no byte for it. The listing name is the family's x member
  // where there is one, filled up to four characters before the kinds. For "byte 4 13" the result
  // is 4 * 16 + 13 = 77, or 4D; "byte 1 2 3" gives 23, the low byte of 123 in hexadecimal.
  const Case cases[] = {
      {"ldci 5", "4E 05 ", "ldci b"},
      {"ldci 1000", "4F 03 E8 ", "ldci w"},
      {"ldci -1", "50 FF FF FF FF ", "ldci l"},
      {"ldci 100000", "50 00 01 86 A0 ", "ldci l"},
      {"ldci 0", "4E 00 ", "ldci b"},
      {"ldci 255", "4E FF ", "ldci b"},
      {"ldci 256", "4F 01 00 ", "ldci w"},
      {"ldci 65536", "50 00 01 00 00 ", "ldci l"},
      // A number is its leading digits, a fraction rounded: no exponent.
      {"ldci 1e3", "4E 01 ", "ldci b"},
      {"ldci 2.5", "4E 03 ", "ldci b"},
      {"ldci -2.5", "50 FF FF FF FD ", "ldci l"},
      {"mst 0", "63 ", "mst  z"},
      {"mst 1", "64 ", "mst  o"},
      {"mst 3", "65 03 ", "mst  b"},
      {"ldcb 0", "49 ", "ldcb f"},
      {"ldcb 1", "4A ", "ldcb t"},
      {"lodi 0 5", "5A 00 05 ", "lodx bb"},
      {"loda 1 300", "5D 01 01 2C ", "loda bw"},
      {"cup 0 4660", "1E 12 34 ", "cup  zw"},
      {"cup 2 4660", "20 02 12 34 ", "cup  bw"},
      {"ujp 1234", "7D 04 D2 ", "ujp"},
      {"equi", "2B ", "equx"},
      {"cspwrs", "0E ", "cspwrs"},
      {"inci 70000", "39 00 01 11 70 ", "incx l"},
      {"long 70000", "00 01 11 70 ", "long"},
      {"word 300", "01 2C ", "word"},
      {"byte 4 13", "4D ", "byte"},
      {"byte 1 2 3", "23 ", "byte"},
      {"byte 200", "C8 ", "byte"},
      {"byte 'A'", "41 ", "byte"},
      {"ldcc ' '", "4D 20 ", "ldcc b"},
      {"ldcc '\x01'", "4C ", "ldcc o"},
      {"chkc 0 255", "18 FF ", "chkc zb"},
      {"chkc 97 122", "1A 61 7A ", "chkc bb"},
      {"ent1 300", "28 01 2C ", "ent1 w"},
      {"ixa 3", "3F 03 ", "ixa  b"},
      {"retp", "6F ", "retp"},
      {"stoi", "77 ", "stox"},
      {"xjp", "7F ", "xjp"},
      {"cspeln", "00 ", "cspeln"},
  };
  for (const Case& c : cases) {
    EncodingState state = Encode(c.line);
    EXPECT_EQ(state.CodeBytes, c.bytes) << c.line;
    EXPECT_EQ(state.ListingName, c.listingName) << c.line;
  }
  // One check after the loop is enough, since the console gathers the output of all the cases.
  EXPECT_EQ(platform.console, "");
}

TEST_F(EncoderTest, ReportsAMissingOpcodeAndEmitsOneZeroByte) {
  struct Case {
    const char* line;
    const char* message;
    const char* listingName;
    const char* unread;
  };
  // The message keeps the mnemonic as written, while the listing name is in lower case. "inc" is
  // missing because the table holds only the typed members of that family, such as inci.
  const Case cases[] = {
      {"LDCI 5", "Missing Opcode LDCI\r\n", "ldci", "5"},
      {"inc 5", "Missing Opcode inc\r\n", "inc", "5"},
      {"ldcr 1.5", "Missing Opcode ldcr\r\n", "ldcr", "1.5"},
  };
  for (const Case& c : cases) {
    // The platform is shared by the cases, so the console has to be emptied for each message to be
    // compared alone.
    platform.console.clear();
    EncodingState state = Encode(c.line);
    EXPECT_EQ(state.CodeBytes, "00 ");
    EXPECT_EQ(state.ListingName, c.listingName);
    EXPECT_EQ(platform.console, c.message);
    EXPECT_EQ(state.operands.OperandText, c.unread) << "no operand read";
  }
}

TEST_F(EncoderTest, ReportsValuesOutOfRangeAndGoesOn) {
  struct Case {
    const char* line;
    const char* bytes;
    const char* message;
  };
  // An upper-case kind keeps its width and loses the high bytes: 300 as B is written as 2C, and
  // the next operand follows in its place. A lower-case kind is written by size instead, so "mst
  // 300" gets two bytes and "mst 70000" four. In the message the hexadecimal value of a negative
  // number is cut to 16 bits, so -5 shows as FFFB, while 70000 shows in full as 11170.
  const Case cases[] = {
      {"  lda 300 5", "45 2C 05 ", "lda 300 5\r\nSize too big B 12C / 300\r\n"},
      {"lda -1 5", "45 FF 05 ", "lda -1 5\r\nSize too big B FFFF /-1\r\n"},
      {"ixa -5", "40 FF FF FF FB ", "ixa -5\r\nSize too big w FFFB /-5\r\n"},
      {"ixa 70000", "40 00 01 11 70 ", "ixa 70000\r\nSize too big w 11170 / 70000\r\n"},
      {"mst 300", "65 01 2C ", "mst 300\r\nSize too big b 12C / 300\r\n"},
      {"mst -1", "65 FF FF FF FF ", "mst -1\r\nSize too big b FFFF /-1\r\n"},
      {"mst 70000", "65 00 01 11 70 ", "mst 70000\r\nSize too big b 11170 / 70000\r\n"},
      {"ldcb 2", "4A ", "ldcb 2\r\nSize too big t 2 / 2\r\n"},
      {"ldcb -1", "4A ", "ldcb -1\r\nSize too big t FFFF /-1\r\n"},
      {"ujp -1", "7D FF FF ", "ujp -1\r\nSize too big A FFFF /-1\r\n"},
      {"ujp 65536", "7D 00 00 ", "ujp 65536\r\nSize too big A 10000 / 65536\r\n"},
      {"equm -2", "2D FF FE ", "equm -2\r\nSize too big W FFFE /-2\r\n"},
  };
  for (const Case& c : cases) {
    platform.console.clear();
    EncodingState state = Encode(c.line);
    EXPECT_EQ(state.CodeBytes, c.bytes) << c.line;
    EXPECT_EQ(platform.console, c.message) << c.line;
  }
  EXPECT_TRUE(diagnostics.ErrorFlag());
}

TEST_F(EncoderTest, ReportsAnUnknownKindLetterAndWritesTheOperandBySize) {
  symbols.Append({"odd1", "z", 5, SymbolClass::PrimaryOpcode});
  symbols.Append({"odd2", "o", 6, SymbolClass::PrimaryOpcode});
  // Entries appended after the table was built are not found as opcodes until the count covers
  // them and the index is built again.
  opcodes.OpcodeEntryCount = symbols.Count();
  opcodes.IndexOpcodes(symbols);
  // With an unknown kind the size of the value decides: 300 takes two bytes, 0 takes one and -1
  // takes four.
  EXPECT_EQ(Encode("odd1 300").CodeBytes, "05 01 2C ");
  EXPECT_EQ(Encode("odd2 0").CodeBytes, "06 00 ");
  EXPECT_EQ(Encode("odd2 -1").CodeBytes, "06 FF FF FF FF ");
  EXPECT_EQ(platform.console,
            "odd1 300\r\nUnknown operand type z\r\nodd2 0\r\nUnknown operand type o\r\n"
            "odd2 -1\r\nUnknown operand type o\r\n");
}

TEST_F(EncoderTest, LeavesOperandsBeyondTheKindsUnread) {
  // "ldci" has one kind, so one operand is read and "6 7" stays in OperandText. "retp" has none
  // and leaves its 9.
  EncodingState state = Encode("ldci 5 6 7");
  EXPECT_EQ(state.CodeBytes, "4E 05 ");
  EXPECT_EQ(state.operands.OperandText, "6 7");
  EXPECT_EQ(Encode("retp 9").operands.OperandText, "9");
}

TEST_F(EncoderTest, TakesMissingOperandsAsZero) {
  // A missing operand also chooses the form as zero would: "mst" becomes 63, which has no operand
  // byte.
  EXPECT_EQ(Encode("ldci").CodeBytes, "4E 00 ");
  EXPECT_EQ(Encode("lodi").CodeBytes, "5A 00 00 ");
  EXPECT_EQ(Encode("mst").CodeBytes, "63 ");
}

TEST_F(EncoderTest, ResolvesNamesAndDefersUpperCaseKindsInPassOne) {
  symbols.Append({"l5", "", 0x1234, SymbolClass::CodeLabel});
  symbols.Append({"d3", "", 300, SymbolClass::CodeLabel});
  // "ujp" has an upper-case kind, so an unknown name in pass one gives zero bytes and no message;
  // the label may still follow. "lca" needs the value at once, as its size chooses between the
  // forms 43 and 44, so there an unknown name is reported even in pass one.
  EXPECT_EQ(Encode("ujp later", 1).CodeBytes, "7D 00 00 ");
  EXPECT_EQ(Encode("ujp l5", 2).CodeBytes, "7D 12 34 ");
  EXPECT_EQ(Encode("lca d3", 1).CodeBytes, "44 01 2C ");
  EXPECT_EQ(platform.console, "");
  EXPECT_EQ(Encode("lca later", 1).CodeBytes, "43 00 ");
  EXPECT_EQ(platform.console, "Crashed later -> later\r\n");
}

// The assembler keeps the first pass's bytes of a line for the second only when this holds.
TEST_F(EncoderTest, ALineThatReadsANameOrReportsComesOutDifferentlyInTheSecondPass) {
  symbols.Append({"d3", "", 300, SymbolClass::CodeLabel});
  struct Case {
    const char* line;
    bool same;
  };
  // "lca d3" finds its value in pass one and still counts as different, because a newer entry of
  // that name could change the value before pass two. "ldcb 2", "newop" and "lda 300 5" read no
  // name, but they report something.
  const Case cases[] = {
      {"ldci 5", true},          {"ldcc 'z'", true},  {"lodi 0 13", true},
      {"retp", true},            {"ujp later", false}, {"lca d3", false},
      {"ldcb 2", false},         {"newop", false},    {"lda 300 5", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Encode(c.line, 1).SameInBothPasses, c.same) << c.line;
  }
}

TEST_F(EncoderTest, FindsOpcodesOnlyAmongTheOpcodeEntries) {
  // Both entries lie beyond the opcode entries, so the label cannot hide the opcode and the number
  // cannot pass for one.
  symbols.Append({"ldci", "", 999, SymbolClass::CodeLabel});
  symbols.Append({"newop", "", 1, SymbolClass::DefinedNumber});
  EXPECT_EQ(Encode("ldci 5").CodeBytes, "4E 05 ");
  EXPECT_EQ(Encode("newop").CodeBytes, "00 ");
  EXPECT_EQ(platform.console, "Missing Opcode newop\r\n");
}

}  // namespace
}  // namespace kelpmoor
