// Text routines shared by every stage.
#include "driver/text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace kelpmoor {

std::string_view TrimTrailingBlanks(std::string_view text) {
  size_t end = text.find_last_not_of(Blank);
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string_view TrimLeadingBlanks(std::string_view text) {
  size_t start = text.find_first_not_of(Blank);
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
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

// Appends the hexadecimal digits of the bits, at least `minimumDigits` of them.
void AppendHexOf(std::string& text, uint32_t bits, int minimumDigits) {
  char digits[8];
  int count = 0;
  do {
    digits[7 - count++] = kHex[bits & 0xF];
    bits >>= 4;
  } while (bits != 0);
  while (count < minimumDigits && count < 8) digits[7 - count++] = '0';
  text.append(digits + 8 - count, static_cast<size_t>(count));
}

std::string HexOf(uint32_t bits, int minimumDigits) {
  std::string text;
  AppendHexOf(text, bits, minimumDigits);
  return text;
}

bool FitsSixteenBits(int32_t value) { return value >= -65536 && value <= 65535; }

}  // namespace

void AppendHexDigits(std::string& text, int32_t value, int width) {
  if (!FitsSixteenBits(value)) return AppendHexOf(text, static_cast<uint32_t>(value), width);
  uint32_t mask = width >= 4 ? 0xFFFFu : (1u << (4 * width)) - 1;
  AppendHexOf(text, static_cast<uint32_t>(value) & mask, width);
}

void AppendHexByte(std::string& text, uint8_t byte) {
  const char digits[2] = {kHex[byte >> 4], kHex[byte & 0xF]};
  text.append(digits, 2);
}

std::string HexDigits(int32_t value, int width) {
  std::string text;
  AppendHexDigits(text, value, width);
  return text;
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
  size_t blank = OperandText.find(Blank);
  if (blank == std::string_view::npos) {
    OperandToken = OperandText;
    OperandText = {};
    return;
  }
  OperandToken = OperandText.substr(0, blank);
  OperandText = TrimLeadingBlanks(OperandText.substr(blank + 1));
}

}  // namespace kelpmoor
