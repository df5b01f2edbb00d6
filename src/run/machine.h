// The machine that runs a program: the store of cells, the stack, the heap and the text files,
// with the meaning Pascal-P4 gives its p-code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "run/program.h"
#include "run/store_layout.h"
#include "run/text_files.h"

namespace kelpmoor {

// Sees every instruction as the machine is about to execute it (the steps of the instructions
// themselves, as the trace shows them), in the order executed.
class StepWatcher {
 public:
  virtual ~StepWatcher() = default;
  // `step` indexes the program's steps.
  virtual void Executing(size_t step) = 0;
};

// Counts how often each step runs, in a table as long as the program's steps.
class StepCounter : public StepWatcher {
 public:
  explicit StepCounter(std::vector<uint64_t>& counts) : counts_(counts) {}
  void Executing(size_t step) override { ++counts_[step]; }

 private:
  std::vector<uint64_t>& counts_;
};

struct MachineOptions {
  uint32_t storeCells = DefaultStoreCells;
  // The most instructions the program may execute; 0 for no limit.
  uint64_t maxSteps = 0;
  // Receives one line per instruction executed, when set.
  OutputText* trace = nullptr;
  // Sees every instruction executed, when set: the failing one counts, a step beyond the limit
  // of steps does not.
  StepWatcher* watcher = nullptr;
};

// The four text files of a P4 program; prd and prr may be missing.
struct MachineFiles {
  InputText* input = nullptr;
  OutputText* output = nullptr;
  InputText* prd = nullptr;
  OutputText* prr = nullptr;
};

// A run-time error: what happened, at which instruction.
struct RunError {
  std::string message;
  uint32_t address = 0;
  std::string listingName;
};

struct RunOutcome {
  // Set when the program stopped with a run-time error instead of reaching stp.
  std::optional<RunError> error;
  // Set when it stopped at a write that failed; the text that failed says so.
  bool outputFailed = false;
};

// Runs the program from its entry jump to stp, to the first run-time error or to the first
// write that fails.
RunOutcome RunProgram(const Program& program, const MachineOptions& options,
                      MachineFiles& files);

}  // namespace kelpmoor
