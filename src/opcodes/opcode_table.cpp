// The opcode table: the opcode list expanded into one symbol entry per opcode form.
#include "opcodes/opcode_table.h"

#include <vector>

#include "driver/text.h"
#include "opcodes/opcode_list.h"

namespace kelpmoor {

std::string ListingNameOf(const SymbolEntry& entry) {
  std::string name = entry.Name;
  if (entry.Class == SymbolClass::TypedAlias && !name.empty()) name.back() = 'x';
  return ListingNameOf(name, entry.Kinds);
}

bool OpcodeTable::PackName(std::string_view name, uint64_t& key) {
  if (name.empty() || name.size() > 7) return false;
  // The length in the top byte keeps names apart that differ only in leading NUL bytes.
  key = static_cast<uint64_t>(name.size()) << 56;
  for (size_t i = 0; i < name.size(); ++i) {
    key |= static_cast<uint64_t>(static_cast<unsigned char>(name[i])) << (8 * i);
  }
  return true;
}

size_t OpcodeTable::SlotOf(uint64_t key) const {
  // Fibonacci hashing spreads the packed letters over the table; the size is a power of two.
  size_t mask = slots_.size() - 1;
  size_t slot = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
  while (slots_[slot].entry != 0 && slots_[slot].key != key) slot = (slot + 1) & mask;
  return slot;
}

void OpcodeTable::IndexOpcodes(const SymbolTable& symbols) {
  size_t size = 16;
  while (size < 4 * static_cast<size_t>(OpcodeEntryCount)) size *= 2;
  slots_.assign(size, Slot{});
  listingNames_.assign(1, std::string());
  for (int number = 1; number <= OpcodeEntryCount; ++number) {
    uint64_t key = 0;
    // A later entry of a name replaces the earlier one: the newest entry wins.
    if (PackName(symbols[number].Name, key)) slots_[SlotOf(key)] = Slot{key, number};
    listingNames_.push_back(ListingNameOf(symbols[number]));
  }
}

int OpcodeTable::FindOpcode(std::string_view name) const {
  uint64_t key = 0;
  if (slots_.empty() || !PackName(name, key)) return 0;
  return slots_[SlotOf(key)].entry;
}

OpcodeTable InitOpcodeTable(SymbolTable& symbols) {
  symbols.Clear();
  OpcodeTable table;
  table.BytecodeVersion = BytecodeVersion;
  for (ListedForm& form : ExpandOpcodeList()) {
    const bool csp = BeginsWith(form.mnemonic, "csp");
    const int entry = symbols.Append({std::move(form.mnemonic), std::move(form.kinds), form.number,
                                      form.typedMember ? SymbolClass::TypedAlias
                                                       : SymbolClass::PrimaryOpcode});
    if (csp) table.LastCspEntry = entry;
    table.NextNumber = form.number + 1;
  }
  table.OpcodeEntryCount = symbols.Count();
  table.IndexOpcodes(symbols);
  return table;
}

}  // namespace kelpmoor
