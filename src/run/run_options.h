// The command line of kelpmoor-run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "driver/command_line.h"
#include "run/machine.h"

namespace kelpmoor {

// The bytes a program may write to output, and to prr, unless --max-output says otherwise: a
// gigabyte, which no program that is meant to end writes, while a runaway write ends soon.
inline constexpr uint64_t DefaultMaxOutputBytes = uint64_t{1} << 30;

struct RunArguments {
  std::string image;
  std::optional<std::string> prd;
  std::optional<std::string> prr;
  bool trace = false;
  // pcom's listing of the program, to name source lines from (else NAME.lis beside the image).
  std::optional<std::string> listing;
  // Where the profile goes.
  std::optional<std::string> profile;
  // Names the source lines of the run-time errors in a console read from standard input.
  bool explain = false;
  uint64_t maxSteps = 0;
  uint64_t maxOutput = DefaultMaxOutputBytes;
  uint32_t storeCells = DefaultStoreCells;
};

// Reads the command line of kelpmoor-run; what is wrong with it is marked on the line.
RunArguments ParseRunArguments(CommandLine& line);

// The text of --help.
std::string RunUsage();

}  // namespace kelpmoor
