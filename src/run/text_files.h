// Pascal text files as Pascal-P4's interpreter sees them: line ends, eoln and eof, reading of
// integers and characters, writing with field widths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "driver/byte_stream.h"

namespace kelpmoor {

// A text being read. Lines end at LF, CR or CR LF. The bytes are fetched only when the
// program needs them, so that a program on a terminal has written its prompt by then.
class InputText {
 public:
  // `beforeWait` is called before the source may block (the output is flushed then).
  InputText(ByteSource& source, void (*beforeWait)(void*), void* context)
      : source_(source), beforeWait_(beforeWait), context_(context) {}

  // The current byte (the file buffer f^): the line-end bytes themselves, 0 at the end.
  int Buffer();
  bool Eof();
  // True at a line end, and at the end of the text.
  bool Eoln();
  // The next character: a blank for a line end (CR LF counts once) and at the end of the text.
  int ReadChar();
  // An integer: bytes up to a blank are skipped (line ends too), then an optional sign, an
  // optional prefix of base ($ and 0x hexadecimal, & octal, % binary) and at least one digit.
  // False at the end of the text, without a digit, or beyond 64 bits (63 and the sign for a
  // decimal number); a value beyond 32 bits keeps its low 32 bits.
  bool ReadInteger(int32_t& value);
  // Passes the rest of the line and its line end.
  void ReadLine();
  // Moves on by one byte (get).
  void Get();

 private:
  // The current byte, or -1 at the end of the text.
  int Peek();
  // The byte `offset` bytes after the current one, or -1 beyond the end of the text.
  int PeekAhead(size_t offset);
  // Appends the next block of the source after what is still to be read; false at its end.
  bool Fill();
  void Advance() { ++position_; }
  void PassLineEnd();

  ByteSource& source_;
  void (*beforeWait_)(void*);
  void* context_;
  std::string buffer_;
  size_t position_ = 0;
  bool ended_ = false;
};

// Ends a run at the write that fails: thrown by an output text whose sink fails, which then
// says so by Failed().
struct OutputFailed {};

// Ends a run with a run-time error: thrown by an output text when the program writes more than
// the bytes it may write.
struct OutputLimitReached {
  std::string message;
};

// A text being written, buffered. Field widths follow the P4 interpreter: an integer is
// right-aligned in its width (a width of -1 means 11), a character takes width - 1 blanks
// before it (none for -1, and nothing at all is written for other widths below 1). The bytes
// held are shown to the sink (ByteSink::Hold), so that a signal that ends the process can still
// write them out; to a terminal, each line is handed on as it ends.
class OutputText {
 public:
  explicit OutputText(ByteSink& sink);
  // Hands on what is still held, as Finish does.
  ~OutputText();
  OutputText(const OutputText&) = delete;
  OutputText& operator=(const OutputText&) = delete;

  // Ends the text after `bytes` bytes: the byte after them is not written, and its write
  // throws OutputLimitReached, whose message names the text as `name` ("output").
  void LimitTo(uint64_t bytes, std::string name);

  void WriteInteger(int32_t value, int32_t width);
  void WriteChar(uint8_t c, int32_t width);
  // The first `length` characters of a string in a field of `width`: blanks before them when
  // the field is wider, only the first `width` characters when it is narrower.
  template <typename CharAt>
  void WriteString(CharAt charAt, int32_t length, int32_t width) {
    if (width > length) {
      Blanks(static_cast<int64_t>(width) - length);
    } else {
      length = width;
    }
    for (int32_t i = 0; i < length; ++i) Byte(static_cast<char>(charAt(i)));
  }
  // Text as it stands, in a field of `width` (right-aligned, never cut).
  void WriteField(std::string_view text, int32_t width);
  void WriteLine() {
    Byte('\n');
    if (lineByLine_) Flush();
  }
  // One byte as it stands (put). The byte is in place before the count that covers it.
  void Byte(char c) {
    const size_t count = held_->count.load(std::memory_order_relaxed);
    held_->bytes[count] = c;
    held_->count.store(count + 1, std::memory_order_release);
    if (count + 1 >= room_) Flush();
  }
  // Hands on what is held; throws OutputFailed when the sink fails, and OutputLimitReached
  // when the bytes go beyond the limit (those before it are handed on).
  void Flush();
  // Hands on what is still held, throwing nothing; false once anything could not be written.
  bool Finish();
  bool Failed() const { return failed_; }

 private:
  void Blanks(int64_t count);
  // The bytes that may be held before they are handed on: so many that the first byte beyond
  // the limit is handed on alone.
  void SetRoom();

  ByteSink& sink_;
  std::unique_ptr<HeldBytes> held_;
  size_t room_ = HeldBytes::kCapacity;
  bool lineByLine_;
  bool failed_ = false;
  uint64_t handedOn_ = 0;
  uint64_t limit_ = UINT64_MAX;
  std::string name_;
};

}  // namespace kelpmoor
