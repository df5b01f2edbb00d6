// The disassembly with the program's source lines above the rows of their code, as
// objdump -S shows C source above machine code.
#pragma once

#include <string>
#include <string_view>

#include "source_map/source_map.h"

namespace kelpmoor {

// Puts, above each row whose instruction comes from another line than the row before it, that
// line; where the code goes on past the lines shown so far, the lines between come too (the
// headings and declarations above a body). Rows of no source line stay as they are.
std::string WithSourceLines(const SourceMap& map, std::string_view disassembly);

}  // namespace kelpmoor
