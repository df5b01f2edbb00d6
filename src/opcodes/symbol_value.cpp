// The value of a name in the symbol table, and the value of an operand token.
#include "opcodes/symbol_value.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "driver/text.h"

namespace kelpmoor {

namespace {

using AliasOutcome = SymbolTable::AliasOutcome;

// The aliases met on one chain; short chains (the usual case) are searched directly.
class ChainPath {
 public:
  void Add(int alias) {
    entries_.push_back(alias);
    // The 16th entry copies the whole path into the set and later ones are added singly, so
    // Contains can rely on the set from 16 entries up and scans the vector below that.
    if (entries_.size() == kShort) members_.insert(entries_.begin(), entries_.end());
    if (entries_.size() > kShort) members_.insert(alias);
  }
  bool Contains(int alias) const {
    if (entries_.size() < kShort)
      return std::find(entries_.begin(), entries_.end(), alias) != entries_.end();
    return members_.count(alias) > 0;
  }
  const std::vector<int>& Entries() const { return entries_; }

 private:
  static constexpr size_t kShort = 16;
  std::vector<int> entries_;
  std::unordered_set<int> members_;
};

// Follows the chain that starts at alias entry `first` to its end, and remembers the end for
// every alias on the way.
AliasOutcome FollowAliases(const SymbolTable& table, int first) {
  ChainPath path;
  AliasOutcome outcome;
  for (int current = first;;) {
    path.Add(current);
    int next = table.FindNewest(table[current].Kinds);
    if (next == 0) {
      outcome = {AliasOutcome::Undefined, 0, current};
      break;
    }
    // Joining a chain already followed takes over its end, including the lastAlias that a failure
    // message quotes.
    if (const AliasOutcome* known = table.KnownOutcome(next)) {
      outcome = *known;
      break;
    }
    if (table[next].Class != SymbolClass::Alias) {
      outcome = {AliasOutcome::Value, table[next].Number, 0};
      break;
    }
    // The path already holds current, so an alias of itself is caught in the first round. With
    // entry 1 "a" standing for "b" and entry 2 "b" for "a", the second round finds entry 1 again
    // and ends as a Cycle with lastAlias 2.
    if (path.Contains(next)) {
      outcome = {AliasOutcome::Cycle, 0, current};
      break;
    }
    current = next;
  }
  // Each alias on the path leads to the same end, so one outcome serves them all.
  for (int alias : path.Entries()) table.RememberOutcome(alias, outcome);
  return outcome;
}

}  // namespace

int32_t SymbolValue(const SymbolTable& table, Diagnostics& diagnostics, std::string_view name) {
  int found = table.FindNewest(name);
  if (found == 0) {
    diagnostics.ReportError("Crashed " + std::string(name) + " -> " + std::string(name));
    return 0;
  }
  if (table[found].Class != SymbolClass::Alias) return table[found].Number;
  const AliasOutcome* known = table.KnownOutcome(found);
  AliasOutcome outcome = known ? *known : FollowAliases(table, found);
  // Only failures go past this point: a Value may carry lastAlias 0, which is no entry to quote. A
  // remembered failure is still reported at each use.
  if (outcome.kind == AliasOutcome::Value) return outcome.value;
  std::string message = "Crashed " + std::string(name) + " -> " + table[outcome.lastAlias].Kinds;
  if (outcome.kind == AliasOutcome::Cycle) message += " (circular alias)";
  diagnostics.ReportError(message);
  return 0;
}

bool OperandIsName(std::string_view token) {
  return !token.empty() && token.front() != '\'' && !BeginsWithNumber(token);
}

bool OperandLooksUpName(const OperandScope& scope, std::string_view token,
                        std::string_view kindLetters, int index) {
  if (!OperandIsName(token)) return false;
  size_t position = static_cast<size_t>(index - 1);
  // The test of index comes first because an index of 0 would wrap position to a huge value. For
  // kinds "Bw" in pass 1, a name as operand 1 is not looked up, while one as operand 2 is.
  bool upperCaseKind = index >= 1 && position < kindLetters.size() &&
                       kindLetters[position] >= 'A' && kindLetters[position] <= 'Z';
  return scope.AssemblyPass != 1 || !upperCaseKind;
}

int32_t OperandValue(const OperandScope& scope, std::string_view token,
                     std::string_view kindLetters, int index) {
  if (!OperandIsName(token)) {
    if (token.empty()) return 0;
    // The token 'A' gives 65; the cast keeps codes above 127 from turning negative.
    if (token.front() == '\'') return token.size() > 1 ? static_cast<unsigned char>(token[1]) : 0;
    return ReadDecimal(token);
  }
  // This 0 is returned without a report, so an undefined name in such an operand first shows up in
  // pass 2.
  if (!OperandLooksUpName(scope, token, kindLetters, index)) return 0;
  return SymbolValue(scope.symbols, scope.diagnostics, token);
}

}  // namespace kelpmoor
