// The disassembly of an image: one row per instruction, pool record or run of data, laid out
// like the rows of the listing, and a summary.
#pragma once

#include <string>

#include "bytecode/image_decoder.h"
#include "dis/listing_labels.h"

namespace kelpmoor {

// The hub RAM of the Propeller, which the image must fit.
inline constexpr uint32_t HubRamBytes = 32768;

// The rows and the summary of a decoded image, each row ended by a line feed. With a listing,
// jump, call and pool targets show its labels, and runs of data are split where its code
// lines begin.
std::string Disassemble(const DecodedImage& image, const ListingLabels* labels);

}  // namespace kelpmoor
