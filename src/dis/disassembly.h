// The disassembly of an image: one row per instruction, pool record or run of data, laid out
// like the rows of the listing, and a summary.
#pragma once

#include <string>

#include "bytecode/image_decoder.h"
#include "dis/listing_labels.h"

namespace kelpmoor {

// The hub RAM of the Propeller, which the image shares with the interpreter on the chip and
// the program's store of 4-byte cells.
inline constexpr uint32_t HubRamBytes = 32768;
// What the interpreter in chip/ keeps of the hub RAM, its Spin stack included, rounded up over
// the programs that bench/chip/run measures; the chip's tests check that the store it leaves
// is the one the chip gives.
inline constexpr uint32_t ChipInterpreterBytes = 6480;
inline constexpr uint32_t ChipCellBytes = 4;

// The rows and the summary of a decoded image, each row ended by a line feed. With a listing,
// jump, call and pool targets show its labels, and runs of data are split where its code
// lines begin.
std::string Disassemble(const DecodedImage& image, const ListingLabels* labels);

}  // namespace kelpmoor
