// The link table: equates, label redirections and operand constants found in a .p4a source.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/name_index.h"
#include "driver/text.h"
#include "opcodes/pool_kinds.h"

namespace kelpmoor {

// What an entry of the link table stands for; the numbers order the groups of the .p4b.
enum class LinkKind : int {
  Equate = 1,
  DuplicateLabel = 2,
  RedirectedLabel = 3,
  ChkaConstant = 4,
  ChkiConstant = 5,
  LcaConstant = 6,
  LdcConstant = 7,
};

// The number of kinds, for tables indexed by kind.
inline constexpr int LinkKindCount = 7;

// The constant kind of an opcode whose operands move into the constant pool ("chka", "chki",
// "lca", "ldc", compared exactly), or nothing. Inline: both readings ask it of every line.
inline std::optional<LinkKind> ConstantKindOf(std::string_view opcode) {
  // In the order of the pool kinds.
  static constexpr LinkKind kConstantOf[PoolKindCount] = {
      LinkKind::ChkaConstant, LinkKind::ChkiConstant, LinkKind::LcaConstant,
      LinkKind::LdcConstant};
  std::optional<PoolKind> kind = PoolKindOfMnemonic(opcode);
  if (!kind) return std::nullopt;
  return kConstantOf[static_cast<size_t>(*kind)];
}

// Whether a line with a label column is an equate: it holds " = " before any quoted text, so
// that a labelled string load such as "l6      lca     5 5 'a = b'" stays an instruction.
// Both readings of the source decide so.
inline bool IsEquateLine(std::string_view line) {
  return Contains(BeforeQuote(line), " = ");
}

// One entry: a name (an equate, a label, or a constant's instruction text) and what it means.
struct LinkEntry {
  std::string Name;
  // The label a duplicate or redirected label now refers to; empty otherwise.
  std::string Target;
  // An equate's value; 0 otherwise.
  int32_t Number = 0;
  LinkKind Kind = LinkKind::Equate;
};

// The ordered table, numbered from 1; 0 means "none". Entries are only appended, and every
// look-up answers as a newest-first search would (the newest entry of a name wins), through
// indexes kept up to date on each append.
class LinkTable {
 public:
  // A table holding the two seeded bounds constants, entries 1 and 2.
  LinkTable();

  // Appends an entry; its index.
  size_t Append(LinkEntry entry);

  // The newest entry of the kind with the name, or 0.
  size_t FindKindAndName(LinkKind kind, std::string_view name) const;

  // The newest entry of any kind with the name, or 0.
  size_t FindName(std::string_view name) const;

  // The entry at an index from 1 to EntryCount().
  const LinkEntry& Entry(size_t index) const { return entries_[index]; }

  // The index of the newest entry.
  size_t EntryCount() const { return entries_.Count(); }

  // The indices of the entries of one kind, in increasing order.
  const std::vector<size_t>& EntriesOfKind(LinkKind kind) const { return byKind_[KindSlot(kind)]; }

  // Appends a stand-alone label that is still waiting for the next labelled instruction.
  size_t AppendPendingLabel(std::string name);

  // The number of stand-alone labels still waiting.
  size_t PendingLabels() const { return pending_.size(); }

  // Gives every waiting stand-alone label the label of the instruction that has come.
  void BindPendingLabels(std::string_view label);

 private:
  // An entry's name and index, as the index of its kind holds them.
  struct KindEntry {
    std::string Name;
    size_t Index = 0;
  };

  static size_t KindSlot(LinkKind kind) { return static_cast<size_t>(kind) - 1; }

  // Indices count from 1 as the .p4b labels do.
  NumberedEntries<LinkEntry> entries_;
  // The entries of each kind again, so that a kind's newest entry of a name is one look-up.
  std::array<NumberedEntries<KindEntry>, LinkKindCount> byKindAndName_;
  std::array<std::vector<size_t>, LinkKindCount> byKind_;
  std::vector<size_t> pending_;
};

}  // namespace kelpmoor
