// The platform the tool runs on, the part that stands in for MS-DOS: files, console and clock.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelpmoor {

// A calendar reading of the clock.
struct DateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// A file or console operation that failed; the message names the file and ends the run.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An output file being written, created anew; bytes are written exactly as given.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Appends bytes; throws PlatformError when they cannot be written.
  virtual void Write(std::string_view bytes) = 0;
  // Finishes the file; throws PlatformError when it cannot be completed.
  virtual void Close() = 0;
};

// Everything a run needs from outside: the only place that touches disk, console and clock.
class Platform {
 public:
  virtual ~Platform() = default;

  // The name of the ordinary file in the current directory that matches `name`, the exact
  // name first and otherwise ignoring letter case; nothing when there is none.
  virtual std::optional<std::string> FindFile(std::string_view name) = 0;

  // The whole content of a file found by FindFile; throws PlatformError when it cannot be read.
  virtual std::string ReadFile(const std::string& name) = 0;

  // Creates (or replaces) an output file; throws PlatformError when it cannot be created.
  virtual std::unique_ptr<OutputFile> CreateFile(const std::string& name) = 0;

  // Writes bytes to the console (standard output).
  virtual void WriteConsole(std::string_view bytes) = 0;

  // Whether the console shows UTF-8 rather than code page 437.
  virtual bool ConsoleIsUtf8() = 0;

  // The current date and time of day.
  virtual DateTime Now() = 0;
};

}  // namespace kelpmoor
