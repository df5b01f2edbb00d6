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

// The define line of an equate: the value in print form from column 16.
std::string EquateLine(const LinkEntry& entry);

// The define line of a duplicate or redirected label: the target from column 17.
std::string LabelLine(const LinkEntry& entry);

// The pool line of a constant: its label "d" + index, the instruction text from column 9.
std::string ConstantLine(size_t index, const LinkEntry& entry);

}  // namespace kelpmoor
