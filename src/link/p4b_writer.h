// The .p4b writer: the sections around the code, and the define and constant-pool lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "driver/text_output.h"
#include "link/link_table.h"

namespace kelpmoor {

// The opening empty line and the file line naming the .p4b and the source it came from.
void WriteP4bHeader(TextOutput& out, std::string_view baseName, std::string_view sourceName,
                    std::string_view timeStamp);

// The history, the entry vector explanation and the entry vector, whose jump goes to
// `destination`.
void WriteEntryVector(TextOutput& out, std::string_view destination);

// The groups of the table, kind by kind, each with its header block.
void WriteTableGroups(TextOutput& out, const LinkTable& table);

// The heading of the code, with the bytecode version.
void WriteCodeHeading(TextOutput& out);

// The lines after the code.
void WriteP4bClosing(TextOutput& out);

// The table lines below are written over `line`, a buffer that serves one line after another,
// or returned as a text of their own.

// The define line of an equate: the value in print form from column 16.
void EquateLine(const LinkEntry& entry, std::string& line);

// The define line of a duplicate or redirected label: the target from column 17.
void LabelLine(const LinkEntry& entry, std::string& line);

// The pool line of a constant: its label "d" + index, the instruction text from column 9.
void ConstantLine(size_t index, const LinkEntry& entry, std::string& line);

inline std::string EquateLine(const LinkEntry& entry) {
  std::string line;
  EquateLine(entry, line);
  return line;
}
inline std::string LabelLine(const LinkEntry& entry) {
  std::string line;
  LabelLine(entry, line);
  return line;
}
inline std::string ConstantLine(size_t index, const LinkEntry& entry) {
  std::string line;
  ConstantLine(index, entry, line);
  return line;
}

}  // namespace kelpmoor
