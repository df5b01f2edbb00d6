// Tests of reading images back: the entry vector, code, pool records, unreached code, data and
// bad images.
#include "bytecode/image_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "driver/text.h"

namespace kelpmoor {
namespace {

// Bytes from hexadecimal pairs separated by blanks: "04 7D 00 16".
std::string Image(std::string_view hex) {
  std::string bytes;
  // Steps of three mean exactly one blank between pairs; a second blank would shift all the pairs
  // after it. Testing at + 1 against the size lets the last pair stand without a blank and gives
  // no bytes for an empty text, where size() - 1 would wrap around.
  for (size_t at = 0; at + 1 < hex.size(); at += 3) {
    // The parsed value runs from 0 to 255 and is stored as a char, so bytes from 80 up may be
    // negative in the string.
    bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)));
  }
  return bytes;
}

// The two address-bounds records at 0004 and 000D.
const std::string kBounds = "44 00 00 00 00 7F FF FF FF 44 00 00 00 01 7F FF FF FF ";

DecodedImage Decoded(std::string_view hex) {
  DecodeResult result = DecodeImage(Image(hex));
  // The message is read only when the expectation fails, that is, when there is a fault to read it
  // from.
  EXPECT_FALSE(result.fault) << result.fault->message;
  // After a fault the caller gets an empty image, so its own checks fail instead of reading a
  // missing one.
  return result.image ? *result.image : DecodedImage{};
}

TEST(DecodeImage, ReadsTheEntryVectorTheBoundsRecordsAndTheCode) {
  // Byte 0000 is the link byte, 0001 the entry ujp to 0016, then come eighteen bytes of records;
  // ldci 5 stands at 0016 and stp at 0018.
  DecodedImage image = Decoded("04 7D 00 16 " + kBounds + "4E 05 78");
  EXPECT_EQ(image.linkByte, 0x04);
  // Link byte 04 gives pool offset 4 and cell size 0; a later test has 40, which gives them the
  // other way round.
  EXPECT_EQ(image.poolOffset, 4u);
  EXPECT_EQ(image.cellSize, 0u);
  EXPECT_EQ(image.entry, 0x16u);
  // The entry jump counts as instruction 0, so the code proper starts at index 1.
  ASSERT_EQ(image.instructions.size(), 3u);
  EXPECT_EQ(image.instructions[0].form->listingName, "ujp");
  EXPECT_EQ(image.instructions[1].form->listingName, "ldci b");
  EXPECT_EQ(image.instructions[1].operands[0], 5);
  EXPECT_EQ(image.instructions[2].form->listingName, "stp");
  ASSERT_EQ(image.pool.size(), 2u);
  EXPECT_EQ(image.pool[0].kind, PoolKind::AddressBounds);
  EXPECT_EQ(image.pool[0].minimum, 0);
  EXPECT_EQ(image.pool[1].minimum, 1);
  EXPECT_EQ(image.pool[1].maximum, 2147483647);
  // Three bytes of ujp, two of ldci and one of stp; the link byte is not counted.
  EXPECT_EQ(image.CodeSize(), 6u);
  EXPECT_EQ(image.PoolSize(), 18u);
  // Rows run in address order, so the records stand between the entry jump and the code it leads
  // to.
  const RowKind kinds[] = {RowKind::LinkByte, RowKind::Instruction, RowKind::Pool,
                           RowKind::Pool,     RowKind::Instruction, RowKind::Instruction};
  ASSERT_EQ(image.rows.size(), std::size(kinds));
  for (size_t i = 0; i < image.rows.size(); ++i) EXPECT_EQ(image.rows[i].kind, kinds[i]) << i;
  EXPECT_EQ(image.InstructionAt(0x18)->form->mnemonic, "stp");
  // Lookup matches only the first byte of an instruction, and 0017 is the operand of the ldci at
  // 0016.
  EXPECT_EQ(image.InstructionAt(0x17), nullptr);
  EXPECT_EQ(image.PoolRecordAt(0x0D)->minimum, 1);
}

TEST(DecodeImage, ReadsTheOperandsOfEveryLayout) {
  struct Case {
    const char* code;
    const char* listingName;
    int32_t first;
    int32_t second;
  };
  // Some forms have their operand in the opcode: mst z is 0 and mst o is 1 with no byte after
  // them. One-byte operands are unsigned, so 86 is 134 and not a negative number; two bytes go
  // high byte first, 01 2C being 300; the four-byte form is signed, FF FF FF FF being -1.
  const Case cases[] = {
      {"63", "mst  z", 0, 0},
      {"64", "mst  o", 1, 0},
      {"65 03", "mst  b", 3, 0},
      {"49", "ldcb f", 0, 0},
      {"4A", "ldcb t", 1, 0},
      {"4F 03 E8", "ldci w", 1000, 0},
      {"50 FF FF FF FF", "ldci l", -1, 0},
      {"50 00 01 86 A0", "ldci l", 100000, 0},
      {"5D 01 01 2C", "loda bw", 1, 300},
      {"5A 00 05", "lodx bb", 0, 5},
      {"18 FF", "chkc zb", 0, 255},
      {"3F 86", "ixa  b", 134, 0},
  };
  for (const Case& c : cases) {
    // The 78, stp, ends the flow. Without it the decoder would report code that runs past the end
    // of the image.
    DecodedImage image = Decoded(std::string("00 7D 00 04 ") + c.code + " 78");
    // Stops the test before index 1 is read from an image with too few instructions.
    ASSERT_GE(image.instructions.size(), 2u) << c.code;
    const Instruction& instruction = image.instructions[1];
    EXPECT_EQ(instruction.form->listingName, c.listingName) << c.code;
    EXPECT_EQ(instruction.operands[0], c.first) << c.code;
    // Forms with a single operand leave the second at 0.
    EXPECT_EQ(instruction.operands[1], c.second) << c.code;
  }
}

TEST(DecodeImage, ReadsEveryKindOfPoolRecordThatTheCodeNames) {
  // 0016 chki -5..300, 001A chki -40000..70000, 0022 chki 0..0, 0023 'hello', 0029 set {0, 9},
  // 002C the empty set; the code names each of them, then d1 once more.
  DecodedImage image = Decoded("04 7D 00 2D " + kBounds +
                               "92 FB 01 2C 43 FF FF 63 C0 01 11 70 00 68 65 6C 6C 6F 00 "
                               "02 02 01 00 "
                               "1B 16 1B 1A 1B 22 43 23 47 29 47 2C 15 04 78");
  // Two bounds records and the six listed above. The code names the record at 0004 again with 15
  // 04, which adds no second entry.
  ASSERT_EQ(image.pool.size(), 8u);
  const PoolRecord& narrow = image.pool[2];
  EXPECT_EQ(narrow.kind, PoolKind::IntegerBounds);
  EXPECT_EQ(narrow.minimum, -5);
  EXPECT_EQ(narrow.maximum, 300);
  EXPECT_EQ(image.pool[3].minimum, -40000);
  EXPECT_EQ(image.pool[3].maximum, 70000);
  // One size byte, four bytes for -40000 and three for 70000.
  EXPECT_EQ(image.pool[3].length, 8u);
  // Size byte 00 stands alone: both bounds are zero and take no bytes.
  EXPECT_EQ(image.pool[4].length, 1u);
  EXPECT_EQ(image.pool[4].maximum, 0);
  EXPECT_EQ(image.pool[5].kind, PoolKind::String);
  EXPECT_EQ(image.pool[5].text, "hello");
  // The zero byte at the end belongs to the record's length but not to its text.
  EXPECT_EQ(image.pool[5].length, 6u);
  EXPECT_EQ(image.pool[6].kind, PoolKind::Set);
  // Elements come out in ascending order although the bytes are stored from the highest down: 02
  // is element 9, 01 is element 0.
  EXPECT_EQ(image.pool[6].elements, (std::vector<int32_t>{0, 9}));
  // The count byte is left out here but is part of length, which is why the empty set below has
  // length 1.
  EXPECT_EQ(image.pool[6].setBytes, 2u);
  EXPECT_TRUE(image.pool[7].elements.empty());
  EXPECT_EQ(image.pool[7].length, 1u);
  // No data row means that each byte of the image was claimed by the link byte, an instruction or
  // a record.
  for (const ImageRow& row : image.rows) EXPECT_NE(row.kind, RowKind::Data) << row.address;
}

TEST(DecodeImage, SignExtendsTheMarkedSizesOfIntegerBounds) {
  struct Case {
    const char* record;
    int32_t minimum;
    int32_t maximum;
  };
  // An 8 in a nibble marks a value to be sign-extended: 91 reads 80 as -128 but 7F as plain 127,
  // and 99 makes both FF bytes -1. Four-byte values use all 32 bits. In 10 05 the maximum has no
  // bytes and is 0, and a minimum above the maximum is accepted.
  const Case cases[] = {
      {"91 80 7F", -128, 127},
      {"A2 80 00 FF FF", -32768, 65535},
      {"B3 80 00 00 FF FF FF", -8388608, 16777215},
      {"C4 80 00 00 00 7F FF FF FF", -2147483647 - 1, 2147483647},
      {"99 FF FF", -1, -1},
      {"10 05", 5, 0},
  };
  for (const Case& c : cases) {
    // The code is chki 19 and stp at 0016 to 0018, so the record put after it starts at 0019, the
    // address that the chki names.
    DecodedImage named = Decoded("04 7D 00 16 " + kBounds + "1B 19 78 " + std::string(c.record));
    ASSERT_EQ(named.pool.size(), 3u) << c.record;
    EXPECT_EQ(named.pool[2].minimum, c.minimum) << c.record;
    EXPECT_EQ(named.pool[2].maximum, c.maximum) << c.record;
  }
}

TEST(DecodeImage, FollowsCaseTablesAndDecodesWhatNothingReachesAsUnreachedCode) {
  // 0004 xjp with the table ujp 000C, ujc, ujc; 000A stp that nothing reaches; 000B fjp 0004
  // reached from the ujp.
  DecodedImage image = Decoded("00 7D 00 04 7F 7D 00 0B 7C 7C 78 2E 00 04 78");
  const Instruction* xjp = image.InstructionAt(4);
  ASSERT_NE(xjp, nullptr);
  // The table is the run of ujp and ujc right after the xjp: 0005, 0008 and 0009. The stp at 000A
  // ends it.
  EXPECT_EQ(xjp->caseEntries, 3u);
  ASSERT_NE(image.InstructionAt(0x0B), nullptr);
  // InstructionAt finds only reached code; the stp at 000A is kept in the separate unreached list.
  EXPECT_EQ(image.InstructionAt(0x0A), nullptr);
  ASSERT_EQ(image.unreached.size(), 1u);
  EXPECT_EQ(image.unreached[0].address, 0x0Au);
  EXPECT_EQ(image.unreached[0].form->opcode, Opcode::Stp);
  EXPECT_EQ(image.UnreachedCodeSize(), 1u);
  // Before this row stand the link byte, the entry ujp, the xjp and its three table entries.
  EXPECT_EQ(image.rows[6].kind, RowKind::Unreached);
  EXPECT_EQ(image.rows[6].address, 0x0Au);
  EXPECT_EQ(image.poolOffset, 0u) << "link byte 00: no pool";
}

// The rows of an image in brief: L the link byte, I an instruction, U an unreached one, P a
// record (p when only unreached code names it), D data; each with its address in hexadecimal.
std::string RowsOf(const DecodedImage& image) {
  std::string rows;
  for (const ImageRow& row : image.rows) {
    // The enumerator's number picks the letter, so the order of RowKind has to stay link byte,
    // instruction, unreached, pool, data. Another kind in between would shift the letters.
    const char* kind = "LIUPD" + static_cast<size_t>(row.kind);
    // For a pool row, index is the position in the pool list.
    if (row.kind == RowKind::Pool && !image.pool[row.index].reached) kind = "p";
    // The pointer leads to the rest of the literal, such as "PD", so only one character is taken
    // from it.
    rows += std::string(kind, 1) + HexWithoutZeros(static_cast<int32_t>(row.address)) + " ";
  }
  return rows;
}

// A gap is judged as a whole: one instruction in it that cannot stand turns all its bytes into a
// single data row, so 4E 01 80 is D5 and not an ldci with data behind it.
TEST(DecodeImage, DecodesAGapAsUnreachedCodeOnlyWhenItDecodesWhole) {
  struct Case {
    const char* what;
    const char* image;
    const char* rows;
  };
  // The entry jumps to the stp at 0004 (or 0007); what follows it, nothing reaches.
  const Case cases[] = {
      {"a jump back into reached code", "00 7D 00 04 78 7D 00 04", "L0 I1 I4 U5 "},
      {"code that runs on into reached code", "00 7D 00 06 4E 01 78", "L0 I1 U4 I6 "},
      {"a string that only unreached code names",
       "00 7D 00 07 48 69 00 78 43 04 78", "L0 I1 p4 I7 U8 UA "},
      {"two gaps, the higher jumping into the lower",
       "00 7D 00 07 78 78 78 78 7D 00 04", "L0 I1 U4 U5 U6 I7 U8 "},
      {"an opcode of 128 or more", "00 7D 00 04 78 4E 01 80", "L0 I1 I4 D5 "},
      {"an instruction cut off by the gap's end", "00 7D 00 04 78 4E", "L0 I1 I4 D5 "},
      {"flow that runs on past the end of the image", "00 7D 00 04 78 4E 01", "L0 I1 I4 D5 "},
      {"a jump outside the image", "00 7D 00 04 78 7D 01 00", "L0 I1 I4 D5 "},
      {"a jump into the middle of a reached instruction", "00 7D 00 04 2E 00 04 78 7D 00 05",
       "L0 I1 I4 I7 D8 "},
      {"a jump to the link byte", "00 7D 00 04 78 7D 00 00", "L0 I1 I4 D5 "},
      {"a record of another kind where a reached record stands",
       "00 7D 00 07 48 69 00 43 04 78 1B 04 78", "L0 I1 P4 I7 I9 DA "},
      {"a record that runs into reached code", "00 7D 00 06 43 04 78", "L0 I1 D4 I6 "},
      {"a jump into a lower gap that does not decode",
       "00 7D 00 07 4E 4E 4E 78 7D 00 04", "L0 I1 D4 I7 D8 "},
      {"a jump into the middle of a lower gap", "00 7D 00 07 4E 01 78 78 7D 00 05",
       "L0 I1 U4 U6 I7 D8 "},
  };
  // Decoded expects no fault, so what would be a fault in reached code, such as a jump outside the
  // image, only makes a gap data. A gap also depends on the one it jumps into: 4E 4E 4E is cut off
  // and becomes D4, so the jump to 0004 becomes D8. A record named by reached code keeps its kind,
  // and the gap that contradicts it gives way.
  for (const Case& c : cases) EXPECT_EQ(RowsOf(Decoded(c.image)), c.rows) << c.what;
}

TEST(DecodeImage, CountsTheCasesOfAGuardedTableByItsBounds) {
  // The record 0..1 at 0016; 0018 chki, ldci 0, sbi, 001D xjp with the table ujp 0025, ujc;
  // the ujp at 0022 after it is the statement after the case, which nothing reaches. With an
  // ldci that is not the minimum, the guard is not pcom's and the whole run is the table.
  DecodedImage image =
      Decoded("04 7D 00 18 " + kBounds + "01 01 1B 16 4E 00 70 7F 7D 00 25 7C 7D 00 01 78");
  ASSERT_NE(image.InstructionAt(0x1D), nullptr);
  // Bounds 0 to 1 allow 1 - 0 + 1 = 2 cases: the ujp at 001E and the ujc at 0021.
  EXPECT_EQ(image.InstructionAt(0x1D)->caseEntries, 2u);
  EXPECT_EQ(image.InstructionAt(0x22), nullptr);
  // The last row is the stp at 0025, which the first table entry reaches; the one before it is the
  // ujp at 0022.
  EXPECT_EQ(image.rows[image.rows.size() - 2].kind, RowKind::Unreached);

  // The only change is the ldci operand, 01 instead of 00, which no longer equals the minimum of
  // the bounds.
  DecodedImage unguarded =
      Decoded("04 7D 00 18 " + kBounds + "01 01 1B 16 4E 01 70 7F 7D 00 25 7C 7D 00 01 78");
  ASSERT_NE(unguarded.InstructionAt(0x1D), nullptr);
  EXPECT_EQ(unguarded.InstructionAt(0x1D)->caseEntries, 3u);
  // Counted as a third table entry, the ujp at 0022 is now reached code.
  EXPECT_NE(unguarded.InstructionAt(0x22), nullptr);
}

TEST(DecodeImage, AllowsJumpsToTheEntryJumpAndReadsTheCellSize) {
  // The fjp leads to 0001, the entry jump, which is a proper target, while 0000 is the link byte
  // and is refused. Going back there decodes nothing twice, so there are three instructions.
  DecodedImage image = Decoded("40 7D 00 04 2E 00 01 78");
  EXPECT_EQ(image.cellSize, 4u);
  EXPECT_EQ(image.poolOffset, 0u);
  EXPECT_EQ(image.instructions.size(), 3u);
}

TEST(DecodeImage, BytesThatDecodeIntoNoCodeAreData) {
  // The three bytes after the stp form one gap. Byte 80 is no opcode, so 01 and 02 become data
  // along with it.
  DecodedImage image = Decoded("04 7D 00 16 " + kBounds + "78 01 02 80");
  ASSERT_EQ(image.rows.size(), 6u);
  EXPECT_EQ(image.rows.back().kind, RowKind::Data);
  EXPECT_EQ(image.rows.back().address, 0x17u);
  EXPECT_EQ(image.rows.back().length, 3u);
}

TEST(DecodeImage, ReportsABadImageWithTheOffsetOfItsFault) {
  struct Case {
    const char* what;
    // This is a std::string because many cases are joined with kBounds; a pointer into such a
    // temporary would be left dangling.
    std::string image;
    uint32_t offset;
    const char* message;
  };
  // The offset names the place of the fault, which need not be the instruction that caused it. A
  // ujp at 0006 to 0005 is reported at 0005, its target; code that runs off the end is reported at
  // the image's size; a bad record is reported where it starts. A jump or pool reference outside
  // the image is reported at the instruction that holds it.
  const Case cases[] = {
      {"empty image", "", 0, "offset 0000: the image has 0 bytes, fewer than its entry vector"},
      {"shorter than the entry vector", "04 7D 00", 0, "fewer than its entry vector of 4"},
      {"no entry jump", "04 7C 00 04", 1, "offset 0001: the entry jump is missing: byte 7C"},
      {"pool inside the entry vector", "02 7D 00 04 78", 0, "inside the entry vector"},
      {"opcode of 128 or more", "00 7D 00 04 80", 4, "offset 0004: byte 80 is not an opcode"},
      {"instruction cut off", "00 7D 00 04 7D 00", 4, "the instruction ujp is cut off"},
      {"code running off the end", "00 7D 00 04 4E 05", 6, "the code runs past the end"},
      {"jump outside the image", "00 7D 00 04 7D 10 00", 4, "ujp to 1000, outside the image"},
      {"jump to the link byte", "00 7D 00 04 2E 00 00 78", 4, "fjp to 0000, the link byte"},
      {"call outside the image", "00 7D 00 04 1E FF FF 78", 4, "cup to FFFF, outside the image"},
      {"jump into an instruction", "00 7D 00 04 4E 05 7D 00 05", 5,
       "offset 0005: the ujp at 0006 leads into the middle of the instruction at 0004"},
      {"entry jump into itself", "00 7D 00 02", 2,
       "the ujp at 0001 leads into the middle of the instruction at 0001"},
      {"case table entry leading over the xjp", "00 7D 00 06 4E 7D 7F 7D 00 05", 5,
       "offset 0005: the instruction runs into the instruction at 0006"},
      {"instruction over code decoded before", "00 7D 00 06 4F 7D 00 05 2E 00 04 78", 4,
       "offset 0004: the instruction runs into the instruction at 0006"},
      {"pool reference outside the image", "00 7D 00 04 43 FF 78", 4,
       "lca names 00FF, outside the image"},
      {"pool reference into the entry vector", "00 7D 00 04 47 02 78", 4,
       "ldc names 0002, inside the entry vector"},
      {"pool reference onto an instruction", "00 7D 00 04 43 06 78 00", 6,
       "the string named at 0004 runs into the instruction at 0006"},
      {"jump into a bounds record", "04 7D 00 16 " + kBounds + "7D 00 08", 4,
       "the address-bounds record runs into the instruction at 0008"},
      {"bounds records cut off", "04 7D 00 01 44 00 00", 4,
       "the address-bounds record is cut off by the end of the image"},
      {"bounds record without its size byte 44",
       "04 7D 00 01 43 00 00 00 00 7F FF FF FF 44 00 00 00 01 7F FF FF FF", 4,
       "has the size byte 43, not 44"},
      {"integer bounds of no size", "04 7D 00 16 " + kBounds + "1B 19 78 55", 0x19,
       "the integer bounds named at 0016 has the size byte 55, which names no size"},
      {"integer bounds of size 8", "04 7D 00 16 " + kBounds + "1B 19 78 81 00", 0x19,
       "which names no size"},
      {"integer bounds cut off", "04 7D 00 16 " + kBounds + "1B 19 78 12 01 00", 0x19,
       "is cut off by the end of the image"},
      {"string without its zero byte", "04 7D 00 16 " + kBounds + "43 19 78 41 42", 0x19,
       "the string named at 0016 has no zero byte before the end of the image"},
      {"set cut off", "04 7D 00 16 " + kBounds + "47 19 78 03 01 02", 0x19,
       "the set named at 0016 is cut off"},
      {"one record named as two kinds", "04 7D 00 16 " + kBounds + "1B 1B 43 1B 78 00", 0x1B,
       "is named as an integer-bounds record and as a string constant"},
      {"records that overlap", "04 7D 00 16 " + kBounds + "1B 1B 43 1C 78 11 01 00", 0x1C,
       "runs into the pool record at 001B"},
  };
  for (const Case& c : cases) {
    // DecodeImage is called directly because Decoded takes a fault as a failure.
    DecodeResult result = DecodeImage(Image(c.image));
    // This must stop the test, since the lines below read from the fault.
    ASSERT_TRUE(result.fault) << c.what;
    // A result with a fault carries no partly decoded image.
    EXPECT_FALSE(result.image) << c.what;
    EXPECT_EQ(result.fault->offset, c.offset) << c.what << ": " << result.fault->message;
    // The table holds only a piece of each message, so it is searched for and not compared whole.
    EXPECT_NE(result.fault->message.find(c.message), std::string::npos)
        << c.what << ": " << result.fault->message;
    // Twelve characters are "offset ", four hexadecimal digits and the colon, so the number in the
    // text has to agree with the offset field: 0x19 must read "offset 0019:".
    EXPECT_EQ(result.fault->message.substr(0, 12),
              "offset " + HexDigits(static_cast<int32_t>(c.offset), 4) + ":")
        << c.what;
  }
}

}  // namespace
}  // namespace kelpmoor
