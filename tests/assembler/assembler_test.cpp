// Tests of the assembly stage: both passes over a .p4b, symbols, the label check, the listing.
#include "assembler/assembler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driver/source_text.h"
#include "driver/text.h"
#include "support/listing_reading.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

using testing::CrLfLines;
using testing::RunInMemory;
using testing::RunResult;

// Checks the assembly stage from the outside: small sources are run in memory, and the exit code,
// console text and listing rows are compared with exact expectations. A source goes through P4b
// and Assemble, and BodyRows then yields the listing without its head; Fields cuts off the echoed
// source where it does not matter. Addresses follow from the byte counts of the rows before them,
// so a changed source line moves the expected values after it. The last test reads stored listings
// instead of assembling.
constexpr char kHeader[] = ";       File    prog.p4b created from prog.p4a ( 2024-31-12 17:05:09 )";
constexpr char kListingHeader[] =
    ";       File    prog.lst created from prog.p4b ( 2024-31-12 17:05:09 )";

// A .p4b as the link stage begins it, with the given lines after its header.
std::string P4b(const std::vector<std::string>& lines) {
  // The text opens with an empty line and the header, as the listing does with its own header;
  // lines end in LF alone, while the listing is written with CR LF.
  std::string text = std::string("\n") + kHeader + "\n";
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

RunResult Assemble(const std::string& source) {
  return RunInMemory("prog.p4b", {{"prog.p4b", source}});
}

// The rows of the listing after its two opening rows.
std::vector<std::string> BodyRows(const RunResult& result) {
  std::string listing = result.File("prog.lst");
  LineReader reader(listing);
  std::vector<std::string> rows;
  std::string_view row;
  while (reader.Next(row)) rows.emplace_back(row);
  // EXPECT is used because ASSERT needs a function that returns void; the size tests below
  // therefore guard the indexing when the listing is too short.
  EXPECT_GE(rows.size(), 2u);
  EXPECT_EQ(rows.size() >= 2 ? rows[1] : "", kListingHeader);
  return rows.size() >= 2 ? std::vector<std::string>(rows.begin() + 2, rows.end()) : rows;
}

// The first part of a row, up to the source line in column 49.
std::string Fields(const std::string& row) {
  // The trimmed view points into the temporary from substr, which lives until the end of this
  // statement, so it has to be copied into a string here. A row shorter than 48 characters is
  // taken whole.
  return std::string(TrimTrailingBlanks(row.substr(0, 48)));
}

// The link byte holds the address of d1: one link byte and a three-byte ujp come before it, giving
// 4. The d1 record takes nine bytes, 44 and two four-byte bounds, so main lies at 4 + 9 = 13, the
// 0D in the jump.
TEST(AssemblyStage, TheLinkByteIsTheFirstByteAtAddressZero) {
  RunResult result = Assemble(P4b({"", "link    byte    d1", "", "start   ujp     main", "",
                                   "d1      chka    0 2147483647", "main    stp"}));
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.Console(), "");
  EXPECT_EQ(BodyRows(result),
            (std::vector<std::string>{
                "",
                "0000    byte    04                              link    byte    d1",
                "",
                "0001    ujp     7D 00 0D                        start   ujp     main",
                "",
                "0004            44 00 00 00 00 7F FF FF FF      d1      chka    0 2147483647",
                "000D    stp     78                              main    stp",
            }));
}

// Here l4 and l3 reach l9 through one and two steps although l9 is defined last; l9 follows a
// two-byte ldci, so both show 0002. A fraction is rounded, 2.5 to 3, while 1e3 is read as 1.
// Values that fit show four digits, and 70000 and -70000 show five and eight. A define with no
// value shows 0000 without a message.
TEST(AssemblyStage, DefinesShowTheirValuesThroughAliases) {
  RunResult result = Assemble(P4b({
      "define  c3      7 ",
      "define  m1     -1 ",
      "define  p5      +5",
      "define  r2      2.5",
      "define  l4      l9",
      "define  l3      l4",
      "define  l8      ",
      "define  big     70000",
      "define  small   -70000",
      "define  c3x",
      "define  k1      1e3",
      "        ldci    3",
      "l9      retp",
  }));
  EXPECT_EQ(result.Console(), "");
  std::vector<std::string> rows = BodyRows(result);
  std::vector<std::string> fields;
  for (const std::string& row : rows) fields.push_back(Fields(row));
  EXPECT_EQ(fields, (std::vector<std::string>{
                        "        0007",
                        "        FFFF",
                        "        0005",
                        "        0003",
                        "        0002",
                        "        0002",
                        "        0000",
                        "        11170",
                        "        FFFEEE90",
                        "        0000",
                        "        0001",
                        "0000    ldci b  4E 03",
                        "0002    retp    6F",
                    }));
  // The source line ends in blanks, which the echoed text must drop; substr(48) would throw if the
  // row were shorter than the 48 columns before it.
  EXPECT_EQ(rows[6].substr(48), "define  l8");
}

// A comment ahead of the first body line keeps its trailing blanks, but a line of blanks becomes
// an empty row. A comment after the body has begun stays in its place among the rows.
TEST(AssemblyStage, LeadingCommentsAppearOnceAtTheHeadOfTheListing) {
  RunResult result = Assemble(P4b({"", ";       one   ", "", "", ";       two", "   ",
                                   "link    byte    d1", ";       body", "d1      chki    1 10"}));
  EXPECT_EQ(BodyRows(result),
            (std::vector<std::string>{
                "",
                ";       one   ",
                "",
                "",
                ";       two",
                "",
                "0000    byte    01                              link    byte    d1",
                ";       body",
                "0001            11 01 0A                        d1      chki    1 10",
            }));
}

// The blank lines ahead of the header leave no row of their own, so the listing still opens with
// one empty row and its header. The source uses CR LF here, and no CR may remain in the rows.
TEST(AssemblyStage, LinesBeforeTheHeaderAreNotTakenForTheBody) {
  std::string source =
      "  \r\n\r\n" + std::string(kHeader) + "\r\n;       lead\r\n" + "        retp\r\n";
  RunResult result = Assemble(source);
  EXPECT_EQ(result.Console(), "");
  EXPECT_EQ(BodyRows(result), (std::vector<std::string>{
                                  ";       lead",
                                  "0000    retp    6F                                      retp",
                              }));
}

TEST(AssemblyStage, ASourceWithoutBodyLinesGivesTheHeadOfTheListingOnly) {
  RunResult result = Assemble(P4b({"", ";       only comments", ""}));
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(BodyRows(result), (std::vector<std::string>{"", ";       only comments", ""}));
  // With nothing after the header the whole file is compared, which also fixes the CR LF line ends
  // that BodyRows would hide.
  EXPECT_EQ(Assemble(P4b({})).File("prog.lst"), CrLfLines({"", kListingHeader}));
}

// The ldci fills bytes 0 and 1, so l7 and l8 both get address 2, and the jump to l7 at 0002
// targets itself. A bare "define" is accepted without a message and shows 0000.
TEST(AssemblyStage, ALabelAloneStandsForTheNextCodeByte) {
  RunResult result = Assemble(
      P4b({"        ldci    1", "l7", "l8", "        ujp     l7", "        ujp     l8", "define"}));
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.Console(), "");
  EXPECT_EQ(BodyRows(result),
            (std::vector<std::string>{
                "0000    ldci b  4E 01                                   ldci    1",
                "                                                l7",
                "                                                l8",
                "0002    ujp     7D 00 02                                ujp     l7",
                "0005    ujp     7D 00 02                                ujp     l8",
                "        0000                                    define",
            }));
}

// With a lower-case d label, chki becomes a three-byte record with both bounds, 11 01 0A;
// otherwise it is a two-byte instruction that encodes its first operand alone. That gives the
// addresses 0, 3, 5, 7 and 9. The d need not be followed by a digit, and a define of a d name
// still just shows its value.
TEST(AssemblyStage, OnlyALowerCaseDLabelMakesAPoolRecord) {
  RunResult result =
      Assemble(P4b({"d5      chki    1 10", "D5      chki    1 10", "e5      chki    1 10",
                    "        chki    1 10", "define  d6      3", "dx      lca     1 1 'a'"}));
  std::vector<std::string> fields;
  for (const std::string& row : BodyRows(result)) fields.push_back(Fields(row));
  EXPECT_EQ(fields, (std::vector<std::string>{
                        "0000            11 01 0A",
                        "0003    chki b  1B 01",
                        "0005    chki b  1B 01",
                        "0007    chki b  1B 01",
                        "        0003",
                        "0009            61 00",
                    }));
}

// In pass 1 the ldci takes two bytes, so d1 is at 2 and l9 at 2 + 301 = 303, hex 12F. In pass 2
// the value 303 needs three bytes and d1 would land at 3. The failure is reported once and the
// counter goes back to 2, so l9 and l10 agree with pass 1 again and give no further message.
TEST(AssemblyStage, ALineThatGrowsInPassTwoMovesTheLabelsAfterItUntilTheCounterIsSetBack) {
  // l9 stands after a 301-byte string, so the forward reference in a lower-case operand takes
  // two bytes in pass 1 (value 0) and three in pass 2.
  std::string text = "'" + std::string(300, 'x') + "'";
  RunResult result = Assemble(P4b({"        ldci    l9", "", "d1      lca     300 300 " + text,
                                   "l9      retp", "l10     ujp     l9"}));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.Console(), "Crashed l9 -> l9\r\nLost label synchronisation d1\r\n");
  std::vector<std::string> rows = BodyRows(result);
  ASSERT_GE(rows.size(), 5u);
  EXPECT_EQ(Fields(rows[0]), "0000    ldci w  4F 01 2F");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], "FAILED d1 was 0002 now 0003");
  EXPECT_EQ(rows[3], "");
  EXPECT_EQ(Fields(rows[4]), "0002            78 78 78 78 78 78 78 78 78 78");
  // Counted from the end, so that the number of rows the long string takes does not matter.
  EXPECT_EQ(Fields(rows[rows.size() - 2]), "012F    retp    6F");
  EXPECT_EQ(Fields(rows.back()), "0130    ujp     7D 01 2F");
}

TEST(AssemblyStage, MessagesOfALineAreGivenInEachPass) {
  RunResult result = Assemble(P4b({"        lda     300 5", "        LDCI    5"}));
  EXPECT_EQ(result.exitCode, 1);
  const std::string once = "lda     300 5\r\nSize too big B 12C / 300\r\nMissing Opcode LDCI\r\n";
  // The messages of both lines come out in source order for the first pass and then again for the
  // second, so the two halves are identical.
  EXPECT_EQ(result.Console(), once + once);
}

// Both passes keep the encodings of texts met before; a repeated text that reads a name gets the
// name's value at each of its lines, and one that reports reports at each of its lines, in
// either pass.
TEST(AssemblyStage, ARepeatedInstructionIsEncodedAnewWhenItReadsANameOrReports) {
  RunResult result = Assemble(P4b({"        ujp     l9", "        lda     300 5", "        ldci    5",
                                   "l9      ujp     l9", "        lda     300 5", "        ldci    5"}));
  EXPECT_EQ(result.exitCode, 1);
  const std::string twice = "lda     300 5\r\nSize too big B 12C / 300\r\n"
                            "lda     300 5\r\nSize too big B 12C / 300\r\n";
  // There are two reporting lines in each of two passes, four messages in all. The forward ujp l9
  // adds none, unlike a forward name in an ldci.
  EXPECT_EQ(result.Console(), twice + twice);
  std::vector<std::string> rows = BodyRows(result);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(Fields(rows[0]), "0000    ujp     7D 00 08");
  EXPECT_EQ(Fields(rows[2]), "0006    ldci b  4E 05");
  EXPECT_EQ(Fields(rows[3]), "0008    ujp     7D 00 08");
  // An oversized operand still yields its three bytes, with 300 (hex 12C) cut to 2C, so the lines
  // after it keep their addresses.
  EXPECT_EQ(Fields(rows[4]), "000B    lda  bb 45 2C 05");
  EXPECT_EQ(Fields(rows[5]), "000E    ldci b  4E 05");
}

// No name changes its value in the second pass, so there a repeated text that reads a name
// takes the encoding of its first line; one that reports there still reports on every line.
TEST(AssemblyStage, TheSecondPassGivesARepeatedTextThatReadsANameItsFinalValueEachTime) {
  RunResult result = Assemble(P4b({"        ldci    l9", "        ujp     l9", "        ldci    l9",
                                   "        ujp     l9", "        ldci    nowhere",
                                   "        ldci    nowhere", "l9      retp"}));
  EXPECT_EQ(result.exitCode, 1);
  const std::string nowhere = "Crashed nowhere -> nowhere\r\n";
  // The name l9 is reported in the first pass alone, since it has a value by the second; nowhere
  // never gets one, so its two lines report in both passes.
  EXPECT_EQ(result.Console(), "Crashed l9 -> l9\r\nCrashed l9 -> l9\r\n" + nowhere + nowhere +
                                  nowhere + nowhere);
  std::vector<std::string> fields;
  for (const std::string& row : BodyRows(result)) fields.push_back(Fields(row));
  // Two ldci and two ujp take 10 bytes and the two ldci nowhere 4 more, so l9 is 14, hex 0E. That
  // fits one byte, so the ldci l9 lines keep their pass 1 size and no label moves. An undefined
  // name is encoded as 0.
  EXPECT_EQ(fields, (std::vector<std::string>{"0000    ldci b  4E 0E", "0002    ujp     7D 00 0E",
                                              "0005    ldci b  4E 0E", "0007    ujp     7D 00 0E",
                                              "000A    ldci b  4E 00", "000C    ldci b  4E 00",
                                              "000E    retp    6F"}));
}

// The first pass encodes a repeated text that reads a name as before only while the name
// leads to the same entry: a newer definition, also one reached through an alias, is read.
TEST(AssemblyStage, TheFirstPassReadsANameAgainOnceItIsDefinedAnew) {
  RunResult result = Assemble(P4b({"define  n       5", "define  a       n", "        ldci    n",
                                   "        ldci    a", "define  n       70000", "        ldci    n",
                                   "        ldci    a", "l1      retp"}));
  EXPECT_EQ(result.exitCode, 1);
  // Defining n a second time gives no message of its own; the exit code comes from the label
  // check.
  EXPECT_EQ(result.Console(), "Lost label synchronisation l1\r\n");
  const std::vector<std::string> rows = BodyRows(result);
  // Two bytes and then five for each text in the first pass, five for all four in the second.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "FAILED l1 was 000E now 0014"), 1);
}

TEST(AssemblyStage, TheSymbolTableGrowsBeyondSixteenThousandEntries) {
  std::vector<std::string> lines;
  const int labels = 20000;
  // Each line takes two bytes, so label i lies at 2 * i and l19999 at 39998, hex 9C3E.
  for (int i = 0; i < labels; ++i) lines.push_back("l" + std::to_string(i) + "      ldci    1");
  lines.push_back("        ujp     l19999");
  lines.push_back("        ldci    l19999");
  RunResult result = Assemble(P4b(lines));
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.Console(), "");
  std::vector<std::string> rows = BodyRows(result);
  ASSERT_EQ(rows.size(), static_cast<size_t>(labels) + 2);
  EXPECT_EQ(Fields(rows[labels]), "9C40    ujp     7D 9C 3E");
  // The label is defined before this line, so both passes choose the same three-byte form and the
  // addresses stay in step.
  EXPECT_EQ(Fields(rows[labels + 1]), "9C43    ldci w  4F 9C 3E");
  EXPECT_EQ(testing::FirstAddressMismatch(result.File("prog.lst")), "");
}

TEST(AssemblyStage, AddressesBeyondSixteenBitsStayReadable) {
  // Each ldci takes five bytes, so lend is at 14000 * 5 = 70000, hex 11170.
  std::vector<std::string> lines(14000, "        ldci    100000");
  lines.push_back("lend    retp");
  lines.push_back("define  at      lend");
  RunResult result = Assemble(P4b(lines));
  EXPECT_EQ(result.exitCode, 0);
  std::vector<std::string> rows = BodyRows(result);
  ASSERT_EQ(rows.size(), 14002u);
  // Row 13107 starts at 13107 * 5 = 65535, the last four-digit address; the next needs a fifth
  // digit, which uses up one blank so that the mnemonic keeps its column.
  EXPECT_EQ(Fields(rows[13107]), "FFFF    ldci l  50 00 01 86 A0");
  EXPECT_EQ(Fields(rows[13108]), "10004   ldci l  50 00 01 86 A0");
  EXPECT_EQ(Fields(rows[14000]), "11170   retp    6F");
  EXPECT_EQ(Fields(rows[14001]), "        11170");
  std::string listing = result.File("prog.lst");
  EXPECT_EQ(testing::FirstAddressMismatch(listing), "");
  // The count is the 70000 bytes of the ldci lines plus one for retp; the define adds none.
  EXPECT_EQ(testing::ListingByteCount(listing), 70001u);
}

TEST(AssemblyStage, GoldenListingsKeepTheirAddressesInStepWithTheirBytes) {
  // These listings are read from the source tree and not assembled, so the test checks that the
  // stored expectations agree with themselves. The name is added to a failure to tell which file
  // broke.
  for (const char* name : {"whole-program/out/prog.lst", "empty-line-runs/out/runs.lst"}) {
    std::string listing =
        testing::ReadFileBytes(std::string(KELPMOOR_SOURCE_DIR) + "/tests/cases/assembler/" + name);
    EXPECT_EQ(testing::FirstAddressMismatch(listing), "") << name;
  }
}

}  // namespace
}  // namespace kelpmoor
