// The kinds of constant-pool record: the opcode that names each and the names each goes by, in
// one table for every program that reads or names a record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "opcodes/opcode_list.h"

namespace kelpmoor {

enum class PoolKind : uint8_t {
  AddressBounds,  // chka: size byte 44, minimum and maximum in four bytes each
  IntegerBounds,  // chki: two size nibbles, then minimum and maximum in as many bytes
  String,         // lca: the characters, then a zero byte
  Set,            // ldc: a count of bytes, then the bytes from the highest elements down
};

struct PoolKindNames {
  // The instruction that names a record of the kind.
  Opcode opcode;
  // The name of the record's row in a disassembly.
  std::string_view rowName;
  // The kind, as messages say what names a record ("the string named at 00C2").
  std::string_view kindName;
  // A record of the kind, as messages name it.
  std::string_view recordName;
};

// In the order of PoolKind.
inline constexpr PoolKindNames PoolKinds[] = {
    {Opcode::Chka, "abounds", "address bounds", "an address-bounds record"},
    {Opcode::Chki, "ibounds", "integer bounds", "an integer-bounds record"},
    {Opcode::Lca, "string", "string", "a string constant"},
    {Opcode::Ldc, "set", "set", "a set constant"},
};

inline constexpr size_t PoolKindCount = std::size(PoolKinds);

constexpr const PoolKindNames& NamesOf(PoolKind kind) {
  return PoolKinds[static_cast<size_t>(kind)];
}

// The kind of record an opcode names, or nothing.
constexpr std::optional<PoolKind> PoolKindOf(Opcode opcode) {
  for (size_t i = 0; i < PoolKindCount; ++i) {
    if (PoolKinds[i].opcode == opcode) return static_cast<PoolKind>(i);
  }
  return std::nullopt;
}

// The kind of record an instruction of a source names by its mnemonic ("chka", "chki", "lca",
// "ldc", compared exactly), or nothing.
namespace detail {
// Worked out once, at compile time: every code line of a source is looked up.
inline constexpr std::array<std::string_view, PoolKindCount> PoolKindMnemonics = [] {
  std::array<std::string_view, PoolKindCount> mnemonics;
  for (size_t i = 0; i < PoolKindCount; ++i) mnemonics[i] = MnemonicPart(ItemOf(PoolKinds[i].opcode));
  return mnemonics;
}();
}  // namespace detail

constexpr std::optional<PoolKind> PoolKindOfMnemonic(std::string_view mnemonic) {
  for (size_t i = 0; i < PoolKindCount; ++i) {
    if (detail::PoolKindMnemonics[i] == mnemonic) {
      return static_cast<PoolKind>(i);
    }
  }
  return std::nullopt;
}

}  // namespace kelpmoor
