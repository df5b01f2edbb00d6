// Code bytes as text and size codes.
#include "opcodes/code_bytes.h"

#include "driver/text.h"

namespace kelpmoor {

namespace {

// Bits 7-0 as two digits and the blank after them.
void WriteByte(char* text, uint32_t bits) {
  WriteHexByte(text, static_cast<uint8_t>(bits));
  text[2] = Blank;
}

}  // namespace

void EmitBytes(std::string& codeBytes, int32_t value, int count) {
  // A negative count would become a huge size in the resize below.
  if (count <= 0) return;
  const uint32_t bits = static_cast<uint32_t>(value);
  const size_t at = codeBytes.size();
  // Growing may move the buffer, so the write pointer is taken only afterwards.
  codeBytes.resize(at + 3 * static_cast<size_t>(count));
  char* text = codeBytes.data() + at;
  // For 0x1234 and count 2 the shifts are 8 and 0, giving "12 34 "; a count above 4 would shift by
  // 32 or more, which is undefined.
  for (int shift = 8 * (count - 1); shift >= 0; shift -= 8, text += 3) WriteByte(text, bits >> shift);
}

void SetByte(std::string& codeBytes, size_t index, int32_t value) {
  WriteByte(codeBytes.data() + 3 * index, static_cast<uint32_t>(value));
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
  // EncodeInstruction raises this 0 to 1, so a zero operand is sized as one byte.
  if (value == 0) return 0;
  if (value > 0) {
    if (value <= 0xFF) return 1;
    if (value <= 0xFFFF) return 2;
    if (value <= 0xFFFFFF) return 3;
    return 4;
  }
  if (value >= -128) return 9;
  // -200 does not fit one signed byte, so it gives 10, that is 8 + 2.
  if (value >= -32768) return 10;
  return 4;
}

}  // namespace kelpmoor
