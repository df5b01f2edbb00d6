// The opcode table: the opcode list expanded into one symbol entry per opcode form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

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

  // Indexes the opcode entries 1 to OpcodeEntryCount for FindOpcode.
  void IndexOpcodes(const SymbolTable& symbols);

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> newest_;
};

// Empties the symbol table and fills it with the opcode entries built from the opcode list:
// families become typed members and their x member, and variable kind letters become one
// entry per form, numbered in turn.
OpcodeTable InitOpcodeTable(SymbolTable& symbols);

}  // namespace kelpmoor
