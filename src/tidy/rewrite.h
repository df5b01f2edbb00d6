// The rewriting of raw pcom lines into the texts of the .p4a source: instructions and labels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelpmoor {

// An instruction as the .p4a writer takes it.
struct RewrittenInstruction {
  // The mnemonic padded to eight characters and the tidied operands, or a bare mnemonic.
  std::string text;
  // Whether the instruction is an unconditional jump ("ujp").
  bool isUjp = false;
};

// Rewrites an instruction text (the line without its leading and trailing blanks).
RewrittenInstruction RewriteInstruction(std::string_view instruction);

// Operands with their blank runs made single and a blank before every ")".
struct TidiedOperands {
  // The tidied operand text.
  std::string text;
  // The number of separating blanks written (for a set: the number of elements).
  int64_t blankCount = 0;
  // The last token that a blank or ")" completed (for a set: its highest element).
  std::string lastToken;
};

// Tidies an operand text that has no leading blanks. A "+" or "-" right after a digit starts
// a new operand: pcom glues a bound that fills its field to the one before it.
TidiedOperands TidyOperands(std::string_view operands);

// A label line of the raw p-code, its inner blank run removed.
struct LabelLine {
  // Whether the line holds "=" before any quote and so gives the label a value.
  bool isEquate = false;
  // The label, or the name of an equate.
  std::string name;
  // The value of an equate; empty for a plain label.
  std::string value;
};

// Reads a label or equate line ("l  17", "l   4=          9"); the line has no trailing blanks.
LabelLine ReadLabelLine(std::string_view line);

}  // namespace kelpmoor
