// Tests of the handler template: its fixed rows, the groups of 64 cases and CspHandler.
#include "image/handler_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/memory_platform.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

using testing::Rows;

// Starts each test from the full built-in opcode table and an empty in-memory platform; a test may
// replace the symbols before it calls Write.
class HandlerTemplateTest : public ::testing::Test {
 protected:
  HandlerTemplateTest() : table(InitOpcodeTable(symbols)) {}

  // Can be called again after the symbols change, as the last test does; the rows returned are
  // those of the template file as it stands after this call.
  std::vector<std::string> Write() {
    WriteHandlerTemplate(platform, symbols, table);
    return Rows(platform.files["template.txt"]);
  }

  // Must stay declared before table: members are built in this order, and the constructor passes
  // symbols to InitOpcodeTable while it initialises table.
  SymbolTable symbols;
  OpcodeTable table;
  MemoryPlatform platform;
};

TEST_F(HandlerTemplateTest, OpensP4HandlerWithTheTwoBounds) {
  std::vector<std::string> rows = Write();
  ASSERT_EQ(rows.size(), 146u);  // 145 rows and the empty rest after the last CR LF
  const std::vector<std::string> head = {
      "PRI P4Handler",
      "",
      "  if opcode =< p4#Opc_CSPWRU",
      "    CspHandler",
      "  else",
      "    if opcode =< p4#Opc_",
      "      case opcode",
      "        p4#Opc_ABI:",
  };
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 8), head);
  // Cases start at row 7, one row per entry, so this is the sixth interpreter entry.
  EXPECT_EQ(rows[7 + 5], "        p4#Opc_CHKA_B:");
}

// The first group fills rows 7 to 70. The else and the second case line take two more, so entry 65
// lands at 7 + 66. With 48 cases in the second group, the table has 112 interpreter entries.
TEST_F(HandlerTemplateTest, StartsTheSecondGroupAtThe65thInterpreterEntry) {
  std::vector<std::string> rows = Write();
  EXPECT_EQ(rows[7 + 63], "        p4#Opc_LDCI_W:");
  EXPECT_EQ(rows[7 + 64], "    else");
  EXPECT_EQ(rows[7 + 65], "      case opcode");
  EXPECT_EQ(rows[7 + 66], "        p4#Opc_LDCI_L:");
  EXPECT_EQ(rows[7 + 66 + 47], "        p4#Opc_XJP:");
  EXPECT_EQ(rows[7 + 66 + 48], "");
}

TEST_F(HandlerTemplateTest, ListsThePrimaryEntriesUpToTheLastStandardProcedure) {
  std::vector<std::string> rows = Write();
  // Skips the 48 cases of the second group and the blank row after them.
  const size_t start = 7 + 66 + 49;
  EXPECT_EQ(rows[start], "PRI CspHandler");
  EXPECT_EQ(rows[start + 1], "");
  EXPECT_EQ(rows[start + 2], "  case opcode");
  std::vector<std::string> cases(rows.begin() + start + 3, rows.end());
  const std::vector<std::string> names = {"LONG",   "WORD",   "BYTE",   "CSPELN", "CSPEOF",
                                          "CSPGET", "CSPNEW", "CSPPUT", "CSPRDC", "CSPRDI",
                                          "CSPRLN", "CSPRST", "CSPSAV", "CSPWLN", "CSPWRB",
                                          "CSPWRC", "CSPWRI", "CSPWRS", "CSPWRU"};
  // The two extra rows are the closing blank row and the empty rest after the last CR LF.
  ASSERT_EQ(cases.size(), names.size() + 2);
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(cases[i], "    p4#Opc_" + names[i] + ":    NotImplemented");
  }
  EXPECT_EQ(cases[19], "");
  EXPECT_EQ(cases[20], "");
}

// Exactly 64 is the edge: an else belongs in the template only once a 65th entry exists to follow
// it.
TEST_F(HandlerTemplateTest, WritesNoElseForExactly64InterpreterEntries) {
  symbols.Clear();
  symbols.Append({"cspx", "", 0, SymbolClass::PrimaryOpcode});
  for (int i = 1; i <= 64; ++i) {
    symbols.Append({"op", "w", i, SymbolClass::PrimaryOpcode});
    // Aliases share the number of their opcode but must not count towards the 64, or the group
    // would be full after half the entries.
    symbols.Append({"opa", "w", i, SymbolClass::TypedAlias});
  }
  // Makes cspx the last standard procedure, so that the 64 entries behind it are the
  // interpreter's.
  table.LastCspEntry = 1;
  std::vector<std::string> rows = Write();
  int elses = 0, cases = 0;
  for (const std::string& row : rows) {
    if (row == "    else") ++elses;
    if (row == "        p4#Opc_OP_W:") ++cases;
  }
  EXPECT_EQ(elses, 0);
  EXPECT_EQ(cases, 64);
  EXPECT_EQ(rows[2], "  if opcode =< p4#Opc_CSPX");

  // One more entry forces the second group open, with this entry as its first case.
  symbols.Append({"last", "", 65, SymbolClass::PrimaryOpcode});
  rows = Write();
  ASSERT_GE(rows.size(), 75u);
  EXPECT_EQ(rows[7 + 64], "    else");
  EXPECT_EQ(rows[7 + 66], "        p4#Opc_LAST:");
}

}  // namespace
}  // namespace kelpmoor
