// The command lines of kelpmoor-dis and kelpmoor-run: options in the style of Linux tools, the
// same -h and -V in both, and their messages on the platform's standard streams.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/platform.h"

namespace kelpmoor {

// The version of the toolkit, which every program reports.
std::string_view KelpmoorVersion();

// Reads a command line. Options may stand anywhere: "--name", "--name=VALUE", "--name VALUE"
// and the one-letter "-x"; "--" ends them, and "-" alone is an operand, as in most tools. -h
// and --help, -V and --version mean the same in every program; the first of them ends the
// reading, so that whatever follows it does not matter.
class CommandLine {
 public:
  // The arguments after the program's name; they must outlive the command line.
  explicit CommandLine(const std::vector<std::string_view>& arguments) : arguments_(arguments) {}

  // Moves to the next option that is the program's own, gathering the operands on the way;
  // false at the end, after a help or version option, and once the command line is wrong.
  bool NextOption();
  // Whether the option at hand is `name` ("--prd" or "--prd=VALUE"), or its letter.
  bool Is(std::string_view name, char letter = 0) const;
  // The value of the option at hand, after its "=" or as the next argument; nothing, and the
  // command line wrong, when there is none.
  std::optional<std::string_view> Value();
  // Marks the command line as wrong with this message; the first message is kept.
  void Fail(std::string message);
  // Marks the option at hand as one the program does not know.
  void RejectOption();

  // Whether the whole command line was read and nothing was found wrong, so that its
  // operands can be checked.
  bool Complete() const { return !help_ && !version_ && !error_; }
  bool AsksForHelp() const { return help_; }
  bool AsksForVersion() const { return version_; }
  const std::vector<std::string_view>& Operands() const { return operands_; }
  // What is wrong with the command line, once something is.
  const std::optional<std::string>& Error() const { return error_; }

 private:
  // The option at hand without its "=VALUE".
  std::string_view OptionName() const;

  const std::vector<std::string_view>& arguments_;
  size_t next_ = 0;
  std::string_view option_;
  bool valueTaken_ = false;
  bool optionsEnded_ = false;
  bool help_ = false;
  bool version_ = false;
  std::vector<std::string_view> operands_;
  std::optional<std::string> error_;
};

// The exit code of a program that cannot do what it was asked (an input it cannot read, an
// output it cannot write) in both programs.
inline constexpr int ToolFailure = 1;

// A program with a command line in the style of Linux tools, on its platform: its messages on
// standard error and its answers to -h and -V on standard output.
class CommandLineTool {
 public:
  // `help` is the text of --help, its usage line first; `usageError` the exit code of a
  // command line that cannot be read.
  CommandLineTool(std::string_view name, std::string_view help, int usageError,
                  Platform& platform)
      : name_(name), help_(help), usageError_(usageError), platform_(platform) {}

  // Writes "NAME: message" on standard error.
  void Say(std::string_view message) const;
  // Says what is wrong with the command line and where help is found; the usage exit code.
  int UsageError(std::string_view message) const;
  // What a read command line ends in before the program's own work: the help text, the
  // version line or the usage error, with the exit code; nothing when the program goes on. A
  // help or version text that cannot be written is an error too.
  std::optional<int> Answer(const CommandLine& line) const;

  Platform& platform() const { return platform_; }

 private:
  int WriteAnswer(const std::string& text) const;

  std::string_view name_;
  std::string_view help_;
  int usageError_;
  Platform& platform_;
};

}  // namespace kelpmoor
