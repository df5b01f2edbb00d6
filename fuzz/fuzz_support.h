// Shared by the fuzz targets: one in-memory run of the tool on a fuzzed input file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "driver/memory_platform.h"
#include "startup/startup.h"

namespace kelpmoor::fuzzing {

// Runs the tool on one input file named `name`, whose content is `header` followed by the
// fuzzer's bytes; the header makes start-up choose the stage under test.
inline void RunStage(std::string_view commandTail, const std::string& name,
                     std::string_view header, const uint8_t* data, size_t size) {
  MemoryPlatform platform;
  std::string content(header);
  content.append(reinterpret_cast<const char*>(data), size);
  platform.files[name] = std::move(content);
  RunKelpmoor(commandTail, platform);
}

}  // namespace kelpmoor::fuzzing
