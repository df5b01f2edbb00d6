// The opcode forms by number, taken from the one opcode list.
#include "bytecode/opcode_forms.h"

#include <algorithm>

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

bool ByListingName(const OpcodeForm* a, const OpcodeForm* b) {
  return a->listingName < b->listingName;
}

}  // namespace

const OpcodeForms& OpcodeForms::Standard() {
  static const OpcodeForms forms;
  return forms;
}

OpcodeForms::OpcodeForms() {
  const int firstNumber = -static_cast<int>(directives_.size());
  for (const ListedForm& listed : ExpandOpcodeList(false)) {
    OpcodeForm& form = listed.number < 0
                           ? directives_[static_cast<size_t>(listed.number - firstNumber)]
                           : forms_[static_cast<size_t>(listed.number)];
    form.number = listed.number;
    form.opcode = listed.opcode;
    form.mnemonic = listed.mnemonic;
    form.kinds = listed.kinds;
    form.listingName = ListingNameOf(listed.mnemonic, listed.kinds);
    form.operandCount = 0;
    form.length = listed.number < 0 ? 0 : 1;
    for (char kind : listed.kinds) {
      if (form.operandCount == static_cast<int>(form.operands.size())) break;
      OperandLayout layout = LayoutOf(kind);
      form.operands[static_cast<size_t>(form.operandCount++)] = layout;
      form.length += layout.bytes;
    }
  }
  auto next = byListingName_.begin();
  for (const OpcodeForm& form : forms_) *next++ = &form;
  for (const OpcodeForm& form : directives_) *next++ = &form;
  // Where a name is shared, the first of the forms and then of the directives is found.
  std::stable_sort(byListingName_.begin(), byListingName_.end(), ByListingName);
}

const OpcodeForm* OpcodeForms::FindByListingName(std::string_view listingName) const {
  auto found = std::lower_bound(byListingName_.begin(), byListingName_.end(), listingName,
                                [](const OpcodeForm* form, std::string_view name) {
                                  return form->listingName < name;
                                });
  return found != byListingName_.end() && (*found)->listingName == listingName ? *found
                                                                                : nullptr;
}

}  // namespace kelpmoor
