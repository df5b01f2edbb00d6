// Helpers of the runner's tests.
#include "support/run_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bytecode/image_decoder.h"
#include "driver/memory_platform.h"
#include "startup/startup.h"
#include "run/program.h"
#include "support/test_support.h"

namespace kelpmoor::testing {

// Builds images from raw p-code by running the tool's stages in memory, runs images with their
// files held in strings, and finds real programs to run. ImageFromPcode reports a failing stage as
// a test failure but goes on, while ImageOfProgram gives up quietly at the first one. RunImage
// decodes, builds and then runs, and the outcome records which of these steps failed.
std::string ImageFromPcode(const std::string& rawPcode) {
  MemoryPlatform platform;
  platform.files["prog.p4"] = rawPcode;
  for (const char* stage : {"prog.p4", "prog.p4a", "prog.p4b", "prog.lst"}) {
    platform.console.clear();
    EXPECT_EQ(RunKelpmoor(stage, platform), 0) << stage << ":\n" << platform.console;
  }
  return platform.files["prog.bin"];
}

std::string MainProgram(std::string_view body, int globals) {
  std::string text = "l   3\n ent   1   l   4\n ent   2   l   5\n";
  text.append(body);
  // Body lines may come without a final line end, and the return must begin a line of its own.
  if (!text.empty() && text.back() != '\n') text += '\n';
  // Label 4 gets 9 plus the globals, so the default of 4 gives 13.
  text += " retp\nl   4=" + std::to_string(9 + globals) + "\nl   5=         40\n";
  text += "q\ni    0\n mst           0\n cup   0   l   3\n stp\nq\n";
  return text;
}

ImageRun RunImage(const std::string& image, const ImageRunOptions& options) {
  ImageRun run;
  StepCounter counter(run.counts);
  DecodeResult decoded = DecodeImage(image);
  if (!decoded.image) {
    run.startError = decoded.fault->message;
    return run;
  }
  std::string error;
  BuildOptions build;
  build.joinSteps = options.joinSteps;
  std::optional<Program> program = BuildProgram(*decoded.image, error, build);
  if (!program) {
    run.startError = error;
    return run;
  }
  StringSource inputSource(options.input);
  StringSource prdSource(options.prd.value_or(""));
  StringSink outputSink;
  StringSink prrSink;
  {
    // The text files live in this inner scope, so they are destroyed before their sinks' text is
    // copied into the result.
    InputText input(inputSource, nullptr, nullptr);
    InputText prd(prdSource, nullptr, nullptr);
    OutputText output(outputSink);
    OutputText prr(prrSink);
    MachineOptions machine;
    machine.storeCells = options.storeCells;
    machine.maxSteps = options.maxSteps;
    if (options.countSteps) {
      // One zeroed counter per step, which is possible only now that the built program's length is
      // known.
      run.counts.assign(program->steps.size(), 0);
      machine.watcher = &counter;
    }
    // A null pointer marks a file as absent, so an empty prd text still counts as a prd file.
    MachineFiles files{&input, &output, options.prd ? &prd : nullptr,
                       options.withPrr ? &prr : nullptr};
    run.error = RunProgram(*program, machine, files).error;
  }
  run.output = outputSink.text;
  run.prr = prrSink.text;
  return run;
}

std::vector<std::filesystem::path> ProgramsWithPintOutput() {
  namespace fs = std::filesystem;
  std::vector<fs::path> folders;
  for (const std::string& root :
       {FixturesDir() + "/pcom", std::string(KELPMOOR_SOURCE_DIR) + "/tests/programs"}) {
    std::error_code error;
    // With the error code, a root folder that does not exist gives no entries instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(root, error)) {
      const fs::path name = entry.path().filename();
      if (entry.is_directory() && fs::exists(entry.path() / (name.string() + ".pint.out"))) {
        folders.push_back(entry.path());
      }
    }
  }
  // Directory iteration has no fixed order.
  std::sort(folders.begin(), folders.end());
  return folders;
}

std::optional<std::string> ImageOfProgram(const std::string& rawPcode) {
  MemoryPlatform platform;
  platform.files["prog.p4"] = rawPcode;
  for (const char* stage : {"prog.p4", "prog.p4a", "prog.p4b", "prog.lst"}) {
    if (RunKelpmoor(stage, platform) != 0) return std::nullopt;
  }
  return platform.files["prog.bin"];
}

std::string ReadIfPresent(const std::filesystem::path& path) {
  // ReadFileBytes would fail the test for a file that does not exist, so existence is checked
  // first.
  return std::filesystem::exists(path) ? ReadFileBytes(path.string()) : std::string();
}

}  // namespace kelpmoor::testing
