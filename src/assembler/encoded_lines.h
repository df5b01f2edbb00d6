// The first pass's encodings of the code lines that come out the same in the second pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "driver/name_index.h"

namespace kelpmoor {

// The code bytes and the listing entry of every code line of the first pass, in order, so
// that the second pass encodes again only the lines whose encoding depends on the pass (they
// read a name or report a fault). Both passes meet the same code lines in the same order.
class EncodedLines {
 public:
  // Keeps the encoding of the next code line of the first pass; the second pass encodes the
  // line again when it does not come out the same in both.
  void Remember(std::string_view codeBytes, int listingEntry, bool sameInBothPasses);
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

// The encodings of the instruction texts met so far that came out the same in both passes:
// most instructions of a program are written many times over ("lodi 0 5"), and a text that
// reads no name always encodes the same way.
class InstructionMemo {
 public:
  // The encoding kept for the text; false when there is none. The bytes stay valid until the
  // next Keep.
  bool Find(std::string_view text, std::string_view& codeBytes, int& listingEntry) const;
  void Keep(std::string_view text, std::string_view codeBytes, int listingEntry);

 private:
  struct Encoding {
    std::string Name;
    std::string CodeBytes;
    int ListingEntry = 0;
  };
  NumberedEntries<Encoding> encodings_;
};

}  // namespace kelpmoor
