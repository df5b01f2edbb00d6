// kelpmoor-run: runs a bytecode image on this computer with the meaning Pascal-P4 gives it.
// Everything but the real platform is RunRunner's.
#include <string_view>
#include <vector>

#include "driver/disk_platform.h"
#include "run/run_command.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  kelpmoor::DiskPlatform platform;
  return kelpmoor::RunRunner(arguments, platform);
}
