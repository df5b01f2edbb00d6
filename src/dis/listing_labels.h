// What a listing tells about the image it was made with: the labels of its addresses, where
// its code lines begin, and the bytes it holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "driver/source_text.h"

namespace kelpmoor {

struct ListingLabels {
  struct Name {
    uint32_t address = 0;
    std::string name;
    friend bool operator==(const Name&, const Name&) = default;
  };
  // The name of each labelled address, in address order: the label of a code line, or else
  // the first define whose value is a label ("define  l13     l8" names the address of l8 l13
  // too).
  std::vector<Name> names;
  // The address of the first row of every code line, in row order; continuation rows are not
  // lines of their own.
  std::vector<uint32_t> lineStarts;
  // The bytes of the listing's rows, read as the image stage reads them.
  std::string bytes;

  // The name of an address, or nullptr.
  const std::string* NameOf(uint32_t address) const;
};

// Reads the labels, line starts and bytes of a listing; rows it cannot read are passed over.
ListingLabels ReadListingLabels(std::string_view listing);
// The same, from a listing read in blocks.
ListingLabels ReadListingLabels(LineStream& listing);

}  // namespace kelpmoor
