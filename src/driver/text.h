// Text routines shared by every stage: trimming, hexadecimal, decimal numbers, operand tokens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelpmoor {

// The two characters that end every line the tool writes, and that join a two-line message.
inline constexpr std::string_view LineBreak = "\r\n";

// A blank is the character 0x20 only: tabs and other white space are ordinary characters.
inline constexpr char Blank = ' ';

// The text without its trailing blanks.
std::string_view TrimTrailingBlanks(std::string_view text);

// The text without its leading blanks.
std::string_view TrimLeadingBlanks(std::string_view text);

// Whether the text begins with the given prefix.
inline bool BeginsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Whether the text contains the given part anywhere.
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The text before its first "'". A quoted operand runs to the end of its line, so nothing
// from the first quote on is part of the line's own syntax (an equate's "=", for instance).
inline std::string_view BeforeQuote(std::string_view text) {
  return text.substr(0, text.find('\''));
}

// The text with its ASCII letters in upper case (options and help switches are compared so).
std::string ToUpper(std::string_view text);

// The text with its ASCII letters in lower case.
std::string ToLower(std::string_view text);

// The low 16 bits of the value as upper-case hexadecimal, the last `width` digits (2 or 4).
// A value outside -65536..65535 cannot be shown in four digits; it is written in as many
// digits as its 32-bit two's complement form needs, so that nothing is silently cut off.
std::string HexDigits(int32_t value, int width);
// The same digits written to `out`, which has room for eight; their count.
size_t WriteHexDigits(char* out, int32_t value, int width);
// The same, appended to a text (for rows made by the million).
void AppendHexDigits(std::string& text, int32_t value, int width);
// The two hexadecimal digits of a byte, written to `out` or appended to a text.
void WriteHexByte(char* out, uint8_t byte);
void AppendHexByte(std::string& text, uint8_t byte);

// An address or offset in an image or a listing: four hexadecimal digits, more when it needs
// them.
inline std::string HexAddress(uint32_t address) {
  return HexDigits(static_cast<int32_t>(address), 4);
}
inline void AppendHexAddress(std::string& text, uint32_t address) {
  AppendHexDigits(text, static_cast<int32_t>(address), 4);
}

// The value in upper-case hexadecimal without leading zeros: the low 16 bits for values from
// -65536 to 65535, the 32-bit two's complement form otherwise.
std::string HexWithoutZeros(int32_t value);

// Whether the text begins like a number: "-", "+" or a digit.
bool BeginsWithNumber(std::string_view text);

// The decimal number the text begins with (optional sign, digits, optional fraction), rounded
// to the nearest integer, halves away from zero; text after the number is ignored ("1e3" is
// 1: there is no exponent), and a text that does not begin with a number gives 0. Values
// beyond the signed 32-bit range saturate at its ends.
int32_t ReadDecimal(std::string_view text);

// A number in decimal without leading blanks or zeros.
std::string Decimal(int64_t value);
// The same, appended to a text.
void AppendDecimal(std::string& text, int64_t value);

// The operand splitter: OperandText holds what is left of an instruction's operands,
// OperandToken the token last split off. Both view the caller's line.
struct OperandSplitter {
  std::string_view OperandText;
  std::string_view OperandToken;

  // Moves the next token of OperandText into OperandToken. A token that begins with "'" is
  // the whole rest of the text (a quoted constant may hold blanks and always comes last).
  void NextOperandToken();
};

}  // namespace kelpmoor
