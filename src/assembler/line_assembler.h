// The line assembler: one instruction text to its code bytes, pool records included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "opcodes/encoder.h"

namespace kelpmoor {

// The most bytes a set constant can take: its leading byte counts them, so it cannot say more.
// A set that needs more (more than 2040 bits) is reported as "Set too big".
inline constexpr size_t MaxSetBytes = 255;

// The number of bytes a set of `bitsInSet` elements needs; a negative count needs none.
size_t SetByteCount(int32_t bitsInSet);

// Assembles the instruction text of one code line (the line without its label; leading blanks
// allowed) and appends its bytes to state.CodeBytes. On a constant line (its label begins with
// "d") chka, chki, ldc and lca are pool records, encoded here and leaving ListingName as it
// was; csp and ent are joined with the next token and eof becomes cspeof; everything else goes
// to the instruction encoder.
void AssembleLine(EncodingState& state, std::string_view instructionText, bool constantLine);

}  // namespace kelpmoor
