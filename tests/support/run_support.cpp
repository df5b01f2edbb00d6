// Helpers of the runner's tests.
#include "support/run_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bytecode/image_decoder.h"
#include "driver/memory_platform.h"
#include "driver/startup.h"
#include "run/program.h"

namespace kelpmoor::testing {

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
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += " retp\nl   4=" + std::to_string(9 + globals) + "\nl   5=         40\n";
  text += "q\ni    0\n mst           0\n cup   0   l   3\n stp\nq\n";
  return text;
}

size_t StringSource::Read(char* buffer, size_t size) {
  ++reads;
  size_t count = std::min({size, blockSize_, text_.size() - position_});
  std::copy_n(text_.data() + position_, count, buffer);
  position_ += count;
  return count;
}

ImageRun RunImage(const std::string& image, const ImageRunOptions& options) {
  ImageRun run;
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
    InputText input(inputSource, nullptr, nullptr);
    InputText prd(prdSource, nullptr, nullptr);
    OutputText output(outputSink);
    OutputText prr(prrSink);
    MachineOptions machine;
    machine.storeCells = options.storeCells;
    machine.maxSteps = options.maxSteps;
    MachineFiles files{&input, &output, options.prd ? &prd : nullptr,
                       options.withPrr ? &prr : nullptr};
    run.error = RunProgram(*program, machine, files).error;
  }
  run.output = outputSink.text;
  run.prr = prrSink.text;
  return run;
}

}  // namespace kelpmoor::testing
