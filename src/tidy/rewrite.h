// The rewriting of raw pcom lines into the texts of the .p4a source: instructions and labels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelpmoor {

// Operands with their blank runs made single and a blank before every ")".
struct TidiedOperands {
  // The tidied operand text.
  std::string text;
  // The number of separating blanks written (for a set: the number of elements).
  int64_t blankCount = 0;
  // Where in `text` the last token that a blank or ")" completed lies (for a set: its highest
  // element); the token may be empty.
  size_t lastTokenStart = 0;
  size_t lastTokenSize = 0;

  std::string_view LastToken() const {
    return std::string_view(text).substr(lastTokenStart, lastTokenSize);
  }
};

// Tidies an operand text that has no leading blanks into `tidied`, whose text buffer is reused.
// A "+" or "-" right after a digit starts a new operand: pcom glues a bound that fills its field
// to the one before it.
void TidyOperands(std::string_view operands, TidiedOperands& tidied);
TidiedOperands TidyOperands(std::string_view operands);

// An instruction as the .p4a writer takes it.
struct RewrittenInstruction {
  // The mnemonic padded to eight characters and the tidied operands, or a bare mnemonic. It
  // views the rewriter that made it, or the instruction it was given, and is valid until that
  // rewriter's next instruction.
  std::string_view text;
  // Whether the instruction is an unconditional jump ("ujp").
  bool isUjp = false;
};

// Rewrites instruction texts (lines without their leading and trailing blanks). Its buffers are
// kept from one instruction to the next, so that a long program allocates nothing per line.
class InstructionRewriter {
 public:
  RewrittenInstruction Rewrite(std::string_view instruction);

 private:
  std::string_view Prepare(std::string_view instruction);
  void PrepareStringLoad(std::string_view instruction);
  void AppendOperands(std::string_view mnemonic, std::string_view operandText);

  std::string prepared_;  // the instruction after the string and set rewrites
  TidiedOperands tidied_;
  std::string text_;  // the rewritten instruction
};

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
// The first form reuses the buffers of `label`.
void ReadLabelLine(std::string_view line, LabelLine& label);
LabelLine ReadLabelLine(std::string_view line);

}  // namespace kelpmoor
