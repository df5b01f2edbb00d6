// Fuzz target: the runner, on any image, with a small store and a step limit, so that every
// run ends; input comes from a fixed text, prd and prr are given. A run that ends within the
// limit runs again without one (in the fast loop, where the proof of its stack depths holds)
// and with every instruction on its own: the three must print the same and end alike.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bytecode/image_decoder.h"
#include "run/machine.h"
#include "run/program.h"
#include "run/text_files.h"

namespace {

// Keeps a megabyte, then fails, as a full disk does: a program may ask for fields of any
// width, and a run must end soon all the same.
class SmallSink : public kelpmoor::ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    if (text.size() + bytes.size() > (size_t{1} << 20)) return false;
    text.append(bytes);
    return true;
  }
  std::string text;
};

// Sees every step, so that the run takes the loop of the instructions on their own.
class Watcher : public kelpmoor::StepWatcher {
 public:
  void Executing(size_t) override {}
};

// What a run printed and how it ended.
struct Ending {
  std::string output;
  std::string prr;
  std::optional<kelpmoor::RunError> error;
  bool outputFailed = false;
};

Ending Run(const kelpmoor::Program& program, uint64_t maxSteps, bool ownSteps) {
  using namespace kelpmoor;
  // Blocks of 7 bytes, so that lines and numbers cross them.
  TextSource inputText("12 -7\r\nabc\n\n x", 7);
  TextSource prdText("3 4\n", 7);
  SmallSink outputSink;
  SmallSink prrSink;
  Ending ending;
  {
    InputText input(inputText, nullptr, nullptr);
    InputText prd(prdText, nullptr, nullptr);
    OutputText output(outputSink);
    OutputText prr(prrSink);
    Watcher watcher;
    MachineOptions options;
    options.storeCells = 4096;
    options.maxSteps = maxSteps;
    options.watcher = ownSteps ? &watcher : nullptr;
    MachineFiles files{&input, &output, &prd, &prr};
    const kelpmoor::RunOutcome outcome = RunProgram(program, options, files);
    ending.error = outcome.error;
    ending.outputFailed = outcome.outputFailed;
  }
  ending.output = outputSink.text;
  ending.prr = prrSink.text;
  return ending;
}

bool Alike(const Ending& a, const Ending& b) {
  if (a.output != b.output || a.prr != b.prr || a.outputFailed != b.outputFailed ||
      a.error.has_value() != b.error.has_value()) {
    return false;
  }
  return !a.error || (a.error->message == b.error->message && a.error->address == b.error->address);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelpmoor;
  DecodeResult decoded = DecodeImage(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!decoded.image) return 0;
  std::string error;
  std::optional<Program> program = BuildProgram(*decoded.image, error);
  if (!program) return 0;
  constexpr uint64_t kLimit = 20000;
  const Ending limited = Run(*program, kLimit, false);
  if (limited.error && limited.error->message.find("steps is reached") != std::string::npos) {
    return 0;
  }
  // The run ended within the limit, so it ends without one too.
  if (!Alike(limited, Run(*program, 0, false)) || !Alike(limited, Run(*program, kLimit, true))) {
    __builtin_trap();
  }
  return 0;
}
