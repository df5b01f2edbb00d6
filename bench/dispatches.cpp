// How many times the runner's fast loop dispatches per instruction on an image, and which
// steps (by code: joint steps and the instructions outside them) follow one another most often:
// what the choice of joint steps is made from (bench/RESULTS.md). The image runs once with every instruction
// counted, on the input of the file given (or none).
//   bench_dispatches IMAGE [INPUT]
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bytecode/image_decoder.h"
#include "run/machine.h"
#include "run/program.h"
#include "run/program_passes.h"

namespace {

using namespace kelpmoor;

class NullSink : public ByteSink {
 public:
  bool Write(std::string_view) override { return true; }
};

const char* const kCodeNames[] = {
#define KELPMOOR_CODE_NAME(name) #name,
    KELPMOOR_STEP_CODES(KELPMOOR_CODE_NAME) KELPMOOR_JOINT_CODES(KELPMOOR_CODE_NAME)
#undef KELPMOOR_CODE_NAME
};

std::string FileText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fputs("usage: bench_dispatches IMAGE [INPUT]\n", stderr);
    return 2;
  }
  DecodeResult decoded = DecodeImage(FileText(argv[1]));
  if (!decoded.image) {
    std::fprintf(stderr, "bench_dispatches: %s\n", decoded.fault->message.c_str());
    return 1;
  }
  std::string error;
  std::optional<Program> built = BuildProgram(*decoded.image, error);
  if (!built) {
    std::fprintf(stderr, "bench_dispatches: %s\n", error.c_str());
    return 1;
  }
  const Program& program = *built;
  std::vector<uint64_t> counts(program.steps.size(), 0);
  {
    TextSource input(argc == 3 ? FileText(argv[2]) : std::string());
    NullSink sink;
    InputText in(input, nullptr, nullptr);
    OutputText out(sink);
    MachineOptions options;
    StepCounter counter(counts);
    options.watcher = &counter;
    MachineFiles files{&in, &out, nullptr, nullptr};
    RunProgram(program, options, files);
  }
  // A joint step is one dispatch for its instructions; runs of two slots that no joint step
  // does are counted by the listing names of their instructions.
  const std::vector<bool> targets = JumpTargets(program);
  uint64_t instructions = 0;
  uint64_t dispatches = 0;
  std::map<std::string, uint64_t> pairs;
  std::string previous;
  for (uint64_t count : counts) instructions += count;
  for (size_t i = 0; i < program.steps.size();) {
    const Step& step = program.steps[i];
    const size_t length =
        step.joint >= 0 ? static_cast<size_t>(program.joints[static_cast<size_t>(step.joint)].span) : 1;
    dispatches += counts[i];
    // A call that does ent1 and ent2 saves the dispatch of the procedure's first step.
    if (step.code == StepCode::CupEnter) dispatches -= counts[i];
    std::string name = kCodeNames[static_cast<size_t>(step.code)];
    if (!previous.empty() && !targets[i]) pairs[previous + " | " + name] += counts[i];
    previous = EndsFlow(program.steps[i + length - 1].own) ? "" : name;
    i += length;
  }
  std::printf("instructions %llu dispatches %llu per instruction %.3f proven %s\n",
              static_cast<unsigned long long>(instructions),
              static_cast<unsigned long long>(dispatches),
              instructions ? static_cast<double>(dispatches) / static_cast<double>(instructions) : 0.0,
              program.proven ? "yes" : "no");
  std::vector<std::pair<uint64_t, std::string>> ranked;
  for (const auto& [pair, count] : pairs) ranked.emplace_back(count, pair);
  std::sort(ranked.rbegin(), ranked.rend());
  for (size_t k = 0; k < std::min<size_t>(ranked.size(), 12); ++k) {
    std::printf("  %6.2f%%  %s\n",
                100.0 * static_cast<double>(ranked[k].first) / static_cast<double>(instructions),
                ranked[k].second.c_str());
  }
  return 0;
}
