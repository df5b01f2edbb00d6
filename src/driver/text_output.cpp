// A buffered output file written line by line, with the column grid of the tool's files.
#include "driver/text_output.h"

#include "driver/text.h"

namespace kelpmoor {

namespace {
constexpr size_t kFlushSize = 1 << 20;
}

// Members are initialised in declaration order, so name_ is already set when CreateFile reads it.
TextOutput::TextOutput(Platform& platform, std::string name)
    : name_(std::move(name)), file_(platform.CreateFile(name_)) {
  buffer_.reserve(kFlushSize + 4096);
}

// Does not call Close: text still buffered is dropped and the unfinished file is discarded.
TextOutput::~TextOutput() = default;

void TextOutput::Put(std::string_view text) {
  buffer_.append(text);
  lineLength_ += text.size();
}

void TextOutput::Put(char c) {
  buffer_.push_back(c);
  ++lineLength_;
}

void TextOutput::EndLine() {
  buffer_.append(LineBreak);
  lineLength_ = 0;
  FlushIfLarge();
}

void TextOutput::Line(std::string_view text) {
  Put(text);
  EndLine();
}

void TextOutput::PadTo(int column) {
  size_t wanted = static_cast<size_t>(column > 1 ? column - 1 : 0);
  // Column 9 wants 8 characters before it: a line of 5 gets 3 blanks, one of 8 none, and one of 9
  // is ended first, which also keeps the subtraction below from wrapping.
  if (lineLength_ > wanted) EndLine();
  buffer_.append(wanted - lineLength_, Blank);
  lineLength_ = wanted;
}

void TextOutput::FlushIfLarge() {
  if (buffer_.size() < kFlushSize) return;
  file_->Write(buffer_);
  buffer_.clear();
}

void TextOutput::Close() {
  // A repeated call does nothing, since the first successful one releases the file.
  if (!file_) return;
  file_->Write(buffer_);
  buffer_.clear();
  file_->Close();
  file_.reset();
}

void WriteBinaryFile(Platform& platform, const std::string& name, std::string_view bytes) {
  std::unique_ptr<OutputFile> file = platform.CreateFile(name);
  file->Write(bytes);
  file->Close();
}

}  // namespace kelpmoor
