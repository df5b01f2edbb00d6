// What the decoding of reached code and that of unreached code share: numbers and pool records
// read from the bytes, and the length of a case table.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bytecode/image_decoder.h"

namespace kelpmoor {

inline constexpr uint32_t EntryVectorSize = 4;  // the link byte and the entry jump
inline constexpr uint32_t AddressBoundsSize = 9;

// `count` bytes at `at`, most significant first; fewer than four are sign-extended when asked.
int32_t ReadBigEndian(const std::vector<uint8_t>& bytes, uint32_t at, uint32_t count,
                      bool signExtend);

// Reads the record of record.kind at record.address and fills in the rest of it; nothing, or
// what keeps the bytes from being one, said after the record's name ("is cut off by the end
// of the image").
std::optional<std::string> ReadPoolRecord(const std::vector<uint8_t>& bytes, PoolRecord& record);

// The most entries the case table of an xjp may have, the last of `decoded`: pcom guards the
// table with "chki bounds, ldci minimum, sbi" right before the xjp, and then it has one entry
// per value of the bounds; without that guard there is no limit.
uint64_t GuardedCaseCount(const std::vector<uint8_t>& bytes, std::span<const Instruction> decoded);

// Orders instructions, records or rows by their addresses.
struct ByAddress {
  template <typename Item>
  bool operator()(const Item& a, const Item& b) const {
    return a.address < b.address;
  }
};

template <typename Item>
void SortByAddress(std::vector<Item>& items) {
  std::sort(items.begin(), items.end(), ByAddress());
}

}  // namespace kelpmoor
