// Tests of the second reading: final destinations, rewritten code lines and the code copy.
#include "link/copy_code.h"

#include <gtest/gtest.h>

#include "link_test_support.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

using testing::CrLfLines;
using testing::WrittenBy;

// Builds a label entry whose number is 0, since the walk through labels is decided by name, target
// and kind. Cases that need an equate or a constant spell out the whole entry instead.
LinkEntry Label(std::string name, std::string target, LinkKind kind = LinkKind::DuplicateLabel) {
  return {std::move(name), std::move(target), 0, kind};
}

// The chain runs l3, l4, l8, l10 and mixes both label kinds, so each kind must be followed. It
// ends at l10 because no entry has that name; starting in the middle, at l8, gives the same end.
TEST(FinalDestination, FollowsLabelsToANameOutsideTheTable) {
  LinkTable table;
  table.Append(Label("l3", "l4"));
  table.Append(Label("l4", "l8", LinkKind::RedirectedLabel));
  table.Append(Label("l8", "l10", LinkKind::RedirectedLabel));
  EXPECT_EQ(FinalDestination(table, "l3"), "l10");
  EXPECT_EQ(FinalDestination(table, "l8"), "l10");
  EXPECT_EQ(FinalDestination(table, "main"), "main");  // not in the table: its own destination
  EXPECT_EQ(FinalDestination(table, "l10"), "l10");
}

// The equate l5 has a target, l9, which itself leads to l10. A walk that looked at targets without
// checking the kind would therefore return l10 instead of l5.
TEST(FinalDestination, StopsAtAnEquate) {
  LinkTable table;
  table.Append(Label("main", "l5"));
  table.Append({"l5", "l9", 12, LinkKind::Equate});
  table.Append(Label("l9", "l10"));
  EXPECT_EQ(FinalDestination(table, "main"), "l5");
}

// A name may have several entries, and the highest index wins, as with FindName. Following the
// older entry of main would end at l5.
TEST(FinalDestination, FollowsTheNewestEntryOfAName) {
  LinkTable table;
  table.Append(Label("main", "l5"));
  table.Append(Label("main", "l6", LinkKind::RedirectedLabel));
  EXPECT_EQ(FinalDestination(table, "main"), "l6");
}

TEST(FinalDestination, EndsOnACycleAfterAsManyStepsAsEntries) {
  {
    LinkTable table;  // 3 entries: two seeds and l5, which jumps to itself
    table.Append(Label("l5", "l5", LinkKind::RedirectedLabel));
    EXPECT_EQ(FinalDestination(table, "l5"), "l5");
  }
  {
    LinkTable table;  // 4 entries; four steps from main: l5, main, l5, main
    table.Append(Label("main", "l5", LinkKind::RedirectedLabel));
    table.Append(Label("l5", "main", LinkKind::RedirectedLabel));
    EXPECT_EQ(FinalDestination(table, "main"), "main");
    // Nothing jumps to x, so it changes only the entry count. The walk from main becomes l5, main,
    // l5, main, l5 and ends one step further on.
    table.Append({"x", "", 1, LinkKind::Equate});  // a fifth entry makes it five steps
    EXPECT_EQ(FinalDestination(table, "main"), "l5");
  }
  {
    // Two seeds and four labels make six entries, so there is a sixth step after those listed,
    // from l5 back to l4, and l4 is the result.
    LinkTable table;  // a chain into a cycle: l3, l4, l5, l4, l5
    table.Append(Label("main", "l3"));
    table.Append(Label("l3", "l4", LinkKind::RedirectedLabel));
    table.Append(Label("l4", "l5", LinkKind::RedirectedLabel));
    table.Append(Label("l5", "l4", LinkKind::RedirectedLabel));
    EXPECT_EQ(FinalDestination(table, "main"), "l4");
  }
}

// A table with "chki    1 10" at 9, "lca     5 3 'abc'" at 12 and "ldc     6 3 ( 1 3 5 )" at 15.
LinkTable ExamplesTable() {
  // A constant's index becomes its d label, so the positions matter. The seeds take 1 and 2, and
  // fillers named x bring the count to 8, then to 11, so that the next entry appended lands on 9
  // and on 12.
  LinkTable table;
  while (table.EntryCount() < 8) table.Append({"x", "", 0, LinkKind::Equate});
  table.Append({"chki    1 10", "", 0, LinkKind::ChkiConstant});
  while (table.EntryCount() < 11) table.Append({"x", "", 0, LinkKind::Equate});
  table.Append({"lca     5 3 'abc'", "", 0, LinkKind::LcaConstant});
  // This text holds two blanks inside the quotes. It is a separate entry, 13, and finds its own
  // label only if the blanks in a string are kept as they are.
  table.Append({"lca     5 3 'a  b'", "", 0, LinkKind::LcaConstant});
  table.Append({"chka    1 20", "", 0, LinkKind::ChkaConstant});
  table.Append({"ldc     6 3 ( 1 3 5 )", "", 0, LinkKind::LdcConstant});
  return table;
}

// A constant line gains its d label between opcode and operands and keeps its own label. A jump
// label is replaced by blanks of the same width, so ujp stays in its column, but only when the ujp
// has an operand; the label of a conditional fjp stays.
TEST(RewriteCodeLine, NamesPoolEntriesAndRemovesJumpLabels) {
  const LinkTable table = ExamplesTable();
  // The expected labels are table indices, so another number of seeds would shift them. Stopping
  // here shows that cause instead of a list of wrong lines.
  ASSERT_EQ(table.EntryCount(), 15u);
  const std::pair<const char*, const char*> cases[] = {
      {"        lca     5 3 'abc'", "        lca     d12 5 3 'abc'"},
      {"        ldc     6 3 ( 1 3 5 )", "        ldc     d15 6 3 ( 1 3 5 )"},
      {"l7      chki    1 10", "l7      chki    d9 1 10"},
      {"        chka    1 20", "        chka    d14 1 20"},
      {"        chka    0 2147483647", "        chka    d1 0 2147483647"},
      {"        lca     5 3 'a  b'", "        lca     d13 5 3 'a  b'"},
      {"l9      ujp     l4", "        ujp     l4"},
      {"l12345  ujp     l4", "        ujp     l4"},
      {"        ujp     l4", "        ujp     l4"},
      {"l9      ujp", "l9      ujp"},
      {"        retp", "        retp"},
      {"l3      retp", "l3      retp"},
      {"l3      ldci    7", "l3      ldci    7"},
      {"l3      fjp     l4", "l3      fjp     l4"},
      {"        lca     5 3 'abc'   ", "        lca     d12 5 3 'abc'"},
  };
  for (const auto& [line, written] : cases) {
    EXPECT_EQ(RewriteCodeLine(table, line), written) << line;
  }
}

// The constant is entry 3 and the equate 4. A look-up by name alone would find 4 and write d4,
// which labels no pool line.
TEST(RewriteCodeLine, TakesTheConstantOfItsOwnKindEvenUnderANewerEquateOfTheSameName) {
  LinkTable table;
  table.Append({"lca     1 1 'a'", "", 0, LinkKind::LcaConstant});
  table.Append({"lca     1 1 'a'", "", 5, LinkKind::Equate});
  EXPECT_EQ(RewriteCodeLine(table, "        lca     1 1 'a'"), "        lca     d3 1 1 'a'");
}

// The code lines CopyCode writes for the text.
std::string Copy(std::string_view text, const LinkTable& table) {
  return WrittenBy([&](TextOutput& out) { CopyCode(text, table, out); });
}

// The comment, the start line, the lone label l3 and the equate l6 are left out, and the empty
// lines among them shrink to the single one before the first code line. From there on, code keeps
// its order and its separating empty line.
TEST(CopyCode, DropsWhatTheTopOfTheFileStates) {
  const LinkTable table = ExamplesTable();
  std::string text =
      "\n; header\n\nstart   ujp     main\n\nl3\nl6 = 8\nl7      chki    1 10\n"
      "l9      ujp     l4\n\n        retp\n";
  EXPECT_EQ(Copy(text, table),
            CrLfLines({"", "l7      chki    d9 1 10", "        ujp     l4", "", "        retp"}));
}

// Only an equals sign outside quotes makes a line an equate. Here l6 must survive, or the fjp
// after it would have no destination, while the real equate l7 is dropped.
TEST(CopyCode, KeepsALabelledStringThatHoldsAnEqualsSign) {
  LinkTable table;
  table.Append({"lca     200 5 'a = b'", "", 0, LinkKind::LcaConstant});
  EXPECT_EQ(Copy("l6      lca     200 5 'a = b'\nl7 = 2\n        fjp     l6\n", table),
            CrLfLines({"", "l6      lca     d3 200 5 'a = b'", "        fjp     l6"}));
}

// Lines that are dropped do not end a run: between the second and third ldci lie l3, two empty
// lines, a comment and an equate, yet one empty line comes out. The output opens with an empty
// line even though the text starts with code, and the empty lines at the end write nothing.
TEST(CopyCode, WritesOneEmptyLineForEachRunOfEmptyLines) {
  const LinkTable table;
  std::string text =
      "        ldci    1\n\n   \n\n        ldci    2\nl3\n\n; c\nl4 = 1\n"
      "        ldci    3\n\n\n";
  EXPECT_EQ(Copy(text, table),
            CrLfLines({"", "        ldci    1", "", "        ldci    2", "", "        ldci    3"}));
}

// The heading goes before the code line labelled main and gets an empty line in front of it even
// where the source has none.
TEST(CopyCode, MarksTheMainProgramStart) {
  const LinkTable table;
  EXPECT_EQ(Copy("        retp\nmain    mst     0\n        stp\n", table),
            CrLfLines({"", "        retp", "", ";       Main Program Start", "main    mst     0",
                       "        stp"}));
  // Here main labels a jump, so the label is removed as for other jumps, yet the heading must
  // still appear. With an empty line in the source, one stands on each side of the heading.
  EXPECT_EQ(
      Copy("        retp\n\nmain    ujp     l8\n", table),
      CrLfLines({"", "        retp", "", ";       Main Program Start", "", "        ujp     l8"}));
  // Standing alone, "main" is dropped like any other stand-alone label.
  EXPECT_EQ(Copy("main\nl12     mst     0\n", table), CrLfLines({"", "l12     mst     0"}));
  // The whole label has to be main; a longer name that merely begins with it gets no heading.
  EXPECT_EQ(Copy("mainly  mst     0\n", table), CrLfLines({"", "mainly  mst     0"}));
}

TEST(CopyCode, TakesNothingFromTheLineRewrittenBefore) {
  // Rewritten lines share one buffer: a long one followed by a shorter one, or by a line that is
  // written as it stands, must keep none of its text.
  const LinkTable table = ExamplesTable();
  std::string text =
      "        ldc     6 3 ( 1 3 5 )\nl12345  ujp     l4\nl9      ujp     l4\n        retp\n"
      "        chki    1 10\n        lca     5 3 'a  b'\n        lca     5 3 'abc'\nl3      ldci    7\n";
  EXPECT_EQ(Copy(text, table),
            CrLfLines({"", "        ldc     d15 6 3 ( 1 3 5 )", "        ujp     l4",
                       "        ujp     l4", "        retp", "        chki    d9 1 10",
                       "        lca     d13 5 3 'a  b'", "        lca     d12 5 3 'abc'",
                       "l3      ldci    7"}));
}

// The opening empty line belongs to the first code line, so a text that is empty or holds only
// dropped lines yields no output at all, not even a line end.
TEST(CopyCode, WritesNothingWithoutCodeLines) {
  const LinkTable table;
  EXPECT_EQ(Copy("", table), "");
  EXPECT_EQ(Copy("\n; header\n\nstart   ujp     main\n\nl3\nl4 = 5\n\n", table), "");
}

// The carriage return of a CR LF source goes with the blanks before it. Were it kept, the output
// line would end in two carriage returns.
TEST(CopyCode, RemovesTrailingBlanks) {
  const LinkTable table;
  EXPECT_EQ(Copy("        xjp     \r\nl3      ldci    1  \r\n", table),
            CrLfLines({"", "        xjp", "l3      ldci    1"}));
}

}  // namespace
}  // namespace kelpmoor
