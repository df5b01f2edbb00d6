// An input file held in memory, and the reader that goes over its lines.
#include "driver/source_text.h"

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

}  // namespace kelpmoor
