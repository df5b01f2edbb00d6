// The command lines of kelpmoor-dis and kelpmoor-run, and their help and version answers.
#include "driver/command_line.h"

namespace kelpmoor {

#ifndef KELPMOOR_VERSION
#error "KELPMOOR_VERSION is set by the build from the project's version"
#endif

std::string_view KelpmoorVersion() { return KELPMOOR_VERSION; }

bool CommandLine::NextOption() {
  // Whether an option takes a value is known only once the caller has handled it, so the check
  // waits for the next call. After "--all=3" with no call of Value, the name's 5 characters are
  // fewer than the option's 7, and the command line is wrong.
  if (!error_ && !option_.empty() && !valueTaken_ && OptionName().size() < option_.size()) {
    Fail("the option " + std::string(OptionName()) + " takes no value");
  }
  option_ = {};
  while (!error_ && !help_ && !version_ && next_ < arguments_.size()) {
    std::string_view argument = arguments_[next_++];
    // An empty argument and "-" alone are shorter than 2 and so count as operands, as does
    // everything after "--".
    if (optionsEnded_ || argument.size() < 2 || argument.front() != '-') {
      operands_.push_back(argument);
    } else if (argument == "--") {
      optionsEnded_ = true;
    } else if (argument == "-h" || argument == "--help") {
      help_ = true;
    } else if (argument == "-V" || argument == "--version") {
      version_ = true;
    } else {
      option_ = argument;
      valueTaken_ = false;
      return true;
    }
  }
  return false;
}

std::string_view CommandLine::OptionName() const {
  // Only a long option is cut at its "="; "-x=3" stays whole and so matches no one-letter option.
  if (option_.substr(0, 2) != "--") return option_;
  return option_.substr(0, option_.find('='));
}

bool CommandLine::Is(std::string_view name, char letter) const {
  if (letter != 0 && option_.size() == 2 && option_[0] == '-' && option_[1] == letter) {
    return true;
  }
  return OptionName() == name;
}

std::optional<std::string_view> CommandLine::Value() {
  valueTaken_ = true;
  std::string_view name = OptionName();
  // "--name=" gives an empty value here and does not reach for the next argument.
  if (name.size() < option_.size()) return option_.substr(name.size() + 1);
  // The next argument is taken whatever it looks like, even with a leading dash. Moving next_ past
  // it keeps NextOption from reading it again as an operand or option.
  if (next_ < arguments_.size()) return arguments_[next_++];
  Fail("the option " + std::string(name) + " needs a value");
  return std::nullopt;
}

void CommandLine::Fail(std::string message) {
  if (!error_) error_ = std::move(message);
}

void CommandLine::RejectOption() {
  // Counts the value as taken, so that "--odd=3" is not also faulted for having one.
  valueTaken_ = true;
  Fail("unknown option '" + std::string(option_) + "'");
}

void CommandLineTool::Say(std::string_view message) const {
  platform_.StandardError().Write(std::string(name_) + ": " + std::string(message) + "\n");
}

int CommandLineTool::UsageError(std::string_view message) const {
  Say(message);
  platform_.StandardError().Write("Try '" + std::string(name_) +
                                  " --help' for more information.\n");
  return usageError_;
}

int CommandLineTool::WriteAnswer(const std::string& text) const {
  ByteSink& out = platform_.StandardOutput();
  if (out.Write(text)) return 0;
  const std::string reason = out.FailureReason();
  Say("cannot write the output" + (reason.empty() ? std::string() : ": " + reason));
  return ToolFailure;
}

std::optional<int> CommandLineTool::Answer(const CommandLine& line) const {
  // Help and version come before the error, so a caller's Fail after either was read does not
  // change the answer.
  if (line.AsksForHelp()) return WriteAnswer(std::string(help_));
  if (line.AsksForVersion()) {
    return WriteAnswer(std::string(name_) + " (kelpmoor) " + std::string(KelpmoorVersion()) + "\n");
  }
  if (line.Error()) return UsageError(*line.Error());
  return std::nullopt;
}

}  // namespace kelpmoor
