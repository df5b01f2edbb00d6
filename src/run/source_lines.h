// The runner's use of the source map: the map of the image run, the source lines of the trace,
// the counts of the profile.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "driver/platform.h"
#include "run/machine.h"
#include "run/program.h"
#include "source_map/source_map.h"

namespace kelpmoor {

// The source map of the image at `imagePath`, whose bytes are `image`: made from `listing`
// (pcom's listing, and the assembly listing beside it) when it is given, else from the listings
// beside the image. Without a map, `problem` says why: empty when there is no pcom listing
// beside the image (nothing to complain of); `fatal` when the listing given cannot serve.
std::optional<SourceMap> FindSourceMap(Platform& platform, const std::string& imagePath,
                                       const std::string& image,
                                       const std::optional<std::string>& listing,
                                       std::string& problem, bool& fatal);

// Watches a run: writes each source line to the trace as execution enters it, and counts the
// instructions executed for the profile.
class SourceWatcher : public StepWatcher {
 public:
  SourceWatcher(const SourceMap& map, const Program& program, OutputText* trace, bool counting);
  void Executing(size_t step) override;
  // The instructions executed of each instruction of the map, in its order.
  std::vector<uint64_t> Counts() const;

 private:
  const SourceMap& map_;
  OutputText* trace_;
  bool counting_;
  // For each step: the index of its instruction in the map (-1: none) and its line.
  std::vector<int32_t> instructionOf_;
  std::vector<int32_t> lineOf_;
  std::vector<uint64_t> executed_;
  int32_t current_ = -1;
};

}  // namespace kelpmoor
