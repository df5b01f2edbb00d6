// The platform the programs run on, the part that stands in for MS-DOS: files, the standard
// streams and the clock. It is the only way to the outside for each of the three programs.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "driver/byte_stream.h"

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

// A file operation that failed. The message names the file in kelpmoor's words and ends its
// run; the reason, as the system gives it, lets the other programs word their own.
class PlatformError : public std::runtime_error {
 public:
  explicit PlatformError(const std::string& message, std::string reason = {})
      : std::runtime_error(message), reason_(std::move(reason)) {}
  // "No such file or directory"; empty when the system gives none.
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

// An output file being written, created anew; bytes are written exactly as given. It appears
// under its name only once it is closed: until then a file of that name stays as it was, and
// a file that is not closed is removed, so that no half-written output is ever seen.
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

  // Whether a file or folder of that exact name exists; a program asks before it reads a file
  // that may well be missing, so that its absence costs no exception.
  virtual bool Exists(const std::string& path) = 0;

  // The whole content of a file; throws PlatformError when it cannot be read.
  virtual std::string ReadFile(const std::string& path) = 0;

  // A file to be read in blocks as its bytes are needed; throws PlatformError when it cannot
  // be opened.
  virtual std::unique_ptr<ByteSource> OpenFile(const std::string& path) = 0;

  // Creates (or replaces) an output file; throws PlatformError when it cannot be created. The
  // file it replaces, the run's input among them, stays whole until the output is complete.
  virtual std::unique_ptr<OutputFile> CreateFile(const std::string& path) = 0;

  // Whether two names lead to one ordinary file that exists, however they are spelt (links,
  // relative and absolute paths).
  virtual bool SameOrdinaryFile(const std::string& first, const std::string& second) = 0;

  // The standard streams.
  virtual ByteSource& StandardInput() = 0;
  virtual ByteSink& StandardOutput() = 0;
  virtual ByteSink& StandardError() = 0;

  // Writes bytes to standard output, kelpmoor's console; what cannot be written is lost, as
  // it was on MS-DOS.
  void WriteConsole(std::string_view bytes) { StandardOutput().Write(bytes); }

  // Whether the console shows UTF-8 rather than code page 437.
  virtual bool ConsoleIsUtf8() = 0;

  // The current date and time of day.
  virtual DateTime Now() = 0;
};

}  // namespace kelpmoor
