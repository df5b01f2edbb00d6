// Fuzz target: the source map, on any two texts taken as a pcom listing and an assembly
// listing (the fuzzer's bytes up to the first form feed, and after it). A map must give every
// instruction a line of its source, and every tool that shows it must cope.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "bytecode/image_decoder.h"
#include "dis/disassembly.h"
#include "dis/source_rows.h"
#include "source_map/profile.h"
#include "source_map/source_map.h"
#include "source_map/source_report.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\f');
  if (split == std::string_view::npos) return 0;
  std::string reason;
  std::optional<kelpmoor::SourceMap> map = kelpmoor::BuildSourceMap(
      {"p.lis", "p.lst", "p.pas"}, input.substr(0, split), input.substr(split + 1), reason);
  if (!map) {
    if (reason.empty()) std::abort();
    return 0;
  }
  for (const kelpmoor::MappedInstruction& instruction : map->Instructions()) {
    if (instruction.line < 0 || instruction.line > map->LineCount()) std::abort();
    if (instruction.procedure >= static_cast<int>(map->Procedures().size())) std::abort();
    kelpmoor::RunTimeErrorReport(&*map, instruction.address, instruction.name, "fault");
  }
  kelpmoor::LineTable(*map);
  kelpmoor::ProfileReport(*map, std::vector<uint64_t>(map->Instructions().size(), 1), "p.bin");
  kelpmoor::NameRunTimeErrors(*map, "run-time error at 0001 (ujp): x\n");
  kelpmoor::DecodeResult decoded = kelpmoor::DecodeImage(map->Image());
  if (decoded.image) {
    kelpmoor::WithSourceLines(*map, kelpmoor::Disassemble(*decoded.image, nullptr));
  }
  return 0;
}
