// Reads the source lines of a pcom listing.
#include "source_map/pcom_listing.h"

#include "driver/source_text.h"
#include "driver/text.h"

namespace kelpmoor {

namespace {

// pcom writes the line number in columns 1 to 6, its counter in 9 to 15, a blank in 16 and the
// source text from column 17.
constexpr size_t kNumberWidth = 6;
constexpr size_t kCounterEnd = 15;
constexpr size_t kTextColumn = 17;

// The decimal number that fills a right-aligned field (blanks before it, nothing after it).
bool ReadField(std::string_view field, int64_t& value) {
  field = TrimLeadingBlanks(field);
  if (field.empty() || field.size() > 9) return false;
  value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

bool IsErrorLine(std::string_view line) {
  return Contains(line.substr(0, kTextColumn - 1), "*");
}

}  // namespace

std::optional<std::vector<ListedLine>> ReadListedLines(std::string_view listing,
                                                       std::string& reason) {
  std::vector<ListedLine> lines;
  LineReader reader(listing);
  std::string_view line;
  while (reader.Next(line)) {
    if (TrimTrailingBlanks(line).empty()) continue;
    if (IsErrorLine(line)) {
      reason = "it holds compile errors";
      return std::nullopt;
    }
    int64_t number = 0;
    int64_t counter = 0;
    if (line.size() < kCounterEnd || !ReadField(line.substr(0, kNumberWidth), number) ||
        !ReadField(line.substr(kNumberWidth, kCounterEnd - kNumberWidth), counter) ||
        (line.size() > kCounterEnd && line[kCounterEnd] != Blank)) {
      reason = "it is not a listing written by pcom";
      return std::nullopt;
    }
    if (number != static_cast<int64_t>(lines.size()) + 1) {
      reason = "it does not list every source line in order (line " + Decimal(number) +
               " follows line " + Decimal(static_cast<int64_t>(lines.size())) + ")";
      return std::nullopt;
    }
    std::string_view text = line.size() >= kTextColumn ? line.substr(kTextColumn - 1) : "";
    lines.push_back({static_cast<int>(number), static_cast<int32_t>(counter),
                     std::string(TrimTrailingBlanks(text))});
  }
  if (lines.empty()) {
    reason = "it lists no source line";
    return std::nullopt;
  }
  return lines;
}

}  // namespace kelpmoor
