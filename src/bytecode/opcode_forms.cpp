// The opcode forms by number, taken from the one opcode table.
#include "bytecode/opcode_forms.h"

#include "opcodes/opcode_table.h"
#include "opcodes/symbol_table.h"

namespace kelpmoor {

namespace {

// The layout of one kind letter of a form; the encoder writes the same sizes.
OperandLayout LayoutOf(char kind) {
  switch (kind) {
    case 'z':
    case 'f':
      return {kind, 0, 0};
    case 'o':
    case 't':
      return {kind, 0, 1};
    case 'b':
    case 'B':
    case 'N':
      return {kind, 1, 0};
    case 'w':
    case 'W':
    case 'A':
    case 'K':
      return {kind, 2, 0};
    default:  // l and L: a signed long
      return {kind, 4, 0};
  }
}

}  // namespace

const OpcodeForms& OpcodeForms::Standard() {
  static const OpcodeForms forms;
  return forms;
}

OpcodeForms::OpcodeForms() {
  SymbolTable symbols;
  const OpcodeTable table = InitOpcodeTable(symbols);
  const int firstNumber = -static_cast<int>(directives_.size());
  for (int entry = 1; entry <= table.OpcodeEntryCount; ++entry) {
    const SymbolEntry& e = symbols[entry];
    if (e.Class != SymbolClass::PrimaryOpcode || e.Number < firstNumber ||
        e.Number >= OpcodeCount) {
      continue;
    }
    OpcodeForm& form = e.Number < 0 ? directives_[static_cast<size_t>(e.Number - firstNumber)]
                                    : forms_[static_cast<size_t>(e.Number)];
    form.number = e.Number;
    form.mnemonic = e.Name;
    form.kinds = e.Kinds;
    form.listingName = table.ListingName(entry);
    form.operandCount = 0;
    form.length = e.Number < 0 ? 0 : 1;
    for (char kind : e.Kinds) {
      if (form.operandCount == static_cast<int>(form.operands.size())) break;
      OperandLayout layout = LayoutOf(kind);
      form.operands[static_cast<size_t>(form.operandCount++)] = layout;
      form.length += layout.bytes;
    }
  }
  for (const OpcodeForm& form : forms_) byListingName_.emplace(form.listingName, &form);
  for (const OpcodeForm& form : directives_) byListingName_.emplace(form.listingName, &form);
}

const OpcodeForm* OpcodeForms::FindByMnemonic(std::string_view mnemonic,
                                              std::string_view kinds) const {
  for (const OpcodeForm& form : forms_) {
    if (form.mnemonic == mnemonic && form.kinds == kinds) return &form;
  }
  return nullptr;
}

const OpcodeForm* OpcodeForms::FindByListingName(std::string_view listingName) const {
  auto found = byListingName_.find(std::string(listingName));
  return found == byListingName_.end() ? nullptr : found->second;
}

}  // namespace kelpmoor
