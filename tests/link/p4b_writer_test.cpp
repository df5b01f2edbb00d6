// Tests of the .p4b writer: the define and pool line layouts and the table groups.
#include "link/p4b_writer.h"

#include <gtest/gtest.h>

#include <limits>

#include "driver/text.h"
#include "link_test_support.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

using testing::WrittenBy;

// The name starts at column 9 and is padded to column 15. Column 16 holds the sign, blank unless
// the value is negative, and one blank follows the digits: 12 starts at column 17, while -3 has
// its minus at 16.
TEST(EquateLine, PutsTheValueInPrintFormFromColumnSixteen) {
  // The smallest 32-bit value is included because its magnitude, 2147483648, does not fit in
  // int32_t, so forming the digits by negating the value would overflow.
  const std::pair<LinkEntry, const char*> cases[] = {
      {{"l5", "", 12, LinkKind::Equate}, "define  l5      12 "},
      {{"l6", "", -3, LinkKind::Equate}, "define  l6     -3 "},
      {{"l5", "", 0, LinkKind::Equate}, "define  l5      0 "},
      {{"l1", "", std::numeric_limits<int32_t>::min(), LinkKind::Equate},
       "define  l1     -2147483648 "},
      {{"l123456", "", 7, LinkKind::Equate}, "define  l123456 7 "},
      // A name that reaches column 15 or beyond keeps one blank before the value.
      {{"l123456", "", -7, LinkKind::Equate}, "define  l123456 -7 "},
      {{"l1234567", "", 7, LinkKind::Equate}, "define  l1234567 7 "},
      {{"l1234567", "", -7, LinkKind::Equate}, "define  l1234567 -7 "},
  };
  for (const auto& [entry, line] : cases) EXPECT_EQ(EquateLine(entry), line) << entry.Name;
}

// The name is padded to eight characters from column 9. With l123456, seven characters, one blank
// is left and the target is still at 17; with l1234567 the extra blank moves it to 18. An empty
// target leaves the padding at the end of the line.
TEST(LabelLine, PutsTheTargetAtColumnSeventeen) {
  const std::pair<LinkEntry, const char*> cases[] = {
      {{"l3", "l5", 0, LinkKind::DuplicateLabel}, "define  l3      l5"},
      {{"l9", "", 0, LinkKind::DuplicateLabel}, "define  l9      "},
      {{"main", "l12", 0, LinkKind::RedirectedLabel}, "define  main    l12"},
      {{"l123456", "l5", 0, LinkKind::RedirectedLabel}, "define  l123456 l5"},
      // A name that fills column 16 keeps one blank before the target.
      {{"l1234567", "l5", 0, LinkKind::RedirectedLabel}, "define  l1234567 l5"},
      {{"l12345678", "l5", 0, LinkKind::DuplicateLabel}, "define  l12345678 l5"},
  };
  for (const auto& [entry, line] : cases) EXPECT_EQ(LabelLine(entry), line) << entry.Name;
}

// The entry's name is already the full instruction text, so only the label goes before it, padded
// to eight characters. d999999 just fits with its blank; d1000000 fills all eight and needs a
// blank added, which moves the text one column right.
TEST(ConstantLine, LabelsTheInstructionTextWithItsIndex) {
  const LinkEntry lca{"lca     5 3 'abc'", "", 0, LinkKind::LcaConstant};
  EXPECT_EQ(ConstantLine(1, {"chka    0 2147483647", "", 0, LinkKind::ChkaConstant}),
            "d1      chka    0 2147483647");
  EXPECT_EQ(ConstantLine(12, lca), "d12     lca     5 3 'abc'");
  EXPECT_EQ(ConstantLine(999999, lca), "d999999 lca     5 3 'abc'");
  EXPECT_EQ(ConstantLine(1000000, lca), "d1000000 lca     5 3 'abc'");
}

// The constants are appended as chki 3, then chka 4, to show that index order holds within a kind
// and not across the group: d1, d2 and d4 come out before d3.
TEST(TableGroups, WriteEachKindWithEntriesInIndexOrder) {
  LinkTable table;
  table.Append({"chki    0 1", "", 0, LinkKind::ChkiConstant});
  table.Append({"chka    0 5", "", 0, LinkKind::ChkaConstant});
  table.Append({"l3", "l4", 0, LinkKind::RedirectedLabel});
  std::string written = WrittenBy([&](TextOutput& out) { WriteTableGroups(out, table); });
  // The redirected labels first, then the bounds group, whose chki entries follow after two
  // empty lines (they have no header of their own).
  const std::string redirected = "define  l3      l4\r\n\r\n;       Bounds Checking";
  const std::string bounds =
      "\r\nd1      chka    0 2147483647\r\nd2      chka    1 2147483647\r\nd4      chka    0 5\r\n"
      "\r\n\r\nd3      chki    0 1\r\n\r\n";
  EXPECT_TRUE(Contains(written, redirected)) << written;
  // The size is tested first because the subtraction is unsigned and would wrap round for an
  // output shorter than the expected ending.
  EXPECT_TRUE(written.size() >= bounds.size() &&
              written.compare(written.size() - bounds.size(), bounds.size(), bounds) == 0)
      << written;
  // A kind without entries must not leave its header behind. The table has no equates, duplicate
  // labels, strings or sets, so none of these four may appear.
  EXPECT_EQ(written.find(";       Equated Constants"), std::string::npos);
  EXPECT_EQ(written.find(";       Duplicate Labels"), std::string::npos);
  EXPECT_EQ(written.find(";       String Constants"), std::string::npos);
  EXPECT_EQ(written.find(";       Set Constants"), std::string::npos);
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // output begins with the redirected labels.
  EXPECT_EQ(written.rfind(";       Redirected Labels", 0), 0u);
}

// The writer adds .p4b to the base name but takes the source name whole. The time text is put in
// as it stands and brings its own leading blank.
TEST(P4bHeader, NamesTheOutputAndItsSource) {
  std::string written = WrittenBy(
      [](TextOutput& out) { WriteP4bHeader(out, "prog", "prog.p4a", " ( 2024-31-12 17:05:09 )"); });
  EXPECT_EQ(written,
            "\r\n;       File    prog.p4b created from prog.p4a ( 2024-31-12 17:05:09 )\r\n");
}

// Only the end of the output is compared, from the last words of the explanatory comment on. The
// link line refers to d1, which exists in every table because it is a seed.
TEST(EntryVector, JumpsToTheDestination) {
  std::string written = WrittenBy([](TextOutput& out) { WriteEntryVector(out, "l12"); });
  const std::string tail =
      "placed code in the executable image.\r\n\r\nlink    byte    d1\r\n\r\n"
      "start   ujp     l12\r\n\r\n";
  // Must stop the test when it fails, since the subtraction below would wrap round and substr
  // would throw.
  ASSERT_GE(written.size(), tail.size());
  EXPECT_EQ(written.substr(written.size() - tail.size()), tail);
}

}  // namespace
}  // namespace kelpmoor
