// The image stage: the .lst listing to the .bin image and the .spi Spin wrapper.
#include "image/image.h"

namespace kelpmoor {

void ImageStage(StageContext& context, const StageInput&) {
  context.diagnostics.ReportError("The image stage is not built yet");
}

}  // namespace kelpmoor
