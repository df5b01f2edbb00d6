// The kelpmoor-dis command: its arguments, its files and its messages, over the platform.
#pragma once

#include <string_view>
#include <vector>

#include "driver/platform.h"

namespace kelpmoor {

// The exit codes: success, a bad or unreadable input (or an output that cannot be written), a
// usage error.
inline constexpr int DisSuccess = 0;
inline constexpr int DisBadInput = 1;
inline constexpr int DisUsageError = 2;

// Runs kelpmoor-dis with its arguments (the program name left out); returns the exit code.
int RunDisassembler(const std::vector<std::string_view>& arguments, Platform& platform);

}  // namespace kelpmoor
