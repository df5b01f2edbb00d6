// The run's error reports: one console line per error, and the flag that decides the exit code.
#pragma once

#include <cstddef>
#include <string_view>

#include "driver/platform.h"

namespace kelpmoor {

// The console sink of a run and its ErrorFlag. Only it decides the exit code.
class Diagnostics {
 public:
  explicit Diagnostics(Platform& platform) : platform_(platform) {}

  // Writes the message and CR LF to the console and marks the run as failed. The caller goes
  // on with a fallback value: no error stops a stage.
  void ReportError(std::string_view message);

  // Writes a console line that is not itself an error report.
  void WriteLine(std::string_view text);

  // Marks the run as failed without a message (the listing check reports in its own layout).
  void SetErrorFlag() { errorFlag_ = true; }

  bool ErrorFlag() const { return errorFlag_; }

  // The number of errors reported so far, so that a caller can tell whether a step reported.
  size_t ReportCount() const { return reportCount_; }

  // 1 when an error was reported, 0 otherwise.
  int ExitCode() const { return errorFlag_ ? 1 : 0; }

 private:
  Platform& platform_;
  bool errorFlag_ = false;
  size_t reportCount_ = 0;
};

}  // namespace kelpmoor
