// kelpmoor: carries the output of the Pascal-P4 compiler pcom, one stage per run, to a
// bytecode image for the V4 Aruzidu Darovaz on the Propeller.
#include <csignal>
#include <string_view>
#include <vector>

#include "driver/disk_platform.h"
#include "startup/startup.h"

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // Past a limit on file sizes a write then fails like one on a full disk, and the unfinished
  // output is removed, instead of the process being killed with the half-written file left.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  kelpmoor::DiskPlatform platform;
  return kelpmoor::RunKelpmoor(kelpmoor::CommandTailFromArguments(arguments), platform);
}
