// Helpers shared by the unit tests: fixtures, line-end conversion and in-memory runs.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "driver/memory_platform.h"

namespace kelpmoor::testing {

// The folder of real pcom output the tests read.
std::string FixturesDir();

// The bytes of a file; fails the test when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// The fixture program names under pcom/ (hello, arith, ...), sorted.
std::vector<std::string> FixturePrograms();

// The text with every LF replaced by CR LF.
std::string WithCrLf(std::string_view text);

// The rows of a file written with CR LF; the text after the last CR LF is the last item.
std::vector<std::string> Rows(const std::string& text);

// Lines joined, each ended by CR LF, as the tool writes them.
std::string CrLfLines(const std::vector<std::string>& lines);

// The outcome of one in-memory run.
struct RunResult {
  int exitCode = 0;
  MemoryPlatform platform;
  const std::string& Console() const { return platform.console; }
  // The file's content after the run; fails the test when the file does not exist.
  std::string File(const std::string& name) const;
  bool HasFile(const std::string& name) const { return platform.files.count(name) > 0; }
};

// Runs the tool in memory on the given files for a command tail.
RunResult RunInMemory(std::string_view commandTail,
                      const std::map<std::string, std::string>& files);

}  // namespace kelpmoor::testing
