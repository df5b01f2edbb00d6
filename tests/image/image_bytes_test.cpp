// Tests of reading code bytes back from listing rows.
#include "image/image_bytes.h"

#include <gtest/gtest.h>

#include <string>

#include "driver/memory_platform.h"

namespace kelpmoor {
namespace {

// The bytes as two hexadecimal digits each, blank-separated, for readable comparisons.
std::string Hex(const std::string& bytes) {
  // The loop reads each byte as unsigned char; with a signed char, a byte such as FF would shift
  // to a negative index into this table.
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char byte : bytes) {
    if (!text.empty()) text += ' ';
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

struct RowCase {
  const char* what;
  std::string row;
  const char* bytes;
};

// Pairs begin at column 17 and then at every third column, so ten of them end at column 45, clear
// of the source text at column 49. Two blanks where a pair would begin end the reading without a
// fault, which is also how header, comment and define rows yield no bytes.
TEST(ReadRowBytes, TakesThePairsFromColumn17UpToTwoBlanksOrTheEnd) {
  const RowCase cases[] = {
      {"empty row", "", ""},
      {"header row", ";       File    prog.lst created from prog.p4b ( 2024-31-12 17:05:09 )", ""},
      {"comment row", ";       Constants 0A 0B 0C 0D", ""},
      {"define row with its value in columns 9-12",
       "        0A0D                                    size    define  $0A0D", ""},
      {"one byte", "0000    byte    04                              link    byte    d1", "04"},
      {"three bytes", "0001    ujp     7D 00 2C                        start   ujp     main",
       "7D 00 2C"},
      {"ten bytes: the source text from column 49 is never read",
       "0004            01 02 03 04 05 06 07 08 09 0A   d1      byte    $FF,$FF",
       "01 02 03 04 05 06 07 08 09 0A"},
      {"continuation row that lost its last blank", "000E            0B 0C", "0B 0C"},
      {"continuation row with its last blank", "000E            0B 0C ", "0B 0C"},
      {"full continuation row", "0018            0D 1A 00 0A 0D 0A 1A 1A 00 00",
       "0D 1A 00 0A 0D 0A 1A 1A 00 00"},
      {"no-byte row of a code line", "long                                            x  long", ""},
      {"lower-case digits", "0000    ldc b   4f 7d", "4F 7D"},
      {"reading ends at the first two blanks", "0000            01 02   03 04                   x",
       "01 02"},
  };
  for (const RowCase& c : cases) {
    // The image starts with a byte in it because ReadRowBytes appends: bytes of earlier rows must
    // survive. The comparison below skips this first byte.
    std::string image = "\x55";
    RowReading reading = ReadRowBytes(c.row, image);
    EXPECT_EQ(reading.fault, RowFault::None) << c.what;
    EXPECT_EQ(Hex(image.substr(1)), c.bytes) << c.what;
  }
}

// Columns count from 1, and 0 stands for a row that ends too soon to have a faulty column.
struct FaultCase {
  const char* what;
  std::string row;
  RowFault fault;
  size_t column;
  const char* bytesKept;
};

// The column reported is where the faulty pair begins, 17 plus 3 for each pair already read: 20
// after one, 26 after three. A pair counts only if a blank or the end follows, so 7D002C keeps
// nothing. In "01 02  03 04" the third pair would begin at column 23 with a blank and a digit,
// which is a fault; with one blank more, both columns would be blank and the row would simply end.
TEST(ReadRowBytes, ReportsRowsThatAreNotCodeRowsAndKeepsOnlyTheBytesBeforeTheFault) {
  const FaultCase cases[] = {
      {"FAILED row", "FAILED l5 was 0003 now 0005", RowFault::FailedAssembly, 1, ""},
      {"FAILED row long enough to reach column 17", "FAILED longlabel was 0003 now 0005",
       RowFault::FailedAssembly, 1, ""},
      {"address and name only", "0005    ldc", RowFault::TooShort, 0, ""},
      {"sixteen characters", "0005    ldc b   ", RowFault::TooShort, 0, ""},
      {"a single character at column 17", "0005    ldc b   4", RowFault::NotHexPairs, 17, ""},
      {"not a hexadecimal digit", "0005    ldci b  4G 07", RowFault::NotHexPairs, 17, ""},
      {"single digit after a byte", "0005    ldci b  4E 0", RowFault::NotHexPairs, 20, "4E"},
      {"pairs without blanks", "0005    ujp     7D002C", RowFault::NotHexPairs, 17, ""},
      {"a blank and a digit", "0005    ujp      7D 00", RowFault::NotHexPairs, 17, ""},
      {"a tab is not a blank", "0005    ujp     7D\t00", RowFault::NotHexPairs, 17, ""},
      {"two blanks out of step with the pairs", "0000            01 02  03 04",
       RowFault::NotHexPairs, 23, "01 02"},
      {"fault after three bytes", "0012            01 02 03 4", RowFault::NotHexPairs, 26,
       "01 02 03"},
  };
  for (const FaultCase& c : cases) {
    std::string image;
    RowReading reading = ReadRowBytes(c.row, image);
    EXPECT_EQ(reading.fault, c.fault) << c.what;
    EXPECT_EQ(reading.column, c.column) << c.what;
    EXPECT_EQ(Hex(image), c.bytesKept) << c.what;
  }
}

// Only the unreadable-byte message prints the column of the reading; the other two faults have
// fixed wording. The row number is the one passed in, and the text of the row follows the colon.
TEST(RowFaultMessage, NamesTheRowItsFaultAndItsText) {
  EXPECT_EQ(RowFaultMessage({RowFault::FailedAssembly, 1}, 9, "FAILED l5 was 0003 now 0005"),
            "Invalid listing row 9 - failed assembly: FAILED l5 was 0003 now 0005");
  EXPECT_EQ(RowFaultMessage({RowFault::TooShort, 0}, 12, "0005    ldc"),
            "Invalid listing row 12 - ends before column 17: 0005    ldc");
  EXPECT_EQ(RowFaultMessage({RowFault::NotHexPairs, 20}, 3, "0005    ldci b  4E 0"),
            "Invalid listing row 3 - unreadable code byte at column 20: 0005    ldci b  4E 0");
}

class ReadImageTest : public ::testing::Test {
 protected:
  MemoryPlatform platform;
  // Built from platform, which therefore has to be declared first.
  Diagnostics diagnostics{platform};
};

// The rows end in CR LF, a lone CR, a lone LF and, for the last one, nothing. The blank, header
// and define rows add no bytes, so the thirteen bytes are 1, 3 and 9 from the three code rows.
TEST_F(ReadImageTest, JoinsTheRowsInOrderWhateverTheirLineEnds) {
  const std::string listing =
      "\r\n;       File    prog.lst created from prog.p4b ( 2024-31-12 17:05:09 )\r\n"
      "0000    byte    04                              link    byte    d1\r"
      "0001    ujp     7D 00 2C                        start   ujp     main\n"
      "        0004                                    d1      define  4   \r\n"
      "\r\n"
      "0004            44 00 00 00 00 7F FF FF FF      d1      chka    0 2147483647   ";
  EXPECT_EQ(Hex(ReadImage(listing, 0, 1, diagnostics)), "04 7D 00 2C 44 00 00 00 00 7F FF FF FF");
  EXPECT_FALSE(diagnostics.ErrorFlag());
  EXPECT_EQ(platform.console, "");
}

// The first row is given the number 5, and blank rows count as well, so the FAILED row is number
// 7. A faulty row does not stop the reading: 4E, read before the fault in row 10, stays in the
// image, and 6F from the row after it still follows. The blanks at the end of the FAILED row are
// missing from its message.
TEST_F(ReadImageTest, ReportsEachFaultyRowOnceWithItsLineNumber) {
  const std::string listing =
      "0000    byte    04\n"
      "\n"
      "FAILED l5 was 0003 now 0005   \n"
      "\n"
      "0005    ldc\n"
      "0006    ldci b  4E 0\n"
      "0008    retp    6F\n";
  EXPECT_EQ(Hex(ReadImage(listing, 0, 5, diagnostics)), "04 4E 6F");
  EXPECT_TRUE(diagnostics.ErrorFlag());
  EXPECT_EQ(platform.console,
            "Invalid listing row 7 - failed assembly: FAILED l5 was 0003 now 0005\r\n"
            "Invalid listing row 9 - ends before column 17: 0005    ldc\r\n"
            "Invalid listing row 10 - unreadable code byte at column 20: 0006    ldci b  4E 0\r\n");
}

TEST_F(ReadImageTest, StartsAtTheGivenOffset) {
  const std::string listing = "0000    byte    01\n0001    byte    02\n";
  // The first row has 18 characters and its line end, so offset 19 is the start of the second.
  EXPECT_EQ(Hex(ReadImage(listing, 19, 2, diagnostics)), "02");
  // An offset equal to the size is allowed and leaves no rows to read.
  EXPECT_EQ(Hex(ReadImage(listing, listing.size(), 3, diagnostics)), "");
}

}  // namespace
}  // namespace kelpmoor
