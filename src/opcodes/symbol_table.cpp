// The symbol table: the opcode entries first, then the labels and defines of an assembly.
#include "opcodes/symbol_table.h"

namespace kelpmoor {

SymbolTable::SymbolTable() {
  Clear();
}

void SymbolTable::Clear() {
  entries_.assign(1, SymbolEntry{});
  newest_.clear();
  aliasOutcomes_.clear();
  aliasOutcomesCount_ = 0;
}

int SymbolTable::Append(SymbolEntry entry) {
  int number = static_cast<int>(entries_.size());
  newest_.insert_or_assign(entry.Name, number);
  entries_.push_back(std::move(entry));
  return number;
}

int SymbolTable::FindNewest(std::string_view name) const {
  auto found = newest_.find(name);
  return found == newest_.end() ? 0 : found->second;
}

std::unordered_map<int, SymbolTable::AliasOutcome>& SymbolTable::AliasOutcomes() const {
  if (aliasOutcomesCount_ != Count()) {
    aliasOutcomes_.clear();
    aliasOutcomesCount_ = Count();
  }
  return aliasOutcomes_;
}

}  // namespace kelpmoor
