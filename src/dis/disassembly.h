// The disassembly of an image: one row per instruction, pool record or run of data, laid out
// like the rows of the listing, and a summary.
#pragma once

#include <string>
#include <string_view>

#include "bytecode/image_decoder.h"
#include "dis/listing_labels.h"

namespace kelpmoor {

// The hub RAM of the Propeller, which the image shares with the interpreter on the chip and
// the program's store of 4-byte cells.
inline constexpr uint32_t HubRamBytes = 32768;
// What the interpreter in chip/ keeps of the hub RAM, its Spin stack included, rounded up over
// the programs that bench/chip/run measures; the chip's tests check that the store it leaves
// is the one the chip gives.
inline constexpr uint32_t ChipInterpreterBytes = 5790;
inline constexpr uint32_t ChipCellBytes = 4;

// Where the lines of a disassembly go as they are made: a row, or the summary, each line ended
// by a line feed.
class RowSink {
 public:
  virtual ~RowSink() = default;
  virtual void Lines(std::string_view lines) = 0;
};

// Lines gathered into one text.
class TextRows : public RowSink {
 public:
  void Lines(std::string_view lines) override { text.append(lines); }
  std::string text;
};

// The rows and the summary of a decoded image, handed on as they are made, so that an image of
// any size is shown without its whole disassembly held. With a listing, jump, call and pool
// targets show its labels, and runs of data are split where its code lines begin.
void Disassemble(const DecodedImage& image, const ListingLabels* labels, RowSink& rows);

// The same, whole.
std::string Disassemble(const DecodedImage& image, const ListingLabels* labels);

}  // namespace kelpmoor
