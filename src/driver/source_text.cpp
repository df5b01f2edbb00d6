// An input file held in memory, or read in blocks, and the readers that go over its lines.
#include "driver/source_text.h"

#include <algorithm>
#include <cstring>

namespace kelpmoor {

namespace {
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

SourceText::SourceText(std::string bytes) : bytes_(std::move(bytes)), text_(bytes_) {
  // Editors may begin a UTF-8 file with a byte-order mark; it is no part of the first line.
  if (text_.starts_with(kUtf8ByteOrderMark)) text_.remove_prefix(kUtf8ByteOrderMark.size());
  size_t end = text_.find('\x1A');
  if (end != std::string_view::npos) text_ = text_.substr(0, end);
}

bool LineReader::Next(std::string_view& line) {
  if (position_ >= text_.size()) return false;
  const char* start = text_.data() + position_;
  if (!lfKnown_ || nextLf_ < position_) {
    // memchr is much faster than a character loop on long files.
    const void* lf = std::memchr(start, '\n', text_.size() - position_);
    nextLf_ = lf ? static_cast<size_t>(static_cast<const char*>(lf) - text_.data()) : text_.size();
    lfKnown_ = true;
  }
  size_t length = nextLf_ - position_;
  const void* cr = std::memchr(start, '\r', length);
  if (cr) length = static_cast<size_t>(static_cast<const char*>(cr) - start);
  line = std::string_view(start, length);
  position_ += length;
  if (position_ < text_.size() && text_[position_] == '\r') ++position_;
  if (position_ < text_.size() && text_[position_] == '\n') ++position_;
  return true;
}

bool LineStream::Next(std::string_view& line) {
  for (;;) {
    LineReader reader(buffer_, position_);
    const bool taken = reader.Next(line);
    // A line is whole once a byte after its end is held (a CR may be the first of a CR LF),
    // or once the source has ended.
    if (ended_ || (taken && reader.Position() < buffer_.size())) {
      if (taken) position_ = reader.Position();
      return taken;
    }
    ended_ = !Fill();
  }
}

bool LineStream::Fill() {
  buffer_.erase(0, position_);
  position_ = 0;
  // A line longer than a block doubles what is read, so that it is searched a few times only.
  const size_t held = buffer_.size();
  const size_t block = std::max(size_t{1} << 16, held);
  buffer_.resize(held + block);
  const size_t got = source_.Read(buffer_.data() + held, block);
  buffer_.resize(held + got);
  return got > 0;
}

}  // namespace kelpmoor
