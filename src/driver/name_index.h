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
    const size_t hash = NameHash{}(entry.Name);
    entries_.push_back(std::move(entry));
    // Numbers only grow, so the entry appended last is always the newest of its name.
    Slot& slot = slots_[SlotOf(entries_.back().Name, hash)];
    if (slot.number == 0) ++used_;
    slot = Slot{hash, number};
    if (2 * used_ > slots_.size()) Grow();
    return number;
  }
  // The number of the newest entry with the name, or 0.
  size_t FindNewest(std::string_view name) const {
    return slots_[SlotOf(name, NameHash{}(name))].number;
  }
  // The entry with a number from 1 to Count().
  const Entry& operator[](size_t number) const { return entries_[number]; }
  Entry& operator[](size_t number) { return entries_[number]; }
  // The number of entries, which is also the number of the newest one.
  size_t Count() const { return entries_.size() - 1; }
  // Removes every entry.
  void Clear() {
    entries_.assign(1, Entry{});
    slots_.assign(kFirstSlots, Slot{});
    used_ = 0;
  }

 private:
  // The index is open addressing over the names' hashes, so that a look-up touches one slot
  // and the entry it names, and holds the newest entry of each name.
  struct Slot {
    size_t hash = 0;
    size_t number = 0;
  };
  static constexpr size_t kFirstSlots = 64;

  // The slot that holds the name, or the empty slot where it would go.
  size_t SlotOf(std::string_view name, size_t hash) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = hash & mask;
    while (slots_[slot].number != 0 &&
           (slots_[slot].hash != hash || entries_[slots_[slot].number].Name != name)) {
      slot = (slot + 1) & mask;
    }
    return slot;
  }
  void Grow() {
    std::vector<Slot> old(2 * slots_.size());
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const Slot& kept : old) {
      if (kept.number == 0) continue;
      size_t slot = kept.hash & mask;
      while (slots_[slot].number != 0) slot = (slot + 1) & mask;
      slots_[slot] = kept;
    }
  }

  // Entry 0 is never used, so that numbers count from 1.
  std::vector<Entry> entries_;
  // A power of two in size, never more than half full.
  std::vector<Slot> slots_ = std::vector<Slot>(kFirstSlots);
  size_t used_ = 0;
};

}  // namespace kelpmoor
