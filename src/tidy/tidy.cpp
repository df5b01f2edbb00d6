// The tidy stage: raw pcom p-code to the .p4a assembler source.
#include "tidy/tidy.h"

namespace kelpmoor {

void TidyStage(StageContext& context, const StageInput&) {
  context.diagnostics.ReportError("The tidy stage is not built yet");
}

}  // namespace kelpmoor
