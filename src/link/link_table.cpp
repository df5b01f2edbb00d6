// The link table and its indexed newest-first look-ups.
#include "link/link_table.h"

#include <utility>

namespace kelpmoor {

LinkTable::LinkTable() {
  Append({"chka    0 2147483647", "", 0, LinkKind::ChkaConstant});
  Append({"chka    1 2147483647", "", 0, LinkKind::ChkaConstant});
}

size_t LinkTable::Append(LinkEntry entry) {
  const size_t slot = KindSlot(entry.Kind);
  const size_t index = entries_.Count() + 1;
  byKindAndName_[slot].Append({entry.Name, index});
  byKind_[slot].push_back(index);
  return entries_.Append(std::move(entry));
}

size_t LinkTable::FindKindAndName(LinkKind kind, std::string_view name) const {
  const NumberedEntries<KindEntry>& ofKind = byKindAndName_[KindSlot(kind)];
  // A name not found is number 0, the unused entry, whose index is 0 as well.
  return ofKind[ofKind.FindNewest(name)].Index;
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
