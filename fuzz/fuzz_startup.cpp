// Fuzz target: start-up and dispatch. The first line of the input is the command tail, the
// rest the content of the file it names, so that every stage can be reached.
#include <string>
#include <string_view>

#include "driver/memory_platform.h"
#include "startup/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t end = input.find('\n');
  std::string_view tail = input.substr(0, end);
  std::string_view content = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  kelpmoor::MemoryPlatform platform;
  std::string name = kelpmoor::NamesFromCommandTail(tail).SourceName;
  if (!name.empty()) platform.files[name] = std::string(content);
  kelpmoor::RunKelpmoor(tail, platform);
  return 0;
}
