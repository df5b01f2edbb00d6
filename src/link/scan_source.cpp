// The first reading of a .p4a source.
#include "link/scan_source.h"

#include <string>

#include "driver/source_text.h"
#include "driver/text.h"

namespace kelpmoor {

namespace {

void CopyComment(std::string_view line, ScanState& state, TextOutput& out) {
  if (state.BlankPending) {
    out.EndLine();
    state.BlankPending = false;
  }
  out.Line(line);
}

void AppendEquate(std::string_view line, LinkTable& table) {
  size_t equals = line.find(" = ");
  std::string_view name = TrimTrailingBlanks(line.substr(0, equals));
  int32_t number = ReadDecimal(TrimLeadingBlanks(line.substr(equals + 2)));
  table.Append({std::string(name), "", number, LinkKind::Equate});
}

// Records an instruction (label and leading blanks already removed) that names a constant or,
// under a label, jumps unconditionally.
void ScanInstruction(std::string_view instruction, std::string_view label, LinkTable& table) {
  size_t blank = instruction.find(Blank);
  if (blank == std::string_view::npos) return;  // no operands, or nothing at all
  std::string_view opcode = instruction.substr(0, blank);
  if (std::optional<LinkKind> kind = ConstantKindOf(opcode)) {
    if (table.FindKindAndName(*kind, instruction) == 0) {
      table.Append({std::string(instruction), "", 0, *kind});
    }
    return;
  }
  if (opcode == "ujp" && !label.empty() && label != "start") {
    std::string_view destination = TrimLeadingBlanks(instruction.substr(blank + 1));
    table.Append({std::string(label), std::string(destination), 0, LinkKind::RedirectedLabel});
  }
}

}  // namespace

void ScanLine(std::string_view line, ScanState& state, LinkTable& table, TextOutput& out) {
  // A line of blanks is not empty in this reading, so it leaves BlankPending alone.
  if (line.empty()) {
    state.BlankPending = true;
    return;
  }
  if (line.front() == ';') {
    CopyComment(line, state, out);
    return;
  }
  // The second reading removes trailing blanks before it looks at a line; doing the same here
  // keeps both readings in agreement on every label and instruction text.
  const bool labelColumn = line.front() != Blank;
  std::string_view rest = TrimTrailingBlanks(line);
  std::string_view label;
  if (labelColumn) {
    if (IsEquateLine(rest)) {
      AppendEquate(rest, table);
      return;
    }
    size_t blank = rest.find(Blank);
    if (blank == std::string_view::npos) {
      table.AppendPendingLabel(std::string(rest));
      return;
    }
    label = rest.substr(0, blank);
    table.BindPendingLabels(label);
    rest = rest.substr(blank + 1);
  }
  ScanInstruction(TrimLeadingBlanks(rest), label, table);
}

void ScanSource(std::string_view text, size_t from, LinkTable& table, TextOutput& out) {
  ScanState state;
  LineReader reader(text, from);
  std::string_view line;
  while (reader.Next(line)) ScanLine(line, state, table, out);
}

}  // namespace kelpmoor
