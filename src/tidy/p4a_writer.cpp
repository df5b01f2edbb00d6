// The writer that lays out a .p4a assembler source.
#include "tidy/p4a_writer.h"

#include <string>

namespace kelpmoor {

namespace {

// Writes the .p4a line by line and keeps just enough state to place the empty lines. A label
// leaves its line open so that the next instruction can join it; another label, an equate or the
// end closes it first. An equate or a ujp sets a flag, and the next line of another kind writes
// the empty line and clears it. While a label line is open both flags are false, so the separating
// EndLine cannot cut a label off from its instruction.
constexpr int kInstructionColumn = 9;

// Instructions after which the code of the next routine is set apart; the other returns are not.
bool EndsARoutine(std::string_view text) {
  // The whole text is compared, so a return followed by operands or padding does not match.
  return text == "retp" || text == "reti" || text == "retb" || text == "retc";
}

}  // namespace

void P4aWriter::BeginP4a(std::string_view baseName, std::string_view sourceName,
                         std::string_view timeStamp) {
  std::string fileLine = ";       File    ";
  // No blank is put before the time stamp, so any gap has to come with its text.
  fileLine.append(baseName).append(".p4a created from ").append(sourceName).append(timeStamp);
  const std::string_view lines[] = {
      "",
      fileLine,
      "",
      ";       p4      Original p-code from pcom compilation",
      "",
      ";       p4a     Tidied-up formatting",
      ";       p4a     Reconfigured 'lca' for compactness",
      ";       p4a     Reconfigured 'ldc (...)' for clarity",
      ";       p4a     Removed redundant 'xjp' operand",
      ";       p4a     Removed 'i' labels",
      ";       p4a     Removed 'q' labels",
      ";       p4a     Added 'main' label",
      ";       p4a     Added 'start ujp main' to start program",
      "",
      "start   ujp     main",
      "",
  };
  for (std::string_view line : lines) out_.Line(line);
}

void P4aWriter::EndOpenLine() {
  if (LineOpen) out_.EndLine();
  LineOpen = false;
}

void P4aWriter::SeparateFromJumps() {
  if (!AfterUjp) return;
  EmptyLine();
  AfterUjp = false;
  LineOpen = false;
}

void P4aWriter::WriteInstruction(std::string_view text, bool isUjp) {
  if (AfterEquate) {
    EmptyLine();
    AfterEquate = false;
  }
  if (isUjp) {
    AfterUjp = true;
  } else if (AfterUjp) {
    EmptyLine();
    AfterUjp = false;
  }
  // A label of nine or more characters already passes column 8: PadTo ends its line first.
  out_.PadTo(kInstructionColumn);
  out_.Line(text);
  LineOpen = false;
  if (EndsARoutine(text)) {
    EmptyLine();
    AfterEquate = false;
  }
}

void P4aWriter::WriteLabel(std::string_view name) {
  SeparateFromJumps();
  EndOpenLine();
  if (AfterEquate) {
    EmptyLine();
    AfterEquate = false;
  }
  out_.Put(name);
  LineOpen = true;
}

void P4aWriter::WriteEquate(std::string_view name, std::string_view value) {
  SeparateFromJumps();
  EndOpenLine();
  out_.Put(name);
  out_.Put(" = ");
  out_.Put(value);
  out_.EndLine();
  AfterEquate = true;
}

void P4aWriter::EndP4a() {
  EndOpenLine();
  EmptyLine();
}

}  // namespace kelpmoor
