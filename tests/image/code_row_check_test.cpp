// Tests of the check that every code row holds what a successful assembly writes for it.
#include "image/code_row_check.h"

#include <gtest/gtest.h>

#include <string>

#include "driver/memory_platform.h"
#include "image/image_bytes.h"

namespace kelpmoor {
namespace {

// The messages ReadImage gives for the rows, one per line (without their CR LF).
std::string Reports(const std::string& rows) {
  // Each call gets its own platform and diagnostics, so the console text and the error flag come
  // from these rows alone.
  MemoryPlatform platform;
  Diagnostics diagnostics(platform);
  // Reading starts at offset 0 and the first row is numbered 1, which fixes the row numbers in the
  // expected messages.
  ReadImage(rows, 0, 1, diagnostics);
  std::string reports = platform.console;
  // Each search starts again from the front. The loop ends because every replacement removes one
  // CR LF and a lone line feed cannot form a new one.
  for (size_t at = reports.find("\r\n"); at != std::string::npos; at = reports.find("\r\n")) {
    reports.replace(at, 2, "\n");
  }
  // Checked on every call: the error flag must be set exactly when something was reported, so a
  // silent failure or a message without the flag fails the test too.
  EXPECT_EQ(diagnostics.ErrorFlag(), !reports.empty());
  return reports;
}

// Rows with a name are held to the opcode and size of that name, and rows without one to the
// layout of a constant. The bounds of chki -40000 70000 show that layout: the digits of 43
// announce four and three bytes, FF FF 63 C0 is -40000 and 01 11 70 is 70000. The set ( 0 9 ) is a
// count of 2 followed by 02 01, where bits 9 and 0 are on.
TEST(CodeRowCheck, PassesEveryKindOfRowThatAnAssemblyWrites) {
  // Each element is a whole listing, because a constant may run over several rows. The 25
  // characters and their closing zero make 26 bytes, split 10, 10 and 6, so the record from 001A
  // ends just before 0034. The nine-character string fills its row to the last byte, and the named
  // row after it must still be read as an instruction rather than as a continuation.
  const char* const listings[] = {
      "0000    byte    04                              link    byte    d1\n"
      "0001    ujp     7D 00 2C                        start   ujp     main\n",
      "0004    ldci b  4E 05                           l5      ldci    5\n"
      "0006    ldci l  50 FF FF FF FF                          ldci    -1\n"
      "000B    mst  z  63                                      mst     0\n"
      "000C    cup  bw 20 02 12 34                             cup     2 l9\n"
      "0010    lodx bw 5B 01 01 2C                             lodi    1 300\n"
      "0014    cspwrs  0E                                      csp     wrs\n",
      "0000    word    12 34                                   word    4660\n"
      "0002    long    00 01 11 70                             long    70000\n",
      "0004            44 00 00 00 00 7F FF FF FF      d1      chka    0 2147483647\n"
      "000D            00                              d3      chki    0 0\n"
      "000E            43 FF FF 63 C0 01 11 70         d4      chki    -40000 70000\n"
      "0016            02 02 01                        d5      ldc     16 2 ( 0 9 )\n"
      "0019            00                              d6      ldc     0 0 ( )\n"
      "001A            00                              d7      lca     200 0 ''\n",
      // A string of 25 characters over three rows, and one of exactly ten bytes on one row.
      "001A            54 54 54 54 54 54 54 54 54 54   d3      lca     200 25 "
      "'TTTTTTTTTTTTTTTTTTTTTTTTT'\n"
      "0024            54 54 54 54 54 54 54 54 54 54 \n"
      "002E            54 54 54 54 54 00 \n"
      "\n"
      "0034            41 42 43 44 45 46 47 48 49 00   d4      lca     200 9 'ABCDEFGHI'\n"
      "003E    retp    6F                                      retp\n",
      // A quoted NUL character stays in the string; only the last byte must end it.
      "0004            41 00 42 00                     d3      lca     200 3 'A?B'\n",
      // A code line without bytes, a define row and comments carry nothing to check.
      "long                                            x       long\n"
      "        0A0D                                    size    define  2573\n"
      ";       Program Code\n",
  };
  // An empty report is the whole expectation, so one unwanted message for any row fails its
  // listing.
  for (const char* listing : listings) EXPECT_EQ(Reports(listing), "") << listing;
}

// The reports are compared as whole texts, so a second message for the same row, or for a later
// row of the same record, fails as surely as a missing one.
TEST(CodeRowCheck, ReportsEachRowWhoseBytesAreNotWhatItNamesOnce) {
  struct Case {
    const char* what;
    std::string rows;
    std::string reports;
  };
  // A record over several rows is judged as one and reported at its first row. Only a row filled
  // with ten bytes can be continued: 41 00 is a complete two-byte record, so the unnamed row after
  // it is an error of its own. In the mst b case the operand 01 2C is 300, which needs two bytes
  // where the b form has room for one, giving three code bytes instead of two.
  const Case cases[] = {
      {"missing opcode", "0051    ldcr    00                                      ldcr    2.5\n",
       "Invalid listing row 1 - code byte 00 is the opcode of cspeln, not of ldcr: "
       "0051    ldcr    00                                      ldcr    2.5\n"},
      {"opcode of another form",
       "0034    ldcb    4A                              main    ldcb    1\n",
       "Invalid listing row 1 - code byte 4A is the opcode of ldcb t, not of ldcb: "
       "0034    ldcb    4A                              main    ldcb    1\n"},
      {"no opcode", "0004    ldci b  80 05\n",
       "Invalid listing row 1 - code byte 80 is no opcode, not that of ldci b: 0004    ldci b  80 "
       "05\n"},
      {"an operand byte too many", "0004    ldci b  4E 05 06\n",
       "Invalid listing row 1 - ldci b takes 2 code bytes, not 3: 0004    ldci b  4E 05 06\n"},
      {"a b operand out of range (Size too big)", "0004    mst  b  65 01 2C\n",
       "Invalid listing row 1 - mst  b takes 2 code bytes, not 3: 0004    mst  b  65 01 2C\n"},
      {"a directive of the wrong size", "0000    byte    04 05\n",
       "Invalid listing row 1 - byte takes 1 code byte, not 2: 0000    byte    04 05\n"},
      {"bounds record of eight bytes",
       "0004            44 00 00 00 00 7F FF FF         d1      chka    0 2147483647\n",
       "Invalid listing row 1 - code bytes that are not an address-bounds record: "
       "0004            44 00 00 00 00 7F FF FF         d1      chka    0 2147483647\n"},
      {"integer bounds of no size",
       "000D            55 01                           d3      chki    1 1\n",
       "Invalid listing row 1 - code bytes that are not an integer-bounds record: "
       "000D            55 01                           d3      chki    1 1\n"},
      {"set whose count is not its size",
       "0016            03 02 01                        d5      ldc     16 2 ( 0 9 )\n",
       "Invalid listing row 1 - code bytes that are not a set constant: "
       "0016            03 02 01                        d5      ldc     16 2 ( 0 9 )\n"},
      {"string over three rows without its zero byte, reported once",
       "001A            54 54 54 54 54 54 54 54 54 54   d3      lca     200 25 'T'\n"
       "0024            54 54 54 54 54 54 54 54 54 54\n"
       "002E            54 54 54 54 54 54\n",
       "Invalid listing row 1 - code bytes that are not a string constant: "
       "001A            54 54 54 54 54 54 54 54 54 54   d3      lca     200 25 'T'\n"},
      {"bytes without a name on a line that is no pool line",
       "0004            4E 05                           l5      ldci    5\n",
       "Invalid listing row 1 - code bytes without an instruction name: "
       "0004            4E 05                           l5      ldci    5\n"},
      {"a continuation row after an instruction",
       "0004    retp    6F                                      retp\n0005            01 02\n",
       "Invalid listing row 2 - code bytes without an instruction name: 0005            01 02\n"},
      {"a continuation row after a record that did not fill its row",
       "0004            41 00                           d3      lca     200 1 'A'\n0006            "
       "42 00\n",
       "Invalid listing row 2 - code bytes without an instruction name: 0006            42 00\n"},
      {"a pool line whose label does not begin with d",
       "0004            41 00                           x3      lca     200 1 'A'\n",
       "Invalid listing row 1 - code bytes without an instruction name: "
       "0004            41 00                           x3      lca     200 1 'A'\n"},
      {"rows reported by the reading rule are not checked again",
       "0051    ldcr    0G\nFAILED l5 was 0003 now 0005\n",
       "Invalid listing row 1 - unreadable code byte at column 17: 0051    ldcr    0G\n"
       "Invalid listing row 2 - failed assembly: FAILED l5 was 0003 now 0005\n"},
  };
  // The what text is printed on failure, since the rows alone do not say which rule a case is
  // about.
  for (const Case& c : cases) EXPECT_EQ(Reports(c.rows), c.reports) << c.what;
}

// The length must match exactly, in both directions: a record that is one byte short or one byte
// long is refused, just like one with a wrong first byte.
TEST(IsPoolRecord, TakesEachKindsLayoutExactly) {
  // The digits of 92 stand for one byte and two bytes here, FB and 01 2C, so with the first byte
  // the record is four long. The next case drops the last byte and must fail.
  EXPECT_TRUE(IsPoolRecord(PoolKind::IntegerBounds, std::string("\x92\xFB\x01\x2C", 4)));
  EXPECT_FALSE(IsPoolRecord(PoolKind::IntegerBounds, std::string("\x92\xFB\x01", 3)));
  // The explicit length is needed because the record contains a NUL byte; built from the bare
  // literal, the string would stop before it.
  EXPECT_FALSE(IsPoolRecord(PoolKind::IntegerBounds, std::string("\x81\x00", 2)));
  // Four bytes for each bound and the leading byte make nine, the longest bounds record tested
  // here.
  EXPECT_TRUE(IsPoolRecord(PoolKind::IntegerBounds,
                           std::string("\xC4\x80\x00\x00\x00\x7F\xFF\xFF\xFF", 9)));
  // Even an empty string constant has its closing zero byte, so no bytes at all is not a string.
  EXPECT_FALSE(IsPoolRecord(PoolKind::String, ""));
  // A set without members is the single count byte 00.
  EXPECT_TRUE(IsPoolRecord(PoolKind::Set, std::string("\x00", 1)));
  // The first byte is right, but an address-bounds record has nine bytes and this one has ten.
  EXPECT_FALSE(IsPoolRecord(PoolKind::AddressBounds, std::string(10, '\x44')));
  // Here the length of nine is right and the first byte is wrong, so neither check can stand in
  // for the other.
  EXPECT_FALSE(IsPoolRecord(PoolKind::AddressBounds, std::string(9, '\x43')));
}

}  // namespace
}  // namespace kelpmoor
