// Tests of whole link runs in memory: output name, exit status, and pool labels that resolve.
#include "link/link.h"

#include <gtest/gtest.h>

#include <set>

#include "driver/source_text.h"
#include "driver/text.h"
#include "support/pool_labels.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

using testing::PoolLabels;
using testing::PoolLabelsOf;
using testing::RunInMemory;

// Ends with an empty line, so a test can append its code directly. The bracketed time in the
// comment is expected again, unchanged, in the header of the output.
const std::string kHeader =
    "\n;       File    prog.p4a created from prog.p4 ( 2024-31-12 17:05:09 )\n\n"
    "start   ujp     main\n\n";

TEST(LinkStage, WritesBaseNameP4bAndSucceedsSilently) {
  auto result = RunInMemory("prog.p4a", {{"prog.p4a", kHeader + "        retp\n"}});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.Console(), "");
  EXPECT_EQ(result.platform.created, (std::vector<std::string>{"prog.p4b"}));
  EXPECT_TRUE(BeginsWith(result.File("prog.p4b"),
                         "\r\n;       File    prog.p4b created from prog.p4a ( 2024-31-12 "
                         "17:05:09 )\r\n"));
}

// Without a dot the whole name serves as the base name, and the header names the source as given,
// with no extension added.
TEST(LinkStage, NamesTheOutputAfterASourceNameWithoutDot) {
  auto result = RunInMemory("prog", {{"prog", kHeader}});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(Contains(result.File("prog.p4b"), "created from prog ( 2024"));
}

TEST(LinkStage, EveryPoolLabelInTheCodeHasItsPoolLine) {
  // Trailing blanks on constant lines lie outside what the tidy stage writes; they must still
  // not leave a code line pointing at a pool entry that does not exist.
  std::string body =
      "l3      lca     5 3 'abc'   \n        lca     5 3 'abc'\n        chki    0 9 \n"
      "        chka    0 2147483647\n        ldc     1 0 ( )\n        ldc     1 0 ( )  \n";
  // Runs the same body with both line endings, as a carriage return after the trailing blanks must
  // not make a constant differ from its twin.
  for (const std::string& text : {kHeader + body, testing::WithCrLf(kHeader + body)}) {
    auto result = RunInMemory("prog.p4a", {{"prog.p4a", text}});
    PoolLabels labels = PoolLabelsOf(result.File("prog.p4b"));
    // The seeds are d1 and d2. The lca becomes d3, the chki d4 and the ldc d5, each repeated text
    // sharing its entry, while the chka matches seed d1; d2 is used by no line.
    EXPECT_EQ(labels.used, (std::set<std::string>{"d1", "d3", "d4", "d5"}));
    for (const std::string& label : labels.used) EXPECT_TRUE(labels.defined.count(label)) << label;
    // Index 0 is the table's answer for a name not found, so a d0 in the output would mean that a
    // look-up had failed.
    EXPECT_FALSE(Contains(result.File("prog.p4b"), "d0 "));
  }
}

// Constant i gets index i + 3 because of the two seeds: 16999 becomes d17002 and 5 becomes d8. The
// last line repeats constant 5, so it adds a use of d8 but no entry, and the distinct labels stay
// at 17000.
TEST(LinkStage, LinksMoreThanSixteenThousandConstants) {
  std::string text = kHeader;
  for (int i = 0; i < 17000; ++i) text += "        ldc     " + std::to_string(i) + " 0 ( )\n";
  text += "main    ldc     5 0 ( )\n";
  auto result = RunInMemory("prog.p4a", {{"prog.p4a", text}});
  EXPECT_EQ(result.exitCode, 0);
  const std::string& p4b = result.File("prog.p4b");
  EXPECT_TRUE(Contains(p4b, "\r\nd17002  ldc     16999 0 ( )\r\n"));
  EXPECT_TRUE(Contains(p4b, "\r\n        ldc     d17002 16999 0 ( )\r\n"));
  EXPECT_TRUE(Contains(p4b, "\r\nmain    ldc     d8 5 0 ( )\r\n"));
  PoolLabels labels = PoolLabelsOf(p4b);
  EXPECT_EQ(labels.used.size(), 17000u);
  // Stops at the first label without a pool line, which keeps a failure from printing thousands of
  // messages.
  for (const std::string& label : labels.used) ASSERT_TRUE(labels.defined.count(label)) << label;
}

}  // namespace
}  // namespace kelpmoor
