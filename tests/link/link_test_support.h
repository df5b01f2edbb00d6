// Helpers for the link stage tests: in-memory output and a readable form of the link table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver/memory_platform.h"
#include "driver/text_output.h"
#include "link/link_table.h"

namespace kelpmoor::testing {

// What `write` puts into a fresh output file.
inline std::string WrittenBy(const std::function<void(TextOutput&)>& write) {
  MemoryPlatform platform;
  TextOutput out(platform, "out");
  write(out);
  out.Close();
  return platform.files["out"];
}

// One entry as "index kind name -> target = number", the kind as its number.
inline std::string Describe(const LinkTable& table, size_t index) {
  const LinkEntry& entry = table.Entry(index);
  return std::to_string(index) + " " + std::to_string(static_cast<int>(entry.Kind)) + " " +
         entry.Name + " -> " + entry.Target + " = " + std::to_string(entry.Number);
}

// Every entry after the two seeded ones, described.
inline std::vector<std::string> EntriesAfterSeeds(const LinkTable& table) {
  std::vector<std::string> entries;
  for (size_t index = 3; index <= table.EntryCount(); ++index) {
    entries.push_back(Describe(table, index));
  }
  return entries;
}

}  // namespace kelpmoor::testing
