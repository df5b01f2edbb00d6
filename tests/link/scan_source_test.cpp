// Tests of the first reading: the entries it makes and the comment lines it copies.
#include "link/scan_source.h"

#include <gtest/gtest.h>

#include "link_test_support.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

using testing::CrLfLines;
using testing::EntriesAfterSeeds;
using testing::WrittenBy;

// Scans the text from its start; the comment lines it wrote.
std::string Scan(std::string_view text, LinkTable& table) {
  // Gives both results of a scan: the entries go into the caller's table, and the copied comment
  // lines are returned.
  return WrittenBy([&](TextOutput& out) { ScanSource(text, 0, table, out); });
}

// The indices in the expected entries start at 3, after the seeds. The kind numbers are 1 for an
// equate, 2 for a duplicate label, 3 for a redirected label, and 4 to 7 for chka, chki, lca and
// ldc.
struct EntryCase {
  const char* name;
  const char* source;
  std::vector<std::string> entries;  // described as "index kind name -> target = number"
};

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3, and the value ends at the first
// character that does not belong to a plain decimal: 1e3 gives 1. Without blanks round the equals
// sign, l5=12 counts as a stand-alone label. Constants are compared character by character, so one
// more blank between operands makes a second entry.
TEST(ScanSource, MakesTheEntriesOfEachKindOfLine) {
  const EntryCase cases[] = {
      {"equate", "l5 = 12", {"3 1 l5 ->  = 12"}},
      {"equate with wide blanks", "l5   =   -3", {"3 1 l5 ->  = -3"}},
      {"equate rounded",
       "l5 = 2.5\nl6 = -2.5\nl7 = 1.4",
       {"3 1 l5 ->  = 3", "4 1 l6 ->  = -3", "5 1 l7 ->  = 1"}},
      {"equate without a number", "l5 = x", {"3 1 l5 ->  = 0"}},
      {"equate value has no exponent", "l5 = 1e3", {"3 1 l5 ->  = 1"}},
      {"equate beyond 32 bits saturates", "l5 = 99999999999", {"3 1 l5 ->  = 2147483647"}},
      {"no blanks around the equals sign", "l5=12", {"3 2 l5=12 ->  = 0"}},
      // pcom puts a jump label on the string load that follows it; " = " in the string is
      // text, not an equate.
      {"labelled string holding an equals sign",
       "l6      lca     200 5 'a = b'",
       {"3 6 lca     200 5 'a = b' ->  = 0"}},
      {"equals sign before and inside the quotes", "l5 = 7 'a = b'", {"3 1 l5 ->  = 7"}},
      {"lone quote before the equals sign", "l5'x = 1", {}},
      {"two labels bound to one instruction",
       "l3\nl4\nl5      lca     5 3 'abc'",
       {"3 2 l3 -> l5 = 0", "4 2 l4 -> l5 = 0", "5 6 lca     5 3 'abc' ->  = 0"}},
      {"binding skips what lies between",
       "l3\n\n; note\nl9 = 1\n        ldci    4\nl5      ldci    2",
       {"3 2 l3 -> l5 = 0", "4 1 l9 ->  = 1"}},
      {"the entry line binds but makes no entry",
       "l3\nstart   ujp     main",
       {"3 2 l3 -> start = 0"}},
      {"label at the end keeps an empty target", "l3      ldci    1\nl9", {"3 2 l9 ->  = 0"}},
      {"identical constants share one entry",
       "        lca     5 3 'abc'\nl4      lca     5 3 'abc'\n        lca     5  3 'abc'",
       {"3 6 lca     5 3 'abc' ->  = 0", "4 6 lca     5  3 'abc' ->  = 0"}},
      {"seeded constant texts refer to the seeds",
       "        chka    0 2147483647\nl2      chka    1 2147483647",
       {}},
      {"constants of every kind in order of first appearance",
       "        ldc     6 3 ( 1 3 5 )\n        chki    1 10\nl8 = 1\n        chka    0 9\n"
       "        lca     0 0 ''",
       {"3 7 ldc     6 3 ( 1 3 5 ) ->  = 0", "4 5 chki    1 10 ->  = 0", "5 1 l8 ->  = 1",
        "6 4 chka    0 9 ->  = 0", "7 6 lca     0 0 '' ->  = 0"}},
      {"opcodes compare case-sensitively", "        CHKA    1 2\n        Lca     1 1 'a'", {}},
      {"labelled jumps are redirected",
       "l9      ujp     l4\n        ujp     l4\nstart   ujp     main\nl8      ujp",
       {"3 3 l9 -> l4 = 0"}},
      {"a jump keeps what follows its first blank",
       "l9      ujp     l4 l5",
       {"3 3 l9 -> l4 l5 = 0"}},
      {"instructions without operands and lines of blanks make nothing",
       "        retp\nl3      retp\n      \n        xjp     ",
       {}},
  };
  for (const EntryCase& c : cases) {
    // Each case needs a fresh table, as entries left from the one before would shift the indices
    // and could satisfy a constant look-up.
    LinkTable table;
    Scan(c.source, table);
    EXPECT_EQ(EntriesAfterSeeds(table), c.entries) << c.name;
  }
}

// The code copy looks constants up by their text without trailing blanks. If this reading kept the
// blanks, the first lca would be stored under a name that the copy never asks for. An opcode
// followed only by blanks has no operand and makes no entry.
TEST(ScanSource, ReadsTrailingBlanksAsTheSecondReadingDoes) {
  const EntryCase cases[] = {
      {"constant",
       "        lca     5 3 'abc'  \n        lca     5 3 'abc'",
       {"3 6 lca     5 3 'abc' ->  = 0"}},
      {"stand-alone label", "l3   \nl5      ldci    1", {"3 2 l3 -> l5 = 0"}},
      {"jump target", "l9      ujp     l4   ", {"3 3 l9 -> l4 = 0"}},
      {"jump without operand", "l9      ujp   ", {}},
      {"constant opcode alone", "        lca   ", {}},
  };
  for (const EntryCase& c : cases) {
    LinkTable table;
    Scan(c.source, table);
    EXPECT_EQ(EntriesAfterSeeds(table), c.entries) << c.name;
  }
}

// Comment text is copied with its trailing blanks. The first group gets an empty line though the
// source has none, and three empty lines before the third comment become one. Neither the code
// line after it nor the line of blanks before the last comment starts a new group.
TEST(ScanSource, CopiesCommentsWithOneEmptyLineBeforeEachGroup) {
  LinkTable table;
  std::string text = "; one\n; two  \n\n\n; three\n        ldci    1\n; four\n   \n; five\n";
  EXPECT_EQ(Scan(text, table),
            CrLfLines({"", "; one", "; two  ", "", "; three", "; four", "; five"}));
  EXPECT_EQ(table.EntryCount(), 2u);
}

// The offset points at the empty line that follows the header comment, so the header is not copied
// a second time and the first kept comment still gets its empty line.
TEST(ScanSource, StartsAfterTheHeaderLine) {
  LinkTable table;
  std::string text = "\n; header\n\n; kept\nl3";
  std::string written =
      WrittenBy([&](TextOutput& out) { ScanSource(text, text.find("\n\n;") + 1, table, out); });
  EXPECT_EQ(written, CrLfLines({"", "; kept"}));
  // No labelled line follows l3, so it is still waiting when the text ends and its target stays
  // empty.
  EXPECT_EQ(EntriesAfterSeeds(table), (std::vector<std::string>{"3 2 l3 ->  = 0"}));
}

// The empty line is written only together with a comment, so empty lines and code in the source
// produce no output by themselves.
TEST(ScanSource, WritesNothingWithoutComments) {
  LinkTable table;
  EXPECT_EQ(Scan("", table), "");
  EXPECT_EQ(Scan("\n\nl3      ldci    1\n", table), "");
}

}  // namespace
}  // namespace kelpmoor
