// The code that nothing reaches: the runs of bytes of an image that no reached instruction or
// record holds and that decode whole into instructions, and the records only they name.
#pragma once

#include "bytecode/image_decoder.h"

namespace kelpmoor {

// Decodes each run of bytes that neither the reached instructions nor their records hold, when
// it decodes whole into valid instructions whose jumps and calls lead to instructions (reached
// or unreached), whose records can be read and whose flow does not run on past the image's end
// or into a record; adds them to image.unreached and the records that only they name to
// image.pool, as not reached. A run that does not decode so stays data.
void DecodeUnreachedCode(DecodedImage& image);

}  // namespace kelpmoor
