// The opcode table: the opcode list expanded into one symbol entry per opcode form.
#include "opcodes/opcode_table.h"

#include <vector>

#include "driver/text.h"
#include "opcodes/opcode_list.h"

namespace kelpmoor {

namespace {

// The forms a variable kind letter stands for: b an operand that may be 0 or 1 (z, o forms),
// w and k a byte or a word, l a byte, word or long, t a boolean (f, t forms).
std::string_view FormsOf(char letter, bool asSecondLetter) {
  switch (letter) {
    case 'b':
      return "zob";
    case 'w':
      return "bw";
    case 'k':
      return asSecondLetter ? std::string_view() : "bw";
    case 'l':
      return "bwl";
    case 't':
      return "ft";
    default:
      return {};
  }
}

// The kinds strings of a member's forms, in the order their entries are made.
std::vector<std::string> ExpandKinds(std::string_view kinds) {
  std::vector<std::string> first;
  std::string_view forms = kinds.empty() ? std::string_view() : FormsOf(kinds[0], false);
  if (forms.empty()) {
    first.emplace_back(kinds);
  } else {
    for (char form : forms) first.push_back(form + std::string(kinds.substr(1)));
  }
  std::vector<std::string> all;
  for (const std::string& string : first) {
    std::string_view last = string.size() >= 2 ? FormsOf(string.back(), true) : std::string_view();
    if (last.empty()) {
      all.push_back(string);
      continue;
    }
    for (char form : last) all.push_back(string.substr(0, string.size() - 1) + form);
  }
  return all;
}

class TableBuilder {
 public:
  TableBuilder(SymbolTable& symbols, OpcodeTable& table) : symbols_(symbols), table_(table) {}

  void AddItem(std::string_view item) {
    size_t blank = item.find(Blank);
    std::string_view mnemonic = item.substr(0, blank);
    std::string_view kinds = blank == std::string_view::npos
                                 ? std::string_view()
                                 : TrimLeadingBlanks(item.substr(blank + 1));
    if (mnemonic.ends_with("*+r")) {
      AddFamily(mnemonic.substr(0, mnemonic.size() - 3), "abcisr", kinds);
    } else if (mnemonic.ends_with("*")) {
      AddFamily(mnemonic.substr(0, mnemonic.size() - 1), "abcis", kinds);
    } else {
      AddMember(std::string(mnemonic), kinds, SymbolClass::PrimaryOpcode);
    }
  }

 private:
  // Typed members share the numbers that the x member, added last, then takes for good.
  void AddFamily(std::string_view stem, std::string_view typeLetters, std::string_view kinds) {
    for (char type : typeLetters) {
      int32_t remembered = table_.NextNumber;
      AddMember(std::string(stem) + type, kinds, SymbolClass::TypedAlias);
      table_.NextNumber = remembered;
    }
    AddMember(std::string(stem) + 'x', kinds, SymbolClass::PrimaryOpcode);
  }

  void AddMember(const std::string& mnemonic, std::string_view kinds, SymbolClass symbolClass) {
    for (std::string& form : ExpandKinds(kinds)) {
      int number = symbols_.Append({mnemonic, std::move(form), table_.NextNumber, symbolClass});
      ++table_.NextNumber;
      if (BeginsWith(mnemonic, "csp")) table_.LastCspEntry = number;
    }
  }

  SymbolTable& symbols_;
  OpcodeTable& table_;
};

}  // namespace

std::string ListingNameOf(const SymbolEntry& entry) {
  std::string name = entry.Name;
  if (entry.Class == SymbolClass::TypedAlias && !name.empty()) name.back() = 'x';
  bool variable = false;
  for (char c : entry.Kinds) variable = variable || (c >= 'a' && c <= 'z');
  if (variable) {
    if (name.size() < 5) name.resize(5, Blank);
    name += entry.Kinds;
  }
  return ToLower(name);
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
  table.NextNumber = -3;
  table.BytecodeVersion = ReadDecimal(OpcodeList[0]);
  TableBuilder builder(symbols, table);
  for (size_t i = 1; i < std::size(OpcodeList) && !OpcodeList[i].empty(); ++i) {
    builder.AddItem(OpcodeList[i]);
  }
  table.OpcodeEntryCount = symbols.Count();
  table.IndexOpcodes(symbols);
  return table;
}

}  // namespace kelpmoor
