// What pcom's scanner sees in the source lines of a listing: the symbols that begin on each
// line, the symbol before it, whether pcom was in a block's declarations when it entered the
// line, and the blocks in the order of their bodies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "source_map/pcom_listing.h"

namespace kelpmoor {

// The word symbols a line may begin with that the map looks at.
enum class LeadingWord : uint8_t { None, End, Else, Until };

struct LineSymbols {
  // The symbols that begin on the line.
  uint32_t count = 0;
  // The line's first symbol, when it is one of the words the map looks at.
  LeadingWord first = LeadingWord::None;
  // The index of the line that holds the last symbol before this line, -1 when there is none.
  int32_t before = -1;
  // The symbol before the line leaves code to be made once the parser sees the next one (a
  // name, a number, a string, ")", "]", "^" or "end").
  bool afterPending = false;
  // The symbol before the line is "begin".
  bool afterBegin = false;
  // pcom's scanner entered the line while pcom was in a block's declarations, so the counter
  // it wrote beside the line is the data location counter.
  bool inDeclarations = false;
};

// A program, procedure or function with a body.
struct Block {
  enum class Kind : uint8_t { Program, Procedure, Function };
  Kind kind = Kind::Program;
  std::string name;
  // The index of the line that holds its heading.
  int32_t headingLine = 0;
};

struct ScannedSource {
  // One entry per listed line.
  std::vector<LineSymbols> lines;
  // The blocks in the order pcom compiles their bodies, which is the order of their code: a
  // block's nested procedures come before it, the program last.
  std::vector<Block> bodies;
};

// Scans the source lines as pcom's scanner reads them: names of letters and digits of which the
// first eight count, numbers, strings in quotes, comments in (* *), one- and two-character
// symbols; the line end is a blank.
ScannedSource ScanSymbols(const std::vector<ListedLine>& lines);

}  // namespace kelpmoor
