// The kelpmoor-run command: its arguments, its files and its messages, over the platform.
#pragma once

#include <string_view>
#include <vector>

#include "driver/platform.h"

namespace kelpmoor {

// The exit codes: the program ended; it could not be started (a bad command line, an image
// that cannot be read or run) or its output could not be written; it stopped with a run-time
// error.
inline constexpr int RunSuccess = 0;
inline constexpr int RunCannotStart = 1;
inline constexpr int RunTimeError = 2;

// Runs kelpmoor-run with its arguments (the program name left out): input is the platform's
// standard input, output its standard output; returns the exit code.
int RunRunner(const std::vector<std::string_view>& arguments, Platform& platform);

}  // namespace kelpmoor
