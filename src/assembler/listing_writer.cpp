// The .lst listing rows.
#include "assembler/listing_writer.h"

#include <algorithm>
#include <iterator>

#include "driver/text.h"

namespace kelpmoor {

namespace {

constexpr size_t kCharsPerByte = 3;
constexpr size_t kCharsPerRow = BytesPerRow * kCharsPerByte;

// The name as it fits its field: never into the byte columns, where the image is read from.
std::string_view NameField(std::string_view listingName) {
  return listingName.substr(0, ListingNameWidth);
}

// The columns of a row before its source line, built in the writer's row text, which each
// row starts again from blanks: the fields all fit there (an address has at most eight
// digits), so a row reaches the output in one piece.
class RowFields {
 public:
  // Blanks up to column `endColumn` (not included).
  RowFields(std::string& row, size_t endColumn) : row_(row) { row_.assign(endColumn - 1, Blank); }
  // Puts the field at its column, within the blanks.
  void Place(size_t column, std::string_view field) {
    std::copy(field.begin(), field.end(), row_.begin() + static_cast<ptrdiff_t>(column - 1));
  }
  // Puts an address, in four hexadecimal digits or more, at the start of the row.
  void PlaceAddress(int32_t address) { WriteHexDigits(row_.data(), address, 4); }

 private:
  std::string& row_;
};

}  // namespace

int32_t AdvanceAddress(int32_t address, size_t bytes) {
  return static_cast<int32_t>(static_cast<uint32_t>(address) + static_cast<uint32_t>(bytes));
}

void ListingWriter::WriteHeader(std::string_view baseName, std::string_view sourceName,
                                std::string_view timeStamp) {
  out_.EndLine();
  out_.Put(";       File    ");
  out_.Put(baseName);
  out_.Put(".lst created from ");
  out_.Put(sourceName);
  out_.Put(timeStamp);
  out_.EndLine();
}

void ListingWriter::CopyLeadingLine(std::string_view line) {
  out_.Line(line);
}

void ListingWriter::WriteOwedEmptyRow() {
  if (!BlankPending) return;
  out_.EndLine();
  BlankPending = false;
}

void ListingWriter::WriteComment(std::string_view line) {
  WriteOwedEmptyRow();
  out_.Line(line);
}

void ListingWriter::WriteNoByteRow(std::string_view listingName, std::string_view line) {
  out_.Put(listingName);
  out_.PadTo(SourceLineColumn);
  out_.Put(line);
  out_.EndLine();
}

void ListingWriter::WriteCodeLine(int32_t address, std::string_view listingName,
                                  std::string_view codeBytes, std::string_view line) {
  WriteOwedEmptyRow();
  if (codeBytes.empty()) {
    WriteNoByteRow(NameField(listingName), line);
    return;
  }
  RowFields first(row_, SourceLineColumn);
  first.PlaceAddress(address);
  first.Place(ListingNameColumn, NameField(listingName));
  first.Place(CodeBytesColumn, codeBytes.substr(0, kCharsPerRow));
  row_.append(line);
  out_.Line(row_);
  if (codeBytes.size() <= kCharsPerRow) return;
  for (size_t start = kCharsPerRow; start < codeBytes.size(); start += kCharsPerRow) {
    const std::string_view bytes = codeBytes.substr(start, kCharsPerRow);
    RowFields next(row_, CodeBytesColumn + bytes.size());
    next.PlaceAddress(AdvanceAddress(address, start / kCharsPerByte));
    next.Place(CodeBytesColumn, bytes);
    out_.Line(row_);
  }
  BlankPending = true;
}

void ListingWriter::WriteDefine(std::string_view listingName, std::string_view line) {
  WriteOwedEmptyRow();
  WriteNoByteRow(listingName, line);
}

void ListingWriter::WriteFailedBlock(std::string_view label, int32_t firstAddress,
                                     int32_t secondAddress) {
  out_.EndLine();
  out_.Put("FAILED ");
  out_.Put(label);
  out_.Put(" was ");
  out_.Put(HexDigits(firstAddress, 4));
  out_.Put(" now ");
  out_.Put(HexDigits(secondAddress, 4));
  out_.EndLine();
  out_.EndLine();
  BlankPending = false;
}

void ListingWriter::Finish() {
  WriteOwedEmptyRow();
}

}  // namespace kelpmoor
