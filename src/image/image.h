// The image stage: the .lst listing to the .bin image and the .spi Spin wrapper.
#pragma once

#include "driver/stage.h"

namespace kelpmoor {

// Writes the image and the Spin wrapper from a listing, and template.txt on request.
void ImageStage(StageContext& context, const StageInput& input);

}  // namespace kelpmoor
