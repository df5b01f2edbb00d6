// Reads the rows of a disassembly and of a listing alike, to check that they agree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelpmoor::testing {

// A row that carries code bytes: its address, the name in columns 9-16 and its bytes.
struct ByteRow {
  uint32_t address = 0;
  std::string name;
  std::string bytes;
};

// The rows of a listing that carry bytes, continuation rows included.
std::vector<ByteRow> ListingByteRows(std::string_view listing);

// The rows of a disassembly, up to the empty line before its summary.
std::vector<ByteRow> DisassemblyRows(std::string_view disassembly);

// The first disassembly row that differs from its listing row in address, bytes or name (a
// pool record's row has none in the listing; a data row never agrees, since every listing row
// is an instruction or a record), described; "" when every row agrees and the counts are
// equal.
std::string FirstRowDisagreement(std::string_view listing, std::string_view disassembly);

}  // namespace kelpmoor::testing
