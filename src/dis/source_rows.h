// The disassembly with the program's source lines above the rows of their code, as
// objdump -S shows C source above machine code.
#pragma once

#include <string>
#include <string_view>

#include "dis/disassembly.h"
#include "source_map/source_map.h"

namespace kelpmoor {

// Puts, above each row whose instruction comes from another line than the row before it, that
// line; where the code goes on past the lines shown so far, the lines between come too (the
// headings and declarations above a body). Rows of no source line stay as they are. The rows
// are handed on to `rows` as they come.
class SourceLineRows : public RowSink {
 public:
  SourceLineRows(const SourceMap& map, RowSink& rows) : map_(map), rows_(rows) {}
  void Lines(std::string_view lines) override;

 private:
  void Row(std::string_view row);

  const SourceMap& map_;
  RowSink& rows_;
  int current_ = 0;
  int highest_ = 0;
};

// The same over a whole disassembly.
std::string WithSourceLines(const SourceMap& map, std::string_view disassembly);

}  // namespace kelpmoor
