// Reads a listing back as the image stage does, to check the addresses against the bytes.
#pragma once

#include <string>
#include <string_view>

namespace kelpmoor::testing {

// The first row whose address differs from the number of code bytes in all rows above it,
// with its row number, or "" when every row agrees. Rows that are empty or begin with ";" or a
// blank carry no bytes; every other row has its address from column 1 and its bytes from
// column 17, up to two blanks or the end of the row.
std::string FirstAddressMismatch(std::string_view listing);

// The number of code bytes in the whole listing.
size_t ListingByteCount(std::string_view listing);

}  // namespace kelpmoor::testing
