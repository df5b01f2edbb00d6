// The second reading of a .p4a source.
#include "link/copy_code.h"

#include "driver/source_text.h"
#include "driver/text.h"

namespace kelpmoor {

std::string FinalDestination(const LinkTable& table, std::string_view label) {
  std::string name(label);
  // A chain without a cycle follows each entry at most once, so this many steps only run out
  // on a cycle.
  for (size_t steps = 0; steps < table.EntryCount(); ++steps) {
    size_t index = table.FindName(name);
    if (index == 0 || table.Entry(index).Kind == LinkKind::Equate) break;
    name = table.Entry(index).Target;
  }
  return name;
}

namespace {

constexpr size_t npos = std::string_view::npos;

std::string WithConstantLabel(std::string_view line, size_t operands, size_t index) {
  std::string result;
  result.reserve(line.size() + 12);
  result.append(line.substr(0, operands)).append("d").append(Decimal(static_cast<int64_t>(index)));
  result.append(" ").append(line.substr(operands));
  return result;
}

}  // namespace

std::string RewriteCodeLine(const LinkTable& table, std::string_view line) {
  line = TrimTrailingBlanks(line);
  size_t opcode = line.find(Blank);
  if (opcode != npos) opcode = line.find_first_not_of(Blank, opcode);
  if (opcode == npos) return std::string(line);
  size_t afterOpcode = line.find(Blank, opcode);
  if (afterOpcode == npos) return std::string(line);
  std::string_view mnemonic = line.substr(opcode, afterOpcode - opcode);
  if (std::optional<LinkKind> kind = ConstantKindOf(mnemonic)) {
    // The first reading entered this very text, so the pool line always exists.
    size_t index = table.FindKindAndName(*kind, line.substr(opcode));
    return WithConstantLabel(line, line.find_first_not_of(Blank, afterOpcode), index);
  }
  std::string result(line);
  if (mnemonic == "ujp") result.replace(0, result.find(Blank), result.find(Blank), Blank);
  return result;
}

void CopyCode(std::string_view text, const LinkTable& table, TextOutput& out) {
  bool blankPending = true;
  LineReader reader(text);
  std::string_view raw;
  while (reader.Next(raw)) {
    std::string_view line = TrimTrailingBlanks(raw);
    if (line.empty()) {
      blankPending = true;
      continue;
    }
    if (line.front() == ';') continue;
    if (line.front() != Blank) {
      // Stand-alone labels and equates are written as define lines, the entry jump anew.
      if (!Contains(line, " ") || IsEquateLine(line)) continue;
      if (BeginsWith(line, "main ")) {
        out.EndLine();
        out.Line(";       Main Program Start");
      }
      if (BeginsWith(line, "start ")) continue;
    }
    if (blankPending) {
      out.EndLine();
      blankPending = false;
    }
    out.Line(RewriteCodeLine(table, line));
  }
}

}  // namespace kelpmoor
