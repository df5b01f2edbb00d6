// The scan of the listed source: which lines pcom entered in a block's declarations, the
// symbols of each line and the symbol before it, and the order of the bodies.
#include <gtest/gtest.h>

#include <sstream>

#include "source_map/pascal_symbols.h"

namespace kelpmoor {
namespace {

std::vector<ListedLine> Lines(const std::string& source) {
  std::vector<ListedLine> lines;
  std::istringstream in(source);
  std::string text;
  while (std::getline(in, text)) lines.push_back({static_cast<int>(lines.size()) + 1, 0, text});
  return lines;
}

// pcom's own listing of this program writes the data counter beside lines 1 to 5, 10 and 11
// (numbered from 1) and the instruction counter beside the others: a block's declarations
// start once the symbol after its heading has been read, and the first body ends them for the
// rest of the enclosing declarations.
TEST(ScanSymbols, FindsTheLinesPcomEnteredInDeclarations) {
  const ScannedSource scanned =
      ScanSymbols(Lines("program p(output);\n"
                        "var i: integer;\n"
                        "  procedure q;\n"
                        "  var j: integer;\n"
                        "  begin\n"
                        "    j := 1\n"
                        "  end;\n"
                        "  procedure r;\n"
                        "  var k: integer;\n"
                        "    m: integer;\n"
                        "  begin\n"
                        "    k := 2\n"
                        "  end;\n"
                        "begin\n"
                        "  q\n"
                        "end.\n"));
  std::string flags;
  for (const LineSymbols& line : scanned.lines) flags += line.inDeclarations ? 'D' : '-';
  EXPECT_EQ(flags, "DDDDD----DD-----");
  ASSERT_EQ(scanned.bodies.size(), 3u);
  EXPECT_EQ(scanned.bodies[0].name, "q");
  EXPECT_EQ(scanned.bodies[0].kind, Block::Kind::Procedure);
  EXPECT_EQ(scanned.bodies[0].headingLine, 2);
  EXPECT_EQ(scanned.bodies[1].name, "r");
  EXPECT_EQ(scanned.bodies[2].name, "p");
  EXPECT_EQ(scanned.bodies[2].kind, Block::Kind::Program);
  EXPECT_EQ(scanned.bodies[2].headingLine, 0);
}

TEST(ScanSymbols, OrdersBodiesAsPcomCompilesThem) {
  const ScannedSource scanned =
      ScanSymbols(Lines("program p(output);\n"
                        "  function f(a: integer; b: char): integer; forward;\n"
                        "  procedure outer;\n"
                        "    procedure inner; begin end;\n"
                        "  begin case 1 of 1: begin end end; inner end;\n"
                        "  function f;\n"
                        "  begin f := 1 end;\n"
                        "begin outer end.\n"));
  std::vector<std::string> names;
  for (const Block& block : scanned.bodies) names.push_back(block.name);
  EXPECT_EQ(names, (std::vector<std::string>{"inner", "outer", "f", "p"}));
  EXPECT_EQ(scanned.bodies[2].kind, Block::Kind::Function);
  EXPECT_EQ(scanned.bodies[2].headingLine, 5);
}

TEST(ScanSymbols, ReadsStringsCommentsAndNumbersAsPcomDoes) {
  const ScannedSource scanned =
      ScanSymbols(Lines("x := 'a (* b'; y := ''''; (* c\n"
                        "  still a comment *) end\n"
                        "(*) still a comment *) until\n"
                        "1..5 else\n"
                        "begin\n"
                        "z\n"));
  struct Expected {
    uint32_t count;
    LeadingWord first;
    int32_t before;
    bool afterPending;
    bool afterBegin;
  };
  const Expected expected[] = {
      {8, LeadingWord::None, -1, false, false},
      {1, LeadingWord::End, 0, false, false},   // after ";"
      {1, LeadingWord::Until, 1, true, false},  // after "end"
      {4, LeadingWord::None, 2, false, false},  // after "until"
      {1, LeadingWord::None, 3, false, false},  // after "else"
      {1, LeadingWord::None, 4, false, true},   // after "begin"
  };
  ASSERT_EQ(scanned.lines.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const LineSymbols& line = scanned.lines[i];
    EXPECT_EQ(line.count, expected[i].count) << "line " << i;
    EXPECT_EQ(line.first, expected[i].first) << "line " << i;
    EXPECT_EQ(line.before, expected[i].before) << "line " << i;
    EXPECT_EQ(line.afterPending, expected[i].afterPending) << "line " << i;
    EXPECT_EQ(line.afterBegin, expected[i].afterBegin) << "line " << i;
  }
}

TEST(ScanSymbols, KnowsWhichSymbolsLeaveCodePending) {
  struct Case {
    const char* before;
    bool pending;
  };
  const Case cases[] = {
      {"x", true},   {"12", true},  {"'s'", true}, {")", true},     {"]", true},
      {"p^", true},  {"end", true}, {";", false},  {"then", false}, {"do", false},
      {":=", false}, {"+", false},  {"(", false},  {"else", false}, {"of", false},
  };
  for (const Case& c : cases) {
    const ScannedSource scanned = ScanSymbols(Lines(std::string(c.before) + "\nend\n"));
    EXPECT_EQ(scanned.lines[1].afterPending, c.pending) << c.before;
  }
}

}  // namespace
}  // namespace kelpmoor
