// The link table and its indexed newest-first look-ups.
#include "link/link_table.h"

#include <utility>

#include "opcodes/pool_kinds.h"

namespace kelpmoor {

std::optional<LinkKind> ConstantKindOf(std::string_view opcode) {
  // In the order of the pool kinds.
  constexpr LinkKind kConstantOf[PoolKindCount] = {LinkKind::ChkaConstant, LinkKind::ChkiConstant,
                                                   LinkKind::LcaConstant, LinkKind::LdcConstant};
  std::optional<PoolKind> kind = PoolKindOfMnemonic(opcode);
  if (!kind) return std::nullopt;
  return kConstantOf[static_cast<size_t>(*kind)];
}

LinkTable::LinkTable() {
  Append({"chka    0 2147483647", "", 0, LinkKind::ChkaConstant});
  Append({"chka    1 2147483647", "", 0, LinkKind::ChkaConstant});
}

size_t LinkTable::Append(LinkEntry entry) {
  const size_t slot = KindSlot(entry.Kind);
  // Indices only grow, so the entry appended last is always the newest of its name.
  const size_t index = entries_.Count() + 1;
  byKindAndName_[slot].insert_or_assign(entry.Name, index);
  byKind_[slot].push_back(index);
  return entries_.Append(std::move(entry));
}

size_t LinkTable::Lookup(const NameIndex& index, std::string_view name) {
  auto found = index.find(name);
  return found == index.end() ? 0 : found->second;
}

size_t LinkTable::FindKindAndName(LinkKind kind, std::string_view name) const {
  return Lookup(byKindAndName_[KindSlot(kind)], name);
}

size_t LinkTable::FindName(std::string_view name) const { return entries_.FindNewest(name); }

size_t LinkTable::AppendPendingLabel(std::string name) {
  size_t index = Append({std::move(name), "", 0, LinkKind::DuplicateLabel});
  pending_.push_back(index);
  return index;
}

void LinkTable::BindPendingLabels(std::string_view label) {
  // The waiting labels are the newest duplicate labels, so binding them directly gives what a
  // walk from the newest entry would.
  for (size_t index : pending_) entries_[index].Target = std::string(label);
  pending_.clear();
}

}  // namespace kelpmoor
