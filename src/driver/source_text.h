// An input file held in memory, or read in blocks, and the readers that go over its lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "driver/byte_stream.h"

namespace kelpmoor {

// The text of an input file: the file is read once, whole; a UTF-8 byte-order mark at its start
// is skipped, and a Ctrl-Z (0x1A) ends the text.
class SourceText {
 public:
  explicit SourceText(std::string bytes);
  std::string_view Text() const { return text_; }

 private:
  std::string bytes_;
  std::string_view text_;
};

// Reads lines from a text: a line ends at CR LF, at a lone CR or at a lone LF; the last line
// needs no line end. Lines are views into the text, without their line ends.
class LineReader {
 public:
  explicit LineReader(std::string_view text, size_t position = 0)
      : text_(text), position_(position) {}

  // Takes the next line; false at the end of the text.
  bool Next(std::string_view& line);

  // The offset at which the next line begins.
  size_t Position() const { return position_; }

 private:
  std::string_view text_;
  size_t position_;
  // Where the next LF is (the text's size where none follows), once searched for: lines that
  // end in CR alone are then not each searched to the end of the text.
  size_t nextLf_ = 0;
  bool lfKnown_ = false;
};

// Reads the lines of a source in blocks, as LineReader reads a text, so that a file of any size
// is read without being held whole. A line is a view that lasts until the next one is taken.
class LineStream {
 public:
  explicit LineStream(ByteSource& source) : source_(source) {}

  // Takes the next line; false at the end of the source, or where a read failed.
  bool Next(std::string_view& line);
  // Whether a read failed, and why, as the source says.
  bool Failed() const { return source_.Failed(); }
  std::string FailureReason() const { return source_.FailureReason(); }

 private:
  // Drops the lines taken and appends the next block; false at the end of the source.
  bool Fill();

  ByteSource& source_;
  std::string buffer_;
  size_t position_ = 0;
  bool ended_ = false;
};

}  // namespace kelpmoor
