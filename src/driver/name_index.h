// Hash maps and sets keyed by text that can be searched with a string_view, without a copy.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace kelpmoor {

// Hashes a std::string and a std::string_view alike, so that look-ups need no std::string.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// A map from names to values, searched by string_view.
template <typename Value>
using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

// A set of names, searched by string_view.
using NameSet = std::unordered_set<std::string, NameHash, std::equal_to<>>;

}  // namespace kelpmoor
