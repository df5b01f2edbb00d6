// How source lines are shown: under run-time errors of the runner and of a console from
// elsewhere, and in the line table.
#include <gtest/gtest.h>

#include "source_map/source_report.h"
#include "support/source_map_support.h"

namespace kelpmoor {
namespace {

// rterr fails at 0035 (chki b) in line 13 ("    a[k] := v"); 0001 is its entry jump.
const SourceMap& RtErrMap() {
  static const testing::MappedProgram program =
      testing::MapProgram(std::string(KELPMOOR_SOURCE_DIR) + "/tests/programs/rterr");
  EXPECT_TRUE(program.map) << program.reason;
  return *program.map;
}

TEST(SourceReport, NamesTheLineOfARunTimeErrorWhereTheMapHasOne) {
  const SourceMap& map = RtErrMap();
  EXPECT_EQ(RunTimeErrorReport(&map, 0x35, "chki b", "the value 6 is outside its range 1..5"),
            "prog.pas:13: run-time error: the value 6 is outside its range 1..5 (at 0035, chki b)\n"
            "   13 |     a[k] := v\n");
  EXPECT_EQ(RunTimeErrorReport(&map, 0x1, "ujp", "the limit of 1 steps is reached"),
            "kelpmoor-run: run-time error at 0001 (ujp): the limit of 1 steps is reached\n");
  EXPECT_EQ(RunTimeErrorReport(nullptr, 0x35, "chki b", "division by zero"),
            "kelpmoor-run: run-time error at 0035 (chki b): division by zero\n");
}

TEST(SourceReport, NamesTheRunTimeErrorsOfAConsole) {
  const SourceMap& map = RtErrMap();
  const std::string named =
      "prog.pas:13: run-time error: the value 6 is outside its range 1..5 (at 0035, chki b)\n"
      "   13 |     a[k] := v\n";
  struct Case {
    std::string console;
    std::string expected;
  };
  const Case cases[] = {
      {"run-time error at 0035 (chki b): the value 6 is outside its range 1..5\n", named},
      {"kelpmoor-run: run-time error at 0035 (chki b): the value 6 is outside its range 1..5\n",
       named},
      {"filled  25\r\nrun-time error at 0035 (chki b): the value 6 is outside its range 1..5\r\n",
       "filled  25\r\n" + named},
      // Output without a line end before the message keeps a line of its own.
      {"no end herun-time error at 0035 (chki b): the value 6 is outside its range 1..5",
       "no end he\n" + named},
      {"no end hekelpmoor-run: run-time error at 0035 (chki b): the value 6 is outside its "
       "range 1..5\r\n",
       "no end he\n" + named},
      // Addresses of no source line, and lines that are not run-time errors, stay.
      {"run-time error at 0001 (ujp): the limit of 1 steps is reached\n",
       "run-time error at 0001 (ujp): the limit of 1 steps is reached\n"},
      {"run-time error at 01 (x): y\nrun-time error at 0035 chki b\nrun-time error at\n",
       "run-time error at 01 (x): y\nrun-time error at 0035 chki b\nrun-time error at\n"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NameRunTimeErrors(map, c.console), c.expected) << c.console;
}

TEST(SourceReport, ShowsLinesWithTheirNumbersRightAligned) {
  const SourceMap& map = RtErrMap();
  EXPECT_EQ(SourceLineRow(map, 1), "    1 | program rterr(output);");
  EXPECT_EQ(SourceLineRow(map, 10), "   10 | ");
  const std::string table = LineTable(map);
  EXPECT_EQ(table.substr(0, table.find('\n', table.find('\n') + 1) + 1),
            "0001\tujp\t0\t\n"
            "002C\tent1 b\t12\t  begin\n");
}

}  // namespace
}  // namespace kelpmoor
