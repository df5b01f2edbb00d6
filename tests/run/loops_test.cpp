// The machine's loops agree: every real program prints the same and stops at the same
// instruction with joint steps and without, in the fast loop, in the loop that counts steps
// for a limit and in the loop that runs every instruction as its own step; and a step limit
// stops the joint steps at the instruction where the instructions on their own stop.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "support/run_support.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

namespace fs = std::filesystem;

using testing::ImageRun;
using testing::ImageRunOptions;

// What a run shows of itself: its output and how it ended.
std::string Outcome(const ImageRun& run) {
  std::string text = run.output + "\n--- prr\n" + run.prr;
  if (run.startError) text += "\n--- could not start: " + *run.startError;
  if (run.error) {
    text += "\n--- stopped at " + std::to_string(run.error->address) + " (" +
            run.error->listingName + "): " + run.error->message;
  }
  return text;
}

struct Loop {
  const char* name;
  bool joinSteps;
  uint64_t maxSteps;
  bool countSteps;
};

// Fast with and without joint steps, Checked (a limit too far to reach) with and without them,
// Own (counting).
constexpr Loop kLoops[] = {
    {"fast", true, 0, false},
    {"fast, instructions apart", false, 0, false},
    {"counted", true, uint64_t{1} << 40, false},
    {"counted, instructions apart", false, uint64_t{1} << 40, false},
    {"own steps", true, 0, true},
};

TEST(Loops, EveryProgramRunsAlikeInEveryLoop) {
  int compared = 0;
  for (const fs::path& folder : testing::ProgramsWithPintOutput()) {
    const std::string name = folder.filename().string();
    SCOPED_TRACE(name);
    std::optional<std::string> image =
        testing::ImageOfProgram(testing::ReadFileBytes((folder / (name + ".p4")).string()));
    if (!image) continue;
    ImageRunOptions options;
    options.input = testing::ReadIfPresent(folder / (name + ".in"));
    options.withPrr = fs::exists(folder / (name + ".pint.prr"));
    std::optional<std::string> first;
    for (const Loop& loop : kLoops) {
      SCOPED_TRACE(loop.name);
      options.joinSteps = loop.joinSteps;
      options.maxSteps = loop.maxSteps;
      options.countSteps = loop.countSteps;
      const std::string outcome = Outcome(testing::RunImage(*image, options));
      if (!first) first = outcome;
      EXPECT_EQ(outcome, *first);
    }
    ++compared;
  }
  EXPECT_GE(compared, 40);
}

// The count of instructions run is the step limit that a run just reaches: the counting loop
// with its joint steps stops after it, at the instruction the own steps would run next.
TEST(Loops, TheCountedStepsAreTheLimitThatStopsTheRun) {
  for (const char* name : {"forloop", "records", "setops", "ptrs", "nesting", "casegt"}) {
    SCOPED_TRACE(name);
    const fs::path folder = fs::path(KELPMOOR_SOURCE_DIR) / "tests/programs" / name;
    std::optional<std::string> image =
        testing::ImageOfProgram(testing::ReadFileBytes((folder / (std::string(name) + ".p4")).string()));
    ASSERT_TRUE(image);
    ImageRunOptions options;
    options.input = testing::ReadIfPresent(folder / (std::string(name) + ".in"));
    options.countSteps = true;
    const ImageRun counted = testing::RunImage(*image, options);
    ASSERT_FALSE(counted.error) << counted.error->message;
    const uint64_t steps = std::accumulate(counted.counts.begin(), counted.counts.end(), uint64_t{0});
    options.countSteps = false;
    options.maxSteps = steps;
    const ImageRun enough = testing::RunImage(*image, options);
    EXPECT_FALSE(enough.error) << enough.error->message;
    EXPECT_EQ(enough.output, counted.output);
    options.maxSteps = steps - 1;
    const ImageRun short_ = testing::RunImage(*image, options);
    ASSERT_TRUE(short_.error);
    EXPECT_NE(short_.error->message.find("limit of " + std::to_string(steps - 1)),
              std::string::npos) << short_.error->message;
    // The last instruction is stp.
    EXPECT_EQ(short_.error->listingName, "stp");
  }
}

}  // namespace
}  // namespace kelpmoor
