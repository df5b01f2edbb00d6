// Numbers, pool records and case tables read from the bytes of an image.
#include "bytecode/decoding.h"

#include <limits>

#include "driver/text.h"

namespace kelpmoor {

namespace {

// A size nibble: 0 to 4 bytes, or 1 to 4 sign-extended bytes with 8 added.
bool ValidSize(uint32_t nibble) { return (nibble & 7) <= 4 && nibble != 8; }

// The values of a well-formed integer-bounds record at `at`; false for anything else.
bool ReadIntegerBounds(const std::vector<uint8_t>& bytes, uint32_t at, int32_t& minimum,
                       int32_t& maximum) {
  // A negative chki operand, cast to unsigned by GuardedCaseCount, becomes a huge offset. This
  // test must therefore come before the first byte is read.
  if (at >= bytes.size()) return false;
  // The high nibble sizes the minimum, the low nibble the maximum. The bytes 91 FF 05 give sizes 9
  // and 1: one sign-extended byte FF, so -1, then one plain byte 05, so 5.
  const uint32_t sizeMin = bytes[at] >> 4;
  const uint32_t sizeMax = bytes[at] & 15;
  if (!ValidSize(sizeMin) || !ValidSize(sizeMax)) return false;
  const uint32_t minBytes = sizeMin & 7;
  const uint32_t maxBytes = sizeMax & 7;
  if (static_cast<uint64_t>(at) + 1 + minBytes + maxBytes > bytes.size()) return false;
  minimum = ReadBigEndian(bytes, at + 1, minBytes, (sizeMin & 8) != 0);
  maximum = ReadBigEndian(bytes, at + 1 + minBytes, maxBytes, (sizeMax & 8) != 0);
  return true;
}

// The sum is taken in 64 bits, so an offset near the top of the 32-bit range cannot wrap round and
// pass. A range that ends exactly at the end of the image is accepted.
bool Available(const std::vector<uint8_t>& bytes, uint32_t at, uint32_t count) {
  return static_cast<uint64_t>(at) + count <= bytes.size();
}

const std::string kCutOff = "is cut off by the end of the image";

std::optional<std::string> ReadAddressBounds(const std::vector<uint8_t>& bytes,
                                             PoolRecord& record) {
  const uint32_t at = record.address;
  if (!Available(bytes, at, AddressBoundsSize)) return kCutOff;
  if (bytes[at] != 0x44) return "has the size byte " + HexDigits(bytes[at], 2) + ", not 44";
  record.minimum = ReadBigEndian(bytes, at + 1, 4, false);
  record.maximum = ReadBigEndian(bytes, at + 5, 4, false);
  record.length = AddressBoundsSize;
  return std::nullopt;
}

std::optional<std::string> ReadIntegerBoundsRecord(const std::vector<uint8_t>& bytes,
                                                   PoolRecord& record) {
  const uint32_t at = record.address;
  if (!Available(bytes, at, 1)) return kCutOff;
  const uint32_t sizeMin = bytes[at] >> 4;
  const uint32_t sizeMax = bytes[at] & 15;
  if (!ValidSize(sizeMin) || !ValidSize(sizeMax)) {
    return "has the size byte " + HexDigits(bytes[at], 2) + ", which names no size";
  }
  const uint32_t length = 1 + (sizeMin & 7) + (sizeMax & 7);
  if (!Available(bytes, at, length)) return kCutOff;
  // The result can be ignored: the checks above already cover each case in which this call returns
  // false, and they tell a bad size byte from a cut-off record.
  ReadIntegerBounds(bytes, at, record.minimum, record.maximum);
  record.length = length;
  return std::nullopt;
}

std::optional<std::string> ReadString(const std::vector<uint8_t>& bytes, PoolRecord& record) {
  const uint32_t at = record.address;
  uint32_t end = at;
  while (end < bytes.size() && bytes[end] != 0) ++end;
  if (end == bytes.size()) return "has no zero byte before the end of the image";
  record.text.assign(bytes.begin() + at, bytes.begin() + end);
  // The length counts the zero byte, which the text leaves out, so an empty string still takes one
  // byte.
  record.length = end - at + 1;
  return std::nullopt;
}

std::optional<std::string> ReadSet(const std::vector<uint8_t>& bytes, PoolRecord& record) {
  const uint32_t at = record.address;
  if (!Available(bytes, at, 1)) return kCutOff;
  const uint32_t count = bytes[at];
  if (!Available(bytes, at, 1 + count)) return kCutOff;
  record.setBytes = count;
  record.length = 1 + count;
  // The byte of the highest elements comes first, that of elements 0 to 7 last.
  for (uint32_t byte = 0; byte < count; ++byte) {
    // With count 2 and the bytes 02 01 80, the first turn reads 80 and yields element 7, the
    // second reads 01 and yields element 8. The elements thus come out in ascending order.
    uint8_t bits = bytes[at + count - byte];
    for (uint32_t bit = 0; bit < 8; ++bit) {
      if ((bits >> bit) & 1) record.elements.push_back(static_cast<int32_t>(8 * byte + bit));
    }
  }
  return std::nullopt;
}

}  // namespace

// Does no bounds check, so callers must first make sure that the bytes are there. A count of 0
// gives 0.
int32_t ReadBigEndian(const std::vector<uint8_t>& bytes, uint32_t at, uint32_t count,
                      bool signExtend) {
  uint32_t value = 0;
  for (uint32_t i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
  // Four bytes fill the value already, and a shift by 32 would be undefined. With no bytes,
  // bytes[at] belongs to something else.
  if (signExtend && count > 0 && count < 4 && (bytes[at] & 0x80) != 0) {
    value |= ~0u << (8 * count);
  }
  return static_cast<int32_t>(value);
}

std::optional<std::string> ReadPoolRecord(const std::vector<uint8_t>& bytes, PoolRecord& record) {
  switch (record.kind) {
    case PoolKind::AddressBounds:
      return ReadAddressBounds(bytes, record);
    case PoolKind::IntegerBounds:
      return ReadIntegerBoundsRecord(bytes, record);
    case PoolKind::String:
      return ReadString(bytes, record);
    case PoolKind::Set:
      return ReadSet(bytes, record);
  }
  return std::nullopt;
}

uint64_t GuardedCaseCount(const std::vector<uint8_t>& bytes,
                          std::span<const Instruction> decoded) {
  constexpr uint64_t kNoLimit = std::numeric_limits<uint64_t>::max();
  if (decoded.size() < 4) return kNoLimit;
  const Instruction& chki = decoded[decoded.size() - 4];
  const Instruction& ldci = decoded[decoded.size() - 3];
  const Instruction& sbi = decoded[decoded.size() - 2];
  // The list is in decoding order, not address order, so neighbours in it may lie far apart in the
  // image. Comparing each End() with the next address proves that the four stand in one run.
  if (chki.form->opcode != Opcode::Chki || ldci.form->opcode != Opcode::Ldci ||
      sbi.form->opcode != Opcode::Sbi || chki.End() != ldci.address ||
      ldci.End() != sbi.address || sbi.End() != decoded.back().address) {
    return kNoLimit;
  }
  int32_t minimum = 0;
  int32_t maximum = 0;
  // The bounds are read straight from the bytes, because the decoder reads the pool only after it
  // has followed all code.
  if (!ReadIntegerBounds(bytes, static_cast<uint32_t>(chki.operands[0]), minimum, maximum) ||
      minimum != ldci.operands[0] || maximum < minimum) {
    return kNoLimit;
  }
  // Bounds 3 and 7 give 5 entries. The widest 32-bit bounds give 2^32, hence the 64-bit
  // arithmetic.
  return static_cast<uint64_t>(static_cast<int64_t>(maximum) - minimum) + 1;
}

}  // namespace kelpmoor
