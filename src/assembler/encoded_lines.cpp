// The first pass's encodings of the code lines that come out the same in the second pass.
#include "assembler/encoded_lines.h"

#include <limits>

namespace kelpmoor {

void EncodedLines::Remember(std::string_view codeBytes, int listingEntry,
                            bool sameInBothPasses) {
  const bool fits = codeBytes.size() <= std::numeric_limits<uint32_t>::max();
  if (!sameInBothPasses || !fits) {
    lines_.push_back(Line{});
    return;
  }
  lines_.push_back(Line{static_cast<uint32_t>(codeBytes.size()), listingEntry});
  codeBytes_.append(codeBytes);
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

bool InstructionMemo::Find(std::string_view text, std::string_view& codeBytes,
                           int& listingEntry) const {
  const size_t found = encodings_.FindNewest(text);
  if (found == 0) return false;
  codeBytes = encodings_[found].CodeBytes;
  listingEntry = encodings_[found].ListingEntry;
  return true;
}

void InstructionMemo::Keep(std::string_view text, std::string_view codeBytes, int listingEntry) {
  encodings_.Append(Encoding{std::string(text), std::string(codeBytes), listingEntry});
}

}  // namespace kelpmoor
