// The source lines of a pcom listing: each line's number, pcom's counter and the source text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelpmoor {

// One source line as pcom listed it.
struct ListedLine {
  int number = 0;
  // The counter pcom wrote beside the line when its scanner entered it: the instruction
  // counter, or the data location counter while it was in a block's declarations.
  int32_t counter = 0;
  // The source text, without the blank pcom writes for the line end and other trailing blanks.
  std::string text;
};

// The source lines of a listing that pcom wrote for a program without errors, numbered 1, 2, 3,
// ... in order; or nothing, with the reason: a listing with error lines, a listing that leaves
// lines out (pcom's (*$l-*) option), a text that is not a pcom listing.
std::optional<std::vector<ListedLine>> ReadListedLines(std::string_view listing,
                                                       std::string& reason);

}  // namespace kelpmoor
