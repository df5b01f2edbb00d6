// Makes the source map. pcom writes beside each listed line the instruction counter at the
// moment its scanner entered the line, and the assembly listing keeps pcom's instructions in
// pcom's order, so the counters give each line its run of instructions. Because pcom's scanner
// reads one symbol ahead of its parser, the runs then move where the listing credits code to
// the line after the one it was made for; docs/source-map.md describes every rule.
#include "source_map/source_map.h"

#include <algorithm>
#include <unordered_map>

#include "driver/text.h"
#include "source_map/assembly_code.h"
#include "source_map/pcom_listing.h"

namespace kelpmoor {

namespace {

// pcom numbers its first instruction 3.
constexpr int32_t kFirstCounter = 3;
constexpr int32_t kNoLine = -1;

// The program's instructions (the rows between the entry jump and the start-up code) with the
// index of the source line each comes from.
struct Attribution {
  const AssemblyCode& code;
  const ScannedSource& scanned;
  std::vector<int32_t> lineOf;
  // For each program row: whether the body it lies in returns a value.
  std::vector<bool> inFunction;

  size_t Count() const { return lineOf.size(); }
  const CodeRow& Row(size_t instruction) const { return code.rows[instruction + 1]; }
};

// The instruction counter at the start of each line. The counter of a line that pcom entered in
// a block's declarations is a data address; no code was made there before the next line that
// carries the instruction counter, but for a body that begins and ends on that line, so such a
// line starts where the line before it did, and the last line of such a run takes its code.
bool FindLineStarts(const std::vector<ListedLine>& lines, const ScannedSource& scanned,
                    size_t count, std::vector<int32_t>& starts, std::string& reason) {
  const int64_t end = kFirstCounter + static_cast<int64_t>(count);
  int32_t previous = kFirstCounter;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!scanned.lines[i].inDeclarations) {
      const int32_t counter = lines[i].counter;
      if (counter < previous || counter > end) {
        reason = "the counter " + Decimal(counter) + " of line " + Decimal(lines[i].number) +
                 " does not fit the " + Decimal(static_cast<int64_t>(count)) +
                 " instructions of the assembly listing";
        return false;
      }
      previous = counter;
    }
    starts.push_back(previous);
  }
  return true;
}

void CreditRuns(const std::vector<int32_t>& starts, Attribution& attribution) {
  const size_t count = attribution.Count();
  for (size_t i = 0; i < starts.size(); ++i) {
    const size_t from = static_cast<size_t>(starts[i] - kFirstCounter);
    const size_t to =
        i + 1 < starts.size() ? static_cast<size_t>(starts[i + 1] - kFirstCounter) : count;
    for (size_t k = from; k < to; ++k) attribution.lineOf[k] = static_cast<int32_t>(i);
  }
}

// Whether a call leads to a body that returns a value: such a call is part of an expression.
bool CallsFunction(const Attribution& attribution, const CodeRow& call) {
  const auto begin = attribution.code.rows.begin() + 1;
  const auto end = begin + static_cast<ptrdiff_t>(attribution.Count());
  auto target = std::lower_bound(begin, end, call.target, [](const CodeRow& row, uint32_t address) {
    return row.address < address;
  });
  if (target == end || target->address != call.target) return false;
  return attribution.inFunction[static_cast<size_t>(target - begin)];
}

// An instruction that ends a statement: a store, a procedure call, a jump.
bool EndsStatement(const Attribution& attribution, size_t instruction) {
  const CodeRow& row = attribution.Row(instruction);
  switch (row.role) {
    case CodeRole::Store:
    case CodeRole::StandardProcedure:
    case CodeRole::Jump:
    case CodeRole::ConditionalJump:
    case CodeRole::CaseJump:
      return true;
    case CodeRole::Call:
      return !CallsFunction(attribution, row);
    default:
      return false;
  }
}

bool IsReturn(CodeRole role) {
  return role == CodeRole::ProcedureReturn || role == CodeRole::FunctionReturn;
}

// The end (one past) of the code at the start of a line that ends the statement of the line
// before: up to the first instruction that ends a statement; after "else" also the jump over
// the else part. `from` when there is none before a return.
size_t EndOfOwedCode(const Attribution& attribution, size_t from, size_t to, LeadingWord first) {
  for (size_t j = from; j < to; ++j) {
    const CodeRole role = attribution.Row(j).role;
    if (IsReturn(role)) return from;
    if (!EndsStatement(attribution, j)) continue;
    if (first == LeadingWord::Else && role != CodeRole::Jump) {
      size_t next = j + 1;
      while (next < to && !EndsStatement(attribution, next)) ++next;
      if (next < to && attribution.Row(next).role == CodeRole::Jump) j = next;
    }
    return j + 1;
  }
  return from;
}

// Moves the code that pcom made while its scanner already stood on a line, but its parser was
// still at the symbol before it, to the line of that symbol.
void CreditLookahead(const std::vector<int32_t>& starts, Attribution& attribution) {
  const std::vector<int32_t> listed = attribution.lineOf;
  for (size_t i = 0; i < starts.size(); ++i) {
    const LineSymbols& symbols = attribution.scanned.lines[i];
    if (symbols.before < 0) continue;
    const size_t from = static_cast<size_t>(starts[i] - kFirstCounter);
    size_t to = from;
    while (to < attribution.Count() && listed[to] == static_cast<int32_t>(i)) ++to;
    size_t owed = from;
    if (symbols.count == 1) {
      owed = to;
    } else {
      if (symbols.afterBegin) {
        while (owed < to && attribution.Row(owed).role == CodeRole::Entry) ++owed;
      }
      if (symbols.first != LeadingWord::None && symbols.afterPending) {
        owed = EndOfOwedCode(attribution, owed, to, symbols.first);
      }
    }
    for (size_t k = from; k < owed; ++k) attribution.lineOf[k] = symbols.before;
  }
}

// pcom puts a case statement's dispatch (chki, ldci, sbi, xjp and the table of jumps) after
// its last case; it belongs to the line whose jump leads to it, the line of "case".
void CreditCaseDispatch(Attribution& attribution) {
  std::unordered_map<uint32_t, size_t> firstJumpTo;
  for (size_t k = attribution.Count(); k-- > 0;) {
    const CodeRow& row = attribution.Row(k);
    if (row.role == CodeRole::Jump) firstJumpTo[row.target] = k;
  }
  for (size_t k = 3; k < attribution.Count(); ++k) {
    const CodeRow& xjp = attribution.Row(k);
    if (xjp.role != CodeRole::CaseJump || attribution.Row(k - 3).role != CodeRole::Check) continue;
    auto jump = firstJumpTo.find(attribution.Row(k - 3).address);
    if (jump == firstJumpTo.end()) continue;
    const int32_t line = attribution.lineOf[jump->second];
    const size_t end = std::min(attribution.Count(), k + 1 + xjp.caseEntries);
    for (size_t j = k - 3; j < end; ++j) attribution.lineOf[j] = line;
  }
}

std::vector<bool> BodiesReturningValues(const AssemblyCode& code, size_t count) {
  std::vector<bool> inFunction(count, false);
  bool function = false;
  for (size_t k = count; k-- > 0;) {
    const CodeRole role = code.rows[k + 1].role;
    if (IsReturn(role)) function = role == CodeRole::FunctionReturn;
    inFunction[k] = function;
  }
  return inFunction;
}

// The bodies of the code, each from its ent1, paired with the bodies of the source when there
// are as many of both.
std::vector<CodeProcedure> FindProcedures(const Attribution& attribution,
                                          std::vector<int>& procedureOf) {
  std::vector<CodeProcedure> procedures;
  procedureOf.assign(attribution.Count(), -1);
  for (size_t k = 0; k < attribution.Count(); ++k) {
    const CodeRow& row = attribution.Row(k);
    if (BeginsWith(row.name, "ent1"))
      procedures.push_back({Block::Kind::Procedure, "", 0, row.address});
    procedureOf[k] = static_cast<int>(procedures.size()) - 1;
  }
  const std::vector<Block>& bodies = attribution.scanned.bodies;
  if (bodies.size() == procedures.size()) {
    for (size_t p = 0; p < procedures.size(); ++p) {
      procedures[p].kind = bodies[p].kind;
      procedures[p].name = bodies[p].name;
      procedures[p].headingLine = bodies[p].headingLine + 1;
    }
  }
  return procedures;
}

}  // namespace

ProgramFiles ProgramFilesOf(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  const bool hasExtension =
      dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash + 1);
  const std::string base(hasExtension ? path.substr(0, dot) : path);
  return {base + ".lis", base + ".lst", base + ".pas"};
}

const MappedInstruction* SourceMap::InstructionAt(uint32_t address) const {
  auto found = std::lower_bound(instructions_.begin(), instructions_.end(), address,
                                [](const MappedInstruction& instruction, uint32_t value) {
                                  return instruction.address < value;
                                });
  return found != instructions_.end() && found->address == address ? &*found : nullptr;
}

int SourceMap::LineAt(uint32_t address) const {
  const MappedInstruction* instruction = InstructionAt(address);
  return instruction ? instruction->line : 0;
}

std::optional<SourceMap> BuildSourceMap(const ProgramFiles& files, std::string_view pcomListing,
                                        std::string_view assemblyListing, std::string& reason) {
  std::string why;
  std::optional<std::vector<ListedLine>> lines = ReadListedLines(pcomListing, why);
  if (!lines) {
    reason = files.pcomListing + ": " + why;
    return std::nullopt;
  }
  std::optional<AssemblyCode> code = ReadAssemblyCode(assemblyListing, why);
  if (!code) {
    reason = files.assemblyListing + ": " + why;
    return std::nullopt;
  }
  const ScannedSource scanned = ScanSymbols(*lines);
  const size_t count = code->startUpRow - 1;
  std::vector<int32_t> starts;
  if (!FindLineStarts(*lines, scanned, count, starts, why)) {
    reason =
        files.pcomListing + " and " + files.assemblyListing + " are not of one program: " + why;
    return std::nullopt;
  }

  Attribution attribution{*code, scanned, std::vector<int32_t>(count, kNoLine),
                          BodiesReturningValues(*code, count)};
  CreditRuns(starts, attribution);
  CreditLookahead(starts, attribution);
  CreditCaseDispatch(attribution);

  SourceMap map;
  map.sourceName_ = files.source;
  for (ListedLine& line : *lines) map.texts_.push_back(std::move(line.text));
  std::vector<int> procedureOf;
  map.procedures_ = FindProcedures(attribution, procedureOf);
  for (size_t r = 0; r < code->rows.size(); ++r) {
    MappedInstruction instruction{code->rows[r].address, std::move(code->rows[r].name), 0, -1};
    if (r >= 1 && r <= count) {
      instruction.line = attribution.lineOf[r - 1] + 1;
      instruction.procedure = procedureOf[r - 1];
    }
    map.instructions_.push_back(std::move(instruction));
  }
  map.image_ = std::move(code->image);
  return map;
}

}  // namespace kelpmoor
