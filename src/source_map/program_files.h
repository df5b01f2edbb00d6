// Reads the listings of a program for its source map.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "driver/platform.h"
#include "source_map/source_map.h"

namespace kelpmoor {

// Reads a whole file; false with the reason when it cannot be read.
using ReadFileFunction =
    std::function<bool(const std::string& path, std::string& content, std::string& reason)>;

// Reads through the platform; the reason is the system's ("No such file or directory").
ReadFileFunction PlatformReader(Platform& platform);

// An image whose assembly listing a map must be made from: its bytes and its name.
struct ImageToMap {
  const std::string& bytes;
  const std::string& name;
};

// The map made from the program's two listings, or the reason why there is none (it names the
// file at fault). `image`, when given, must be the image the assembly listing holds.
std::optional<SourceMap> LoadSourceMap(const ProgramFiles& files, const ImageToMap* image,
                                       const ReadFileFunction& read, std::string& reason);

}  // namespace kelpmoor
