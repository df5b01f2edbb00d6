// The instruction encoder: one instruction to its code bytes, in the shortest form that fits.
#include "opcodes/encoder.h"

#include "opcodes/code_bytes.h"
#include "opcodes/symbol_value.h"

namespace kelpmoor {

namespace {

// How one operand is written: how many forms to step back, how many bytes follow, and
// whether the value is out of range or the kind letter unknown.
struct OperandForm {
  int stepBack = 0;
  int bytes = 0;
  bool tooBig = false;
  bool unknown = false;
};

bool InRange(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}

// The byte count a size code asks for: 1 or 2, and four for anything larger or negative.
int BytesForSize(int size) {
  return size == 1 || size == 2 ? size : 4;
}

OperandForm FormFor(char letter, int32_t value, int size) {
  switch (letter) {
    case 'L':
      return {0, 4};
    case 'W':
    case 'A':
    case 'K':
      return {0, 2, !InRange(value, 0, 65535)};
    case 'B':
      return {0, 1, !InRange(value, 0, 255)};
    case 'N':
      return {0, 1};
    case 't':
    case 'f':
      if (value == 0) return {1, 0};
      return {0, 0, value != 1};
    case 'b':
      if (size != 1) return {0, BytesForSize(size), true};
      if (value == 0) return {2, 0};
      if (value == 1) return {1, 0};
      return {0, 1};
    case 'w':
      if (size == 1) return {1, 1};
      return {0, BytesForSize(size), size != 2};
    case 'l':
      if (size == 1) return {2, 1};
      if (size == 2) return {1, 2};
      return {0, 4};
    default:
      return {0, BytesForSize(size), false, true};
  }
}

void ReportSizeTooBig(EncodingState& state, char letter, int32_t value) {
  std::string decimal = value < 0 ? Decimal(value) : " " + Decimal(value);
  ReportLineError(state, "Size too big " + std::string(1, letter) + " " + HexWithoutZeros(value) +
                             " /" + decimal);
}

void ReportUnknownKind(EncodingState& state, char letter) {
  ReportLineError(state, "Unknown operand type " + std::string(1, letter));
}

// The value of the next operand token; a name makes the line's bytes depend on the pass.
int32_t NextOperandValue(EncodingState& state, const OperandScope& scope,
                         std::string_view kinds, int index) {
  state.operands.NextOperandToken();
  const std::string_view token = state.operands.OperandToken;
  if (OperandIsName(token)) state.SameInBothPasses = false;
  if (OperandLooksUpName(scope, token, kinds, index)) state.NamesLookedUp.push_back(token);
  return OperandValue(scope, token, kinds, index);
}

// A byte of nibbles: each further token of the line shifts the low nibble of the value so
// far up and brings in its own low nibble.
int32_t PackNibbles(EncodingState& state, const OperandScope& scope, int32_t value,
                    std::string_view kinds, int index) {
  while (!state.operands.OperandText.empty()) {
    int32_t next = NextOperandValue(state, scope, kinds, index);
    value = 16 * (value & 15) + (next & 15);
  }
  return value;
}

void EncodeMissingOpcode(EncodingState& state, std::string_view mnemonic) {
  state.SameInBothPasses = false;
  state.diagnostics.ReportError("Missing Opcode " + std::string(mnemonic));
  state.CodeBytes = "00 ";
  state.ListingName = ToLower(mnemonic);
}

}  // namespace

void ReportLineError(EncodingState& state, std::string_view message) {
  state.SameInBothPasses = false;
  std::string text(TrimLeadingBlanks(state.CurrentLine));
  text.append(LineBreak).append(message);
  state.diagnostics.ReportError(text);
}

void EncodeInstruction(EncodingState& state, std::string_view mnemonic) {
  int found = state.opcodes.FindOpcode(mnemonic);
  if (found == 0) {
    EncodeMissingOpcode(state, mnemonic);
    return;
  }
  const SymbolEntry& entry = state.symbols[found];
  const OperandScope scope{state.symbols, state.diagnostics, state.AssemblyPass};
  const int32_t base = entry.Number;
  int32_t code = base;
  // Room for the opcode byte in front, filled in once the form is known.
  state.CodeBytes.assign("   ");
  const std::string_view kinds = entry.Kinds;
  for (size_t i = 0; i < kinds.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    int32_t value = NextOperandValue(state, scope, kinds, index);
    int size = ValueSizeCode(value);
    if (size == 0) size = 1;
    if (kinds[i] == 'N') value = PackNibbles(state, scope, value, kinds, index);
    OperandForm form = FormFor(kinds[i], value, size);
    if (form.tooBig) ReportSizeTooBig(state, kinds[i], value);
    if (form.unknown) ReportUnknownKind(state, kinds[i]);
    code -= form.stepBack;
    EmitBytes(state.CodeBytes, value, form.bytes);
  }
  if (code >= 0) {
    SetByte(state.CodeBytes, 0, code);
  } else {
    state.CodeBytes.erase(0, 3);
  }
  state.ListingEntry = found - (base - code);
  state.ListingName = state.opcodes.ListingName(state.ListingEntry);
}

}  // namespace kelpmoor
