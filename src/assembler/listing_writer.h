// The .lst listing rows: code rows with their address and bytes, define rows, comments, and
// the empty rows owed between them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "assembler/listing_layout.h"
#include "driver/text_output.h"

namespace kelpmoor {

// Writes the rows of a listing in order. An empty row that is owed (BlankPending) is written
// just before the next row of any kind, so that at most one stands between two rows.
class ListingWriter {
 public:
  explicit ListingWriter(TextOutput& out) : out_(out) {}

  // The empty row and the header row that open every listing.
  void WriteHeader(std::string_view baseName, std::string_view sourceName,
                   std::string_view timeStamp);
  // A line of the source's leading block, exactly as read: empty, or a comment.
  void CopyLeadingLine(std::string_view line);

  // An empty source line: one empty row is owed.
  void OweEmptyRow() { BlankPending = true; }
  // Forgets an owed empty row (at the start of a pass).
  void ClearPending() { BlankPending = false; }

  // A comment line of the source.
  void WriteComment(std::string_view line);
  // The rows of a code line: one row for up to ten bytes or none, continuation rows every ten
  // bytes after that (and then an empty row is owed).
  void WriteCodeLine(int32_t address, std::string_view listingName, std::string_view codeBytes,
                     std::string_view line);
  // The row of a define line, whose value is shown through the listing name.
  void WriteDefine(std::string_view listingName, std::string_view line);
  // The rows that mark a label met at another address than in the first pass; they take the
  // place of an owed empty row.
  void WriteFailedBlock(std::string_view label, int32_t firstAddress, int32_t secondAddress);
  // The owed empty row, if any, at the end of the listing.
  void Finish();

  // An empty row is owed to the listing.
  bool BlankPending = false;

 private:
  void WriteOwedEmptyRow();
  void WriteNoByteRow(std::string_view listingName, std::string_view line);

  TextOutput& out_;
  // The code row being written, kept so that its storage serves every row.
  std::string row_;
};

// The address `bytes` further on, with the 32-bit wrap of the location counter.
int32_t AdvanceAddress(int32_t address, size_t bytes);

}  // namespace kelpmoor
