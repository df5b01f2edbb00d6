// What every stage is given: the run's names, its diagnostics, its platform and its input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "driver/diagnostics.h"
#include "driver/platform.h"
#include "driver/text.h"

namespace kelpmoor {

// The names a run is started with.
struct RunNames {
  // The text after the program name, leading blanks removed, letter case kept.
  std::string CommandTail;
  // The file name: CommandTail up to the first ";" or "/", trailing blanks removed.
  std::string SourceName;
  // SourceName before its first "." (the whole name when it has none); outputs are named
  // BaseName + their extension.
  std::string BaseName;

  // Whether CommandTail, in upper case, contains the option (given in upper case).
  bool HasOption(std::string_view option) const {
    return Contains(ToUpper(CommandTail), option);
  }
};

// The input as start-up hands it over: the whole text, read once, and the dispatch line.
struct StageInput {
  // The whole input file, up to a Ctrl-Z.
  std::string_view Text;
  // The offset at which the line after the dispatch line begins.
  size_t AfterDispatch = 0;
  // The dispatch line (the first non-blank line), trailing blanks removed.
  std::string_view CurrentLine;
};

// The explicit state of a run that a stage works in.
struct StageContext {
  const RunNames& names;
  Diagnostics& diagnostics;
  Platform& platform;
};

// A stage: does its work, writes its outputs and reports through the context's diagnostics.
using StageFunction = void (*)(StageContext& context, const StageInput& input);

}  // namespace kelpmoor
