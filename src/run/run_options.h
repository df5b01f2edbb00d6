// The command line of kelpmoor-run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/machine.h"

namespace kelpmoor {

struct RunArguments {
  bool help = false;
  bool version = false;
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
  uint32_t storeCells = DefaultStoreCells;
};

// The arguments after the program name, or the reason they are not a valid command line.
std::optional<RunArguments> ParseRunArguments(const std::vector<std::string_view>& arguments,
                                              std::string& error);

// The text of --help.
std::string RunUsage();

}  // namespace kelpmoor
