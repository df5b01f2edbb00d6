// A platform held in memory, for tests and fuzzing: files, console and clock without a disk.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "driver/platform.h"

namespace kelpmoor {

// Files live in a map; every file created is recorded in order, and the console is a string.
class MemoryPlatform : public Platform {
 public:
  // The files by name; tests put inputs here and read outputs back.
  std::map<std::string, std::string> files;
  // Names that cannot be read or created (a failing disk, a folder in the way).
  std::set<std::string> unreadable;
  std::set<std::string> uncreatable;
  // The names of the files created, in the order they were created.
  std::vector<std::string> created;
  // Everything written to the console.
  std::string console;
  // The readings the clock gives, in turn; the last one is repeated.
  std::vector<DateTime> clock{DateTime{2024, 12, 31, 17, 5, 9}};
  bool utf8Console = false;

  std::optional<std::string> FindFile(std::string_view name) override;
  std::string ReadFile(const std::string& name) override;
  std::unique_ptr<OutputFile> CreateFile(const std::string& name) override;
  void WriteConsole(std::string_view bytes) override { console.append(bytes); }
  bool ConsoleIsUtf8() override { return utf8Console; }
  DateTime Now() override;

 private:
  size_t clockReadings_ = 0;
};

}  // namespace kelpmoor
