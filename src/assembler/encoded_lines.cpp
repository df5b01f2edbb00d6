// The first pass's encodings of the code lines that come out the same in the second pass.
#include "assembler/encoded_lines.h"

#include <limits>

namespace kelpmoor {

bool EncodedLines::TakeKnown(std::string_view text, std::string_view& codeBytes,
                             int& listingEntry) {
  const size_t found = known_.FindNewest(text);
  if (found == 0) return false;
  codeBytes = known_[found].CodeBytes;
  listingEntry = known_[found].ListingEntry;
  lines_.push_back(Line{static_cast<uint32_t>(found), 0, listingEntry});
  return true;
}

void EncodedLines::Remember(std::string_view text, std::string_view codeBytes, int listingEntry,
                            bool sameInBothPasses) {
  constexpr size_t kMost = std::numeric_limits<uint32_t>::max();
  if (!sameInBothPasses || codeBytes.size() > kMost || known_.Count() >= kMost) {
    lines_.push_back(Line{});
  } else if (!text.empty()) {
    known_.Append(Encoding{std::string(text), std::string(codeBytes), listingEntry});
    lines_.push_back(Line{static_cast<uint32_t>(known_.Count()), 0, listingEntry});
  } else {
    lines_.push_back(Line{0, static_cast<uint32_t>(codeBytes.size()), listingEntry});
    ownBytes_.append(codeBytes);
  }
}

void EncodedLines::Rewind() {
  nextLine_ = lines_.cbegin();
  nextBytes_ = 0;
}

bool EncodedLines::Recall(std::string_view& codeBytes, int& listingEntry) {
  if (nextLine_ == lines_.cend()) return false;
  const Line& line = *nextLine_++;
  if (line.listingEntry < 0) return false;
  listingEntry = line.listingEntry;
  if (line.known != 0) {
    codeBytes = known_[line.known].CodeBytes;
    return true;
  }
  codeBytes = std::string_view(ownBytes_).substr(nextBytes_, line.byteChars);
  nextBytes_ += line.byteChars;
  return true;
}

}  // namespace kelpmoor
