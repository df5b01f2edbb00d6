// Code bytes as text and size codes.
#include "opcodes/code_bytes.h"

namespace kelpmoor {

namespace {

void AppendByte(std::string& codeBytes, uint32_t bits) {
  constexpr char kHex[] = "0123456789ABCDEF";
  const char text[3] = {kHex[(bits >> 4) & 0xF], kHex[bits & 0xF], ' '};
  codeBytes.append(text, 3);
}

}  // namespace

void EmitBytes(std::string& codeBytes, int32_t value, int count) {
  uint32_t bits = static_cast<uint32_t>(value);
  for (int shift = 8 * (count - 1); shift >= 0; shift -= 8) AppendByte(codeBytes, bits >> shift);
}

void EmitByte(std::string& codeBytes, int32_t value) {
  EmitBytes(codeBytes, value, 1);
}
void EmitWord(std::string& codeBytes, int32_t value) {
  EmitBytes(codeBytes, value, 2);
}
void EmitTriple(std::string& codeBytes, int32_t value) {
  EmitBytes(codeBytes, value, 3);
}
void EmitLong(std::string& codeBytes, int32_t value) {
  EmitBytes(codeBytes, value, 4);
}

int ValueSizeCode(int32_t value) {
  if (value == 0) return 0;
  if (value > 0) {
    if (value <= 0xFF) return 1;
    if (value <= 0xFFFF) return 2;
    if (value <= 0xFFFFFF) return 3;
    return 4;
  }
  if (value >= -128) return 9;
  if (value >= -32768) return 10;
  return 4;
}

}  // namespace kelpmoor
