// Tests of name and operand values.
#include "opcodes/symbol_value.h"

#include <gtest/gtest.h>

#include "driver/memory_platform.h"
#include "opcodes/opcode_table.h"

namespace kelpmoor {
namespace {

class SymbolValueTest : public ::testing::Test {
 protected:
  // The table of symbols starts out with the opcodes in it, so opcode names have values here as
  // well.
  SymbolValueTest() : opcodes(InitOpcodeTable(symbols)) {}

  void Label(const char* name, int32_t address) {
    symbols.Append({name, "", address, SymbolClass::CodeLabel});
  }
  // An alias keeps the name of its target in the field where opcode entries keep their kinds; its
  // number is not the value.
  void Alias(const char* name, const char* target) {
    symbols.Append({name, target, 0, SymbolClass::Alias});
  }
  int32_t Value(const char* name) { return SymbolValue(symbols, diagnostics, name); }

  MemoryPlatform platform;
  Diagnostics diagnostics{platform};
  SymbolTable symbols;
  OpcodeTable opcodes;
};

TEST_F(SymbolValueTest, FollowsAliasesToTheValue) {
  Label("l12", 40);
  Alias("l7", "l12");
  Alias("l3", "l7");
  EXPECT_EQ(Value("l12"), 40);
  EXPECT_EQ(Value("l7"), 40);
  EXPECT_EQ(Value("l3"), 40);
  EXPECT_EQ(platform.console, "");
  EXPECT_FALSE(diagnostics.ErrorFlag());
}

TEST_F(SymbolValueTest, ReportsTheFirstAndTheLastNameOfABrokenChain) {
  // The look-up of l6 goes over l7 to l99, which has no entry. The message gives the name asked
  // for and the name where the chain broke, not the link between. For a name without an entry,
  // both are the same.
  Alias("l7", "l99");
  Alias("l6", "l7");
  EXPECT_EQ(Value("l7"), 0);
  EXPECT_EQ(Value("l6"), 0);
  EXPECT_EQ(Value("nosuch"), 0);
  EXPECT_EQ(platform.console,
            "Crashed l7 -> l99\r\nCrashed l6 -> l99\r\nCrashed nosuch -> nosuch\r\n");
  EXPECT_TRUE(diagnostics.ErrorFlag());
}

TEST_F(SymbolValueTest, ReportsEveryFailedLookUpAgain) {
  Alias("l7", "l99");
  // A failed look-up must not be remembered as done, or the second use of the name would go
  // unreported.
  Value("l7");
  Value("l7");
  EXPECT_EQ(platform.console, "Crashed l7 -> l99\r\nCrashed l7 -> l99\r\n");
}

TEST_F(SymbolValueTest, LetsTheNewestEntryOfANameWin) {
  symbols.Append({"x", "", 1, SymbolClass::DefinedNumber});
  symbols.Append({"x", "", 2, SymbolClass::DefinedNumber});
  EXPECT_EQ(Value("x"), 2);
  Label("ldci", 500);  // a label hides the opcode of the same name
  EXPECT_EQ(Value("ldci"), 500);
  // No label hides "retp", so its name still gives the opcode's number.
  EXPECT_EQ(Value("retp"), 111);
}

TEST_F(SymbolValueTest, SeesAnEntryAppendedAfterAChainWasFollowed) {
  // The alias may come before its target exists, because the chain is followed at the look-up and
  // not when the alias is entered.
  Alias("l7", "l12");
  Label("l12", 40);
  EXPECT_EQ(Value("l7"), 40);
  // A value kept from the first look-up would now be stale: the new l12 must win although l7
  // itself has not changed.
  Label("l12", 50);
  EXPECT_EQ(Value("l7"), 50);
}

TEST_F(SymbolValueTest, SeesAnEntryThatHidesALinkInTheMiddleOfAChain) {
  Alias("l1", "l2");
  Alias("l2", "l3");
  symbols.Append({"l3", "", 5, SymbolClass::DefinedNumber});
  EXPECT_EQ(Value("l1"), 5);
  // An entry that has nothing to do with the chain must leave its value alone, while the new l2
  // after it cuts the chain short and gives 9 in place of 5.
  symbols.Append({"unrelated", "", 1, SymbolClass::DefinedNumber});
  EXPECT_EQ(Value("l1"), 5);
  symbols.Append({"l2", "", 9, SymbolClass::DefinedNumber});
  EXPECT_EQ(Value("l1"), 9);
  Alias("l2", "nowhere");
  EXPECT_EQ(Value("l1"), 0);
  EXPECT_EQ(platform.console, "Crashed l1 -> nowhere\r\n");
}

TEST_F(SymbolValueTest, StopsOnACycleOfAliasesAndReportsItOnce) {
  Alias("l5", "l6");
  Alias("l6", "l5");
  // l4 is not part of the cycle but leads into it. Its chain is l4, l5, l6, l5, and the message
  // ends with l5, the first name met again.
  Alias("l4", "l5");
  EXPECT_EQ(Value("l5"), 0);
  EXPECT_EQ(Value("l4"), 0);
  Alias("self", "self");
  EXPECT_EQ(Value("self"), 0);
  EXPECT_EQ(platform.console,
            "Crashed l5 -> l5 (circular alias)\r\n"
            "Crashed l4 -> l5 (circular alias)\r\n"
            "Crashed self -> self (circular alias)\r\n");
}

TEST_F(SymbolValueTest, FollowsALongChainAndALongCycle) {
  // The chain is long enough to show trouble if each link cost a level of recursion or a search
  // through the whole chain so far.
  const int length = 5000;
  for (int i = 0; i < length; ++i) {
    Alias(("a" + std::to_string(i)).c_str(), ("a" + std::to_string(i + 1)).c_str());
  }
  Label(("a" + std::to_string(length)).c_str(), 77);
  EXPECT_EQ(Value("a0"), 77);
  EXPECT_EQ(Value("a2500"), 77);
  for (int i = 0; i < length; ++i) {
    // The remainder leads the last alias, c4999, back to c0 and so closes the cycle. The whole
    // round of 5000 names gives one message.
    Alias(("c" + std::to_string(i)).c_str(), ("c" + std::to_string((i + 1) % length)).c_str());
  }
  EXPECT_EQ(Value("c0"), 0);
  EXPECT_EQ(platform.console, "Crashed c0 -> c0 (circular alias)\r\n");
}

TEST_F(SymbolValueTest, ReadsOperandTokens) {
  const OperandScope pass2{symbols, diagnostics, 2};
  Label("l9", 300);
  struct Case {
    const char* token;
    int32_t value;
  };
  // The character E9 must give 233 and not -23, so it is taken as unsigned. Four quotes stand for
  // one quote, 39, and a quote alone gives 0. In "12x" the leading digits count and no name is
  // looked up.
  const Case cases[] = {{"-3", -3},  {"+7", 7},    {"'a'", 97},     {"' '", 32},
                        {"'A'", 65}, {"''''", 39}, {"'\xE9'", 233}, {"", 0},
                        {"'", 0},    {"12x", 12},  {"l9", 300}};
  for (const Case& c : cases) EXPECT_EQ(OperandValue(pass2, c.token, "w", 1), c.value) << c.token;
  EXPECT_EQ(platform.console, "");
}

TEST_F(SymbolValueTest, LooksUpNamesOfUpperCaseKindsOnlyAfterPassOne) {
  const OperandScope pass1{symbols, diagnostics, 1};
  const OperandScope pass2{symbols, diagnostics, 2};
  // The last argument is the place of the operand, counted from 1, and picks its letter from the
  // kinds: in "Bw" place 1 is B and place 2 is w.
  EXPECT_EQ(OperandValue(pass1, "later", "A", 1), 0);
  EXPECT_EQ(OperandValue(pass1, "later", "Bw", 1), 0);
  EXPECT_EQ(platform.console, "");
  EXPECT_EQ(OperandValue(pass1, "later", "Bw", 2), 0);  // lower-case kind: looked up
  EXPECT_EQ(OperandValue(pass1, "later", "A", 2), 0);   // beyond the kinds: looked up
  // In pass two the upper-case kind no longer defers the look-up, so the same call as the first
  // one now reports the name. That makes three messages from five calls.
  EXPECT_EQ(OperandValue(pass2, "later", "A", 1), 0);
  EXPECT_EQ(platform.console,
            "Crashed later -> later\r\nCrashed later -> later\r\nCrashed later -> later\r\n");
}

}  // namespace
}  // namespace kelpmoor
