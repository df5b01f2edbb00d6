// kelpmoor-sim: runs a Propeller binary of the interpreter in the simulator spinsim. Everything
// but the real platform and the real child process is RunSimulatorCommand's.
#include <string_view>
#include <vector>

#include "chiplink/simulation.h"
#include "driver/disk_platform.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  kelpmoor::DiskPlatform platform;
  return kelpmoor::RunSimulatorCommand(arguments, platform, kelpmoor::SystemSimulatorProcess());
}
