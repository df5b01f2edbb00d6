// The columns of a listing row, which the image stage and the disassembler read too.
#pragma once

#include <cstddef>

namespace kelpmoor {

// The listing name of a row's form is in columns 9 to 16, its code bytes from column 17 (ten
// to a row, continuation rows after it), its source line from column 49.
inline constexpr size_t ListingNameColumn = 9;
inline constexpr size_t CodeBytesColumn = 17;
inline constexpr size_t SourceLineColumn = 49;
// Bytes per row: a line with more goes on in continuation rows.
inline constexpr size_t BytesPerRow = 10;
// The most of a listing name a row shows: its field, columns 9 to 16. A longer name (an
// unknown mnemonic) is cut there, so that the bytes always start in column 17.
inline constexpr size_t ListingNameWidth = 8;

}  // namespace kelpmoor
