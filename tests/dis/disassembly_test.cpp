// Tests of the disassembly rows and summary, with and without the listing's labels.
#include "dis/disassembly.h"

#include <gtest/gtest.h>

#include <string>

#include "bytecode/image_decoder.h"
#include "dis/listing_labels.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

// A program with every kind of pool record, an alias of a code label, a call, a case table and
// code that nothing reaches.
const char* const kProgram =
    "\n"
    ";       File    prog.p4b created from prog.p4a ( 2024-31-12 17:05:09 )\n"
    "\n"
    "link    byte    d1\n"
    "start   ujp     main\n"
    "define  l9      l3\n"
    "define  c1      12 \n"
    "\n"
    "d1      chka    0 2147483647\n"
    "d2      chka    1 2147483647\n"
    "d3      chki    -5 300\n"
    "d4      lca     200 5 'it''s'\n"
    "d5      ldc     16 4 ( 0 1 2 9 )\n"
    "\n"
    "l3      lca     d4\n"
    "        csp     wrs\n"
    "        retp\n"
    "main    chki    d3\n"
    "        ldc     d5\n"
    "        cup     0 l9\n"
    "        fjp     l4\n"
    "        stp\n"
    "l4      xjp\n"
    "        ujp     main\n"
    "        ujc\n"
    "        ldcc    'A'\n"
    "        retp\n";

// The two belong together: the image is made from this very listing, so its labels fit the image's
// addresses.
struct Assembled {
  std::string listing;
  std::string image;
};

// Runs the assembly and then the image stage, each in a memory folder of its own, which is why the
// listing is handed from the first to the second. A failure in either is reported here, before the
// rows are compared.
Assembled Assemble() {
  testing::RunResult assembly = testing::RunInMemory("prog.p4b", {{"prog.p4b", kProgram}});
  EXPECT_EQ(assembly.exitCode, 0);
  testing::RunResult image =
      testing::RunInMemory("prog.lst", {{"prog.lst", assembly.File("prog.lst")}});
  EXPECT_EQ(image.exitCode, 0);
  return {assembly.File("prog.lst"), image.File("prog.bin")};
}

TEST(Disassemble, ShowsEveryRowWithTheLabelsOfTheListing) {
  Assembled assembled = Assemble();
  DecodeResult decoded = DecodeImage(assembled.image);
  // The decoded image is optional and is read through below, so a failed decoding must end the
  // test.
  ASSERT_TRUE(decoded.image);
  ListingLabels labels = ReadListingLabels(assembled.listing);
  // The operand l9 is shown as l3, since a code label goes before an alias at the same address.
  // The set 02 02 07 is a count of 2, then the byte with element 9, then the byte with elements 0
  // to 2. The 58 bytes are the first byte, 31 of pool, 23 of code with the entry jump among them,
  // and 3 not reached. The store is (32768 - 5790 - 58) / 4 = 6730 cells.
  EXPECT_EQ(Disassemble(*decoded.image, &labels),
            "0000    byte    04                              link: pool at 0004, cell size chosen "
            "by the interpreter\n"
            "0001    ujp     7D 00 27                        start: main\n"
            "0004    abounds 44 00 00 00 00 7F FF FF FF      d1: 0..2147483647\n"
            "000D    abounds 44 00 00 00 01 7F FF FF FF      d2: 1..2147483647\n"
            "0016    ibounds 92 FB 01 2C                     d3: -5..300\n"
            "001A    string  69 74 27 27 73 00               d4: 'it''''s'\n"
            "0020    set     02 02 07                        d5: [0..2, 9]\n"
            "0023    lca  b  43 1A                           l3: d4 'it''''s'\n"
            "0025    cspwrs  0E\n"
            "0026    retp    6F\n"
            "0027    chki b  1B 16                           main: d3 -5..300\n"
            "0029    ldc  b  47 20                           d5 [0..2, 9]\n"
            "002B    cup  zw 1E 00 23                        0 l3\n"
            "002E    fjp     2E 00 32                        l4\n"
            "0031    stp     78\n"
            "0032    xjp     7F                              l4: case table of 2 entries\n"
            "0033    ujp     7D 00 27                        main\n"
            "0036    ujc     7C\n"
            "0037    ldcc b  4D 41                           65 'A', not reached\n"
            "0039    retp    6F                              not reached\n"
            "\n"
            "; image: 58 bytes, fits the 32768 bytes of the Propeller's hub RAM beside the "
            "interpreter (5790 bytes) with a store of 6730 cells\n"
            "; code: 23 bytes in 12 instructions, entry at main\n"
            "; code not reached: 3 bytes in 2 instructions\n"
            "; pool: 31 bytes in 5 records: 2 address bounds, 1 integer bounds, 1 string, 1 set\n"
            "; data: 0 bytes not reached\n");
}

// The same image without a listing: addresses take the place of the labels, as in "0 0023" for the
// call, and the labels in front of the rows are gone. The decoded values, such as strings, bounds
// and sets, come from the image itself and stay the same.
TEST(Disassemble, ShowsAddressesWithoutTheListing) {
  DecodeResult decoded = DecodeImage(Assemble().image);
  ASSERT_TRUE(decoded.image);
  EXPECT_EQ(Disassemble(*decoded.image, nullptr),
            "0000    byte    04                              pool at 0004, cell size chosen by the "
            "interpreter\n"
            "0001    ujp     7D 00 27                        0027\n"
            "0004    abounds 44 00 00 00 00 7F FF FF FF      0..2147483647\n"
            "000D    abounds 44 00 00 00 01 7F FF FF FF      1..2147483647\n"
            "0016    ibounds 92 FB 01 2C                     -5..300\n"
            "001A    string  69 74 27 27 73 00               'it''''s'\n"
            "0020    set     02 02 07                        [0..2, 9]\n"
            "0023    lca  b  43 1A                           001A 'it''''s'\n"
            "0025    cspwrs  0E\n"
            "0026    retp    6F\n"
            "0027    chki b  1B 16                           0016 -5..300\n"
            "0029    ldc  b  47 20                           0020 [0..2, 9]\n"
            "002B    cup  zw 1E 00 23                        0 0023\n"
            "002E    fjp     2E 00 32                        0032\n"
            "0031    stp     78\n"
            "0032    xjp     7F                              case table of 2 entries\n"
            "0033    ujp     7D 00 27                        0027\n"
            "0036    ujc     7C\n"
            "0037    ldcc b  4D 41                           65 'A', not reached\n"
            "0039    retp    6F                              not reached\n"
            "\n"
            "; image: 58 bytes, fits the 32768 bytes of the Propeller's hub RAM beside the "
            "interpreter (5790 bytes) with a store of 6730 cells\n"
            "; code: 23 bytes in 12 instructions, entry at 0027\n"
            "; code not reached: 3 bytes in 2 instructions\n"
            "; pool: 31 bytes in 5 records: 2 address bounds, 1 integer bounds, 1 string, 1 set\n"
            "; data: 0 bytes not reached\n");
}

// Takes numbers so that zero bytes, which would end a plain literal, are kept.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// Two records of address bounds, 0..2147483647 and 1..2147483647, of 9 bytes each. Placed after
// the first 4 bytes they fill 0004 to 0015, so the code that follows starts at 0016.
const std::string kBounds = Bytes({0x44, 0, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF,  //
                                   0x44, 0, 0, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF});

// In the first byte, 24, the high digit gives cells of 2 bytes and the low digit the pool's
// address 0004; a high digit of 0 leaves the size to the interpreter. The string and the set stand
// after the code and are found through the operands 1B and 20. A quote is doubled, and the
// carriage return is written outside the quotes as #13.
TEST(Disassemble, QuotesStringsAsPascalDoesAndNamesTheCellSize) {
  // Cells of two bytes; a string with a quote and a carriage return; a set of 0..7 and 9.
  const std::string image =
      Bytes({0x24, 0x7D, 0x00, 0x16}) + kBounds +
      Bytes({0x43, 0x1B, 0x47, 0x20, 0x78, 0x41, 0x27, 0x0D, 0x42, 0x00, 0x02, 0x02, 0xFF});
  DecodeResult decoded = DecodeImage(image);
  ASSERT_TRUE(decoded.image);
  EXPECT_EQ(Disassemble(*decoded.image, nullptr),
            "0000    byte    24                              pool at 0004, cells of 2 bytes\n"
            "0001    ujp     7D 00 16                        0016\n"
            "0004    abounds 44 00 00 00 00 7F FF FF FF      0..2147483647\n"
            "000D    abounds 44 00 00 00 01 7F FF FF FF      1..2147483647\n"
            "0016    lca  b  43 1B                           001B 'A'''#13'B'\n"
            "0018    ldc  b  47 20                           0020 [0..7, 9]\n"
            "001A    stp     78\n"
            "001B    string  41 27 0D 42 00                  'A'''#13'B'\n"
            "0020    set     02 02 FF                        [0..7, 9]\n"
            "\n"
            "; image: 35 bytes, fits the 32768 bytes of the Propeller's hub RAM beside the "
            "interpreter (5790 bytes) with a store of 6735 cells\n"
            "; code: 8 bytes in 4 instructions, entry at 0016\n"
            "; code not reached: 0 bytes in 0 instructions\n"
            "; pool: 26 bytes in 4 records: 2 address bounds, 0 integer bounds, 1 string, 1 set\n"
            "; data: 0 bytes not reached\n");
}

// The stp ends the flow, so the bytes from 0005 on are data. Without a listing they are cut after
// ten bytes, and the remaining two go in a second row without a name.
TEST(Disassemble, SplitsDataAtTheListingsLinesAndInTensWithoutIt) {
  // 0004 stp, then 12 bytes nothing reaches: a line of 2 bytes and one of 10 in the listing.
  const std::string image =
      Bytes({0x00, 0x7D, 0x00, 0x04, 0x78, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  DecodeResult decoded = DecodeImage(image);
  ASSERT_TRUE(decoded.image);
  const std::string rows = Disassemble(*decoded.image, nullptr);
  // Compares the rows up to the blank line and leaves the summary out.
  EXPECT_EQ(rows.substr(0, rows.find("\n\n") + 1),
            "0000    byte    00                              no pool, cell size chosen by the "
            "interpreter\n"
            "0001    ujp     7D 00 04                        0004\n"
            "0004    stp     78\n"
            "0005    data    01 02 03 04 05 06 07 08 09 0A   not reached\n"
            "000F            0B 0C\n");
  // The labels are filled in by hand, without reading a listing. The starts 5 and 7 fall within
  // the data and cut the 12 bytes into 2 and 10, and the name at 7 goes in front of the note in
  // its row.
  ListingLabels labels;
  labels.lineStarts = {0, 1, 4, 5, 7};
  labels.names = {{7, "l9"}};
  const std::string split = Disassemble(*decoded.image, &labels);
  EXPECT_NE(split.find("0005    data    01 02                           not reached\n"
                       "0007    data    03 04 05 06 07 08 09 0A 0B 0C   l9: not reached\n\n"),
            std::string::npos)
      << split;
}

TEST(Disassemble, SaysWhatStoreTheImageLeavesBesideTheInterpreter) {
  // This is 32768 - 5790 = 26978 bytes, the largest image that still fits.
  constexpr uint32_t room = HubRamBytes - ChipInterpreterBytes;
  // Cells are counted in whole units of 4 bytes: 7 bytes left give 1 cell, and none left give 0
  // but still a fit. One byte more no longer fits. The first and third cases also check the
  // singular of "cell" and "byte".
  const struct {
    uint32_t size;
    std::string note;
  } cases[] = {
      {room - 7, "fits the 32768 bytes of the Propeller's hub RAM beside the interpreter "
                 "(5790 bytes) with a store of 1 cell"},
      {room, "fits the 32768 bytes of the Propeller's hub RAM beside the interpreter "
             "(5790 bytes) with a store of 0 cells"},
      {room + 1, "1 byte too many for the 32768 bytes of the Propeller's hub RAM beside the "
                 "interpreter (5790 bytes)"},
      {HubRamBytes + 1, "5791 bytes too many for the 32768 bytes of the Propeller's hub RAM "
                        "beside the interpreter (5790 bytes)"},
  };
  for (const auto& c : cases) {
    std::string image = Bytes({0x00, 0x7D, 0x00, 0x04, 0x78});
    // Pads with zero bytes after the stp, where no code is reached, so the image still decodes at
    // any size.
    image.resize(c.size);
    DecodeResult decoded = DecodeImage(image);
    ASSERT_TRUE(decoded.image);
    const std::string rows = Disassemble(*decoded.image, nullptr);
    // The line feed in front makes the match begin at the start of a line.
    EXPECT_NE(rows.find("\n; image: " + std::to_string(c.size) + " bytes, " + c.note + "\n"),
              std::string::npos)
        << rows.substr(rows.find("; image"));
  }
}

TEST(ReadListingLabels, NamesAddressesByCodeLabelsThenByAliasesAndSkipsContinuationRows) {
  // The defines state addresses that differ from their targets' rows, 0023 for l9 although l3
  // stands at 0010, so that the aliases show up under addresses of their own.
  const std::string listing =
      "\r\n;       File    prog.lst created from prog.p4b ( 2024-31-12 17:05:09 )\r\n"
      "0000    byte    04                              link    byte    d1\r\n"
      "        0023                                    define  l9      l3\r\n"
      "        0016                                    define  l8      l7\r\n"
      "        000C                                    define  c1      12\r\n"
      "        0004                                    define  d9      d1\r\n"
      "0004            20 20 20 20 20 20 20 20 20 20   d1      lca     200 10 '          '\r\n"
      "000E            00 \r\n"
      "\r\n"
      "000F    retp    6F                                      retp\r\n"
      "0010    retp    6F                              l3      retp\r\n"
      "FAILED l7 was 0016 now 0011\r\n";
  ListingLabels labels = ReadListingLabels(listing);
  // The names come out in address order. At 0004 the label d1 goes before its alias d9, while l8
  // and l9 are kept because no label stands at 0016 or 0023. The define of c1 has a number as its
  // value, not a label, so 000C gets no name, and the FAILED row adds nothing.
  EXPECT_EQ(labels.names,
            (std::vector<ListingLabels::Name>{
                {0x00, "link"}, {0x04, "d1"}, {0x10, "l3"}, {0x16, "l8"}, {0x23, "l9"}}));
  // The row at 000E only continues the string at 0004, so it starts no line of its own.
  EXPECT_EQ(labels.lineStarts, (std::vector<uint32_t>{0x00, 0x04, 0x0F, 0x10}));
  // The continuation row's byte still counts: 1 + 10 + 1 + 1 + 1 = 14. The defines add no bytes.
  EXPECT_EQ(labels.bytes.size(), 14u);
}

}  // namespace
}  // namespace kelpmoor
