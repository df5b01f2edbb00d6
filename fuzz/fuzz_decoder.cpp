// Fuzz target: the image decoder and the disassembly, on any bytes taken as an image. A
// decoded image must cover every byte with exactly one row, and the code that nothing reaches
// must be code that decodes whole: every jump and call leads to an instruction, every record it
// names is there, of its kind.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "bytecode/image_decoder.h"
#include "dis/disassembly.h"

namespace {

using namespace kelpmoor;

bool IsInstructionAt(const DecodedImage& image, uint32_t address) {
  auto row = std::lower_bound(image.rows.begin(), image.rows.end(), address,
                              [](const ImageRow& r, uint32_t a) { return r.address < a; });
  return row != image.rows.end() && row->address == address &&
         (row->kind == RowKind::Instruction || row->kind == RowKind::Unreached);
}

void CheckUnreachedCode(const DecodedImage& image) {
  for (const Instruction& instruction : image.unreached) {
    uint32_t target = 0;
    switch (ReferenceOf(instruction, target)) {
      case Reference::Jump:
      case Reference::Call:
        if (!IsInstructionAt(image, target)) std::abort();
        break;
      case Reference::Pool: {
        const PoolRecord* record = image.PoolRecordAt(target);
        if (!record || record->kind != *PoolKindOf(instruction.form->opcode)) std::abort();
        break;
      }
      case Reference::CaseTable:
      case Reference::None:
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view image(reinterpret_cast<const char*>(data), size);
  DecodeResult result = DecodeImage(image);
  if (!result.image) {
    if (!result.fault || result.fault->message.empty()) std::abort();
    return 0;
  }
  uint32_t next = 0;
  for (const ImageRow& row : result.image->rows) {
    if (row.address != next || row.length == 0) std::abort();
    next += row.length;
  }
  if (next != size) std::abort();
  CheckUnreachedCode(*result.image);
  Disassemble(*result.image, nullptr);
  return 0;
}
