// kelpmoor-dis: shows what a kelpmoor image holds. Everything but the real platform is
// RunDisassembler's.
#include <string_view>
#include <vector>

#include "dis/dis_command.h"
#include "driver/disk_platform.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  kelpmoor::DiskPlatform platform;
  return kelpmoor::RunDisassembler(arguments, platform);
}
