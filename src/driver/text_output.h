// A buffered output file written line by line, with the column grid of the tool's files.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "driver/platform.h"

namespace kelpmoor {

// Writes an output file: text goes into the current line, every line ends with CR LF, and the
// bytes reach the platform in large blocks. Columns are counted from 1.
class TextOutput {
 public:
  // Creates (or replaces) the file; throws PlatformError when it cannot be created.
  TextOutput(Platform& platform, std::string name);
  ~TextOutput();
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

  // Appends text to the current line.
  void Put(std::string_view text);
  // Appends one character to the current line.
  void Put(char c);
  // Ends the current line with CR LF.
  void EndLine();
  // Writes a whole line: the text and CR LF.
  void Line(std::string_view text);
  // Reaches the field that starts at `column`: blanks up to column - 1; when the line already
  // reaches that column, the line is ended first and the blanks start a new line.
  void PadTo(int column);
  // Writes the rest of the buffer and closes the file; throws PlatformError on failure.
  void Close();

  const std::string& Name() const { return name_; }

 private:
  void FlushIfLarge();

  std::string name_;
  std::unique_ptr<OutputFile> file_;
  std::string buffer_;
  size_t lineLength_ = 0;
};

// Writes a binary output file exactly as given; throws PlatformError on failure.
void WriteBinaryFile(Platform& platform, const std::string& name, std::string_view bytes);

}  // namespace kelpmoor
