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
  size_t rest = text_.size() - position_;
  // memchr twice is much faster than a character loop on long files.
  const void* lf = std::memchr(start, '\n', rest);
  size_t length = lf ? static_cast<size_t>(static_cast<const char*>(lf) - start) : rest;
  const void* cr = std::memchr(start, '\r', length);
  if (cr) length = static_cast<size_t>(static_cast<const char*>(cr) - start);
  line = std::string_view(start, length);
  position_ += length;
  if (position_ < text_.size() && text_[position_] == '\r') ++position_;
  if (position_ < text_.size() && text_[position_] == '\n') ++position_;
  return true;
}

bool LineStream::Next(std::string_view& line) {
  while (!HoldsLineEnd() && Fill()) {
  }
  LineReader reader(buffer_, position_);
  if (!reader.Next(line)) return false;
  position_ = reader.Position();
  return true;
}

bool LineStream::HoldsLineEnd() {
  if (lf_ == std::string::npos || lf_ < position_) {
    const size_t from = std::max(position_, searched_);
    const void* lf = std::memchr(buffer_.data() + from, '\n', buffer_.size() - from);
    lf_ = lf ? static_cast<size_t>(static_cast<const char*>(lf) - buffer_.data())
             : std::string::npos;
    searched_ = lf ? lf_ + 1 : buffer_.size();
  }
  if (lf_ != std::string::npos) return true;
  const size_t cr = buffer_.find('\r', position_);
  return cr != std::string::npos && cr + 1 < buffer_.size();
}

bool LineStream::Fill() {
  constexpr size_t kBlock = size_t{1} << 16;
  buffer_.erase(0, position_);
  if (lf_ != std::string::npos) lf_ = lf_ >= position_ ? lf_ - position_ : std::string::npos;
  searched_ = searched_ > position_ ? searched_ - position_ : 0;
  position_ = 0;
  const size_t held = buffer_.size();
  buffer_.resize(held + kBlock);
  const size_t got = source_.Read(buffer_.data() + held, kBlock);
  buffer_.resize(held + got);
  return got > 0;
}

}  // namespace kelpmoor
