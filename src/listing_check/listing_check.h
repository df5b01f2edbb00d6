// The compiler listing check: reports compile errors and writes the .p4i source index.
#pragma once

#include "driver/stage.h"

namespace kelpmoor {

// Checks a pcom listing for compile errors and, with /SOURCE, writes BaseName.p4i.
void ListingCheck(StageContext& context, const StageInput& input);

}  // namespace kelpmoor
