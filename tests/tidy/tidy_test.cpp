// Tests of the tidy stage as a whole: counter markers, segment ends and real pcom output.
#include "tidy/tidy.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "driver/source_text.h"
#include "driver/text.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

using testing::CrLfLines;
using testing::FixturesDir;
using testing::ReadFileBytes;
using testing::RunInMemory;
using testing::RunResult;
using Lines = std::vector<std::string>;

// Number of lines at the top of a .p4a file that come before the program. Body and
// ExpectEveryInstructionWritten both skip this many, so a change in the header's length has to be
// made here as well.
constexpr size_t kHeaderLines = 16;

// Ends every line with a bare LF, the last one included.
std::string LfLines(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\n");
  return text;
}

// Splits at CR LF only, so a lone LF stays inside a line and makes the comparison with the
// expected lines fail.
Lines SplitCrLf(const std::string& file) {
  Lines lines;
  size_t start = 0;
  for (size_t end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(file.substr(start, end - start));
  }
  // After the loop start is just past the last CR LF. For "a\r\nb" it is 3 while the size is 4, so
  // the check fails; the unfinished "b" is not among the returned lines.
  EXPECT_EQ(start, file.size()) << "the file does not end with CR LF";
  return lines;
}

// The .p4a lines after the header.
Lines Body(const RunResult& run) {
  Lines lines = SplitCrLf(run.File("prog.p4a"));
  // Without this the iterator below would go past the end when the output is too short. The empty
  // result then fails against the caller's expected lines.
  if (lines.size() < kHeaderLines) return {};
  return Lines(lines.begin() + kHeaderLines, lines.end());
}

// Runs the whole program on one in-memory file, so exit code, console and prog.p4a can all be
// checked.
RunResult Tidy(const Lines& lines) {
  return RunInMemory("prog.p4", {{"prog.p4", LfLines(lines)}});
}

// The count starts at 3 and each instruction adds one. After two instructions it is 5, so "i    6"
// is reported and the count goes on from 6; one more makes 7, which agrees, and the next makes 8
// against "i    9".
TEST(TidyStage, ComparesMarkersWithTheCountAndGoesOnFromAWrongOne) {
  RunResult run = Tidy({"l   3", "i    3", " ldci 1", " ldci 2", "i    6", " ldci 3", "i    7",
                        " ldci 4", "i    9", " retp"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.Console(), CrLfLines({"Lost Instruction Count Synchronisation 5 i    6",
                                      "Lost Instruction Count Synchronisation 8 i    9"}));
  EXPECT_EQ(Body(run), (Lines{"l3      ldci    1", "        ldci    2", "        ldci    3",
                              "        ldci    4", "        retp", "", ""}));
}

// Neither "i    0" nor "i   77" is reported after the first q, and the exit code stays 0. The
// first instruction after that q gets the label main; the later q lines leave no trace.
TEST(TidyStage, StopsCountingAtTheFirstSegmentEndAndDropsLaterOnes) {
  RunResult run = Tidy(
      {"l   3", " retp", "q", "i    0", " mst 0", "i   77", "q", " stp", "q", "l   9", "i    1"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Console(), "");
  EXPECT_EQ(Body(run), (Lines{"l3      retp", "", "main    mst     0", "        stp", "l9", ""}));
}

// The first instruction brings the count to 4, which agrees with "i4". The "x" reads as 0, so the
// next instruction makes 1, and 1.4 rounds to 1. After one more the count is 2, but 2.6 rounds to
// 3 and is reported.
TEST(TidyStage, ReadsMarkersWithoutABlankAndWithAnyText) {
  RunResult run = Tidy({" a", "i4", "i    x", " b", "i    1.4", " c", "i    2.6"});
  EXPECT_EQ(run.Console(), CrLfLines({"Lost Instruction Count Synchronisation 4 i    x",
                                      "Lost Instruction Count Synchronisation 2 i    2.6"}));
}

// The marker is taken as 2147483647 and the count goes on from there; two instructions bring it to
// 2147483649, which a signed 32-bit counter could not hold.
TEST(TidyStage, CountsPastTheLargestMarkerWithoutWrapping) {
  RunResult run = Tidy({"i99999999999", " a", " b", "i    1"});
  EXPECT_EQ(run.Console(), CrLfLines({"Lost Instruction Count Synchronisation 3 i99999999999",
                                      "Lost Instruction Count Synchronisation 2147483649 i    1"}));
}

TEST(TidyStage, TakesTheDispatchLineFirst) {
  RunResult only = Tidy({" retp"});
  EXPECT_EQ(Body(only), (Lines{"        retp", "", ""}));

  // Blank lines before the first real line are skipped, whether they end in LF or CR LF, and the
  // one between label and instruction does not keep them from sharing a line.
  RunResult afterBlankLines =
      RunInMemory("prog.p4", {{"prog.p4", "\n   \r\nl   3\n   \n ldci 1\n"}});
  EXPECT_EQ(Body(afterBlankLines), (Lines{"l3      ldci    1", ""}));
}

// "q  " has to be recognised as a segment end, which shows in the label main on the next
// instruction.
TEST(TidyStage, RemovesTrailingBlanksBeforeItLooksAtALine) {
  RunResult run = Tidy({"l  17   ", " ldcr  1.5      ", "q  ", " ujp       l  17  ", "x = 5  "});
  EXPECT_EQ(Body(run), (Lines{"l17     ldcr    1.5", "main    ujp     l17", "", "x = 5", ""}));
}

// A line starting with a tab does not start with a blank, so it is read as a label and loses its
// first blank run: "\tldci 5" becomes "\tldci5". In the second line the tab parts no operand, so
// "ldci\t5" is one mnemonic.
TEST(TidyStage, TakesATabForAnOrdinaryCharacter) {
  RunResult run = Tidy({"\tldci 5", " ldci\t5"});
  EXPECT_EQ(Body(run), (Lines{"\tldci5  ldci\t5", ""}));
}

TEST(TidyStage, NamesTheOutputAfterTheWholeNameWhenItHasNoDot) {
  RunResult run = RunInMemory("prog", {{"prog", " retp\n"}});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.HasFile("prog.p4a"));
}

// Every instruction of the input is one statement line whose mnemonic field holds letters only,
// so no operand is left glued to its mnemonic.
void ExpectEveryInstructionWritten(const std::string& p4, const std::string& p4a,
                                   const std::string& program) {
  size_t instructions = 0;
  LineReader reader(p4);
  std::string_view line;
  while (reader.Next(line)) {
    std::string_view trimmed = TrimTrailingBlanks(line);
    // An instruction line starts with a blank. Trimming first turns a line of blanks into an empty
    // one, which is not counted.
    if (!trimmed.empty() && trimmed.front() == ' ') ++instructions;
  }
  size_t statements = 0;
  Lines lines = SplitCrLf(p4a);
  for (size_t i = kHeaderLines; i < lines.size(); ++i) {
    const std::string& out = lines[i];
    // pcom's labels are at most five characters, so a statement has blanks in columns 6 to 8.
    if (out.size() <= 8 || out.compare(5, 3, "   ") != 0) continue;
    ++statements;
    // Columns 9 to 16 hold the mnemonic. The size check above guarantees that position 8 exists.
    std::string_view field = TrimTrailingBlanks(std::string_view(out).substr(8, 8));
    for (char c : field) {
      // The cast is needed because isalpha is undefined for negative char values.
      EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)))
          << program << ": mnemonic field of \"" << out << "\"";
    }
  }
  // Catches an instruction that was dropped or written twice, which the check of the letters alone
  // would miss.
  EXPECT_EQ(statements, instructions) << program;
}

// Runs the same program once with each kind of line end and expects one and the same .p4a.
void ExpectFixtureTidies(const std::string& directory, const std::string& name) {
  std::string lf = ReadFileBytes(directory + "/" + name + ".p4");
  std::string crlf = ReadFileBytes(directory + "/" + name + ".dos.p4");
  // ASSERT leaves only this helper; the caller's loop goes on with the next program.
  ASSERT_FALSE(lf.empty()) << name;
  RunResult fromLf = RunInMemory("prog.p4", {{"prog.p4", lf}});
  RunResult fromCrLf = RunInMemory("prog.p4", {{"prog.p4", crlf}});
  EXPECT_EQ(fromLf.exitCode, 0) << name << ": " << fromLf.Console();
  EXPECT_EQ(fromLf.Console(), "") << name;
  EXPECT_EQ(fromCrLf.exitCode, 0) << name << ": " << fromCrLf.Console();
  EXPECT_EQ(fromCrLf.File("prog.p4a"), fromLf.File("prog.p4a")) << name;
  // Checking one output is enough, since the line before expects both to be equal.
  ExpectEveryInstructionWritten(lf, fromLf.File("prog.p4a"), name);
}

TEST(TidyStage, TidiesEveryFixtureProgramWithAgreeingMarkers) {
  std::vector<std::string> programs = testing::FixturePrograms();
  // An empty list would run the loop zero times and let the test pass without checking a program.
  ASSERT_FALSE(programs.empty());
  for (const std::string& name : programs) {
    ExpectFixtureTidies(FixturesDir() + "/pcom/" + name, name);
  }
  ExpectFixtureTidies(FixturesDir() + "/pcom-orig/cases", "cases");
}

TEST(TidyStage, SeparatesTheGluedBoundsOfRealOutput) {
  std::string p4 = ReadFileBytes(FixturesDir() + "/pcom/bounds/bounds.p4");
  std::string p4a = RunInMemory("prog.p4", {{"prog.p4", p4}}).File("prog.p4a");
  // The CR LF makes each match reach the end of the line, so "chki    0 9" cannot be satisfied by
  // a longer bound such as 99.
  for (const char* bounds :
       {"chki    -50 50\r\n", "chki    -99 -10\r\n", "chki    10000000 20000000\r\n",
        "chki    -2000000000 -1000000000\r\n", "chki    0 9\r\n", "chki    -9 9\r\n"}) {
    EXPECT_TRUE(Contains(p4a, bounds)) << bounds;
  }
}

}  // namespace
}  // namespace kelpmoor
