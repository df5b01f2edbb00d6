// Reading the source lines of a pcom listing: the fields pcom writes, and the listings that give
// no source lines to map.
#include <gtest/gtest.h>

#include "source_map/pcom_listing.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

TEST(ReadListedLines, TakesNumberCounterAndTextOfEveryLine) {
  // The number is right-aligned in 6 columns and the counter in 9, then one space comes before the
  // text. The counter 1234567 checks that more than a few digits are read. The empty line at the
  // start counts as no source line.
  const std::string listing =
      "\n"
      "     1        9 program p(output); \n"
      "     2        9  \n"
      "     3       12   var i: integer;   \n"
      "     4  1234567 begin \n";
  std::string reason;
  std::optional<std::vector<ListedLine>> lines = ReadListedLines(listing, reason);
  ASSERT_TRUE(lines) << reason;
  ASSERT_EQ(lines->size(), 4u);
  EXPECT_EQ((*lines)[0].number, 1);
  EXPECT_EQ((*lines)[0].counter, 9);
  EXPECT_EQ((*lines)[0].text, "program p(output);");
  // A blank source line keeps its entry, so the line with number n stays at index n - 1.
  EXPECT_EQ((*lines)[1].text, "");
  EXPECT_EQ((*lines)[2].counter, 12);
  // The indentation is kept and the spaces at the end are dropped.
  EXPECT_EQ((*lines)[2].text, "  var i: integer;");
  EXPECT_EQ((*lines)[3].counter, 1234567);
  // The same with CR LF line ends, as the fixtures' dos copies have them.
  std::optional<std::vector<ListedLine>> crlf = ReadListedLines(testing::WithCrLf(listing), reason);
  ASSERT_TRUE(crlf) << reason;
  EXPECT_EQ((*crlf)[2].text, "  var i: integer;");
}

TEST(ReadListedLines, RefusesListingsThatMapNoSource) {
  struct Case {
    const char* listing;
    const char* reason;
  };
  const Case cases[] = {
      {"\n     1        9 program p(output); \n     1   ****     ^14\n", "it holds compile errors"},
      {"\n     1        9 begin \n   *** eof encountered\n", "it holds compile errors"},
      {"\n     1        9 program p; \n     3        9 begin \n",
       "it does not list every source line in order (line 3 follows line 1)"},
      {"\n     2        9 begin \n",
       "it does not list every source line in order (line 2 follows line 0)"},
      {"program p(output);\n", "it is not a listing written by pcom"},
      {"     1       x9 begin \n", "it is not a listing written by pcom"},
      {"     1        9xbegin \n", "it is not a listing written by pcom"},
      {"     1 9999999999 begin\n", "it is not a listing written by pcom"},
      {"\n\n", "it lists no source line"},
  };
  for (const Case& c : cases) {
    // A new string for each case keeps the reason of an earlier one from passing for this one.
    std::string reason;
    EXPECT_FALSE(ReadListedLines(c.listing, reason)) << c.listing;
    EXPECT_EQ(reason, c.reason) << c.listing;
  }
}

}  // namespace
}  // namespace kelpmoor
