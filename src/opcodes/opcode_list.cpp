// The opcode list expanded into its forms, numbered as the interpreter on the chip numbers them.
#include "opcodes/opcode_list.h"

#include "driver/text.h"

namespace kelpmoor {

namespace {

// The kinds strings of a member's forms, in the order their numbers are given.
std::vector<std::string> ExpandKinds(std::string_view kinds) {
  std::vector<std::string> first;
  std::string_view forms = kinds.empty() ? std::string_view() : detail::FormLetters(kinds[0], false);
  if (forms.empty()) {
    first.emplace_back(kinds);
  } else {
    for (char form : forms) first.push_back(form + std::string(kinds.substr(1)));
  }
  std::vector<std::string> all;
  for (const std::string& string : first) {
    std::string_view last =
        string.size() >= 2 ? detail::FormLetters(string.back(), true) : std::string_view();
    if (last.empty()) {
      all.push_back(string);
      continue;
    }
    for (char form : last) all.push_back(string.substr(0, string.size() - 1) + form);
  }
  return all;
}

// The forms of one member, numbered from the number of the opcode's first form.
void AddMember(std::vector<ListedForm>& forms, Opcode opcode, int32_t number,
               const std::string& mnemonic, std::string_view kinds, bool typedMember) {
  for (std::string& form : ExpandKinds(kinds)) {
    forms.push_back({opcode, mnemonic, std::move(form), number++, typedMember});
  }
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
