// Start-up: the command line, the help screen, the name checks and the dispatch to one stage.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/platform.h"
#include "driver/stage.h"

namespace kelpmoor {

// The command tail made from the program's arguments: joined by single blanks, leading blanks
// removed.
std::string CommandTailFromArguments(const std::vector<std::string_view>& arguments);

// CommandTail, SourceName and BaseName for a command tail.
RunNames NamesFromCommandTail(std::string_view commandTail);

// Whether the command tail asks for the help screen.
bool AsksForHelp(std::string_view commandTail);

// The help screen, every line ended by CR LF. The banner's half blocks are the code page 437
// byte 0xDD, or U+258C in UTF-8 for a console that shows UTF-8.
std::string HelpScreen(bool zoltabExists, bool utf8Console);

// The message of the first name check that fails, or nothing when the name passes them all.
std::optional<std::string> NameCheckFailure(std::string_view sourceName);

// The stage that handles a file whose first non-blank line is `line`.
StageFunction ChooseStage(std::string_view line);

// One run of the tool for a command tail; returns the exit code.
int RunKelpmoor(std::string_view commandTail, Platform& platform);

}  // namespace kelpmoor
