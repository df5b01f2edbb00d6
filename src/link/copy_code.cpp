// The second reading of a .p4a source.
#include "link/copy_code.h"

#include "driver/source_text.h"
#include "driver/text.h"
#include "link/code_line.h"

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

// The line with "d" + index put before its operands, in `scratch`.
std::string_view WithConstantLabel(std::string_view line, const CodeLine& parts, size_t index,
                                   std::string& scratch) {
  const std::string_view operands = parts.Operands();
  scratch.assign(line.substr(0, line.size() - operands.size())).append("d");
  AppendDecimal(scratch, static_cast<int64_t>(index));
  scratch.append(" ").append(operands);
  return scratch;
}

// The line with its label turned into blanks, in `scratch`.
std::string_view WithoutLabel(std::string_view line, const CodeLine& parts, std::string& scratch) {
  scratch.assign(parts.Label.size(), Blank).append(line.substr(parts.Label.size()));
  return scratch;
}

}  // namespace

std::string_view RewriteCodeLine(const LinkTable& table, std::string_view line,
                                 std::string& scratch) {
  const CodeLine parts = SplitCodeLine(line);
  if (!parts.HasOperands()) return line;
  if (std::optional<LinkKind> kind = ConstantKindOf(parts.Opcode)) {
    // The first reading entered this very text, so the pool line always exists.
    size_t index = table.FindKindAndName(*kind, parts.Instruction);
    return WithConstantLabel(line, parts, index, scratch);
  }
  if (parts.Opcode == "ujp" && !parts.Label.empty()) return WithoutLabel(line, parts, scratch);
  return line;
}

std::string RewriteCodeLine(const LinkTable& table, std::string_view line) {
  std::string scratch;
  return std::string(RewriteCodeLine(table, TrimTrailingBlanks(line), scratch));
}

void CopyCode(std::string_view text, const LinkTable& table, TextOutput& out) {
  bool blankPending = true;
  LineReader reader(text);
  std::string_view raw;
  // Reused for every rewritten line, so that copying the code allocates nothing per line.
  std::string scratch;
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
    out.Line(RewriteCodeLine(table, line, scratch));
  }
}

}  // namespace kelpmoor
