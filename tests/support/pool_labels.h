// Reads the pool labels of a .p4b file: those its code lines use and those its pool defines.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace kelpmoor::testing {

// The "d" labels that code lines use as their first operand, and those that pool lines define.
struct PoolLabels {
  std::set<std::string> used;
  std::set<std::string> defined;
};

PoolLabels PoolLabelsOf(std::string_view p4b);

}  // namespace kelpmoor::testing
