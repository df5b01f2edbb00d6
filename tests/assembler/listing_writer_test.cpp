// Tests of the listing rows: columns, continuation rows and the empty rows between rows.
#include "assembler/listing_writer.h"

#include <gtest/gtest.h>

#include "driver/memory_platform.h"
#include "driver/text.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

using testing::CrLfLines;

// Writes rows through a ListingWriter into a file of the in-memory platform and compares the whole
// text with literal rows. The address starts in column 1, the name in column 9, the bytes in
// column 17 and the source text in column 49, with at most ten bytes to a row. An empty row is
// first owed and then written before the next row or by Finish, so several reasons for one can
// merge. Text closes the output before it reads the file, so it has to come after the last write
// of a test.
class ListingWriterTest : public ::testing::Test {
 protected:
  // Closes the listing and gives its text.
  std::string Text() {
    // Finish is not called here: a test that ends with an empty row owed calls it first to have
    // that row in the text.
    out.Close();
    return platform.files["t.lst"];
  }

  // The code bytes text of the bytes 00, 01, 02, ... (count of them).
  static std::string Bytes(int count) {
    std::string text;
    // Each byte's value is its own position, so a continuation row shows by its first byte where
    // the split fell: 0A after ten bytes.
    for (int i = 0; i < count; ++i) text += HexDigits(i, 2) + " ";
    return text;
  }

  // The order of these three matters: the output is built on the platform and the writer on the
  // output, and they are destroyed in reverse.
  MemoryPlatform platform;
  TextOutput out{platform, "t.lst"};
  ListingWriter listing{out};
};

TEST_F(ListingWriterTest, CodeRowPutsEachFieldInItsColumns) {
  listing.WriteCodeLine(0x1A, "ldci b", "4E 05 01 ", "l5      ldci    5");
  EXPECT_EQ(Text(),
            CrLfLines({"001A    ldci b  4E 05 01                        l5      ldci    5"}));
}

TEST_F(ListingWriterTest, TenBytesTakeOneRowAndOweNothing) {
  // Ten bytes are the most that fit beside the source text, the limit case where no continuation
  // row follows.
  listing.WriteCodeLine(0, "", Bytes(10), "d4      lca     9 9 'abcdefghi'");
  EXPECT_FALSE(listing.BlankPending);
  EXPECT_EQ(Text(),
            CrLfLines({"0000            00 01 02 03 04 05 06 07 08 09   d4      lca     9 9 "
                       "'abcdefghi'"}));
}

TEST_F(ListingWriterTest, MoreThanTenBytesGoOnInContinuationRowsAndOweAnEmptyRow) {
  // The 26 bytes split into 10, 10 and 6, and the address grows by ten for each row: 0026, 0030,
  // 003A. Continuation rows carry no source text and are not padded past their last byte.
  listing.WriteCodeLine(0x26, "", Bytes(26), "d3      lca     25 25 'x'");
  EXPECT_TRUE(listing.BlankPending);
  // This call writes the owed empty row before its own. Its address is 0026 plus 26 bytes, 0040.
  listing.WriteCodeLine(0x40, "retp", "6F ", "        retp");
  EXPECT_EQ(Text(), CrLfLines({
                        "0026            00 01 02 03 04 05 06 07 08 09   d3      lca     25 25 'x'",
                        "0030            0A 0B 0C 0D 0E 0F 10 11 12 13 ",
                        "003A            14 15 16 17 18 19 ",
                        "",
                        "0040    retp    6F                                      retp",
                    }));
}

// Every row is built in the same text: nothing of a wider row before it shows in a row.
TEST_F(ListingWriterTest, ARowShowsNothingOfTheWiderRowBeforeIt) {
  // Eight address digits and a name of eight characters fill columns 1 to 16, the widest start a
  // row can have, so leftovers would show in the shorter rows that follow.
  listing.WriteCodeLine(0x12345678, "lodx bbw", Bytes(12), "l7      lca     12 12 'abcdefghijk'");
  listing.WriteCodeLine(0x10, "ujp", "7D ", "x");
  EXPECT_EQ(Text(), CrLfLines({
                        "12345678lodx bbw00 01 02 03 04 05 06 07 08 09   l7      lca     12 12 "
                        "'abcdefghijk'",
                        "12345682        0A 0B ",
                        "",
                        "0010    ujp     7D                              x",
                    }));
}

TEST_F(ListingWriterTest, ElevenBytesGiveOneContinuationRowOfOneByte) {
  listing.WriteCodeLine(0x4C, "", Bytes(11), "d5      ldc     80 2 ( 0 79 )");
  // No row comes after this one, so Finish has to write the empty row that the eleventh byte made
  // due.
  listing.Finish();
  EXPECT_EQ(Text(),
            CrLfLines({
                "004C            00 01 02 03 04 05 06 07 08 09   d5      ldc     80 2 ( 0 79 )",
                "0056            0A ",
                "",
            }));
}

TEST_F(ListingWriterTest, RowsWithoutBytesBeginWithTheirListingName) {
  // The value text brings its own eight blanks, which put the value in column 9; the writer pads
  // up to the source text. Eight digits, as in FFFEEE90 for -70000, still fit.
  listing.WriteDefine("        0007", "define  c3      7");
  listing.WriteDefine("        11170", "define  big     70000");
  listing.WriteDefine("        FFFEEE90", "define  small  -70000");
  // With neither bytes nor a name the address 0010 is left out and only the source text shows.
  listing.WriteCodeLine(0x10, "", "", "l9");
  EXPECT_EQ(Text(), CrLfLines({
                        "        0007                                    define  c3      7",
                        "        11170                                   define  big     70000",
                        "        FFFEEE90                                define  small  -70000",
                        "                                                l9",
                    }));
}

// The name field is columns 9 to 16: a name of eight characters fills it and is shown whole,
// directly before the bytes; only a longer one is cut.
TEST_F(ListingWriterTest, ALongListingNameNeverMovesTheBytesOffColumnSeventeen) {
  listing.WriteCodeLine(0x19, "abcdefgh", "00 ", "        abcdefgh 1");
  // Cut to eight characters this is "missing " with its blank, so the byte still starts in column
  // 17.
  listing.WriteCodeLine(0x1A, "missing opcode abcdefghij", "00 ", "        abcdefghij 1");
  // Without bytes the row has no address and the name moves to column 1, cut to eight characters
  // there too.
  listing.WriteCodeLine(0x1B, "abcdefghij", "", "        abcdefghij");
  listing.WriteCodeLine(0x1B, "abcdefgh", "", "        abcdefgh");
  // Address, name and bytes are all at full width here and stand side by side with no blank
  // between them.
  listing.WriteCodeLine(0x10000000, "abcdefgh", "00 ", "        abcdefgh");
  EXPECT_EQ(Text(), CrLfLines({
                        "0019    abcdefgh00                                      abcdefgh 1",
                        "001A    missing 00                                      abcdefghij 1",
                        "abcdefgh                                                abcdefghij",
                        "abcdefgh                                                abcdefgh",
                        "10000000abcdefgh00                                      abcdefgh",
                    }));
}

TEST_F(ListingWriterTest, AddressesBeyondFourDigitsKeepTheBytesInPlace) {
  // The fifth digit takes one of the blanks after the address, and the continuation row counts on
  // from 10FFC to 11006.
  listing.WriteCodeLine(0x10FFC, "", Bytes(12), "d9      lca     11 11 'x'");
  // A negative address of -2 is shown by its low four digits, FFFE.
  listing.WriteCodeLine(-2, "ujp", "7D 00 00 ", "        ujp     l1");
  EXPECT_EQ(Text(), CrLfLines({
                        "10FFC           00 01 02 03 04 05 06 07 08 09   d9      lca     11 11 'x'",
                        "11006           0A 0B ",
                        "",
                        "FFFE    ujp     7D 00 00                                ujp     l1",
                    }));
}

TEST_F(ListingWriterTest, ContinuationAddressesWrapWithTheCounter) {
  // The lowest int is written as a difference because 2147483648 does not fit an int. Plain signed
  // addition past the maximum is undefined in C++, so the wrap has to be made some other way.
  EXPECT_EQ(AdvanceAddress(2147483647, 1), -2147483647 - 1);
  EXPECT_EQ(AdvanceAddress(-1, 11), 10);
}

TEST_F(ListingWriterTest, OneEmptyRowStandsForAnyNumberOfReasons) {
  // Eleven bytes already owe an empty row; the two calls after it add nothing to that debt.
  listing.WriteCodeLine(0, "", Bytes(11), "d3      x");
  listing.OweEmptyRow();
  listing.OweEmptyRow();
  listing.WriteComment(";       c");
  // The comment row settled the first debt, so this is a new one, which Finish writes.
  listing.OweEmptyRow();
  listing.Finish();
  EXPECT_EQ(Text(), CrLfLines({
                        "0000            00 01 02 03 04 05 06 07 08 09   d3      x",
                        "000A            0A ",
                        "",
                        ";       c",
                        "",
                    }));
}

TEST_F(ListingWriterTest, TheFailedBlockTakesThePlaceOfAnOwedEmptyRow) {
  listing.WriteCodeLine(0, "", Bytes(11), "d3      x");
  listing.OweEmptyRow();
  // The block has an empty row before and after its text. The one before also settles what was
  // owed, so there are not two in a row. The first address is printed after "was", the second
  // after "now".
  listing.WriteFailedBlock("l3", 0x1B, 0x16);
  // The row follows the block's closing empty row directly, and nothing is owed afterwards, so
  // Finish adds no row.
  listing.WriteCodeLine(0x1B, "retp", "6F ", "l3      retp");
  listing.Finish();
  EXPECT_EQ(Text(), CrLfLines({
                        "0000            00 01 02 03 04 05 06 07 08 09   d3      x",
                        "000A            0A ",
                        "",
                        "FAILED l3 was 001B now 0016",
                        "",
                        "001B    retp    6F                              l3      retp",
                    }));
}

TEST_F(ListingWriterTest, HeaderAndLeadingLinesAreWrittenAsGiven) {
  // The header opens with an empty row, and .lst is added to the first name. The last argument is
  // appended unchanged and so needs its own leading blank.
  listing.WriteHeader("prog", "prog.p4b", " ( 2024-31-12 17:05:09 )");
  // Leading lines are copied with their trailing blanks, and an empty one becomes a row of its
  // own.
  listing.CopyLeadingLine(";       kept   ");
  listing.CopyLeadingLine("");
  EXPECT_EQ(Text(), CrLfLines({
                        "",
                        ";       File    prog.lst created from prog.p4b ( 2024-31-12 17:05:09 )",
                        ";       kept   ",
                        "",
                    }));
}

}  // namespace
}  // namespace kelpmoor
