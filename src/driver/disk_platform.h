// The real platform: files of the current directory, standard output and the system clock.
#pragma once

#include <string>

#include "driver/platform.h"

namespace kelpmoor {

// Files are found in the current directory ignoring letter case, as on MS-DOS. The clock is
// local time, or the instant in SOURCE_DATE_EPOCH (seconds, UTC) when that variable is set,
// so that outputs can be reproduced. An output that is the file read as input replaces it only
// once the output is complete.
class DiskPlatform : public Platform {
 public:
  DiskPlatform();
  ~DiskPlatform() override;

  std::optional<std::string> FindFile(std::string_view name) override;
  std::string ReadFile(const std::string& name) override;
  std::unique_ptr<OutputFile> CreateFile(const std::string& name) override;
  void WriteConsole(std::string_view bytes) override;
  bool ConsoleIsUtf8() override { return consoleIsUtf8_; }
  DateTime Now() override;

 private:
  bool consoleIsUtf8_ = false;
  // The file last read, which an output of the same name must not destroy half-way.
  std::string input_;
};

}  // namespace kelpmoor
