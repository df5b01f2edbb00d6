// The instruction encoder: one instruction to its code bytes, in the shortest form that fits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "driver/diagnostics.h"
#include "driver/text.h"
#include "opcodes/opcode_table.h"
#include "opcodes/symbol_table.h"

namespace kelpmoor {

// What the encoder works in for one source line, and what it leaves there.
struct EncodingState {
  const SymbolTable& symbols;
  const OpcodeTable& opcodes;
  Diagnostics& diagnostics;
  // 1 or 2; names in operands of upper-case kinds are only looked up in pass 2.
  int AssemblyPass = 1;
  // The source line, quoted in messages.
  std::string_view CurrentLine;
  // OperandText holds the operands not yet read; the encoder takes its tokens from it.
  OperandSplitter operands;
  // The line's bytes as text, "HH " per byte.
  std::string CodeBytes;
  // The lower-case name of the form chosen, shown in the listing.
  std::string ListingName;
  // The opcode entry whose listing name ListingName is; 0 when the line names none.
  int ListingEntry = 0;
  // Whether the line comes out the same in either pass: it read no name and reported nothing.
  // The caller sets it before the line.
  bool SameInBothPasses = true;
  // The names whose values the line looked up, in order (views of the line). The caller
  // empties it before the line.
  std::vector<std::string_view> NamesLookedUp{};
};

// Encodes the instruction `mnemonic` with the operands in state.operands.OperandText: finds
// the opcode (letter case matters), reads one operand per kind letter, steps back to the
// smallest form that holds a variable operand, and leaves the opcode byte (for numbers 0 and
// up) and the operand bytes in CodeBytes. Tokens beyond the opcode's operands stay unread.
void EncodeInstruction(EncodingState& state, std::string_view mnemonic);

// Reports a fault of the line being assembled in two console lines: the line without its
// leading blanks, then the message.
void ReportLineError(EncodingState& state, std::string_view message);

}  // namespace kelpmoor
