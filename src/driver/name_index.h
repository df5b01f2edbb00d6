// Hash maps and sets keyed by text that can be searched with a string_view, without a copy,
// and the numbered tables of named entries that the link stage and the assembler keep.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The hash of the numbered tables' index, which the assembler computes for every line it
// reads: names and instruction texts are short, so they are read eight bytes at a time rather
// than a byte at a time as std::hash does. Nothing depends on the order it gives.
struct ShortNameHash {
  size_t operator()(std::string_view name) const {
    const char* text = name.data();
    const size_t size = name.size();
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ size;
    if (size >= 8) {
      for (size_t at = 0; at + 8 < size; at += 8) hash = Mix(hash, Load<uint64_t>(text + at));
      // The last eight bytes, which may overlap the word before.
      hash = Mix(hash, Load<uint64_t>(text + size - 8));
    } else if (size >= 4) {
      hash = Mix(hash, uint64_t{Load<uint32_t>(text)} << 32 | Load<uint32_t>(text + size - 4));
    } else if (size > 0) {
      hash = Mix(hash, uint64_t{Byte(text[0])} << 16 | uint64_t{Byte(text[size / 2])} << 8 |
                           Byte(text[size - 1]));
    }
    return static_cast<size_t>(Mix(hash, size));
  }

 private:
  template <typename Word>
  static Word Load(const char* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
  }
  static uint64_t Byte(char c) { return static_cast<unsigned char>(c); }
  // The index takes the low bits, so the high bits of each product are folded down into them.
  static uint64_t Mix(uint64_t hash, uint64_t word) {
    hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
    return hash ^ (hash >> 31);
  }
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
    const size_t hash = ShortNameHash{}(entry.Name);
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
    return slots_[SlotOf(name, ShortNameHash{}(name))].number;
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
