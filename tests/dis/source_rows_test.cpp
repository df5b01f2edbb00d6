// The disassembly with source lines: each line above the rows of its code, the lines between
// where the code moves on, rows of no line as they are.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "bytecode/image_decoder.h"
#include "dis/disassembly.h"
#include "dis/source_rows.h"
#include "support/source_map_support.h"

namespace kelpmoor {
namespace {

TEST(WithSourceLines, PutsEachLineAboveTheRowsOfItsCode) {
  const testing::MappedProgram program =
      testing::MapProgram(std::string(KELPMOOR_SOURCE_DIR) + "/tests/programs/rterr");
  // The map is dereferenced below, so a program that could not be mapped has to end the test here,
  // with its reason.
  ASSERT_TRUE(program.map) << program.reason;
  // rterr's code: 003F (retp) is line 14, 002C (ent1) line 12, 0050 and 0052 line 19.
  EXPECT_EQ(WithSourceLines(*program.map,
                            "0001    ujp     7D 00 AF                        00AF\n"
                            "0016    ibounds 11 01 05                        1..5\n"
                            "003F    retp    6F\n"
                            "002C    ent1 b  27 07                           7\n"
                            "0050    ldci b  4E 01                           1\n"
                            "0052    srox b  75 0E                           14\n"
                            "\n"
                            "; image: 1322 bytes\n"),
            "0001    ujp     7D 00 AF                        00AF\n"
            "0016    ibounds 11 01 05                        1..5\n"
            "    1 | program rterr(output);\n"
            "    2 | (* a run that pint stops with an error of its own: an index out of\n"
            "    3 |    range.  pint writes an empty line, the message, and a dump of its\n"
            "    4 |    store (the stack from the top down, then the heap), and ends with\n"
            "    5 |    exit code 0 without a final line end *)\n"
            "    6 | var\n"
            "    7 |   a: array [1..5] of integer;\n"
            "    8 |   i: integer;\n"
            "    9 |   p: ^integer;\n"
            "   10 | \n"
            "   11 |   procedure put(k, v: integer);\n"
            "   12 |   begin\n"
            "   13 |     a[k] := v\n"
            "   14 |   end;\n"
            "003F    retp    6F\n"
            "   12 |   begin\n"
            "002C    ent1 b  27 07                           7\n"
            "   15 | \n"
            "   16 | begin\n"
            "   17 |   new(p);\n"
            "   18 |   p^ := 77;\n"
            "   19 |   for i := 1 to 5 do put(i, i * i);\n"
            "0050    ldci b  4E 01                           1\n"
            "0052    srox b  75 0E                           14\n"
            "\n"
            "; image: 1322 bytes\n");
}

TEST(WithSourceLines, ShowsEveryLineThatHasCodeTheImageReaches) {
  for (const std::filesystem::path& folder : testing::ProgramFolders()) {
    SCOPED_TRACE(folder.filename().string());
    const testing::MappedProgram program = testing::MapProgram(folder);
    // A program that gave no image has nothing to disassemble, so it is passed over before its map
    // is demanded.
    if (program.assembled.image.empty()) continue;
    ASSERT_TRUE(program.map) << program.reason;
    const DecodeResult decoded = DecodeImage(program.assembled.image);
    ASSERT_TRUE(decoded.image);
    std::set<int> withCode;
    for (const Instruction& instruction : decoded.image->instructions) {
      // A line of 0 means that the address belongs to no source line, and such instructions are
      // left out.
      if (int line = program.map->LineAt(instruction.address)) withCode.insert(line);
    }
    std::set<int> shown;
    std::istringstream rows(WithSourceLines(*program.map, Disassemble(*decoded.image, nullptr)));
    for (std::string row; std::getline(rows, row);) {
      // A source row has its number in five columns, then " | ": "   12 |   begin" gives 12, as
      // stoi skips the leading blanks. A code row such as "003F    retp" has blanks in columns 5
      // to 7 and is passed over. An empty source line, "   10 | ", is exactly 8 characters long
      // and is not counted.
      if (row.size() > 8 && row.substr(5, 3) == " | ") shown.insert(std::stoi(row.substr(0, 5)));
    }
    // Checked in one direction only, since lines without code are shown too when they lie between
    // others.
    for (int line : withCode) EXPECT_TRUE(shown.count(line)) << "line " << line;
  }
}

}  // namespace
}  // namespace kelpmoor
