// Pascal text files as Pascal-P4's interpreter sees them.
#include "run/text_files.h"

#include <algorithm>
#include <string>

namespace kelpmoor {

namespace {

// Input goes through Peek, which asks Fill for another block only once the buffered bytes are used
// up; the other readers build on that pair and on Advance. Output gathers in a block of held bytes
// that Flush hands to the sink, counting them against a limit. A signal handler may look at that
// block too, so its count and its handing flag change in a fixed order.
constexpr int kLineFeed = '\n';
constexpr int kCarriageReturn = '\r';
// The width the P4 interpreter gives an integer written with the width -1.
constexpr int32_t kDefaultIntegerWidth = 11;

bool IsLineEnd(int c) { return c == kLineFeed || c == kCarriageReturn; }

}  // namespace

// Gives -1 at the end; the cast to unsigned char keeps a byte such as 0xFF from looking like it.
int InputText::Peek() {
  if (position_ < buffer_.size()) return static_cast<unsigned char>(buffer_[position_]);
  if (!Fill()) return -1;
  return static_cast<unsigned char>(buffer_[position_]);
}

bool InputText::Fill() {
  if (ended_) return false;
  // Only bytes already passed are dropped, so PeekAhead can fill again without losing the unread
  // ones.
  buffer_.erase(0, position_);
  position_ = 0;
  if (beforeWait_) beforeWait_(context_);
  char block[1 << 14];
  const size_t got = source_.Read(block, sizeof block);
  if (got == 0) {
    // The end is remembered, so the source is not read again after its first empty read.
    ended_ = true;
    return false;
  }
  buffer_.append(block, got);
  return true;
}

int InputText::Buffer() {
  int c = Peek();
  return c < 0 ? 0 : c;
}

bool InputText::Eof() { return Peek() < 0; }

bool InputText::Eoln() {
  int c = Peek();
  return c < 0 || IsLineEnd(c);
}

// CR LF, a lone CR and a lone LF each pass as one line end; at anything else nothing moves.
void InputText::PassLineEnd() {
  int c = Peek();
  if (c == kCarriageReturn) {
    Advance();
    if (Peek() == kLineFeed) Advance();
  } else if (c == kLineFeed) {
    Advance();
  }
}

int InputText::ReadChar() {
  int c = Peek();
  if (c < 0) return ' ';
  if (IsLineEnd(c)) {
    PassLineEnd();
    return ' ';
  }
  Advance();
  return c;
}

// Fill moves position_ back to 0, so the index is worked out anew in each round.
int InputText::PeekAhead(size_t offset) {
  while (position_ + offset >= buffer_.size()) {
    if (Peek() < 0 || !Fill()) return -1;
  }
  return static_cast<unsigned char>(buffer_[position_ + offset]);
}

namespace {

// The value of a digit in a base up to 16, or -1.
int DigitValue(int c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

}  // namespace

// On failure `value` is left alone, but the blanks, sign and prefix already passed stay consumed.
bool InputText::ReadInteger(int32_t& value) {
  int c = Peek();
  while (c >= 0 && c <= ' ') {
    Advance();
    c = Peek();
  }
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    Advance();
    c = Peek();
  }
  // The prefixes of the P4 interpreter's Pascal: $ or 0x hexadecimal, & octal, % binary.
  int base = 10;
  if (c == '$' || c == '&' || c == '%') {
    base = c == '$' ? 16 : (c == '&' ? 8 : 2);
    Advance();
  } else if (c == '0' && (PeekAhead(1) == 'x' || PeekAhead(1) == 'X')) {
    base = 16;
    Advance();
    Advance();
  }
  c = Peek();
  if (DigitValue(c, base) < 0) return false;
  // A decimal magnitude must fit 64 bits with its sign, another one 64 bits unsigned; the
  // value keeps its low 32 bits.
  const uint64_t limit = base != 10 ? ~uint64_t{0}
                                    : (negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1);
  uint64_t magnitude = 0;
  for (int digit; (digit = DigitValue(c, base)) >= 0; c = Peek()) {
    const uint64_t d = static_cast<uint64_t>(digit);
    // Tested before multiplying, so the product cannot wrap: after 922337203685477580 a positive
    // decimal may go on with 7, but 8 lowers the quotient to 922337203685477579 and is refused.
    if (magnitude > (limit - d) / static_cast<uint64_t>(base)) return false;
    magnitude = magnitude * static_cast<uint64_t>(base) + d;
    Advance();
  }
  // Negation in two's complement; with the low 32 bits kept, 4294967297 gives 1.
  const uint64_t bits = negative ? ~magnitude + 1 : magnitude;
  value = static_cast<int32_t>(static_cast<uint32_t>(bits));
  return true;
}

void InputText::ReadLine() {
  int c = Peek();
  while (c >= 0 && !IsLineEnd(c)) {
    Advance();
    c = Peek();
  }
  PassLineEnd();
}

void InputText::Get() {
  if (Peek() >= 0) Advance();
}

// The held bytes are not cleared first: only those that the count covers are ever read.
OutputText::OutputText(ByteSink& sink)
    : sink_(sink), held_(new HeldBytes), lineByLine_(sink.IsTerminal()) {
  sink_.Hold(held_.get());
}

OutputText::~OutputText() {
  // The held bytes must go out while the sink still has the block, which is freed after this body.
  Finish();
  sink_.Hold(nullptr);
}

void OutputText::LimitTo(uint64_t bytes, std::string name) {
  limit_ = bytes;
  name_ = std::move(name);
  SetRoom();
}

void OutputText::SetRoom() {
  const uint64_t left = limit_ - std::min(limit_, handedOn_);
  // One byte more than is left, so that reaching the limit exactly is no error: with limit 10 and
  // 4 handed on, room is 7, and the seventh byte makes Flush write 6 and throw.
  room_ = left >= HeldBytes::kCapacity ? HeldBytes::kCapacity : static_cast<size_t>(left) + 1;
}

void OutputText::Flush() {
  const size_t count = held_->count.load(std::memory_order_relaxed);
  if (count == 0) return;
  if (failed_) {
    held_->count.store(0);
    throw OutputFailed{};
  }
  const uint64_t left = limit_ - std::min(limit_, handedOn_);
  const size_t allowed = static_cast<size_t>(std::min<uint64_t>(count, left));
  // While the bytes are being handed on, a signal handler leaves them to the sink.
  held_->handing.store(true);
  const bool written = allowed == 0 || sink_.Write(std::string_view(held_->bytes, allowed));
  // Emptied before `handing` is cleared; the other way round, a handler in between could write the
  // same bytes again.
  held_->count.store(0);
  held_->handing.store(false);
  if (!written) {
    failed_ = true;
    throw OutputFailed{};
  }
  handedOn_ += allowed;
  SetRoom();
  if (allowed < count) {
    throw OutputLimitReached{"the limit of " + std::to_string(limit_) + " bytes written to " +
                             name_ + " is reached"};
  }
}

// Exceptions stop here, as the destructor calls this; a reached limit alone does not count as
// failure.
bool OutputText::Finish() {
  try {
    Flush();
  } catch (const OutputFailed&) {
  } catch (const OutputLimitReached&) {
  }
  return !failed_;
}

void OutputText::Blanks(int64_t count) {
  // In blocks, as a field may be wide.
  while (count > 0) {
    const size_t held = held_->count.load(std::memory_order_relaxed);
    const size_t blanks = static_cast<size_t>(
        std::min<int64_t>(count, static_cast<int64_t>(HeldBytes::kCapacity - held)));
    std::fill_n(held_->bytes + held, blanks, ' ');
    // Stored after the blanks are in place, so the count never covers unwritten bytes.
    held_->count.store(held + blanks, std::memory_order_release);
    count -= static_cast<int64_t>(blanks);
    if (held + blanks >= room_) Flush();
  }
}

void OutputText::WriteField(std::string_view text, int32_t width) {
  // A text wider than its field gets no blanks and is written whole.
  Blanks(static_cast<int64_t>(width) - static_cast<int64_t>(text.size()));
  for (char c : text) Byte(c);
}

void OutputText::WriteInteger(int32_t value, int32_t width) {
  char digits[16];
  char* end = digits + sizeof digits;
  char* start = end;
  // Negated as unsigned, since -2147483648 has no positive int32_t.
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  do {
    *--start = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--start = '-';
  WriteField(std::string_view(start, static_cast<size_t>(end - start)),
             width == -1 ? kDefaultIntegerWidth : width);
}

void OutputText::WriteChar(uint8_t c, int32_t width) {
  if (width == -1) width = 1;
  if (width < 1) return;
  Blanks(static_cast<int64_t>(width) - 1);
  Byte(static_cast<char>(c));
}

}  // namespace kelpmoor
