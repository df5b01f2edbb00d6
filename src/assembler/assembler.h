// The assembly stage: the two-pass assembler from .p4b to the .lst listing.
#pragma once

#include "driver/stage.h"

namespace kelpmoor {

// Assembles a .p4b source into the listing BaseName.lst.
void AssemblyStage(StageContext& context, const StageInput& input);

}  // namespace kelpmoor
