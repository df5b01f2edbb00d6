// Helpers of the source map's tests: a program's assembly listing and image made in memory, and
// the folders of real pcom programs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "source_map/source_map.h"

namespace kelpmoor::testing {

// What the chain makes of raw p-code in memory: the assembly listing, and the image when the
// chain gets that far (a program with a missing opcode stops at the assembly, which still
// writes its listing).
struct AssembledProgram {
  std::string listing;
  std::string image;
};

AssembledProgram AssembleProgram(const std::string& rawPcode);

// A program of a folder with its source map, made from its listing and the assembly listing
// made in memory; the files are named prog.lis, prog.lst and prog.pas.
struct MappedProgram {
  AssembledProgram assembled;
  std::optional<SourceMap> map;
  std::string reason;
};

MappedProgram MapProgram(const std::filesystem::path& folder);

// Every folder NAME holding NAME.lis and NAME.p4 that pcom wrote for a program without compile
// errors: the fixtures, the test programs, the benchmark programs and the source map's own.
std::vector<std::filesystem::path> ProgramFolders();

// The file NAME.EXT of a program folder NAME.
std::string ProgramFile(const std::filesystem::path& folder, const std::string& extension);

}  // namespace kelpmoor::testing
