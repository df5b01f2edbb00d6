// The check that every code row of a listing holds what a successful assembly writes for it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "driver/diagnostics.h"
#include "opcodes/pool_kinds.h"

namespace kelpmoor {

// Fed the listing's rows in order, with the bytes read from each, it reports once each row
// whose bytes do not encode what the row names: an instruction row whose first byte is not
// the opcode of its form or whose byte count is not the form's length (the row of a missing
// opcode, a row edited by hand), a directive row of the wrong size, and a pool record (a row
// without a name, whose source line is a pool line, and its continuation rows) that is not a
// well-formed record of its kind.
class CodeRowCheck {
 public:
  explicit CodeRowCheck(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

  // A row that carries bytes (trailing blanks removed), numbered from 1 in the listing.
  void Row(size_t rowNumber, std::string_view row, std::string_view bytes);
  // The end of the listing: a pool record still open is checked.
  void Finish();

 private:
  struct OpenRecord {
    size_t rowNumber = 0;
    std::string row;
    PoolKind kind = PoolKind::AddressBounds;
    std::string bytes;
    // Whether the last row was full, so that a continuation row may follow.
    bool full = false;
  };

  void CheckInstruction(size_t rowNumber, std::string_view row, std::string_view name,
                        std::string_view bytes);
  void CloseRecord();
  void Report(size_t rowNumber, std::string_view row, std::string_view what);

  Diagnostics& diagnostics_;
  std::optional<OpenRecord> record_;
};

// Whether bytes are one well-formed pool record of the kind, exactly.
bool IsPoolRecord(PoolKind kind, std::string_view bytes);

}  // namespace kelpmoor
