// Reads the image back from a listing: rows in order, bytes from column 17 to two blanks.
//
// A listing written by a successful assembly always reads cleanly. Any other listing (FAILED
// rows, rows too short to reach the byte columns, byte columns that are not pairs of
// hexadecimal digits each followed by a blank or the end of the row, code bytes that do not
// encode what the row names) still gives an image, but never silently: each such row is
// reported once, which makes the run fail, and only the well-formed bytes before the fault
// are taken from it.
#include "image/image_bytes.h"

#include <array>
#include <cstdint>

#include "driver/source_text.h"
#include "driver/text.h"
#include "image/code_row_check.h"

namespace kelpmoor {

namespace {

// The value of each hexadecimal digit (either letter case), -1 for every other byte: a table,
// as every code byte of a listing is read through it.
constexpr std::array<int8_t, 256> kHexValues = [] {
  std::array<int8_t, 256> values{};
  values.fill(-1);
  for (int i = 0; i < 10; ++i) values['0' + i] = static_cast<int8_t>(i);
  for (int i = 0; i < 6; ++i) {
    values['A' + i] = static_cast<int8_t>(10 + i);
    values['a' + i] = static_cast<int8_t>(10 + i);
  }
  return values;
}();

int HexValue(char c) { return kHexValues[static_cast<unsigned char>(c)]; }

bool CarriesNoBytes(std::string_view row) {
  return row.empty() || row.front() == ';' || row.front() == Blank;
}

}  // namespace

RowReading ReadRowBytes(std::string_view row, std::string& image) {
  if (CarriesNoBytes(row)) return {};
  // A FAILED row begins with a letter like a code row; reading its columns would give
  // arbitrary bytes from the label and addresses it names.
  if (BeginsWith(row, "FAILED ")) return {RowFault::FailedAssembly, 1};
  if (row.size() < CodeBytesColumn) return {RowFault::TooShort, 0};
  std::string_view bytes = row.substr(CodeBytesColumn - 1);
  for (size_t position = 0; position < bytes.size(); position += 3) {
    const bool pair = position + 1 < bytes.size();
    if (pair && bytes[position] == Blank && bytes[position + 1] == Blank) break;
    const int high = HexValue(bytes[position]);
    const int low = pair ? HexValue(bytes[position + 1]) : -1;
    bool followedRight = position + 2 >= bytes.size() || bytes[position + 2] == Blank;
    if (high < 0 || low < 0 || !followedRight) {
      return {RowFault::NotHexPairs, CodeBytesColumn + position};
    }
    image.push_back(static_cast<char>(high * 16 + low));
  }
  return {};
}

std::string RowFaultMessage(const RowReading& reading, size_t rowNumber, std::string_view row) {
  std::string message = "Invalid listing row " + Decimal(static_cast<int64_t>(rowNumber)) + " - ";
  switch (reading.fault) {
    case RowFault::FailedAssembly:
      message += "failed assembly";
      break;
    case RowFault::TooShort:
      message += "ends before column " + Decimal(static_cast<int64_t>(CodeBytesColumn));
      break;
    case RowFault::NotHexPairs:
    case RowFault::None:
      message += "unreadable code byte at column " + Decimal(static_cast<int64_t>(reading.column));
      break;
  }
  return message + ": " + std::string(row);
}

std::string ReadImage(std::string_view listing, size_t start, size_t firstRowNumber,
                      Diagnostics& diagnostics) {
  std::string image;
  CodeRowCheck check(diagnostics);
  LineReader reader(listing, start);
  std::string_view line;
  for (size_t rowNumber = firstRowNumber; reader.Next(line); ++rowNumber) {
    std::string_view row = TrimTrailingBlanks(line);
    const size_t before = image.size();
    RowReading reading = ReadRowBytes(row, image);
    if (reading.fault != RowFault::None) {
      diagnostics.ReportError(RowFaultMessage(reading, rowNumber, row));
    } else if (!row.empty() && row.front() != ';' && row.front() != Blank) {
      check.Row(rowNumber, row, std::string_view(image).substr(before));
    }
  }
  check.Finish();
  return image;
}

}  // namespace kelpmoor
