// The image stage: the .lst listing to the .bin image and the .spi Spin wrapper.
#include "image/image.h"

#include <string>
#include <string_view>

#include "driver/source_text.h"
#include "driver/text_output.h"
#include "image/handler_template.h"
#include "image/image_bytes.h"
#include "image/spin_wrapper.h"
#include "opcodes/opcode_table.h"
#include "opcodes/symbol_table.h"

namespace kelpmoor {

namespace {

// The names of the outputs of one image pass.
struct ImagePassNames {
  std::string image;
  std::string wrapper;
};

// The line number of the row that begins at `offset`.
size_t RowNumberAt(std::string_view text, size_t offset) {
  LineReader reader(text.substr(0, offset));
  std::string_view line;
  size_t rows = 0;
  while (reader.Next(line)) ++rows;
  return rows + 1;
}

}  // namespace

void ImageStage(StageContext& context, const StageInput& input) {
  SymbolTable symbols;
  const OpcodeTable table = InitOpcodeTable(symbols);
  // The listing is read once. A second reading from its first row would add only the blank
  // rows and the ";" header that lie before AfterDispatch, which carry no bytes, so both
  // images are these bytes, and each faulty row is reported once rather than once per image.
  const std::string image =
      ReadImage(input.Text, input.AfterDispatch, RowNumberAt(input.Text, input.AfterDispatch),
                context.diagnostics);
  const std::string& baseName = context.names.BaseName;
  const ImagePassNames passes[] = {{baseName + ".bin", baseName + ".spi"},
                                   {"Diru-V4.bin", "Diru-V4.spi"}};
  for (const ImagePassNames& pass : passes) {
    WriteBinaryFile(context.platform, pass.image, image);
    WriteSpinWrapper(context.platform, pass.wrapper, pass.image, baseName, symbols, table);
  }
  if (context.names.HasOption("/TEMPLATE")) {
    WriteHandlerTemplate(context.platform, symbols, table);
  }
}

}  // namespace kelpmoor
