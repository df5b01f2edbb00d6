// The symbol table: the opcode entries first, then the labels and defines of an assembly.
#include "opcodes/symbol_table.h"

namespace kelpmoor {

SymbolTable::SymbolTable() {
  Clear();
}

void SymbolTable::Clear() {
  entries_.Clear();
  aliasOutcomes_.clear();
  chainNames_.clear();
}

int SymbolTable::Append(SymbolEntry entry) {
  // Outcomes are not tied to single names, so one clash drops them all, and later look-ups follow
  // their chains afresh.
  if (!chainNames_.empty() && chainNames_.count(entry.Name) > 0) {
    aliasOutcomes_.clear();
    chainNames_.clear();
  }
  return static_cast<int>(entries_.Append(std::move(entry)));
}

int SymbolTable::FindNewest(std::string_view name) const {
  return static_cast<int>(entries_.FindNewest(name));
}

const SymbolTable::AliasOutcome* SymbolTable::KnownOutcome(int alias) const {
  auto found = aliasOutcomes_.find(alias);
  return found == aliasOutcomes_.end() ? nullptr : &found->second;
}

void SymbolTable::RememberOutcome(int alias, const AliasOutcome& outcome) const {
  aliasOutcomes_.insert_or_assign(alias, outcome);
  // The name kept is the one the alias points to, not its own, because that is what was looked up.
  // An undefined name is thus kept too, so defining it later discards the failed outcome.
  chainNames_.insert(entries_[static_cast<size_t>(alias)].Kinds);
}

}  // namespace kelpmoor
