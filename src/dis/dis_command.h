// The kelpmoor-dis command: its arguments, its files and its messages, over text in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelpmoor {

// Where the command reads its files from; the executable reads the disk, tests read memory.
class DisFiles {
 public:
  virtual ~DisFiles() = default;
  // The whole content of the file at `path`; false with a reason (e.g. "No such file or
  // directory") when it cannot be read.
  virtual bool Read(const std::string& path, std::string& content, std::string& reason) = 0;
};

// What the command writes: the disassembly on standard output, messages on standard error.
struct DisOutput {
  std::string out;
  std::string err;
};

// The exit codes: success, a bad or unreadable input, a usage error.
inline constexpr int DisSuccess = 0;
inline constexpr int DisBadInput = 1;
inline constexpr int DisUsageError = 2;

// Runs kelpmoor-dis with its arguments (the program name left out); returns the exit code.
int RunDisassembler(const std::vector<std::string_view>& arguments, DisFiles& files,
                    DisOutput& output);

}  // namespace kelpmoor
