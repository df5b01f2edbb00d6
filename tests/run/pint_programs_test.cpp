// Every real program with what the P4 interpreter printed for it: the image of its p-code,
// run with the same input, prints exactly that (without the empty line pint writes first).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/run_support.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

namespace fs = std::filesystem;

using testing::ReadIfPresent;

// What the runner must print for a program: what pint printed, without its first line, or
// NAME.run.out where the runner differs from pint on purpose; and the run-time error it must
// stop with, from NAME.run.error, when there is one.
struct Expected {
  std::string output;
  std::optional<std::string> error;
};

Expected ExpectedOf(const fs::path& folder, const std::string& name) {
  Expected expected;
  const fs::path own = folder / (name + ".run.out");
  if (fs::exists(own)) {
    expected.output = testing::ReadFileBytes(own.string());
  } else {
    std::string pint = testing::ReadFileBytes((folder / (name + ".pint.out")).string());
    EXPECT_EQ(pint.substr(0, 1), "\n") << "pint writes an empty line first";
    expected.output = pint.substr(1);
  }
  const fs::path error = folder / (name + ".run.error");
  if (fs::exists(error)) {
    std::string text = testing::ReadFileBytes(error.string());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    expected.error = text;
  }
  return expected;
}

TEST(PintPrograms, PrintExactlyWhatPintPrinted) {
  const std::vector<fs::path> folders = testing::ProgramsWithPintOutput();
  ASSERT_FALSE(folders.empty());
  int ran = 0;
  for (const fs::path& folder : folders) {
    const std::string name = folder.filename().string();
    SCOPED_TRACE(name);
    std::optional<std::string> image =
        testing::ImageOfProgram(testing::ReadFileBytes((folder / (name + ".p4")).string()));
    if (!image) continue;
    testing::ImageRunOptions options;
    options.input = ReadIfPresent(folder / (name + ".in"));
    const fs::path prr = folder / (name + ".pint.prr");
    options.withPrr = fs::exists(prr);
    testing::ImageRun run = testing::RunImage(*image, options);
    ASSERT_FALSE(run.startError) << *run.startError;
    const Expected expected = ExpectedOf(folder, name);
    if (expected.error) {
      ASSERT_TRUE(run.error) << "no run-time error";
      EXPECT_NE(run.error->message.find(*expected.error), std::string::npos) << run.error->message;
    } else {
      EXPECT_FALSE(run.error) << run.error->message << " at " << run.error->address;
    }
    EXPECT_EQ(run.output, expected.output);
    if (options.withPrr) {
      EXPECT_EQ(run.prr, testing::ReadFileBytes(prr.string()));
    }
    ++ran;
  }
  EXPECT_GE(ran, 40);
}

}  // namespace
}  // namespace kelpmoor
