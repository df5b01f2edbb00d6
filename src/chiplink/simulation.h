// Runs an interpreter binary in the Propeller simulator spinsim, cycle-exact, as kelpmoor-sim
// does: the program's input framed onto the simulated line, its output taken apart again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "driver/platform.h"

namespace kelpmoor {

// The simulator as a child process: it is given the arguments and the bytes of its standard
// input, and its standard output is handed on as it comes.
class SimulatorProcess {
 public:
  virtual ~SimulatorProcess() = default;
  // Runs `program` with `arguments`, writing `input` to it and calling `output` with each block
  // it writes, until it ends; `output` returns false to stop it. The result is its exit code,
  // or -1 after saying in `failure` why it could not be run.
  virtual int Run(const std::string& program, const std::vector<std::string>& arguments,
                  std::string_view input, bool (*output)(std::string_view, void*), void* context,
                  std::string& failure) = 0;
};

// The real child process (POSIX).
SimulatorProcess& SystemSimulatorProcess();

struct SimulationOptions {
  std::string binary;
  std::string simulator = "spinsim";
  // A build for a real chip, on the serial pins; otherwise one made for simulation, on the
  // simulator's console.
  bool serial = false;
  // The limit of simulated time, in clock cycles of the 80 MHz chip. The simulator counts
  // steps of four cycles, in 32 bits.
  int64_t cycles = 2'000'000'000;
  // Say at the end how many cells the chip's store had, and how many clock cycles it ran.
  bool showStore = false;
  bool showTime = false;
};

inline constexpr int64_t kMaxSimulatedCycles = 4 * int64_t{2'147'483'647};
inline constexpr int SimulationEnded = 0;
inline constexpr int SimulationFailed = 1;
inline constexpr int SimulationRunTimeError = 2;

// Runs the binary on the platform's standard input; writes the program's output to standard
// output and its run-time error, or what kept it from running, to standard error. Returns 0
// when the program ended, 2 after its run-time error, 1 when it could not be run or did not
// end within the cycles.
int RunSimulation(const SimulationOptions& options, Platform& platform, SimulatorProcess& process);

// kelpmoor-sim's command line over RunSimulation.
int RunSimulatorCommand(const std::vector<std::string_view>& arguments, Platform& platform,
                        SimulatorProcess& process);

}  // namespace kelpmoor
