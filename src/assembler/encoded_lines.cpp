// The first pass's encodings of the code lines that come out the same in the second pass.
#include "assembler/encoded_lines.h"

#include <limits>

namespace kelpmoor {

void EncodedLines::Remember(const EncodingState& state) {
  const bool fits = state.CodeBytes.size() <= std::numeric_limits<uint32_t>::max();
  if (!state.SameInBothPasses || !fits) {
    lines_.push_back(Line{});
    return;
  }
  lines_.push_back(Line{static_cast<uint32_t>(state.CodeBytes.size()), state.ListingEntry});
  codeBytes_.append(state.CodeBytes);
}

void EncodedLines::Rewind() {
  nextLine_ = 0;
  nextBytes_ = 0;
}

bool EncodedLines::Recall(std::string_view& codeBytes, int& listingEntry) {
  if (nextLine_ >= lines_.size()) return false;
  const Line& line = lines_[nextLine_++];
  if (line.listingEntry < 0) return false;
  codeBytes = std::string_view(codeBytes_).substr(nextBytes_, line.byteChars);
  nextBytes_ += line.byteChars;
  listingEntry = line.listingEntry;
  return true;
}

}  // namespace kelpmoor
