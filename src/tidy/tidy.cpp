// The tidy stage: raw pcom p-code to the .p4a assembler source.
#include "tidy/tidy.h"

#include <string>

#include "driver/source_text.h"
#include "driver/text.h"
#include "driver/text_output.h"
#include "driver/time_stamp.h"

namespace kelpmoor {

void TidyPass::TakeLine(std::string_view rawLine) {
  std::string_view line = TrimTrailingBlanks(rawLine);
  if (line.empty()) return;
  if (line.front() == 'i') {
    TakeCounterMarker(line);
  } else if (line == "q") {
    TakeSegmentEnd();
  } else if (line.front() == Blank) {
    TakeInstruction(line);
  } else {
    TakeLabelLine(line);
  }
}

// Markers are only compared, never written; after the first "q" they are not even compared.
void TidyPass::TakeCounterMarker(std::string_view line) {
  if (InstructionCounter < 0) return;
  int64_t marker = ReadDecimal(TrimLeadingBlanks(line.substr(1)));
  if (marker == InstructionCounter) return;
  std::string message = "Lost Instruction Count Synchronisation ";
  message.append(Decimal(InstructionCounter)).append(" ").append(line);
  diagnostics.ReportError(message);
  InstructionCounter = marker;
}

// The first "q" ends the program's code; the start-up code after it begins at "main".
void TidyPass::TakeSegmentEnd() {
  if (QLineSeen) return;
  QLineSeen = true;
  InstructionCounter = -1;
  TakeLabelLine("main");
}

void TidyPass::TakeInstruction(std::string_view line) {
  if (InstructionCounter >= 0) ++InstructionCounter;
  RewrittenInstruction instruction = rewriter_.Rewrite(TrimLeadingBlanks(line));
  writer.WriteInstruction(instruction.text, instruction.isUjp);
}

void TidyPass::TakeLabelLine(std::string_view line) {
  ReadLabelLine(line, label_);
  if (label_.isEquate) {
    writer.WriteEquate(label_.name, label_.value);
  } else {
    writer.WriteLabel(label_.name);
  }
}

void TidyStage(StageContext& context, const StageInput& input) {
  TextOutput out(context.platform, context.names.BaseName + ".p4a");
  P4aWriter writer(out);
  writer.BeginP4a(context.names.BaseName, context.names.SourceName, TimeStamp(context.platform));
  TidyPass pass{context.diagnostics, writer};
  pass.TakeLine(input.CurrentLine);
  LineReader reader(input.Text, input.AfterDispatch);
  std::string_view line;
  while (reader.Next(line)) pass.TakeLine(line);
  writer.EndP4a();
  out.Close();
}

}  // namespace kelpmoor
