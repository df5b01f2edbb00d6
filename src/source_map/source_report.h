// How the tools show a source line: under a run-time error, in the trace, in the disassembly,
// and in the console of a run made elsewhere (the chip's).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "source_map/source_map.h"

namespace kelpmoor {

// A source line as every tool shows it: its number right-aligned in five columns, " | ", the
// text ("   11 |   b := 6;").
std::string SourceLineRow(const SourceMap& map, int line);

// The report of a run-time error, one or more lines each ending in "\n". With a map that names
// the instruction's line:
//   demo.pas:11: run-time error: the value 6 is outside its range 1..5 (at 00C5, chki b)
//      11 |   b := 6;
// otherwise the runner's own form: "kelpmoor-run: run-time error at 00C5 (chki b): ...".
std::string RunTimeErrorReport(const SourceMap* map, uint32_t address, std::string_view listingName,
                               std::string_view message);

// A console with every run-time error line ("run-time error at ADDR (NAME): WHAT", also after
// "kelpmoor-run: " or after output without a line end) turned into the report that names its
// source line; other lines, and errors at addresses of no source line, stay as they are.
std::string NameRunTimeErrors(const SourceMap& map, std::string_view console);

// The line table, a text for scripts: one line per instruction of the map, in address order,
// of four fields separated by tabs: the address (four hexadecimal digits), the listing name,
// the source line (0 for the entry jump and the start-up code) and the line's text.
std::string LineTable(const SourceMap& map);

}  // namespace kelpmoor
