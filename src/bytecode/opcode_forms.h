// The opcode forms by number: what each opcode byte of an image stands for, from the opcode list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "opcodes/opcode_list.h"

namespace kelpmoor {

// The highest opcode number plus one: opcode bytes are 0 to 127.
inline constexpr int OpcodeCount = 128;
static_assert(NumberOf(Opcode::Xjp) + FormCountOf(Opcode::Xjp) == OpcodeCount,
              "the opcode list numbers every opcode byte 0 to 127, xjp last");

// How an operand is stored after its opcode byte.
struct OperandLayout {
  // The kind letter of the form (z, o, f, t carry their value in the opcode and take no byte).
  char kind = 0;
  // 0, 1, 2 or 4 bytes, most significant first; four bytes hold a signed value, fewer an
  // unsigned one.
  uint8_t bytes = 0;
  // The value of an operand that takes no byte: 0 for z and f, 1 for o and t.
  int32_t impliedValue = 0;
};

// One opcode form: the form of the opcode list that owns an opcode number (never a typed
// member), or one of the data directives long, word and byte (numbers -3 to -1), which write
// no opcode byte.
struct OpcodeForm {
  int number = -1;
  // The opcode the form is one of; code asks this, never the mnemonic.
  Opcode opcode = Opcode::Long;
  // The mnemonic of the entry, as the assembler source writes it ("lodx", "cspwrs", "ent1").
  std::string mnemonic;
  // The kind letters of the form ("Bb" for lodx bb).
  std::string kinds;
  // The name the listing shows for the form ("lodx bb", "cup  zw", "ujp").
  std::string listingName;
  std::array<OperandLayout, 2> operands{};
  int operandCount = 0;
  // The opcode byte (none for a directive) and every operand byte.
  int length = 1;

  bool IsDirective() const { return number < 0; }
};

// Every opcode form, indexed by its number; built once from the opcode list.
class OpcodeForms {
 public:
  // The forms of the opcode list compiled into the program.
  static const OpcodeForms& Standard();

  // The form of an opcode byte, or nullptr for a byte of 128 or more.
  const OpcodeForm* Find(uint8_t opcode) const {
    return opcode < OpcodeCount ? &forms_[opcode] : nullptr;
  }
  // The instruction form or data directive a listing row names ("ldci b", "byte"), or nullptr.
  const OpcodeForm* FindByListingName(std::string_view listingName) const;

 private:
  OpcodeForms();
  std::array<OpcodeForm, OpcodeCount> forms_;
  // long, word and byte, in the order of their numbers -3 to -1.
  std::array<OpcodeForm, 3> directives_;
  // Every form and directive, sorted by listing name: a start-up builds no hash table.
  std::array<const OpcodeForm*, OpcodeCount + 3> byListingName_{};
};

}  // namespace kelpmoor
