// The proof of the stack depths: what it finds for the programs pcom writes, and the programs
// it gives up on, which then run with every check of the stack (see loops_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "bytecode/image_decoder.h"
#include "run/program.h"
#include "support/run_support.h"

namespace kelpmoor {
namespace {

using testing::ImageFromPcode;
using testing::MainProgram;

// The built program of raw p-code, kept with its decoded image.
struct Built {
  DecodedImage image;
  Program program;
};

std::optional<Built> Build(const std::string& pcode) {
  DecodeResult decoded = DecodeImage(ImageFromPcode(pcode));
  if (!decoded.image) {
    ADD_FAILURE() << decoded.fault->message;
    return std::nullopt;
  }
  auto built = std::make_optional<Built>();
  built->image = std::move(*decoded.image);
  std::string error;
  std::optional<Program> program = BuildProgram(built->image, error);
  if (!program) {
    ADD_FAILURE() << error;
    return std::nullopt;
  }
  built->program = std::move(*program);
  return built;
}

// The step of the n-th instruction (from 0) whose listing name begins with `name`.
size_t StepOf(const Program& program, const std::string& name, int n = 0) {
  for (size_t i = 0; i < program.instructions.size(); ++i) {
    if (program.instructions[i]->form->listingName.rfind(name, 0) == 0 && n-- == 0) return i;
  }
  ADD_FAILURE() << "no " << name;
  return 0;
}

// A main program with 4 globals: its frame holds 13 cells after ent1.
TEST(StackDepths, FollowTheMainProgram) {
  std::optional<Built> built = Build(MainProgram(" ldci 1\n ldci 2\n adi\n sroi 9\n"));
  ASSERT_TRUE(built);
  const Program& program = built->program;
  ASSERT_TRUE(program.proven);
  EXPECT_EQ(program.depths[StepOf(program, "ldci")], 13);
  EXPECT_EQ(program.depths[StepOf(program, "ldci", 1)], 14);
  EXPECT_EQ(program.depths[StepOf(program, "adi")], 15);
  EXPECT_EQ(program.depths[StepOf(program, "srox")], 14);
  EXPECT_EQ(program.reaches[StepOf(program, "adi")], 15);
  // The entry code: -1 before mst, 4 before the cup of the main program.
  EXPECT_EQ(program.depths[program.entry], -1);
  EXPECT_EQ(program.depths[StepOf(program, "cup")], 4);
  // The main program's frame is the one at 0, whose cells 5 to 8 are the files.
  EXPECT_EQ(program.lowestFrames[StepOf(program, "adi")], 0);
}

// A function called among the arguments of another: pcom's ent2 counts a cell too few there,
// so the deepest is found from the instructions, not from ent2.
TEST(StackDepths, FollowCallsIntoProceduresAndFunctions) {
  const std::string program =
      "l  10\n ent   1   l  20\n ent   2   l  21\n lodi 0 5\n lodi 0 6\n adi\n stri 0 0\n"
      " reti\nl  20=7\nl  21=2\n"
      "l   3\n ent   1   l   4\n ent   2   l   5\n"
      " mst 0\n ldci 1\n mst 0\n ldci 2\n ldci 3\n cup 2 l 10\n cup 2 l 10\n sroi 9\n"
      " retp\nl   4=13\nl   5=4\nq\ni    0\n mst 0\n cup 0 l 3\n stp\nq\n";
  std::optional<Built> built = Build(program);
  ASSERT_TRUE(built);
  const Program& p = built->program;
  ASSERT_TRUE(p.proven);
  // In the function: its two parameters after the mark stack, then its 7 cells.
  EXPECT_EQ(p.depths[StepOf(p, "ent1")], 6);
  EXPECT_EQ(p.depths[StepOf(p, "adi")], 9);
  EXPECT_EQ(p.reaches[StepOf(p, "adi")], 9);
  // Called from the main program with 13 + 5 + 1 + 5 + 2 cells above its frame, and again with
  // 13 + 5 + 1 + 1 (the first call's result among them): the frame lies at least 14 above it.
  EXPECT_EQ(p.lowestFrames[StepOf(p, "adi")], 13 + 5 + 1 + 1 - 6);
  // In the main program: a mark stack and an argument below the inner call, whose result
  // stays on the stack.
  EXPECT_EQ(p.depths[StepOf(p, "cup", 0)], 13 + 5 + 1 + 5 + 2);
  EXPECT_EQ(p.depths[StepOf(p, "cup", 1)], 13 + 5 + 1 + 1);
  EXPECT_EQ(p.depths[StepOf(p, "srox")], 14);
  EXPECT_EQ(p.reaches[StepOf(p, "srox")], 13 + 5 + 1 + 5 + 2);
}

struct Unprovable {
  const char* name;
  std::string pcode;
};

class UnprovableTest : public ::testing::TestWithParam<Unprovable> {};

TEST_P(UnprovableTest, IsNotProven) {
  std::optional<Built> built = Build(GetParam().pcode);
  ASSERT_TRUE(built);
  EXPECT_FALSE(built->program.proven);
}

void PrintTo(const Unprovable& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(
    StackDepths, UnprovableTest,
    ::testing::Values(
        Unprovable{"TheEntryCodeTakesWhatIsNotThere", "q\ni    0\n adi\n stp\nq\n"},
        Unprovable{"ALoopThatPushesOnEveryRound", MainProgram("l  10\n ldci 1\n ujp l 10\n")},
        Unprovable{"TwoPathsMeetAtDifferentDepths",
                   MainProgram(" ldcb 1\n fjp l 10\n ldci 1\nl  10\n sroi 9\n")},
        Unprovable{"AProcedureCalledWithDifferentParameters",
                   "l  10\n ent   1   l  20\n ent   2   l  21\n retp\nl  20=7\nl  21=0\n"
                   "l   3\n ent   1   l   4\n ent   2   l   5\n mst 0\n ldci 1\n cup 1 l 10\n"
                   " mst 0\n ldci 1\n ldci 2\n cup 2 l 10\n retp\nl   4=13\nl   5=7\n"
                   "q\ni    0\n mst 0\n cup 0 l 3\n stp\nq\n"},
        Unprovable{"AProcedureThatReturnsBothWays",
                   "l  10\n ent   1   l  20\n ent   2   l  21\n ldcb 1\n fjp l 11\n retp\nl  11\n"
                   " reti\nl  20=5\nl  21=1\n"
                   "l   3\n ent   1   l   4\n ent   2   l   5\n mst 0\n cup 0 l 10\n retp\n"
                   "l   4=13\nl   5=5\nq\ni    0\n mst 0\n cup 0 l 3\n stp\nq\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelpmoor
