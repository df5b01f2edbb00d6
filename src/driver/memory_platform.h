// A platform held in memory, for tests and fuzzing: files, standard streams and clock without a
// disk.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "driver/platform.h"

namespace kelpmoor {

// Files live in a map; every file created is recorded in order, and the standard streams are
// strings.
class MemoryPlatform : public Platform {
 public:
  // The streams over the strings of the platform; each standard stream is pointed at its
  // string whenever it is handed out, so that a platform can be moved.
  class StringSource : public ByteSource {
   public:
    size_t Read(char* buffer, size_t size) override;
    const std::string* text = nullptr;
    size_t position = 0;
  };
  class StringSink : public ByteSink {
   public:
    bool Write(std::string_view bytes) override;
    std::string FailureReason() const override { return "No space left on device"; }
    std::string* text = nullptr;
    bool fails = false;
  };

  // The files by name; tests put inputs here and read outputs back.
  std::map<std::string, std::string> files;
  // Names that cannot be read or created (a failing disk, a folder in the way).
  std::set<std::string> unreadable;
  std::set<std::string> uncreatable;
  // Names that can be created but not written, as on a full disk.
  std::set<std::string> full;
  // The names of the files created, in the order they were created.
  std::vector<std::string> created;
  // Standard input, read from the start.
  std::string input;
  // Everything written to standard output (the console) and to standard error.
  std::string console;
  std::string errors;
  // When set, nothing can be written to standard output, as on a full disk.
  bool consoleFails = false;
  // The readings the clock gives, in turn; the last one is repeated.
  std::vector<DateTime> clock = std::vector<DateTime>(1, DateTime{2024, 12, 31, 17, 5, 9});
  bool utf8Console = false;

  std::optional<std::string> FindFile(std::string_view name) override;
  bool Exists(const std::string& path) override { return files.count(path) != 0; }
  std::string ReadFile(const std::string& path) override;
  std::unique_ptr<ByteSource> OpenFile(const std::string& path) override;
  std::unique_ptr<OutputFile> CreateFile(const std::string& path) override;
  // Files are named one way only here.
  bool SameOrdinaryFile(const std::string& first, const std::string& second) override {
    return first == second && files.count(first) != 0;
  }
  ByteSource& StandardInput() override;
  ByteSink& StandardOutput() override;
  ByteSink& StandardError() override;
  bool ConsoleIsUtf8() override { return utf8Console; }
  DateTime Now() override;

 private:
  const std::string& Readable(const std::string& path, std::string_view failed) const;

  StringSource standardInput_;
  StringSink standardOutput_;
  StringSink standardError_;
  size_t clockReadings_ = 0;
};

}  // namespace kelpmoor
