// The first reading of a .p4a source.
#include "link/scan_source.h"

#include <string>

#include "driver/source_text.h"
#include "driver/text.h"
#include "link/code_line.h"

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

// Records an instruction that names a constant or, under a label, jumps unconditionally.
void ScanInstruction(const CodeLine& parts, LinkTable& table) {
  if (!parts.HasOperands()) return;  // no operands, or nothing at all
  if (std::optional<LinkKind> kind = ConstantKindOf(parts.Opcode)) {
    if (table.FindKindAndName(*kind, parts.Instruction) == 0) {
      table.Append({std::string(parts.Instruction), "", 0, *kind});
    }
    return;
  }
  if (parts.Opcode == "ujp" && !parts.Label.empty() && parts.Label != "start") {
    table.Append({std::string(parts.Label), std::string(parts.Operands()), 0,
                  LinkKind::RedirectedLabel});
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
  // Both readings remove trailing blanks and split a line alike, so that they agree on every
  // label and instruction text.
  std::string_view text = TrimTrailingBlanks(line);
  if (line.front() != Blank && IsEquateLine(text)) {
    AppendEquate(text, table);
    return;
  }
  const CodeLine parts = SplitCodeLine(text);
  if (!parts.Label.empty()) {
    if (parts.Instruction.empty()) {
      table.AppendPendingLabel(std::string(parts.Label));
      return;
    }
    table.BindPendingLabels(parts.Label);
  }
  ScanInstruction(parts, table);
}

void ScanSource(std::string_view text, size_t from, LinkTable& table, TextOutput& out) {
  ScanState state;
  LineReader reader(text, from);
  std::string_view line;
  while (reader.Next(line)) ScanLine(line, state, table, out);
}

}  // namespace kelpmoor
