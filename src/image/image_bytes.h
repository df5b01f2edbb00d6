// The code bytes of a listing, read back from the byte columns of its rows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "assembler/listing_layout.h"
#include "driver/diagnostics.h"

namespace kelpmoor {

// Why a row that should carry code bytes could not be read as such.
enum class RowFault {
  None,            // the row was read (it may carry no bytes)
  FailedAssembly,  // a FAILED row: the listing comes from an assembly that reported errors
  TooShort,        // the row ends before the byte columns begin
  NotHexPairs,     // the byte columns hold something other than hexadecimal pairs
};

// The outcome of reading one row: the fault, and the column where it begins (for NotHexPairs).
struct RowReading {
  RowFault fault = RowFault::None;
  size_t column = 0;
};


// Appends the code bytes of one listing row (trailing blanks already removed) to `image`.
// Rows that are empty or begin with ";" or a blank carry nothing. On a fault the bytes read
// before it stay and the rest of the row is left out.
RowReading ReadRowBytes(std::string_view row, std::string& image);

// The message that reports a faulty row; `rowNumber` counts the listing's lines from 1.
std::string RowFaultMessage(const RowReading& reading, size_t rowNumber, std::string_view row);

// The image held by the rows of `listing` from offset `start` on, whose first row is line
// `firstRowNumber` of the listing. Each faulty row is reported once through `diagnostics`.
std::string ReadImage(std::string_view listing, size_t start, size_t firstRowNumber,
                      Diagnostics& diagnostics);

}  // namespace kelpmoor
