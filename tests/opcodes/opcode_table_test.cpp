// Tests of the opcode list and the opcode table built from it.
#include "opcodes/opcode_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "opcodes/opcode_list.h"

namespace kelpmoor {
namespace {

class OpcodeTableTest : public ::testing::Test {
 protected:
  OpcodeTableTest() : table(InitOpcodeTable(symbols)) {}

  // "name kinds number" of an entry, for compact comparisons.
  std::string Describe(int number) const {
    // Entries are numbered from 1, so the loops over the table run up to and including Count().
    const SymbolEntry& e = symbols[number];
    return e.Name + " " + e.Kinds + " " + std::to_string(e.Number) +
           (e.Class == SymbolClass::TypedAlias ? " alias" : "");
  }

  // The constructor fills symbols while it initialises table, so symbols has to be declared first.
  SymbolTable symbols;
  OpcodeTable table;
};

TEST(OpcodeList, HoldsTheVersionHundredItemsAndTheEnd) {
  EXPECT_EQ(OpcodeList[0], "0");
  // Item 0 is the version, items 1 to 100 are the opcodes and item 101 is the empty end mark.
  EXPECT_EQ(std::size(OpcodeList), 102u);
  EXPECT_EQ(OpcodeList[101], "");
  EXPECT_EQ(BytecodeVersion, 0);
}

TEST(OpcodeList, GivesEachOpcodeItsFirstNumberAndItsCountOfForms) {
  std::map<Opcode, std::vector<int32_t>> numbers;
  for (const ListedForm& form : ExpandOpcodeList()) {
    // Typed members repeat the numbers of their family's x member, so counting them would give a
    // family too many forms.
    if (!form.typedMember) numbers[form.opcode].push_back(form.number);
  }
  EXPECT_EQ(numbers.size(), OpcodeItemCount);
  for (const auto& [opcode, forms] : numbers) {
    EXPECT_EQ(forms.front(), NumberOf(opcode)) << ItemOf(opcode);
    // The span and the number of forms must both equal the count. A gap in the numbers would make
    // the span larger than the list: Lodx with 90 and 91 has a span of 2 and two forms.
    EXPECT_EQ(forms.back() - forms.front() + 1, FormCountOf(opcode)) << ItemOf(opcode);
    EXPECT_EQ(static_cast<int32_t>(forms.size()), FormCountOf(opcode)) << ItemOf(opcode);
  }
  EXPECT_EQ(NumberOf(Opcode::Long), -3);
  EXPECT_EQ(NumberOf(Opcode::Cspeln), 0);
  EXPECT_EQ(NumberOf(Opcode::Lodx), 90);
  EXPECT_EQ(NumberOf(Opcode::Ujp), 125);
  EXPECT_EQ(ItemOf(Opcode::Indx), "ind*+r w");
}

TEST_F(OpcodeTableTest, HasItsCounts) {
  // There are far more entries than the 131 numbers because the typed aliases have entries of
  // their own.
  EXPECT_EQ(symbols.Count(), 253);
  EXPECT_EQ(table.OpcodeEntryCount, 253);
  // Entry 1 has number -3, so entry 19 has number 15 and the plain opcodes start at entry 20 with
  // number 16.
  EXPECT_EQ(table.LastCspEntry, 19);
  EXPECT_EQ(symbols[19].Name, "cspwru");
  EXPECT_EQ(table.BytecodeVersion, 0);
  // One past the last number used, the 127 of xjp.
  EXPECT_EQ(table.NextNumber, 128);
  EXPECT_EQ(Describe(1), "long L -3");
  EXPECT_EQ(Describe(20), "abi  16");
  EXPECT_EQ(Describe(253), "xjp  127");
}

TEST_F(OpcodeTableTest, GivesEveryNumberToExactlyOnePrimaryEntry) {
  std::map<int32_t, int> primaries;
  for (int n = 1; n <= symbols.Count(); ++n) {
    if (symbols[n].Class == SymbolClass::PrimaryOpcode) ++primaries[symbols[n].Number];
  }
  // The numbers -3 to 127 are 3 + 128 = 131. With this size and the loop below finding each of
  // them once, no primary entry can have a number outside the range.
  EXPECT_EQ(primaries.size(), 131u);
  for (int32_t number = -3; number <= 127; ++number) {
    EXPECT_EQ(primaries[number], 1) << number;
  }
}

TEST_F(OpcodeTableTest, ExpandsTheLodFamilyIntoTypedMembersThenX) {
  int first = 0;
  // The name "loda" occurs twice: as a typed alias of lodx and as an opcode of its own. The search
  // stops at the first, the alias.
  for (int n = 1; n <= symbols.Count() && !first; ++n) {
    if (symbols[n].Name == "loda") first = n;
  }
  std::vector<std::string> lod;
  // Seven members with two forms each make 14 entries, the x member last. Its entries are the
  // primary ones, and the loda with numbers 92 and 93 comes right after them.
  for (int n = first; n < first + 14; ++n) lod.push_back(Describe(n));
  EXPECT_EQ(lod, (std::vector<std::string>{
                     "loda Bb 90 alias", "loda Bw 91 alias", "lodb Bb 90 alias", "lodb Bw 91 alias",
                     "lodc Bb 90 alias", "lodc Bw 91 alias", "lodi Bb 90 alias", "lodi Bw 91 alias",
                     "lods Bb 90 alias", "lods Bw 91 alias", "lodr Bb 90 alias", "lodr Bw 91 alias",
                     "lodx Bb 90", "lodx Bw 91"}));
  EXPECT_EQ(Describe(first + 14), "loda Bb 92");
  EXPECT_EQ(Describe(first + 15), "loda Bw 93");
}

TEST_F(OpcodeTableTest, FindsTheLargestFormAndTheStandaloneLoda) {
  struct Case {
    const char* name;
    const char* entry;
  };
  // The last entry of a name is the one found, which is its largest form. For "loda" this also
  // means the opcode with number 93 and not the alias with 91.
  const Case cases[] = {
      {"loda", "loda Bw 93"},      {"lodi", "lodi Bw 91 alias"}, {"equa", "equa  43 alias"},
      {"equx", "equx  43"},        {"equr", "equr  44"},         {"mst", "mst b 101"},
      {"ldci", "ldci l 80"},       {"ldcb", "ldcb t 74"},        {"chka", "chka w 22"},
      {"cup", "cup bW 32"},        {"chkc", "chkc bB 26"},       {"lda", "lda Bw 70"},
      {"inci", "inci l 57 alias"}, {"indr", "indr w 59 alias"},  {"byte", "byte N -1"},
  };
  for (const Case& c : cases) {
    int found = table.FindOpcode(c.name);
    ASSERT_NE(found, 0) << c.name;
    EXPECT_EQ(Describe(found), c.entry);
  }
  // Names are compared whole and with their letter case: a shorter name such as "csp" and a longer
  // one such as "retpx" both give 0, the result for a name that is not there.
  for (const char* absent : {"inc", "LDCI", "equ", "ldcr", "decc", "csp", "", "retpx", "cspwrsxy"}) {
    EXPECT_EQ(table.FindOpcode(absent), 0) << absent;
  }
  using namespace std::string_literals;
  // The s suffix keeps the zero character in the string. A plain literal would end at it, and
  // "retp\0" would be found as "retp".
  EXPECT_EQ(table.FindOpcode("\0retp"s), 0);
  EXPECT_EQ(table.FindOpcode("retp\0"s), 0);
}

TEST_F(OpcodeTableTest, GivesEveryTypedAliasItsFamilyNumbers) {
  // The typed members and equx differ in name alone, so they lead to the same number.
  for (const char* name : {"equa", "equb", "equc", "equi", "equs", "equx"}) {
    EXPECT_EQ(symbols[table.FindOpcode(name)].Number, 43) << name;
  }
  EXPECT_EQ(symbols[table.FindOpcode("retr")].Number, 110);
  EXPECT_EQ(symbols[table.FindOpcode("retp")].Number, 111);
}

TEST_F(OpcodeTableTest, KeepsTheFormsOfOneMemberTogetherInAscendingOrder) {
  // FindOpcode gives the largest form, so the smaller ones must stand directly before it, each one
  // number lower. The two groups called "loda" do not meet here, as other entries lie between
  // them.
  for (int n = 2; n <= symbols.Count(); ++n) {
    if (symbols[n].Name == symbols[n - 1].Name) {
      EXPECT_EQ(symbols[n].Number, symbols[n - 1].Number + 1) << symbols[n].Name;
    }
  }
}

}  // namespace
}  // namespace kelpmoor
