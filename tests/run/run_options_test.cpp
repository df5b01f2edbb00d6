// The command line of kelpmoor-run.
#include "run/run_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelpmoor {
namespace {

// The parsed arguments with the error of the same command line; error is empty when the line was
// accepted.
struct Parsed {
  RunArguments arguments;
  std::optional<std::string> error;
};

Parsed Parse(std::vector<std::string_view> arguments) {
  CommandLine line(arguments);
  // The order matters: the error is asked for after the parsing that may set it. Values in braces
  // are evaluated from left to right, which the arguments of an ordinary function call are not.
  Parsed parsed{ParseRunArguments(line), line.Error()};
  return parsed;
}

TEST(RunOptions, TakeTheImageAndEveryOptionInBothSpellings) {
  // Options that take a value appear with it as the next word or after "="; the one word that
  // belongs to no option is the image.
  Parsed parsed = Parse({"--prd", "in.txt", "--prr=out.txt", "--trace", "--max-steps", "1000",
                         "--store=65536", "--listing", "b/demo.lis", "--profile=demo.prof",
                         "dir/demo.bin"});
  ASSERT_FALSE(parsed.error) << *parsed.error;
  EXPECT_EQ(parsed.arguments.image, "dir/demo.bin");
  EXPECT_EQ(parsed.arguments.prd, "in.txt");
  EXPECT_EQ(parsed.arguments.prr, "out.txt");
  EXPECT_TRUE(parsed.arguments.trace);
  EXPECT_EQ(parsed.arguments.maxSteps, 1000u);
  EXPECT_EQ(parsed.arguments.storeCells, 65536u);
  EXPECT_EQ(parsed.arguments.listing, "b/demo.lis");
  EXPECT_EQ(parsed.arguments.profile, "demo.prof");
  EXPECT_FALSE(parsed.arguments.explain);

  parsed = Parse({"--explain", "--listing=demo.lis", "demo.bin"});
  ASSERT_FALSE(parsed.error) << *parsed.error;
  EXPECT_TRUE(parsed.arguments.explain);
  EXPECT_EQ(parsed.arguments.listing, "demo.lis");

  // After "--" a word is no longer taken as an option, so an image name may begin with dashes.
  parsed = Parse({"--", "--odd-name.bin"});
  ASSERT_FALSE(parsed.error) << *parsed.error;
  EXPECT_EQ(parsed.arguments.image, "--odd-name.bin");
  EXPECT_FALSE(parsed.arguments.listing);
  EXPECT_FALSE(parsed.arguments.profile);
  EXPECT_EQ(parsed.arguments.storeCells, DefaultStoreCells);
  // 0 means that no limit was given. It can't be mistaken for a limit the user chose, because
  // --max-steps 0 is refused.
  EXPECT_EQ(parsed.arguments.maxSteps, 0u);
}

TEST(RunOptions, HelpAndVersionNeedNoImage) {
  for (std::string_view option : {"--help", "-h", "--version", "-V"}) {
    // Without these options the same line would fail with "no image given".
    EXPECT_FALSE(Parse({option}).error) << option;
  }
}

struct BadCommandLine {
  std::vector<std::string_view> arguments;
  std::string error;
};

TEST(RunOptions, RefuseWhatIsNoCommandLine) {
  // The store sizes 15 and 268435457 lie one outside the range at either end. "12x" shows that a
  // number must fill the whole word, and "a.bin --prd" that an option at the end finds no value.
  const std::vector<BadCommandLine> cases = {
      {{}, "no image given"},
      {{"a.bin", "b.bin"}, "give one image, not 2"},
      {{"--bogus", "a.bin"}, "unknown option '--bogus'"},
      {{"a.bin", "--prd"}, "the option --prd needs a value"},
      {{"a.bin", "--listing"}, "the option --listing needs a value"},
      {{"a.bin", "--profile"}, "the option --profile needs a value"},
      {{"--explain"}, "no image given"},
      {{"--explain=yes", "a.bin"}, "the option --explain takes no value"},
      {{"--trace=yes", "a.bin"}, "the option --trace takes no value"},
      {{"--max-steps", "0", "a.bin"}, "--max-steps needs a positive whole number, not '0'"},
      {{"--max-steps", "12x", "a.bin"}, "--max-steps needs a positive whole number, not '12x'"},
      {{"--max-steps=-5", "a.bin"}, "--max-steps needs a positive whole number, not '-5'"},
      {{"--store", "15", "a.bin"}, "--store needs a number of cells from 16 to 268435456, not '15'"},
      {{"--store=268435457", "a.bin"},
       "--store needs a number of cells from 16 to 268435456, not '268435457'"},
  };
  // An accepted line has an empty error, which equals no string, so it fails the comparison too.
  for (const BadCommandLine& c : cases) EXPECT_EQ(Parse(c.arguments).error, c.error);
}

}  // namespace
}  // namespace kelpmoor
