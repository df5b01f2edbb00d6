// Text routines shared by every stage.
#include "driver/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

namespace kelpmoor {

// A plain loop: the trailing blanks are few, and every line of every stage comes through here.
std::string_view TrimTrailingBlanks(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == Blank) --end;
  return text.substr(0, end);
}

std::string_view TrimLeadingBlanks(std::string_view text) {
  // Instructions are indented by eight blanks and operands padded by as many: eight at a time
  // in one comparison of a word.
  constexpr uint64_t kEightBlanks = 0x2020202020202020;
  size_t start = 0;
  for (uint64_t eight = 0; start + sizeof eight <= text.size(); start += sizeof eight) {
    std::memcpy(&eight, text.data() + start, sizeof eight);
    if (eight != kEightBlanks) break;
  }
  while (start < text.size() && text[start] == Blank) ++start;
  return text.substr(start);
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// The two digits of every byte, so that a number is written a byte at a time.
constexpr std::array<char, 512> kHexPairs = [] {
  std::array<char, 512> pairs{};
  for (size_t byte = 0; byte < 256; ++byte) {
    pairs[2 * byte] = kHex[byte >> 4];
    pairs[2 * byte + 1] = kHex[byte & 0xF];
  }
  return pairs;
}();

// Writes the hexadecimal digits of the bits, at least `minimumDigits` of them, to `out` (room
// for eight); their count. The digits go straight to `out`, last first, since listings write
// an address on every row.
size_t WriteHexOf(char* out, uint32_t bits, int minimumDigits) {
  const int needed = std::max(1, (static_cast<int>(std::bit_width(bits)) + 3) / 4);
  const int count = std::max(needed, std::min(minimumDigits, 8));
  int end = count;
  for (; end >= 2; end -= 2, bits >>= 8) {
    const char* pair = &kHexPairs[2 * (bits & 0xFF)];
    out[end - 2] = pair[0];
    out[end - 1] = pair[1];
  }
  if (end == 1) out[0] = kHex[bits & 0xF];
  return static_cast<size_t>(count);
}

std::string HexOf(uint32_t bits, int minimumDigits) {
  char digits[8];
  return std::string(digits, WriteHexOf(digits, bits, minimumDigits));
}

bool FitsSixteenBits(int32_t value) { return value >= -65536 && value <= 65535; }

}  // namespace

size_t WriteHexDigits(char* out, int32_t value, int width) {
  if (!FitsSixteenBits(value)) return WriteHexOf(out, static_cast<uint32_t>(value), width);
  uint32_t mask = width >= 4 ? 0xFFFFu : (1u << (4 * width)) - 1;
  return WriteHexOf(out, static_cast<uint32_t>(value) & mask, width);
}

void AppendHexDigits(std::string& text, int32_t value, int width) {
  char digits[8];
  text.append(digits, WriteHexDigits(digits, value, width));
}

void WriteHexByte(char* out, uint8_t byte) {
  out[0] = kHex[byte >> 4];
  out[1] = kHex[byte & 0xF];
}

void AppendHexByte(std::string& text, uint8_t byte) {
  char digits[2];
  WriteHexByte(digits, byte);
  text.append(digits, 2);
}

std::string HexDigits(int32_t value, int width) {
  char digits[8];
  return std::string(digits, WriteHexDigits(digits, value, width));
}

std::string HexWithoutZeros(int32_t value) {
  uint32_t bits = static_cast<uint32_t>(value);
  return HexOf(FitsSixteenBits(value) ? (bits & 0xFFFFu) : bits, 1);
}

bool BeginsWithNumber(std::string_view text) {
  if (text.empty()) return false;
  char c = text.front();
  return c == '-' || c == '+' || (c >= '0' && c <= '9');
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(std::string_view text, size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// Whether the digits are followed by a fraction of one half or more: "." and a digit from 5.
bool FractionRoundsUp(std::string_view text, size_t afterDigits) {
  return afterDigits + 1 < text.size() && text[afterDigits] == '.' &&
         text[afterDigits + 1] >= '5' && text[afterDigits + 1] <= '9';
}

}  // namespace

int32_t ReadDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const size_t digits = SkipDigits(text, 0);
  // Past the magnitude of the lowest 32-bit value nothing changes the saturated result, so the
  // magnitude stops growing there and cannot overflow however many digits follow.
  constexpr int64_t kBeyond = (int64_t{1} << 31) + 1;
  int64_t magnitude = 0;
  for (char c : text.substr(0, digits)) magnitude = std::min(magnitude * 10 + (c - '0'), kBeyond);
  if (digits > 0 && FractionRoundsUp(text, digits)) magnitude = std::min(magnitude + 1, kBeyond);
  const int64_t value = negative ? -magnitude : magnitude;
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

std::string Decimal(int64_t value) { return std::to_string(value); }

void AppendDecimal(std::string& text, int64_t value) {
  char digits[20];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  (void)error;  // 20 characters hold every 64-bit value with its sign
  text.append(digits, end);
}

void OperandSplitter::NextOperandToken() {
  if (!OperandText.empty() && OperandText.front() == '\'') {
    OperandToken = OperandText;
    OperandText = {};
    return;
  }
  // Tokens are short: a loop finds their end sooner than a library search.
  size_t blank = 0;
  while (blank < OperandText.size() && OperandText[blank] != Blank) ++blank;
  OperandToken = OperandText.substr(0, blank);
  OperandText = TrimLeadingBlanks(OperandText.substr(blank));
}

}  // namespace kelpmoor
