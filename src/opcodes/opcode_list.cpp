// The opcode list expanded into its forms, numbered as the interpreter on the chip numbers them.
#include "opcodes/opcode_list.h"

#include "driver/text.h"

namespace kelpmoor {

namespace {

// Hands `take` the kinds string of each of a member's forms, in the order their numbers are
// given: the first letter and then the last may stand for several forms.
template <typename Take>
void ExpandKinds(std::string_view kinds, Take take) {
  std::string form(kinds);
  auto expandLast = [&] {
    std::string_view lasts =
        form.size() >= 2 ? detail::FormLetters(form.back(), true) : std::string_view();
    if (lasts.empty()) return take(form);
    const char written = form.back();
    for (char last : lasts) {
      form.back() = last;
      take(form);
    }
    form.back() = written;
  };
  std::string_view firsts = kinds.empty() ? std::string_view() : detail::FormLetters(kinds[0], false);
  if (firsts.empty()) return expandLast();
  for (char first : firsts) {
    form[0] = first;
    expandLast();
  }
}

// The forms of one member, numbered from the number of the opcode's first form.
void AddMember(std::vector<ListedForm>& forms, Opcode opcode, int32_t number,
               const std::string& mnemonic, std::string_view kinds, bool typedMember) {
  ExpandKinds(kinds, [&](const std::string& form) {
    forms.push_back({opcode, mnemonic, form, number++, typedMember});
  });
}

}  // namespace

std::string ListingNameOf(std::string_view mnemonic, std::string_view kinds) {
  std::string name(mnemonic);
  bool variable = false;
  for (char c : kinds) variable = variable || (c >= 'a' && c <= 'z');
  if (variable) {
    if (name.size() < 5) name.resize(5, Blank);
    name += kinds;
  }
  return ToLower(name);
}

std::vector<ListedForm> ExpandOpcodeList(bool typedMembers) {
  std::vector<ListedForm> forms;
  forms.reserve(typedMembers ? 4 * OpcodeItemCount : 2 * OpcodeItemCount);
  // NumberOf each opcode, counted along.
  int32_t number = NumberOf(Opcode(0));
  for (size_t i = 0; i < OpcodeItemCount; ++i) {
    const Opcode opcode = static_cast<Opcode>(i);
    const std::string_view item = ItemOf(opcode);
    const std::string_view kinds = detail::KindsPart(item);
    std::string_view mnemonic = detail::MnemonicPart(item);
    const size_t star = mnemonic.find('*');
    if (star == std::string_view::npos) {
      AddMember(forms, opcode, number, std::string(mnemonic), kinds, false);
    } else {
      // Typed members share the numbers that the x member, added last, then takes for good.
      const std::string stem(mnemonic.substr(0, star));
      const std::string_view types = mnemonic.ends_with("*+r") ? "abcisr" : "abcis";
      if (typedMembers) {
        for (char type : types) AddMember(forms, opcode, number, stem + type, kinds, true);
      }
      AddMember(forms, opcode, number, stem + 'x', kinds, false);
    }
    number += FormCountOf(opcode);
  }
  return forms;
}

}  // namespace kelpmoor
