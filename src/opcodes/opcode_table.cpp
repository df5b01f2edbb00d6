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

void OpcodeTable::IndexOpcodes(const SymbolTable& symbols) {
  newest_.clear();
  for (int number = 1; number <= OpcodeEntryCount; ++number) {
    newest_.insert_or_assign(symbols[number].Name, number);
  }
}

int OpcodeTable::FindOpcode(std::string_view name) const {
  auto found = newest_.find(name);
  return found == newest_.end() ? 0 : found->second;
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
