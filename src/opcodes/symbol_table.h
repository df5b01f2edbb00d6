// The symbol table: the opcode entries first, then the labels and defines of an assembly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "driver/name_index.h"

namespace kelpmoor {

// What an entry stands for. The two opcode classes stay distinct from the assembly's own.
enum class SymbolClass : int16_t {
  TypedAlias = -3,     // an opcode synonym sharing the numbers of its family's x member
  PrimaryOpcode = -2,  // an opcode form
  CodeLabel = -1,      // a label; Number is its address
  Alias = 0,           // a name that stands for the name in Kinds
  DefinedNumber = 1,   // a name defined as Number
};

// One entry. For an opcode, Kinds holds its operand-kind letters; for an Alias, the name it
// stands for.
struct SymbolEntry {
  std::string Name;
  std::string Kinds;
  int32_t Number = 0;
  SymbolClass Class = SymbolClass::DefinedNumber;
};

// Entries numbered from 1 (entry 0 is the stop of a search and never matches). Entries are
// only appended; a look-up gives the newest entry of a name, through an index.
class SymbolTable {
 public:
  SymbolTable();

  // Removes every entry.
  void Clear();
  // Appends an entry and returns its number.
  int Append(SymbolEntry entry);
  // The number of entries, which is also the number of the newest one.
  int Count() const { return static_cast<int>(entries_.Count()); }
  // The entry with the given number, 1 to Count().
  const SymbolEntry& operator[](int number) const { return entries_[static_cast<size_t>(number)]; }
  // The number of the newest entry with this name, or 0 when there is none.
  int FindNewest(std::string_view name) const;

  // Where a chain of aliases ends: the value reached, a name that is not defined (the Kinds of
  // alias entry LastAlias), or a cycle closed by the Kinds of LastAlias.
  struct AliasOutcome {
    enum Kind { Value, Undefined, Cycle } kind = Value;
    int32_t value = 0;
    int lastAlias = 0;
  };
  // The outcome already found for the chain that starts at an alias entry, if any.
  const AliasOutcome* KnownOutcome(int alias) const;
  // Remembers the outcome of the chain through an alias entry, so that each chain is followed
  // only once. It stays known until an entry is appended under a name that some remembered
  // chain looked up, since that entry may now hide the one the chain went through.
  void RememberOutcome(int alias, const AliasOutcome& outcome) const;

 private:
  NumberedEntries<SymbolEntry> entries_;
  mutable std::unordered_map<int, AliasOutcome> aliasOutcomes_;
  // The names that the remembered chains looked up.
  mutable NameSet chainNames_;
};

}  // namespace kelpmoor
