// The source map on real pcom programs: every instruction gets a line, and a run-time error
// names the line of the failing statement.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "source_map/source_map.h"
#include "support/run_support.h"
#include "support/source_map_support.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

namespace fs = std::filesystem;

using testing::MappedProgram;
using testing::MapProgram;

const ProgramFiles kFiles{"prog.lis", "prog.lst", "prog.pas"};

fs::path SourceDir() {
  return KELPMOOR_SOURCE_DIR;
}

// The number of the first line of the program's source that holds `fragment`.
int LineHolding(const SourceMap& map, std::string_view fragment) {
  for (int line = 1; line <= map.LineCount(); ++line) {
    if (map.LineText(line).find(fragment) != std::string::npos) return line;
  }
  ADD_FAILURE() << "no line holds " << fragment;
  return 0;
}

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

TEST(SourceMap, GivesEveryInstructionOfEveryProgramALine) {
  const std::vector<fs::path> folders = testing::ProgramFolders();
  ASSERT_GT(folders.size(), 50u);
  for (const fs::path& folder : folders) {
    SCOPED_TRACE(folder.filename().string());
    MappedProgram program = MapProgram(folder);
    ASSERT_TRUE(program.map) << program.reason;
    const SourceMap& map = *program.map;
    if (!program.assembled.image.empty()) {
      EXPECT_EQ(map.Image(), program.assembled.image);
    }
    const std::vector<MappedInstruction>& instructions = map.Instructions();
    const uint32_t startUp = instructions.front().address == 1 ? 0 : 1;
    EXPECT_EQ(startUp, 0u) << "the entry jump comes first";
    EXPECT_EQ(instructions.front().line, 0) << "the entry jump";
    bool inStartUp = false;
    for (size_t i = 1; i < instructions.size(); ++i) {
      const MappedInstruction& instruction = instructions[i];
      // The start-up code is mst, cup and stp after the program's last return.
      if (instruction.name.substr(0, 3) == "mst" &&
          instructions[i - 1].name.substr(0, 3) == "ret") {
        inStartUp = true;
      }
      if (inStartUp) {
        EXPECT_EQ(instruction.line, 0) << instruction.address;
        EXPECT_EQ(instruction.procedure, -1) << instruction.address;
        continue;
      }
      ASSERT_GE(instruction.line, 1) << instruction.address;
      ASSERT_LE(instruction.line, map.LineCount()) << instruction.address;
      EXPECT_FALSE(IsBlank(map.LineText(instruction.line))) << "line " << instruction.line;
      EXPECT_GE(instruction.procedure, 0) << instruction.address;
    }
    EXPECT_TRUE(inStartUp);
    ASSERT_FALSE(map.Procedures().empty());
    for (const CodeProcedure& procedure : map.Procedures()) {
      EXPECT_FALSE(procedure.name.empty()) << "the body at " << procedure.address;
      EXPECT_NE(map.LineText(procedure.headingLine).find(procedure.name), std::string::npos)
          << procedure.name;
    }
    EXPECT_EQ(map.Procedures().back().kind, Block::Kind::Program);
  }
}

// What a run of a program stops with, and the line its failing instruction has.
struct Failure {
  std::string message;
  int line = 0;
};

Failure FailureOf(const MappedProgram& program, const std::string& input) {
  testing::ImageRunOptions options;
  options.input = input;
  const testing::ImageRun run = testing::RunImage(program.assembled.image, options);
  if (!run.error) {
    ADD_FAILURE() << "the run ended without a run-time error";
    return {};
  }
  return {run.error->message, program.map->LineAt(run.error->address)};
}

TEST(SourceMap, NamesTheLineOfEachFailingStatementOfRtErrs) {
  // rterrs makes run-time error k for the input k, in the statement of the line that carries
  // the comment (*ek*): at the end of a line before "end", "else" or "until", in a body on one
  // line, in a case statement's dispatch, in a call over two lines.
  MappedProgram program = MapProgram(SourceDir() / "tests/source_map/programs/rterrs");
  ASSERT_TRUE(program.map) << program.reason;
  for (int k = 1; k <= 15; ++k) {
    const std::string mark = "(*e" + std::to_string(k == 8 ? 7 : k) + "*)";
    const Failure failure = FailureOf(program, std::to_string(k) + "\n");
    EXPECT_EQ(failure.line, LineHolding(*program.map, mark))
        << "error " << k << ": " << failure.message;
  }
}

TEST(SourceMap, NamesTheLineOfTheFailingStatementOfEveryTestProgramThatFails) {
  struct Case {
    fs::path folder;
    const char* input;
    const char* line;
  };
  const Case cases[] = {
      {SourceDir() / "tests/programs/rterr", "", "a[k] := v"},
      {SourceDir() / "tests/programs/quirks", "", "n := 300; s := [n]; show(s);"},
      {SourceDir() / "tests/programs/rdeof", "1 2\n3\n", "read(n);"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.filename().string());
    MappedProgram program = MapProgram(c.folder);
    ASSERT_TRUE(program.map) << program.reason;
    EXPECT_EQ(FailureOf(program, c.input).line, LineHolding(*program.map, c.line));
  }
}

TEST(SourceMap, CreditsTheCodeOfLayoutsWherePcomListsItAhead) {
  MappedProgram program = MapProgram(SourceDir() / "tests/source_map/programs/layout");
  ASSERT_TRUE(program.map) << program.reason;
  const SourceMap& map = *program.map;
  const std::vector<CodeProcedure>& procedures = map.Procedures();
  ASSERT_EQ(procedures.size(), 6u);
  // The lines of a body's instructions, each once for each run of them.
  auto linesOf = [&map](int procedure) {
    std::vector<int> lines;
    for (const MappedInstruction& instruction : map.Instructions()) {
      if (instruction.procedure == procedure &&
          (lines.empty() || lines.back() != instruction.line)) {
        lines.push_back(instruction.line);
      }
    }
    return lines;
  };
  // one: a whole body on a line that pcom entered in the declarations.
  EXPECT_EQ(procedures[0].name, "one");
  EXPECT_EQ(linesOf(0), std::vector<int>{7});
  // three: ent at "begin", the return at "end". The expression "a" (line 12) "+ b" (line 13)
  // is loaded and added once pcom has read the "+": a line that begins with an operator is
  // not looked at, so all of it goes with line 13.
  EXPECT_EQ(procedures[2].name, "three");
  EXPECT_EQ(linesOf(2), (std::vector<int>{11, 13, 14}));
  // The main program: the store of "total := 0" and the jump over the else part belong to
  // line 27, not to the "else" of line 28.
  const int main = 5;
  EXPECT_EQ(procedures[main].name, "layout");
  std::vector<int> lines = linesOf(main);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), 28), 0);
}

TEST(SourceMap, RefusesListingsThatDoNotMakeAMap) {
  const fs::path hello = testing::FixturesDir() + "/pcom/hello";
  const fs::path sieve = testing::FixturesDir() + "/pcom/sieve";
  const std::string helloListing = testing::ProgramFile(hello, "lis");
  const std::string sieveCode = testing::AssembleProgram(testing::ProgramFile(sieve, "p4")).listing;
  struct Case {
    std::string pcomListing;
    std::string assemblyListing;
    const char* reason;
  };
  const Case cases[] = {
      {testing::ProgramFile(testing::FixturesDir() + "/pcom/err1", "lis"), sieveCode,
       "prog.lis: it holds compile errors"},
      {helloListing, "; nothing\n",
       "prog.lst: it is not the listing of a program: no entry jump at 0001"},
      {testing::ProgramFile(sieve, "lis"),
       testing::AssembleProgram(testing::ProgramFile(hello, "p4")).listing,
       "prog.lis and prog.lst are not of one program: the counter 33 of line 12 does not fit "
       "the 28 instructions of the assembly listing"},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(BuildSourceMap(kFiles, c.pcomListing, c.assemblyListing, reason));
    EXPECT_EQ(reason, c.reason);
  }
}

}  // namespace
}  // namespace kelpmoor
