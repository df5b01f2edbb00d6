// Code bytes as text ("4E 05 ": two hexadecimal digits and a blank per byte) and size codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelpmoor {

// Appends bits 7-0 of the value.
void EmitByte(std::string& codeBytes, int32_t value);
// Appends bits 15-8, then 7-0.
void EmitWord(std::string& codeBytes, int32_t value);
// Appends bits 23-16, 15-8, 7-0.
void EmitTriple(std::string& codeBytes, int32_t value);
// Appends bits 31-24, 23-16, 15-8, 7-0.
void EmitLong(std::string& codeBytes, int32_t value);
// Appends the low `count` bytes (0 to 4) of the value, most significant first.
void EmitBytes(std::string& codeBytes, int32_t value, int count);
// Writes bits 7-0 of the value over byte `index` (from 0) of the text, which must hold it.
void SetByte(std::string& codeBytes, size_t index, int32_t value);

// The number of bytes held in a code-bytes text.
inline size_t CodeByteCount(std::string_view codeBytes) {
  return codeBytes.size() / 3;
}

// How a value is stored: 0 to 4 bytes, plus 8 when the bytes hold a negative number that is
// sign-extended on loading (9: one byte, 10: two bytes). Values below -32768 take plain 4.
int ValueSizeCode(int32_t value);

}  // namespace kelpmoor
