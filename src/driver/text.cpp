// Text routines shared by every stage.
#include "driver/text.h"

#include <charconv>
#include <cmath>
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

// The hexadecimal digits of the bits, at least `minimumDigits` of them.
std::string HexOf(uint32_t bits, int minimumDigits) {
  char digits[8];
  int count = 0;
  do {
    digits[7 - count++] = kHex[bits & 0xF];
    bits >>= 4;
  } while (bits != 0);
  while (count < minimumDigits && count < 8) digits[7 - count++] = '0';
  return std::string(digits + 8 - count, static_cast<size_t>(count));
}

bool FitsSixteenBits(int32_t value) { return value >= -65536 && value <= 65535; }

}  // namespace

std::string HexDigits(int32_t value, int width) {
  if (!FitsSixteenBits(value)) return HexOf(static_cast<uint32_t>(value), width);
  uint32_t mask = width >= 4 ? 0xFFFFu : (1u << (4 * width)) - 1;
  return HexOf(static_cast<uint32_t>(value) & mask, width);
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

// The length of the unsigned decimal number at the start of the text (digits, then an optional
// fraction and exponent), or 0 when the text does not begin with a digit.
size_t NumberLength(std::string_view text) {
  size_t end = SkipDigits(text, 0);
  if (end == 0) return 0;
  if (end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1])) {
    end = SkipDigits(text, end + 1);
  }
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    size_t at = end + 1;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    size_t exponent = SkipDigits(text, at);
    if (exponent > at) end = exponent;
  }
  return end;
}

}  // namespace

int32_t ReadDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  size_t length = NumberLength(text);
  if (length == 0) return 0;
  // Most numbers are plain integers of a few digits: no fraction, no exponent, no rounding.
  if (length <= 9 && SkipDigits(text, 0) == length) {
    int32_t value = 0;
    for (char c : text.substr(0, length)) value = value * 10 + (c - '0');
    return negative ? -value : value;
  }
  double magnitude = 0;
  auto parsed = std::from_chars(text.data(), text.data() + length, magnitude);
  if (parsed.ec == std::errc::result_out_of_range) {
    // Too small underflows to zero; anything else is too large and saturates below.
    bool tiny = text.substr(0, length).find("e-") != std::string_view::npos ||
                text.substr(0, length).find("E-") != std::string_view::npos;
    magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  double value = std::round(negative ? -magnitude : magnitude);
  constexpr double kLowest = std::numeric_limits<int32_t>::min();
  constexpr double kHighest = std::numeric_limits<int32_t>::max();
  if (!(value >= kLowest)) return std::numeric_limits<int32_t>::min();
  if (!(value <= kHighest)) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

std::string Decimal(int64_t value) { return std::to_string(value); }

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
