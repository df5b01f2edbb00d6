// Tests of the numbered tables: the newest entry of a name, found by a view of any length.
#include "driver/name_index.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kelpmoor {
namespace {

struct Named {
  std::string Name;
  int value = 0;
};

// The index reads a name in pieces that depend on its length (up to three characters, up to
// seven, words of eight with an overlapping last one): names of every length up to three
// words stay apart, also where they differ in one character only, and grow the index.
TEST(NumberedEntries, FindsTheNewestEntryOfNamesOfEveryLength) {
  std::vector<std::string> names;
  for (size_t length = 0; length <= 24; ++length) {
    const std::string name(length, 'a');
    names.push_back(name);
    for (size_t at = 0; at < length; ++at) {
      std::string other = name;
      other[at] = 'b';
      names.push_back(other);
    }
  }
  NumberedEntries<Named> entries;
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(entries.Append({names[i], static_cast<int>(i)}), i + 1);
  }
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(entries.FindNewest(names[i]), i + 1) << "'" << names[i] << "'";
  }
  EXPECT_EQ(entries.FindNewest("c"), 0u);
  const size_t newest = entries.Append({"aaaaaaaaa", -1});
  EXPECT_EQ(entries.FindNewest(std::string_view("xaaaaaaaaax").substr(1, 9)), newest);
  EXPECT_EQ(entries[newest].value, -1);
}

}  // namespace
}  // namespace kelpmoor
