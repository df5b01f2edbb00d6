// The link stage: the .p4a source to the linked .p4b source.
#pragma once

#include "driver/stage.h"

namespace kelpmoor {

// Links a .p4a source into BaseName.p4b.
void LinkStage(StageContext& context, const StageInput& input);

}  // namespace kelpmoor
