// Reads disassembly and listing rows for the round-trip tests.
#include "support/dis_rows.h"

#include <set>

#include "driver/source_text.h"
#include "driver/text.h"
#include "image/image_bytes.h"

namespace kelpmoor::testing {

namespace {

// Turns the rows of a listing and of a disassembly into the same records, so that the two texts
// can be compared index by index. Both readers pass rows to RowOf, which takes the address from
// the leading hexadecimal digits, the name from the next field and the bytes from ReadRowBytes.
// The listing reader drops rows without bytes, while the disassembly reader keeps each row up to
// the first empty line. FirstRowDisagreement runs both and stops at the first pair that differs.
uint32_t AddressOf(std::string_view row) {
  uint32_t address = 0;
  for (char c : row) {
    if (c >= '0' && c <= '9') {
      address = address * 16 + static_cast<uint32_t>(c - '0');
    } else if (c >= 'A' && c <= 'F') {
      address = address * 16 + static_cast<uint32_t>(c - 'A' + 10);
    } else {
      break;
    }
  }
  return address;
}

ByteRow RowOf(std::string_view row) {
  ByteRow result;
  result.address = AddressOf(row);
  // substr throws when it starts past the end, so a row of eight characters or fewer gets an empty
  // name instead.
  result.name = std::string(TrimTrailingBlanks(row.size() > 8 ? row.substr(8, 8) : ""));
  ReadRowBytes(row, result.bytes);
  return result;
}

std::string Describe(const ByteRow& row) {
  std::string bytes;
  // As unsigned char, a byte such as 0xF0 reaches HexDigits as 240 and not as a negative number.
  for (unsigned char c : row.bytes) bytes += HexDigits(c, 2) + " ";
  return HexDigits(static_cast<int32_t>(row.address), 4) + " [" + row.name + "] " + bytes;
}

}  // namespace

std::vector<ByteRow> ListingByteRows(std::string_view listing) {
  std::vector<ByteRow> rows;
  LineReader reader(listing);
  std::string_view line;
  while (reader.Next(line)) {
    std::string_view row = TrimTrailingBlanks(line);
    // The empty test must come first, because front() on an empty view is undefined.
    if (row.empty() || row.front() == ';' || row.front() == ' ') continue;
    ByteRow read = RowOf(row);
    if (!read.bytes.empty()) rows.push_back(std::move(read));
  }
  return rows;
}

std::vector<ByteRow> DisassemblyRows(std::string_view disassembly) {
  std::vector<ByteRow> rows;
  LineReader reader(disassembly);
  std::string_view line;
  while (reader.Next(line) && !line.empty()) rows.push_back(RowOf(line));
  return rows;
}

std::string FirstRowDisagreement(std::string_view listing, std::string_view disassembly) {
  // A pool record's row has no name in the listing, and its continuation rows none in either.
  static const std::set<std::string> kPoolRows = {"abounds", "ibounds", "string", "set", ""};
  const std::vector<ByteRow> expected = ListingByteRows(listing);
  const std::vector<ByteRow> actual = DisassemblyRows(disassembly);
  for (size_t i = 0; i < actual.size() && i < expected.size(); ++i) {
    const ByteRow& a = actual[i];
    const ByteRow& e = expected[i];
    const bool nameAgrees = kPoolRows.count(a.name) ? e.name.empty() : a.name == e.name;
    if (a.address != e.address || a.bytes != e.bytes || !nameAgrees) {
      return "row " + std::to_string(i + 1) + ": disassembly " + Describe(a) + "| listing " +
             Describe(e);
    }
  }
  // Reached only when the shared rows agree, so a difference here means that one side has extra
  // rows at its end.
  if (actual.size() != expected.size()) {
    return std::to_string(actual.size()) + " disassembly rows, " + std::to_string(expected.size()) +
           " listing rows";
  }
  return "";
}

}  // namespace kelpmoor::testing
