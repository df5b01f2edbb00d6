// A line of a .p4a source in its label, opcode and operands, split alike by both readings.
#pragma once

#include <cstddef>
#include <string_view>

#include "driver/text.h"

namespace kelpmoor {

// Labels, opcodes and the blanks between them are short, and every line is split twice: loops
// find their ends sooner than a library search.

// The first blank of the text from `from` on, or the text's size.
inline size_t BlankFrom(std::string_view text, size_t from) {
  while (from < text.size() && text[from] != Blank) ++from;
  return from;
}

// The first character of the text from `from` on that is not a blank, or the text's size.
inline size_t NonBlankFrom(std::string_view text, size_t from) {
  while (from < text.size() && text[from] == Blank) ++from;
  return from;
}

// The parts of a line whose trailing blanks are removed; each views the line.
struct CodeLine {
  // Up to the first blank; empty when the line begins with one.
  std::string_view Label;
  // The opcode and its operands, which run to the end of the line.
  std::string_view Instruction;
  std::string_view Opcode;

  bool HasOperands() const { return Opcode.size() < Instruction.size(); }
  // Found only when asked for: most lines need no more than their opcode.
  std::string_view Operands() const {
    return Instruction.substr(NonBlankFrom(Instruction, Opcode.size()));
  }
};

// Splits a line whose trailing blanks are removed: the label up to the first blank, then the
// instruction after the blanks that follow it, and its opcode up to the next blank.
inline CodeLine SplitCodeLine(std::string_view line) {
  const size_t labelEnd = BlankFrom(line, 0);
  const size_t opcode = NonBlankFrom(line, labelEnd);
  const size_t opcodeEnd = BlankFrom(line, opcode);
  return {line.substr(0, labelEnd), line.substr(opcode), line.substr(opcode, opcodeEnd - opcode)};
}

}  // namespace kelpmoor
