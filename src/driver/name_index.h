// Hash maps and sets keyed by text that can be searched with a string_view, without a copy,
// and the numbered tables of named entries that the link stage and the assembler keep.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kelpmoor {

// Hashes a std::string and a std::string_view alike, so that look-ups need no std::string.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// A map from names to values, searched by string_view.
template <typename Value>
using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

// A set of names, searched by string_view.
using NameSet = std::unordered_set<std::string, NameHash, std::equal_to<>>;

// Entries with a Name, numbered from 1 in the order they are appended (0 means none) and never
// removed. A name's look-up gives its newest entry, as a search from the newest entry down
// would, through an index kept on each append.
template <typename Entry>
class NumberedEntries {
 public:
  NumberedEntries() : entries_(1) {}

  // Appends an entry; its number.
  size_t Append(Entry entry) {
    const size_t number = entries_.size();
    // Numbers only grow, so the entry appended last is always the newest of its name.
    newest_.insert_or_assign(entry.Name, number);
    entries_.push_back(std::move(entry));
    return number;
  }
  // The number of the newest entry with the name, or 0.
  size_t FindNewest(std::string_view name) const {
    auto found = newest_.find(name);
    return found == newest_.end() ? 0 : found->second;
  }
  // The entry with a number from 1 to Count().
  const Entry& operator[](size_t number) const { return entries_[number]; }
  Entry& operator[](size_t number) { return entries_[number]; }
  // The number of entries, which is also the number of the newest one.
  size_t Count() const { return entries_.size() - 1; }
  // Removes every entry.
  void Clear() {
    entries_.assign(1, Entry{});
    newest_.clear();
  }

 private:
  // Entry 0 is never used, so that numbers count from 1.
  std::vector<Entry> entries_;
  NameMap<size_t> newest_;
};

}  // namespace kelpmoor
