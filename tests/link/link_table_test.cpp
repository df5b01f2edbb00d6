// Tests of the link table: the seeded entries, the look-ups and the binding of waiting labels.
#include "link/link_table.h"

#include <gtest/gtest.h>

#include "link_test_support.h"

namespace kelpmoor {
namespace {

using testing::Describe;

// Indices start at 1, which leaves 0 free to mean not found. The seeds are ordinary entries: both
// look-ups by kind return them along with chka constants added later.
TEST(LinkTable, BeginsWithTheTwoBoundsConstants) {
  LinkTable table;
  ASSERT_EQ(table.EntryCount(), 2u);
  EXPECT_EQ(Describe(table, 1), "1 4 chka    0 2147483647 ->  = 0");
  EXPECT_EQ(Describe(table, 2), "2 4 chka    1 2147483647 ->  = 0");
  EXPECT_EQ(table.FindKindAndName(LinkKind::ChkaConstant, "chka    1 2147483647"), 2u);
  EXPECT_EQ(table.EntriesOfKind(LinkKind::ChkaConstant), (std::vector<size_t>{1, 2}));
  EXPECT_TRUE(table.EntriesOfKind(LinkKind::ChkiConstant).empty());
}

// Append returns the new entry's index and never replaces an older one. After the second l5, both
// look-ups give 5, but entry 3 remains and is still listed among the equates. An unknown or empty
// name gives 0.
TEST(LinkTable, AppendNumbersEntriesOnAndTheNewestOfANameWins) {
  LinkTable table;
  EXPECT_EQ(table.Append({"l5", "", 1, LinkKind::Equate}), 3u);
  EXPECT_EQ(table.Append({"l6", "l9", 0, LinkKind::RedirectedLabel}), 4u);
  EXPECT_EQ(table.Append({"l5", "", 2, LinkKind::Equate}), 5u);
  EXPECT_EQ(table.FindName("l5"), 5u);
  EXPECT_EQ(table.FindKindAndName(LinkKind::Equate, "l5"), 5u);
  EXPECT_EQ(table.FindName("l6"), 4u);
  EXPECT_EQ(table.FindName("l7"), 0u);
  EXPECT_EQ(table.FindName(""), 0u);
  EXPECT_EQ(table.EntriesOfKind(LinkKind::Equate), (std::vector<size_t>{3, 5}));
}

// An equate can carry the same text as a constant. The look-up by name returns the newer equate,
// 4, so code that needs a pool index must ask with the kind to get 3.
TEST(LinkTable, KindAndNameLookUpIgnoresNewerEntriesOfOtherKinds) {
  LinkTable table;
  size_t constant = table.Append({"lca     1 1 'a'", "", 0, LinkKind::LcaConstant});
  size_t equate = table.Append({"lca     1 1 'a'", "", 7, LinkKind::Equate});
  EXPECT_EQ(table.FindName("lca     1 1 'a'"), equate);
  EXPECT_EQ(table.FindKindAndName(LinkKind::LcaConstant, "lca     1 1 'a'"), constant);
  EXPECT_EQ(table.FindKindAndName(LinkKind::LdcConstant, "lca     1 1 'a'"), 0u);
  // A seeded name looked for under another kind is not found.
  EXPECT_EQ(table.FindKindAndName(LinkKind::ChkiConstant, "chka    0 2147483647"), 0u);
}

// A waiting label is in the table at once, with its target filled in later. The equate between l3
// and l4 shows that waiting labels need not be neighbours: entries 3 and 5 are bound to l5 and
// entry 4 is passed over.
TEST(LinkTable, WaitingLabelsAllReceiveTheNextLabelAndOnlyOnce) {
  LinkTable table;
  size_t l3 = table.AppendPendingLabel("l3");
  table.Append({"l9", "", 4, LinkKind::Equate});
  size_t l4 = table.AppendPendingLabel("l4");
  EXPECT_EQ(table.PendingLabels(), 2u);
  table.BindPendingLabels("l5");
  EXPECT_EQ(table.PendingLabels(), 0u);
  size_t l6 = table.AppendPendingLabel("l6");
  table.BindPendingLabels("l7");
  // Binding must empty the waiting list. If l6 were still on it, this call would change its target
  // from l7 to l8.
  table.BindPendingLabels("l8");  // nothing is waiting any more
  EXPECT_EQ(table.Entry(l3).Target, "l5");
  EXPECT_EQ(table.Entry(l4).Target, "l5");
  EXPECT_EQ(table.Entry(l6).Target, "l7");
  EXPECT_EQ(table.Entry(l6).Kind, LinkKind::DuplicateLabel);
  EXPECT_EQ(table.FindName("l4"), l4);
}

// Entry i of the loop has index i + 3, so the last, 19999, is 20002 and the first is 3. Checking
// both ends shows that growth moves no index.
TEST(LinkTable, GrowsBeyondSixteenThousandEntries) {
  LinkTable table;
  for (int i = 0; i < 20000; ++i) {
    table.Append({"ldc     " + std::to_string(i), "", 0, LinkKind::LdcConstant});
  }
  EXPECT_EQ(table.EntryCount(), 20002u);
  EXPECT_EQ(table.FindKindAndName(LinkKind::LdcConstant, "ldc     19999"), 20002u);
  EXPECT_EQ(table.FindName("ldc     0"), 3u);
  EXPECT_EQ(table.EntriesOfKind(LinkKind::LdcConstant).size(), 20000u);
}

// The whole opcode must match, case included. The near misses matter because ldci begins like ldc
// but takes no pool entry; a test of the first letters alone would accept it.
TEST(ConstantKind, OnlyTheFourLowerCaseOpcodes) {
  EXPECT_EQ(ConstantKindOf("chka"), LinkKind::ChkaConstant);
  EXPECT_EQ(ConstantKindOf("chki"), LinkKind::ChkiConstant);
  EXPECT_EQ(ConstantKindOf("lca"), LinkKind::LcaConstant);
  EXPECT_EQ(ConstantKindOf("ldc"), LinkKind::LdcConstant);
  for (const char* other : {"CHKA", "ldci", "ldcc", "chk", "lcaa", "", "ujp"}) {
    EXPECT_EQ(ConstantKindOf(other), std::nullopt) << other;
  }
}

}  // namespace
}  // namespace kelpmoor
