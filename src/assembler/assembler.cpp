// The assembly stage: the two-pass assembler from .p4b to the .lst listing.
#include "assembler/assembler.h"

namespace kelpmoor {

void AssemblyStage(StageContext& context, const StageInput&) {
  context.diagnostics.ReportError("The assembly stage is not built yet");
}

}  // namespace kelpmoor
