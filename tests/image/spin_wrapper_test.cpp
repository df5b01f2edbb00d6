// Tests of the Spin wrapper: identifiers, display names, constant rows and the name table.
#include "image/spin_wrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/memory_platform.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

using testing::Rows;

// Gives the first match, or -1 when no row equals the text; callers assert on the result before
// they use it as an index.
int IndexOf(const std::vector<std::string>& rows, const std::string& row) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] == row) return static_cast<int>(i);
  }
  return -1;
}

// The column counts from 1 and is where the next text will begin, so Padded(text, 25) is 24
// characters long. A text longer than that would be cut, not kept.
std::string Padded(std::string text, size_t column) {
  text.resize(column - 1, ' ');
  return text;
}

class SpinWrapperTest : public ::testing::Test {
 protected:
  SpinWrapperTest() : table(InitOpcodeTable(symbols)) {}

  // Only the image name varies; the wrapper file and the source name stay fixed, so two calls can
  // be compared row by row.
  std::vector<std::string> Write(const std::string& imageName = "prog.bin") {
    WriteSpinWrapper(platform, "prog.spi", imageName, "prog", symbols, table);
    return Rows(platform.files["prog.spi"]);
  }

  // A table of `count` opcodes without kinds, numbered from 0, behind one directive.
  void UseSmallTable(int count) {
    // Changes the symbols only and leaves table as the constructor made it. The directive and the
    // aliases are there to be left out: if either were counted, the group sizes that the tests
    // expect would shift.
    symbols.Clear();
    symbols.Append({"byte", "N", -1, SymbolClass::PrimaryOpcode});
    for (int i = 0; i < count; ++i) {
      symbols.Append({"op" + std::to_string(i), "", i, SymbolClass::PrimaryOpcode});
      symbols.Append({"op" + std::to_string(i) + "a", "", i, SymbolClass::TypedAlias});
    }
  }

  // Must come before table, whose initialiser fills these symbols.
  SymbolTable symbols;
  OpcodeTable table;
  MemoryPlatform platform;
};

// A display name with kinds has the name padded to five characters and the whole to eight: "CHKA "
// and "B  ". A name of six letters pushes its kinds one place to the right, as in ABCDEFBW.
// Without kinds the name stands alone and unpadded.
TEST_F(SpinWrapperTest, NamesEachFormByNameAndKinds) {
  struct Case {
    SymbolEntry entry;
    const char* identifier;
    const char* display;
  };
  const Case cases[] = {
      {{"cspeln", "", 0, SymbolClass::PrimaryOpcode}, "Opc_CSPELN", "CSPELN"},
      {{"chka", "b", 21, SymbolClass::PrimaryOpcode}, "Opc_CHKA_B", "CHKA B  "},
      {{"lodx", "Bb", 90, SymbolClass::PrimaryOpcode}, "Opc_LODX_BB", "LODX BB "},
      {{"mst", "z", 99, SymbolClass::PrimaryOpcode}, "Opc_MST_Z", "MST  Z  "},
      {{"fjp", "A", 46, SymbolClass::PrimaryOpcode}, "Opc_FJP_A", "FJP  A  "},
      {{"abcdef", "bw", 1, SymbolClass::PrimaryOpcode}, "Opc_ABCDEF_BW", "ABCDEFBW"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpinIdentifier(c.entry), c.identifier);
    EXPECT_EQ(DisplayName(c.entry), c.display);
  }
}

TEST_F(SpinWrapperTest, WritesTheHeadAndTheConstants) {
  std::vector<std::string> rows = Write();
  // The sum is 22 head rows, 128 constants, a blank row, the PUB row, 132 rows of the name table
  // and a closing blank row.
  ASSERT_EQ(rows.size(), 286u);  // 285 rows and the empty rest after the last CR LF
  const std::vector<std::string> head = {
      "",
      "PUB SourceFilename",
      "",
      "  return String( \"prog\" )",
      "",
      "PUB BytecodeStart",
      "",
      "  return @P4_BytecodeStart",
      "",
      "DAT",
      "",
      "  P4_BytecodeStart FILE \"prog.bin\"",
      "",
      "CON",
      "",
      Padded("  BYTECODE_VERSION", 25) + "= 0",
      "",
      Padded("  FILE_INPUT", 25) + "= 5",
      Padded("  FILE_OUTPUT", 25) + "= 6",
      Padded("  FILE_PRD", 25) + "= 7",
      Padded("  FILE_PRR", 25) + "= 8",
      "",
  };
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 22), head);
  EXPECT_EQ(rows[22], Padded("  Opc_CSPELN", 25) + "= $00");
  // Row 22 holds opcode 0, so the row index less 22 is the opcode: 21 is $15. Kinds are repeated
  // as a comment behind the number.
  EXPECT_EQ(rows[22 + 21], Padded("  Opc_CHKA_B", 25) + "= $15  ' B");
  EXPECT_EQ(rows[22 + 127], Padded("  Opc_XJP", 25) + "= $7F");
  EXPECT_EQ(rows[150], "");
  EXPECT_EQ(rows[151], "PUB OpcodeNamePtr( p4opcode )");
  EXPECT_EQ(rows[284], "");
  EXPECT_EQ(rows[285], "");
}

TEST_F(SpinWrapperTest, LeavesOutDirectivesAndTypedAliases) {
  std::vector<std::string> rows = Write();
  // Counts a name only when a blank or an underscore follows it, so that a longer name beginning
  // with the same letters is not counted. A row matching both ways still counts once.
  auto rowsNaming = [&rows](const std::string& name) {
    int count = 0;
    for (const std::string& row : rows) {
      if (row.find(name + " ") != std::string::npos || row.find(name + "_") != std::string::npos)
        ++count;
    }
    return count;
  };
  for (const char* name : {"Opc_LONG", "Opc_WORD", "Opc_BYTE", "Opc_EQUA", "Opc_LODB"}) {
    EXPECT_EQ(rowsNaming(name), 0) << name;
  }
  // loda is a typed alias of the lod family and an item of its own: only the item's two forms
  // are written, each as a constant row and a name row.
  EXPECT_EQ(rowsNaming("Opc_LODA"), 4);
}

// Opcode n of the first group stands at first + 1 + n, so $0E is at first + 15 and $3F at first +
// 64. Two rows then open the nested case, which puts $40 at first + 67. Number comments begin at
// column 57 whatever the indentation.
TEST_F(SpinWrapperTest, NestsTheSecondGroupOf64InOther) {
  std::vector<std::string> rows = Write();
  int first = IndexOf(rows, "  case p4opcode");
  ASSERT_EQ(first, 152);
  EXPECT_EQ(rows[first + 15],
            Padded(Padded("    Opc_CSPWRS", 25) + ": result := String(\"CSPWRS\")", 57) + "' $0E");
  EXPECT_EQ(rows[first + 64],
            Padded(Padded("    Opc_IXA_B", 25) + ": result := String(\"IXA  B  \")", 57) + "' $3F");
  EXPECT_EQ(rows[first + 65], "    other:");
  EXPECT_EQ(rows[first + 66], "      case p4opcode");
  EXPECT_EQ(
      rows[first + 67],
      Padded(Padded("        Opc_IXA_W", 25) + ": result := String(\"IXA  W  \")", 57) + "' $40");
  EXPECT_EQ(rows[first + 67 + 63],
            Padded(Padded("        Opc_XJP", 25) + ": result := String(\"XJP\")", 57) + "' $7F");
  EXPECT_EQ(rows[first + 67 + 64], Padded("        other", 25) + ": result := String(\"Unknown\")");
}

// Index 11 is the FILE row; any other difference would mean that the image name had leaked into
// another part of the wrapper.
TEST_F(SpinWrapperTest, TheFixedNameWrapperDiffersOnlyInItsFileRow) {
  std::vector<std::string> named = Write("prog.bin");
  std::vector<std::string> fixed = Write("Diru-V4.bin");
  ASSERT_EQ(named.size(), fixed.size());
  for (size_t i = 0; i < named.size(); ++i) {
    if (i == 11) {
      EXPECT_EQ(fixed[i], "  P4_BytecodeStart FILE \"Diru-V4.bin\"");
    } else {
      EXPECT_EQ(named[i], fixed[i]) << "row " << i + 1;
    }
  }
}

// Each further 64 entries nest one case deeper, four columns to the right. Since 129 is 64 + 64 +
// 1, it needs three levels and closes at indent 12. With no entries there is no case line at all,
// only the closing row at indent 2.
TEST_F(SpinWrapperTest, GroupsFollowTheNumberOfWrittenEntries) {
  struct Case {
    int count;
    std::vector<std::string> expectedTail;  // from "PUB OpcodeNamePtr" on, without name rows
  };
  // The result text begins at column 25 at every depth, so a deeper indent is taken out of the
  // padding.
  auto closing = [](int indent) {
    return Padded(std::string(static_cast<size_t>(indent), ' ') + "other", 25) +
           ": result := String(\"Unknown\")";
  };
  const Case cases[] = {
      {0, {"PUB OpcodeNamePtr( p4opcode )", closing(2), "", ""}},
      {64, {"PUB OpcodeNamePtr( p4opcode )", "  case p4opcode", closing(4), "", ""}},
      {65,
       {"PUB OpcodeNamePtr( p4opcode )", "  case p4opcode", "    other:", "      case p4opcode",
        closing(8), "", ""}},
      {129,
       {"PUB OpcodeNamePtr( p4opcode )", "  case p4opcode", "    other:", "      case p4opcode",
        "        other:", "          case p4opcode", closing(12), "", ""}},
  };
  for (const Case& c : cases) {
    UseSmallTable(c.count);
    std::vector<std::string> rows = Write();
    int start = IndexOf(rows, "PUB OpcodeNamePtr( p4opcode )");
    ASSERT_GE(start, 0);
    std::vector<std::string> structure;
    int nameRows = 0;
    for (size_t i = static_cast<size_t>(start); i < rows.size(); ++i) {
      // Only name rows carry a number comment of this form; the rest make up the structure to
      // compare. The search starts at the PUB row, so constants are not included.
      if (rows[i].find("' $") != std::string::npos) {
        ++nameRows;
      } else {
        structure.push_back(rows[i]);
      }
    }
    EXPECT_EQ(nameRows, c.count);
    EXPECT_EQ(structure, c.expectedTail) << c.count;
  }
}

// The minus sign takes the place of the blank, so the number begins in the same column either way.
TEST_F(SpinWrapperTest, WritesANegativeVersionWithoutTheBlank) {
  table.BytecodeVersion = -1;
  std::vector<std::string> rows = Write();
  EXPECT_EQ(rows[15], Padded("  BYTECODE_VERSION", 25) + "=-1");
  // The table is passed anew on each Write, so the changed version shows without building the
  // fixture again.
  table.BytecodeVersion = 12;
  rows = Write();
  EXPECT_EQ(rows[15], Padded("  BYTECODE_VERSION", 25) + "= 12");
}

}  // namespace
}  // namespace kelpmoor
