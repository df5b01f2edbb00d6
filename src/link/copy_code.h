// The second reading of a .p4a source: the program code, rewritten to use the link table.
#pragma once

#include <string>
#include <string_view>

#include "driver/text_output.h"
#include "link/link_table.h"

namespace kelpmoor {

// The label where control arrives when `label` is entered: duplicate and redirected labels are
// followed to their targets until a name that is not in the table, or an equate, is reached. On
// a cycle the walk stops after as many steps as the table has entries, at the name reached.
std::string FinalDestination(const LinkTable& table, std::string_view label);

// One code line as the .p4b holds it, trailing blanks removed: a constant-using instruction
// gets its pool label as first operand, and an unconditional jump loses its label.
std::string RewriteCodeLine(const LinkTable& table, std::string_view line);

// The same for a line whose trailing blanks are already removed, without a text of its own: the
// result views the line itself where nothing changes and `scratch` otherwise, so it lasts until
// the next call with the same scratch.
std::string_view RewriteCodeLine(const LinkTable& table, std::string_view line,
                                 std::string& scratch);

// Reads the whole text again and writes its code lines, without the lines whose content the
// .p4b states at its top, with one empty line for each run of empty lines.
void CopyCode(std::string_view text, const LinkTable& table, TextOutput& out);

}  // namespace kelpmoor
