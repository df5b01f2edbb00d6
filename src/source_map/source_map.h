// The source map: where each instruction of an image comes from in the Pascal program, made
// from pcom's listing (NAME.lis) and the assembly listing (NAME.lst) beside the image.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "source_map/pascal_symbols.h"

namespace kelpmoor {

// A body of the program in the code: its first instruction (ent1) up to the next body's.
struct CodeProcedure {
  Block::Kind kind = Block::Kind::Procedure;
  // The name from its heading; empty when the bodies of the source and the code do not pair up.
  std::string name;
  // The line of its heading, 0 when not known.
  int headingLine = 0;
  uint32_t address = 0;
};

// One instruction of the image and the line it comes from (0: from none, as the entry jump and
// the start-up code).
struct MappedInstruction {
  uint32_t address = 0;
  std::string name;
  int line = 0;
  // The body it belongs to (an index into Procedures()), -1 for none.
  int procedure = -1;
};

// The files a map is made from and the source they name: "work/demo.bin" (or any file
// NAME.EXT) gives work/demo.lis, work/demo.lst and, as messages name the source, work/demo.pas.
struct ProgramFiles {
  std::string pcomListing;
  std::string assemblyListing;
  std::string source;
};

ProgramFiles ProgramFilesOf(std::string_view path);

class SourceMap {
 public:
  // The source file as messages name it ("demo.pas", "work/demo.pas").
  const std::string& SourceName() const { return sourceName_; }
  // The number of source lines.
  int LineCount() const { return static_cast<int>(texts_.size()); }
  // The text of a line, 1 to LineCount().
  const std::string& LineText(int line) const { return texts_[static_cast<size_t>(line - 1)]; }
  // Every instruction, in address order.
  const std::vector<MappedInstruction>& Instructions() const { return instructions_; }
  const std::vector<CodeProcedure>& Procedures() const { return procedures_; }
  // The instruction that begins at the address, or nullptr.
  const MappedInstruction* InstructionAt(uint32_t address) const;
  // The line of the instruction that begins at the address; 0 for none.
  int LineAt(uint32_t address) const;
  // The image the assembly listing holds.
  const std::string& Image() const { return image_; }

 private:
  friend std::optional<SourceMap> BuildSourceMap(const ProgramFiles&, std::string_view,
                                                 std::string_view, std::string&);
  std::string sourceName_;
  std::vector<std::string> texts_;
  std::vector<MappedInstruction> instructions_;
  std::vector<CodeProcedure> procedures_;
  std::string image_;
};

// Makes the map of a program from the texts of its pcom listing and its assembly listing, or
// says why they make none (a listing with compile errors, listings of different programs, ...);
// `files` names them in the reason and gives the source's name.
std::optional<SourceMap> BuildSourceMap(const ProgramFiles& files, std::string_view pcomListing,
                                        std::string_view assemblyListing, std::string& reason);

}  // namespace kelpmoor
