// The command line of kelpmoor-run.
#include "run/run_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelpmoor {
namespace {

std::optional<RunArguments> Parse(std::vector<std::string_view> arguments, std::string& error) {
  return ParseRunArguments(arguments, error);
}

TEST(RunOptions, TakeTheImageAndEveryOptionInBothSpellings) {
  std::string error;
  std::optional<RunArguments> parsed =
      Parse({"--prd", "in.txt", "--prr=out.txt", "--trace", "--max-steps", "1000",
             "--store=65536", "--listing", "b/demo.lis", "--profile=demo.prof", "dir/demo.bin"},
            error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->image, "dir/demo.bin");
  EXPECT_EQ(parsed->prd, "in.txt");
  EXPECT_EQ(parsed->prr, "out.txt");
  EXPECT_TRUE(parsed->trace);
  EXPECT_EQ(parsed->maxSteps, 1000u);
  EXPECT_EQ(parsed->storeCells, 65536u);
  EXPECT_EQ(parsed->listing, "b/demo.lis");
  EXPECT_EQ(parsed->profile, "demo.prof");
  EXPECT_FALSE(parsed->explain);

  parsed = Parse({"--explain", "--listing=demo.lis", "demo.bin"}, error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_TRUE(parsed->explain);
  EXPECT_EQ(parsed->listing, "demo.lis");

  parsed = Parse({"--", "--odd-name.bin"}, error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->image, "--odd-name.bin");
  EXPECT_FALSE(parsed->listing);
  EXPECT_FALSE(parsed->profile);
  EXPECT_EQ(parsed->storeCells, DefaultStoreCells);
  EXPECT_EQ(parsed->maxSteps, 0u);
}

TEST(RunOptions, HelpAndVersionNeedNoImage) {
  std::string error;
  EXPECT_TRUE(Parse({"--help"}, error)->help);
  EXPECT_TRUE(Parse({"-h"}, error)->help);
  EXPECT_TRUE(Parse({"--version"}, error)->version);
}

struct BadCommandLine {
  std::vector<std::string_view> arguments;
  std::string error;
};

TEST(RunOptions, RefuseWhatIsNoCommandLine) {
  const std::vector<BadCommandLine> cases = {
      {{}, "no image given"},
      {{"a.bin", "b.bin"}, "give one image, not 2"},
      {{"--bogus", "a.bin"}, "unknown option '--bogus'"},
      {{"a.bin", "--prd"}, "the option --prd needs a value"},
      {{"a.bin", "--listing"}, "the option --listing needs a value"},
      {{"a.bin", "--profile"}, "the option --profile needs a value"},
      {{"--explain"}, "no image given"},
      {{"--max-steps", "0", "a.bin"}, "--max-steps needs a positive whole number, not '0'"},
      {{"--max-steps", "12x", "a.bin"}, "--max-steps needs a positive whole number, not '12x'"},
      {{"--max-steps=-5", "a.bin"}, "--max-steps needs a positive whole number, not '-5'"},
      {{"--store", "15", "a.bin"}, "--store needs a number of cells from 16 to 268435456, not '15'"},
      {{"--store=268435457", "a.bin"},
       "--store needs a number of cells from 16 to 268435456, not '268435457'"},
  };
  for (const BadCommandLine& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.arguments, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace kelpmoor
