// The compiler listing check: reports compile errors and writes the .p4i source index.
#include "listing_check/listing_check.h"

namespace kelpmoor {

void ListingCheck(StageContext& context, const StageInput&) {
  context.diagnostics.ReportError("The compiler listing check is not built yet");
}

}  // namespace kelpmoor
