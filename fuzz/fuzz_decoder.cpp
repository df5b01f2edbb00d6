// Fuzz target: the image decoder and the disassembly, on any bytes taken as an image. A
// decoded image must cover every byte with exactly one row.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "bytecode/image_decoder.h"
#include "dis/disassembly.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view image(reinterpret_cast<const char*>(data), size);
  kelpmoor::DecodeResult result = kelpmoor::DecodeImage(image);
  if (!result.image) {
    if (!result.fault || result.fault->message.empty()) std::abort();
    return 0;
  }
  uint32_t next = 0;
  for (const kelpmoor::ImageRow& row : result.image->rows) {
    if (row.address != next || row.length == 0) std::abort();
    next += row.length;
  }
  if (next != size) std::abort();
  kelpmoor::Disassemble(*result.image, nullptr);
  return 0;
}
