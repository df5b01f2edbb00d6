// The line assembler: one instruction text to its code bytes, pool records included.
#include "assembler/line_assembler.h"

#include <string>
#include <vector>

#include "driver/text.h"
#include "opcodes/code_bytes.h"

namespace kelpmoor {

namespace {

// The number a pool record's next token begins with; pool numbers are never symbols.
int32_t NextNumber(OperandSplitter& operands) {
  operands.NextOperandToken();
  return ReadDecimal(operands.OperandToken);
}

// Always nine bytes, whatever the values, so that the interpreter can rewrite them in place.
void AssembleAddressBounds(EncodingState& state) {
  EmitByte(state.CodeBytes, 0x44);
  EmitLong(state.CodeBytes, NextNumber(state.operands));
  EmitLong(state.CodeBytes, NextNumber(state.operands));
}

void AssembleIntegerBounds(EncodingState& state) {
  int32_t minimum = NextNumber(state.operands);
  int sizeMin = ValueSizeCode(minimum);
  int32_t maximum = NextNumber(state.operands);
  int sizeMax = ValueSizeCode(maximum);
  EmitByte(state.CodeBytes, 16 * sizeMin + sizeMax);
  // The sign flag of a size code does not count towards the bytes written.
  EmitBytes(state.CodeBytes, minimum, sizeMin % 8);
  EmitBytes(state.CodeBytes, maximum, sizeMax % 8);
}

// The element list ends at ")" or at the end of the text; elements that lie outside the set's
// bytes are left out. A set larger than its count byte can state is reported and written as
// far as that byte reaches, so that the listing stays complete and the run fails.
void AssembleSetConstant(EncodingState& state) {
  OperandSplitter& operands = state.operands;
  const int32_t bitsInSet = NextNumber(operands);
  size_t byteCount = SetByteCount(bitsInSet);
  if (byteCount > MaxSetBytes) {
    ReportLineError(state, "Set too big " + Decimal(bitsInSet));
    byteCount = MaxSetBytes;
  }
  EmitByte(state.CodeBytes, static_cast<int32_t>(byteCount));
  std::vector<uint8_t> work(byteCount, 0);
  operands.NextOperandToken();
  operands.NextOperandToken();
  for (operands.NextOperandToken(); !operands.OperandToken.empty() && operands.OperandToken != ")";
       operands.NextOperandToken()) {
    int32_t element = ReadDecimal(operands.OperandToken);
    if (element < 0 || static_cast<size_t>(element / 8) >= byteCount) continue;
    work[static_cast<size_t>(element / 8)] |= static_cast<uint8_t>(1u << (element % 8));
  }
  for (size_t i = byteCount; i > 0; --i) EmitByte(state.CodeBytes, work[i - 1]);
}

// The characters between the quotes, then a zero byte; the string carries no length.
void AssembleStringConstant(EncodingState& state) {
  OperandSplitter& operands = state.operands;
  operands.NextOperandToken();
  operands.NextOperandToken();
  operands.NextOperandToken();
  std::string_view quoted = operands.OperandToken;
  for (size_t i = 1; i + 1 < quoted.size(); ++i) {
    EmitByte(state.CodeBytes, static_cast<unsigned char>(quoted[i]));
  }
  EmitByte(state.CodeBytes, 0);
}

// Encodes a pool record when the mnemonic names one; false for any other mnemonic.
bool AssemblePoolRecord(EncodingState& state, std::string_view mnemonic) {
  if (mnemonic == "chka") {
    AssembleAddressBounds(state);
  } else if (mnemonic == "chki") {
    AssembleIntegerBounds(state);
  } else if (mnemonic == "ldc") {
    AssembleSetConstant(state);
  } else if (mnemonic == "lca") {
    AssembleStringConstant(state);
  } else {
    return false;
  }
  return true;
}

// The mnemonic as the opcode table names it: "csp wrs" is cspwrs, "ent 1" is ent1 and "eof"
// is cspeof.
std::string_view JoinedMnemonic(OperandSplitter& operands, std::string_view mnemonic,
                                std::string& joined) {
  if (mnemonic == "eof") return "cspeof";
  if (mnemonic == "csp" || mnemonic == "ent") {
    operands.NextOperandToken();
    joined.assign(mnemonic).append(operands.OperandToken);
    return joined;
  }
  return mnemonic;
}

}  // namespace

size_t SetByteCount(int32_t bitsInSet) {
  if (bitsInSet <= 0) return 0;
  return static_cast<size_t>(bitsInSet / 8) + (bitsInSet % 8 != 0 ? 1 : 0);
}

void AssembleLine(EncodingState& state, std::string_view instructionText, bool constantLine) {
  state.operands.OperandText = TrimLeadingBlanks(instructionText);
  state.operands.NextOperandToken();
  const std::string_view mnemonic = state.operands.OperandToken;
  if (constantLine && AssemblePoolRecord(state, mnemonic)) return;
  std::string joined;
  EncodeInstruction(state, JoinedMnemonic(state.operands, mnemonic, joined));
}

}  // namespace kelpmoor
