// Helpers of the source map's tests.
#include "support/source_map_support.h"

#include <algorithm>

#include "driver/memory_platform.h"
#include "startup/startup.h"
#include "support/test_support.h"

namespace kelpmoor::testing {

namespace fs = std::filesystem;

// Runs raw p-code through the stages in memory and builds source maps from the results. MapProgram
// pairs a folder's own compiler listing with the assembly listing that AssembleProgram makes, and
// ProgramFolders finds the folders this can be done for.
AssembledProgram AssembleProgram(const std::string& rawPcode) {
  MemoryPlatform platform;
  platform.files["prog.p4"] = rawPcode;
  // Exit codes are ignored here, since a failing stage may still leave a listing; a listing that
  // was never written reads as "".
  for (const char* stage : {"prog.p4", "prog.p4a", "prog.p4b"}) RunKelpmoor(stage, platform);
  AssembledProgram program{platform.files["prog.lst"], ""};
  if (RunKelpmoor("prog.lst", platform) == 0) program.image = platform.files["prog.bin"];
  return program;
}

MappedProgram MapProgram(const fs::path& folder) {
  MappedProgram program{AssembleProgram(ProgramFile(folder, "p4")), std::nullopt, ""};
  // The map stays empty when none can be built, with the explanation in reason.
  program.map = BuildSourceMap({"prog.lis", "prog.lst", "prog.pas"}, ProgramFile(folder, "lis"),
                               program.assembled.listing, program.reason);
  return program;
}

std::vector<fs::path> ProgramFolders() {
  const std::string source = KELPMOOR_SOURCE_DIR;
  std::vector<fs::path> folders;
  for (const std::string& root :
       {FixturesDir() + "/pcom", source + "/tests/programs", source + "/bench/programs",
        source + "/tests/source_map/programs"}) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(root, error)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_directory() || !fs::exists(entry.path() / (name + ".p4"))) continue;
      // A folder with a .p4 must also have its .lis, because ReadFileBytes fails the test
      // otherwise.
      const std::string listing = ReadFileBytes((entry.path() / (name + ".lis")).string());
      if (listing.find("****") == std::string::npos) folders.push_back(entry.path());
    }
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

std::string ProgramFile(const fs::path& folder, const std::string& extension) {
  return ReadFileBytes((folder / (folder.filename().string() + "." + extension)).string());
}

}  // namespace kelpmoor::testing
