// The first reading of a .p4a source: fills the link table and copies the comment lines.
#pragma once

#include <cstddef>
#include <string_view>

#include "driver/text_output.h"
#include "link/link_table.h"

namespace kelpmoor {

// The state of the first reading that lives from one line to the next.
struct ScanState {
  // An empty line has been read since the last comment line was written.
  bool BlankPending = true;
};

// Examines one line of the first reading: records what it defines in the table, and writes it
// to the output when it is a comment.
void ScanLine(std::string_view line, ScanState& state, LinkTable& table, TextOutput& out);

// Reads the text from the offset `from` (the line after the header) to its end, line by line.
void ScanSource(std::string_view text, size_t from, LinkTable& table, TextOutput& out);

}  // namespace kelpmoor
