// The link stage: the .p4a source to the linked .p4b source.
#include "link/link.h"

namespace kelpmoor {

void LinkStage(StageContext& context, const StageInput&) {
  context.diagnostics.ReportError("The link stage is not built yet");
}

}  // namespace kelpmoor
