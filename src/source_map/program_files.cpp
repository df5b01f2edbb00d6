// Finds and reads the listings of a program for its source map.
#include "source_map/program_files.h"

namespace kelpmoor {

// Reads a program's two listings through an exchangeable reader function, builds the source map
// from their texts and checks it against the image if one is given; the reader made here keeps a
// reference to the platform, which must outlive it.
ReadFileFunction PlatformReader(Platform& platform) {
  return [&platform](const std::string& path, std::string& content, std::string& reason) {
    try {
      content = platform.ReadFile(path);
      return true;
    } catch (const PlatformError& failure) {
      reason = failure.Reason().empty() ? "unknown error" : failure.Reason();
      return false;
    }
  };
}

std::optional<SourceMap> LoadSourceMap(const ProgramFiles& files, const ImageToMap* image,
                                       const ReadFileFunction& read, std::string& reason) {
  std::string pcomListing;
  std::string assemblyListing;
  std::string why;
  // The pairs hold pointers, so each read fills one of the strings above; the first failure ends
  // the loop and names its file.
  for (auto [path, content] : {std::pair{&files.pcomListing, &pcomListing},
                               std::pair{&files.assemblyListing, &assemblyListing}}) {
    if (!read(*path, *content, why)) {
      reason = "cannot read " + *path + ": " + why;
      return std::nullopt;
    }
  }
  std::optional<SourceMap> map = BuildSourceMap(files, pcomListing, assemblyListing, reason);
  if (!map) return std::nullopt;
  if (image && map->Image() != image->bytes) {
    reason = files.assemblyListing + " does not hold the bytes of " + image->name;
    return std::nullopt;
  }
  return map;
}

}  // namespace kelpmoor
