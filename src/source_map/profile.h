// The profile of a run: the instructions executed per source line and per procedure.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "source_map/source_map.h"

namespace kelpmoor {

// The report of a profile: `counts` holds the instructions executed of each instruction of the
// map (in the order of map.Instructions()); `title` names the run ("demo.bin"). Lines and
// procedures come hottest first, each with its share of the total; the counts of each table
// add up to the total the first line gives.
std::string ProfileReport(const SourceMap& map, const std::vector<uint64_t>& counts,
                          std::string_view title);

}  // namespace kelpmoor
