// Interleaves the rows of a disassembly with the source lines of their instructions.
#include "dis/source_rows.h"

#include "source_map/source_report.h"

namespace kelpmoor {

namespace {

// The address a row begins with (four hexadecimal digits and a blank), or false.
bool RowAddress(std::string_view row, uint32_t& address) {
  if (row.size() < 5 || row[4] != ' ') return false;
  address = 0;
  for (char c : row.substr(0, 4)) {
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return false;
    address = address * 16 + static_cast<uint32_t>(digit);
  }
  return true;
}

}  // namespace

std::string WithSourceLines(const SourceMap& map, std::string_view disassembly) {
  std::string text;
  int current = 0;
  int highest = 0;
  while (!disassembly.empty()) {
    const size_t end = disassembly.find('\n');
    const std::string_view row =
        disassembly.substr(0, end == std::string_view::npos ? disassembly.size() : end + 1);
    disassembly.remove_prefix(row.size());
    uint32_t address = 0;
    const MappedInstruction* instruction =
        RowAddress(row, address) ? map.InstructionAt(address) : nullptr;
    if (instruction && instruction->line != 0 && instruction->line != current) {
      current = instruction->line;
      for (int line = current > highest ? highest + 1 : current; line <= current; ++line) {
        text += SourceLineRow(map, line) + "\n";
      }
      if (current > highest) highest = current;
    }
    text += row;
  }
  return text;
}

}  // namespace kelpmoor
