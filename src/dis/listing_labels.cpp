// Reads a listing for the disassembler: labels by address, the starts of code lines, bytes.
#include "dis/listing_labels.h"

#include <algorithm>

#include "assembler/listing_layout.h"
#include "driver/source_text.h"
#include "driver/text.h"
#include "image/image_bytes.h"

namespace kelpmoor {

namespace {


// The hexadecimal number at the start of the text (the address or define value of a row).
bool ReadHex(std::string_view text, uint32_t& value) {
  size_t digits = 0;
  value = 0;
  for (char c : text) {
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0 || digits == 8) break;
    value = value * 16 + static_cast<uint32_t>(digit);
    ++digits;
  }
  return digits > 0;
}

std::string_view Column(std::string_view row, size_t column) {
  return row.size() >= column ? row.substr(column - 1) : std::string_view();
}

// The first token of a text; `rest` is what follows it.
std::string_view FirstToken(std::string_view text, std::string_view& rest) {
  text = TrimLeadingBlanks(text);
  size_t blank = text.find(Blank);
  rest = blank == std::string_view::npos ? std::string_view() : text.substr(blank);
  return text.substr(0, blank);
}

// A continuation row has blanks where a first row has its name and nothing after its bytes.
bool IsContinuationRow(std::string_view row) {
  constexpr size_t kAddressEnd = 4;
  return TrimTrailingBlanks(Column(row, kAddressEnd + 1).substr(0, 16 - kAddressEnd)).empty() &&
         row.size() < SourceLineColumn;
}

}  // namespace

const std::string* ListingLabels::NameOf(uint32_t address) const {
  auto found = names.find(address);
  return found == names.end() ? nullptr : &found->second;
}

ListingLabels ReadListingLabels(std::string_view listing) {
  ListingLabels labels;
  std::unordered_map<uint32_t, std::string> aliases;
  LineReader reader(listing);
  std::string_view line;
  while (reader.Next(line)) {
    std::string_view row = TrimTrailingBlanks(line);
    ReadRowBytes(row, labels.bytes);
    if (row.empty() || row.front() == ';' || BeginsWith(row, "FAILED ")) continue;
    std::string_view rest;
    uint32_t value = 0;
    if (row.front() == Blank) {
      // A define row: its value, resolved, in the name columns; "define NAME VALUE" as source.
      std::string_view source = Column(row, SourceLineColumn);
      if (FirstToken(source, rest) != "define" || !ReadHex(Column(row, ListingNameColumn), value)) {
        continue;
      }
      std::string_view name = FirstToken(rest, rest);
      std::string_view target = FirstToken(rest, rest);
      if (!name.empty() && !target.empty() && !BeginsWithNumber(target)) {
        aliases.emplace(value, std::string(name));
      }
      continue;
    }
    if (!ReadHex(row, value) || IsContinuationRow(row)) continue;
    labels.lineStarts.push_back(value);
    std::string_view source = Column(row, SourceLineColumn);
    if (!source.empty() && source.front() != Blank) {
      labels.names.emplace(value, std::string(FirstToken(source, rest)));
    }
  }
  for (auto& [address, name] : aliases) labels.names.emplace(address, std::move(name));
  std::sort(labels.lineStarts.begin(), labels.lineStarts.end());
  labels.lineStarts.erase(std::unique(labels.lineStarts.begin(), labels.lineStarts.end()),
                          labels.lineStarts.end());
  return labels;
}

}  // namespace kelpmoor
