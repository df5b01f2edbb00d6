// kelpmoor: carries the output of the Pascal-P4 compiler pcom, one stage per run, to a
// bytecode image for the V4 Aruzidu Darovaz on the Propeller.
#include <string_view>
#include <vector>

#include "driver/disk_platform.h"
#include "startup/startup.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  kelpmoor::DiskPlatform platform;
  return kelpmoor::RunKelpmoor(kelpmoor::CommandTailFromArguments(arguments), platform);
}
