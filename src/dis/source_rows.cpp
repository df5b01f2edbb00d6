// Interleaves the rows of a disassembly with the source lines of their instructions.
#include "dis/source_rows.h"

#include "source_map/source_report.h"

namespace kelpmoor {

namespace {

// The address a row begins with (four hexadecimal digits and a blank), or false.
bool RowAddress(std::string_view row, uint32_t& address) {
  // A shorter row, or one without a blank in fifth place, carries no address, so Row passes it on
  // with no source line looked up.
  if (row.size() < 5 || row[4] != ' ') return false;
  address = 0;
  for (char c : row.substr(0, 4)) {
    // Only upper-case digits count: "00A4 " gives 10 * 16 + 4 = 164, while "00a4 " is refused.
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return false;
    address = address * 16 + static_cast<uint32_t>(digit);
  }
  return true;
}

}  // namespace

void SourceLineRows::Lines(std::string_view lines) {
  while (!lines.empty()) {
    const size_t end = lines.find('\n');
    // The row keeps its line feed, and a last row without one is taken whole, so at least one
    // character goes each time and the loop ends.
    const std::string_view row = lines.substr(0, end == std::string_view::npos ? lines.size() : end + 1);
    lines.remove_prefix(row.size());
    Row(row);
  }
}

void SourceLineRows::Row(std::string_view row) {
  uint32_t address = 0;
  const MappedInstruction* instruction =
      RowAddress(row, address) ? map_.InstructionAt(address) : nullptr;
  if (instruction && instruction->line != 0 && instruction->line != current_) {
    current_ = instruction->line;
    std::string above;
    for (int line = current_ > highest_ ? highest_ + 1 : current_; line <= current_; ++line) {
      above += SourceLineRow(map_, line) + "\n";
    }
    rows_.Lines(above);
    if (current_ > highest_) highest_ = current_;
  }
  rows_.Lines(row);
}

std::string WithSourceLines(const SourceMap& map, std::string_view disassembly) {
  TextRows whole;
  SourceLineRows(map, whole).Lines(disassembly);
  return std::move(whole.text);
}

}  // namespace kelpmoor
