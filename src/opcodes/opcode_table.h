// The opcode table: the opcode list expanded into one symbol entry per opcode form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "opcodes/symbol_table.h"

namespace kelpmoor {

// The counts that come with the opcode entries of a symbol table, and the look-up that the
// instruction encoder uses, which sees the opcode entries only.
struct OpcodeTable {
  // The number of opcode entries (entries 1 to OpcodeEntryCount of the symbol table).
  int OpcodeEntryCount = 0;
  // The entry of the last standard procedure: opcodes up to its number go to one handler.
  int LastCspEntry = 0;
  // The version at the head of the list.
  int32_t BytecodeVersion = 0;
  // The number the next opcode would take.
  int32_t NextNumber = 0;

  // The newest opcode entry with this name (the largest form), or 0 when there is none.
  int FindOpcode(std::string_view name) const;

  // The listing name of opcode entry 1 to OpcodeEntryCount.
  const std::string& ListingName(int entry) const {
    return listingNames_[static_cast<size_t>(entry)];
  }

  // Indexes the opcode entries 1 to OpcodeEntryCount for FindOpcode and ListingName.
  void IndexOpcodes(const SymbolTable& symbols);

 private:
  // Every instruction is looked up here, so the index is a small open-addressing table:
  // mnemonics are at most seven characters, and a name packed into a number is its key.
  // Longer names are never opcodes.
  static bool PackName(std::string_view name, uint64_t& key);
  struct Slot {
    uint64_t key = 0;
    int entry = 0;
  };
  size_t SlotOf(uint64_t key) const;
  std::vector<Slot> slots_;
  std::vector<std::string> listingNames_;
};

// The listing name of an opcode entry: that of its form (a typed member's is its x member's).
std::string ListingNameOf(const SymbolEntry& entry);

// Empties the symbol table and fills it with one opcode entry per form of the opcode list, in
// its order: families become typed members and their x member, and variable kind letters
// become one entry per form, numbered in turn.
OpcodeTable InitOpcodeTable(SymbolTable& symbols);

}  // namespace kelpmoor
