// Tests of the command lines of kelpmoor-dis and kelpmoor-run: options, operands, the help and
// version options and the messages of a program.
#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/memory_platform.h"

namespace kelpmoor {
namespace {

// What a command line of a small program with the options --flag, --value VALUE (-v VALUE)
// reads as: the options taken, one "name=value" each, then the operands, then the outcome.
std::string Read(std::vector<std::string_view> arguments) {
  // The arguments are views of the caller's text, so that text has to live until the reading is
  // done; the tests pass string literals.
  CommandLine line(arguments);
  std::string read;
  // Each turn moves to the next option, and the branches ask which one it is. Operands and outcome
  // are read only after the loop, because operands may stand between options and an error may come
  // up at any turn.
  while (line.NextOption()) {
    if (line.Is("--flag")) {
      read += "flag ";
    } else if (line.Is("--value", 'v')) {
      // A missing value comes back as an empty optional and adds nothing here; the error written
      // at the end tells of it. An empty value, as in "--value=", is still a value and gives
      // "value= ".
      if (std::optional<std::string_view> value = line.Value()) {
        read += "value=" + std::string(*value) + " ";
      }
    } else {
      line.RejectOption();
    }
  }
  for (std::string_view operand : line.Operands()) read += "[" + std::string(operand) + "] ";
  // These are three separate tests, not a chain, so that a line reporting two outcomes at once
  // would show both and fail the comparison.
  if (line.AsksForHelp()) read += "help";
  if (line.AsksForVersion()) read += "version";
  if (line.Error()) read += "error: " + *line.Error();
  return read;
}

TEST(CommandLine, ReadsOptionsAnywhereBeforeTheEndOfOptions) {
  struct Case {
    const char* what;
    std::vector<std::string_view> arguments;
    std::string read;
  };
  const Case cases[] = {
      {"options between operands", {"a", "--flag", "b"}, "flag [a] [b] "},
      {"a value after = or as the next argument",
       {"--value=1", "--value", "2", "-v", "3", "--value="},
       "value=1 value=2 value=3 value= "},
      {"a value that looks like an option", {"--value", "--flag"}, "value=--flag "},
      {"-- ends the options", {"--flag", "--", "--flag", "-h"}, "flag [--flag] [-h] "},
      {"a lone dash and an empty argument are operands", {"-", ""}, "[-] [] "},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.arguments), c.read) << c.what;
}

TEST(CommandLine, HelpAndVersionMeanTheSameEverywhereAndEndTheReading) {
  // The reading stops at -h, so the unknown option behind it is not reported, while the operand
  // before it is kept.
  EXPECT_EQ(Read({"a", "-h", "--bogus"}), "[a] help");
  EXPECT_EQ(Read({"--help"}), "help");
  EXPECT_EQ(Read({"-V", "-h"}), "version");
  // An operand after the option is not collected: the result has no "[b]".
  EXPECT_EQ(Read({"--version", "b"}), "version");
  EXPECT_EQ(Read({"--bogus", "--help"}), "error: unknown option '--bogus'");
}

TEST(CommandLine, TellsTheFirstThingThatIsWrong) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string read;
  };
  // A rejected option ends the reading, so "--flag" after "-x" leaves no "flag ". In "--flag=yes"
  // the name still matches, which gives "flag " before the error about the value. Names are
  // compared whole: "--values" is not taken as "--value" with something added.
  const Case cases[] = {
      {{"-x", "--flag"}, "error: unknown option '-x'"},
      {{"--flag=yes"}, "flag error: the option --flag takes no value"},
      {{"a", "--value"}, "[a] error: the option --value needs a value"},
      {{"-v"}, "error: the option -v needs a value"},
      {{"--values", "--bogus"}, "error: unknown option '--values'"},
      {{"--bogus=1", "--other"}, "error: unknown option '--bogus=1'"},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.arguments), c.read);
}

// What the tool answers to a command line that it knows no option of its own in.
std::optional<int> AnswerTo(const CommandLineTool& tool, std::vector<std::string_view> arguments) {
  // Every option that reaches the loop body is rejected, so only the help and version options,
  // which the reader handles itself, escape an error.
  CommandLine line(arguments);
  while (line.NextOption()) line.RejectOption();
  return tool.Answer(line);
}

TEST(CommandLineTool, AnswersHelpAndVersionOnStandardOutput) {
  MemoryPlatform platform;
  // The 2 is the exit code this tool gives for a usage error; help and version answer 0 whatever
  // it is.
  const CommandLineTool tool("kelpmoor-demo", "Usage: kelpmoor-demo FILE\n", 2, platform);
  EXPECT_EQ(AnswerTo(tool, {"--help"}), 0);
  EXPECT_EQ(platform.console, "Usage: kelpmoor-demo FILE\n");

  // The console text adds up over calls, so it is emptied before the next answer is compared
  // whole.
  platform.console.clear();
  EXPECT_EQ(AnswerTo(tool, {"-V"}), 0);
  EXPECT_EQ(platform.console, "kelpmoor-demo (kelpmoor) " + std::string(KelpmoorVersion()) + "\n");
  EXPECT_EQ(platform.errors, "");
  // No value means that the command line asks for nothing the tool can answer by itself, so the
  // program has to go on with its work; a value is the exit code to end with.
  EXPECT_EQ(AnswerTo(tool, {"file"}), std::nullopt);
}

TEST(CommandLineTool, ReportsAHelpOrVersionTextThatCannotBeWritten) {
  MemoryPlatform platform;
  platform.consoleFails = true;
  const CommandLineTool tool("kelpmoor-demo", "Usage: kelpmoor-demo FILE\n", 2, platform);
  for (std::string_view option : {"-h", "--version"}) {
    // Both options share one platform, so without this the second comparison would find two
    // messages.
    platform.errors.clear();
    EXPECT_EQ(AnswerTo(tool, {option}), ToolFailure) << option;
    EXPECT_EQ(platform.errors, "kelpmoor-demo: cannot write the output: No space left on device\n");
  }
}

TEST(CommandLineTool, TellsAUsageErrorWithTheProgramsExitCode) {
  MemoryPlatform platform;
  const CommandLineTool tool("kelpmoor-demo", "Usage: kelpmoor-demo FILE\n", 2, platform);
  EXPECT_EQ(AnswerTo(tool, {"--bogus"}), 2);
  // The message goes to the error stream alone, so output that is piped onward stays free of it.
  EXPECT_EQ(platform.console, "");
  EXPECT_EQ(platform.errors,
            "kelpmoor-demo: unknown option '--bogus'\n"
            "Try 'kelpmoor-demo --help' for more information.\n");
}

}  // namespace
}  // namespace kelpmoor
