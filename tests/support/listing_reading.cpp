// Reads a listing back as the image stage does.
#include "support/listing_reading.h"

#include <cstdint>

#include "driver/source_text.h"

namespace kelpmoor::testing {

namespace {

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

bool CarriesBytes(std::string_view row) {
  return !row.empty() && row[0] != ';' && row[0] != ' ';
}

// The bytes of a row from column 17; -1 when what stands there is not a pair of digits.
long RowBytes(std::string_view row) {
  long count = 0;
  for (size_t at = 16; at < row.size() && row[at] != ' '; at += 3, ++count) {
    if (at + 1 >= row.size() || !IsHex(row[at]) || !IsHex(row[at + 1])) return -1;
    if (at + 2 < row.size() && row[at + 2] != ' ') return -1;
  }
  return count;
}

// The address in column 1 onwards, or -1 when the row does not begin with hexadecimal digits.
int64_t RowAddress(std::string_view row) {
  int64_t address = 0;
  size_t at = 0;
  for (; at < row.size() && IsHex(row[at]); ++at) {
    address = address * 16 + (row[at] <= '9' ? row[at] - '0' : row[at] - 'A' + 10);
  }
  return at == 0 || (at < row.size() && row[at] != ' ') ? -1 : address;
}

}  // namespace

std::string FirstAddressMismatch(std::string_view listing) {
  LineReader reader(listing);
  std::string_view row;
  int64_t bytesAbove = 0;
  for (int number = 1; reader.Next(row); ++number) {
    if (!CarriesBytes(row)) continue;
    long bytes = RowBytes(row);
    if (bytes > 0 && RowAddress(row) != bytesAbove) {
      return "row " + std::to_string(number) + " (" + std::to_string(bytesAbove) +
             " bytes above): " + std::string(row);
    }
    if (bytes < 0)
      return "row " + std::to_string(number) + " has no byte pairs: " + std::string(row);
    bytesAbove += bytes;
  }
  return "";
}

size_t ListingByteCount(std::string_view listing) {
  LineReader reader(listing);
  std::string_view row;
  size_t total = 0;
  while (reader.Next(row)) {
    long bytes = CarriesBytes(row) ? RowBytes(row) : 0;
    if (bytes > 0) total += static_cast<size_t>(bytes);
  }
  return total;
}

}  // namespace kelpmoor::testing
