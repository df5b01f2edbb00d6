// The tidy stage: raw pcom p-code to the .p4a assembler source.
#pragma once

#include <cstdint>
#include <string_view>

#include "driver/diagnostics.h"
#include "driver/stage.h"
#include "tidy/p4a_writer.h"
#include "tidy/rewrite.h"

namespace kelpmoor {

// Tidies raw p-code into BaseName.p4a.
void TidyStage(StageContext& context, const StageInput& input);

// The one pass over the raw p-code: each line is handled as it is read and handed to the writer.
struct TidyPass {
  TidyPass(Diagnostics& diagnostics, P4aWriter& writer) : diagnostics(diagnostics), writer(writer) {}

  // Where a disagreeing counter marker is reported.
  Diagnostics& diagnostics;
  // Where the rewritten lines go.
  P4aWriter& writer;
  // The counter the next instruction is expected to have; -1 once the first "q" is seen. It is
  // wider than the compiler's counter, so that counting past the largest marker cannot wrap.
  int64_t InstructionCounter = 3;
  // Set at the first "q" line.
  bool QLineSeen = false;

  // Handles one line of raw p-code, line end already removed.
  void TakeLine(std::string_view line);

 private:
  void TakeCounterMarker(std::string_view line);
  void TakeSegmentEnd();
  void TakeInstruction(std::string_view line);
  void TakeLabelLine(std::string_view line);

  InstructionRewriter rewriter_;
  LabelLine label_;  // kept, with its buffers, from one label line to the next
};

}  // namespace kelpmoor
