// The tidy stage: raw pcom p-code to the .p4a assembler source.
#pragma once

#include "driver/stage.h"

namespace kelpmoor {

// Tidies raw p-code into BaseName.p4a.
void TidyStage(StageContext& context, const StageInput& input);

}  // namespace kelpmoor
