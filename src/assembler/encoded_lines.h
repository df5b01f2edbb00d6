// The first pass's encodings of the code lines that come out the same in the second pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "opcodes/encoder.h"

namespace kelpmoor {

// The code bytes and the listing entry of every code line of the first pass, in order, so
// that the second pass encodes again only the lines whose encoding depends on the pass (they
// read a name or report a fault). Both passes meet the same code lines in the same order.
class EncodedLines {
 public:
  // Keeps the encoding of the next code line of the first pass.
  void Remember(const EncodingState& state);
  // Goes back to the first line, for the second pass.
  void Rewind();
  // Takes the next line's kept encoding; false when the line must be encoded again.
  bool Recall(std::string_view& codeBytes, int& listingEntry);

 private:
  // A listing entry below 0 marks a line that is encoded again.
  struct Line {
    uint32_t byteChars = 0;
    int32_t listingEntry = -1;
  };
  std::vector<Line> lines_;
  // The code bytes of the kept lines, one after the other.
  std::string codeBytes_;
  size_t nextLine_ = 0;
  size_t nextBytes_ = 0;
};

}  // namespace kelpmoor
