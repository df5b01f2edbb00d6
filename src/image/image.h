// The image stage: the .lst listing to the .bin image and the .spi Spin wrapper.
#pragma once

#include "driver/stage.h"

namespace kelpmoor {

// Writes the image and the Spin wrapper from a listing, named after the source and again under
// the fixed names, and template.txt when the command tail asks for it.
void ImageStage(StageContext& context, const StageInput& input);

}  // namespace kelpmoor
