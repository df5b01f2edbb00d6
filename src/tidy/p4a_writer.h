// The writer that lays out a .p4a assembler source: header, label placement and empty lines.
#pragma once

#include <string_view>

#include "driver/text_output.h"

namespace kelpmoor {

// Writes the .p4a layout to a text output: labels share the line of the instruction after
// them, and empty lines separate jump runs, equate groups and the code after a return.
class P4aWriter {
 public:
  // The writer does not own the output; the caller closes it after EndP4a.
  explicit P4aWriter(TextOutput& out) : out_(out) {}

  // Writes the 16 header lines; `timeStamp` is the TimeStamp text that ends the file line.
  void BeginP4a(std::string_view baseName, std::string_view sourceName, std::string_view timeStamp);
  // Writes an instruction text (mnemonic field and operands) at column 9.
  void WriteInstruction(std::string_view text, bool isUjp);
  // Writes a label in column 1 and leaves its line open for the next instruction.
  void WriteLabel(std::string_view name);
  // Writes the line name + " = " + value.
  void WriteEquate(std::string_view name, std::string_view value);
  // Ends an open label line and writes the final empty line.
  void EndP4a();

 private:
  void EmptyLine() { out_.EndLine(); }
  void EndOpenLine();
  void SeparateFromJumps();

  TextOutput& out_;
  bool LineOpen = false;
  bool AfterEquate = false;
  bool AfterUjp = false;
};

}  // namespace kelpmoor
