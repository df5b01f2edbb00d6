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

// Gathers what the rows of a listing tell, one row at a time.
class LabelReader {
 public:
  void Row(std::string_view line);
  ListingLabels Finish();

 private:
  // A name as found: the label of a code line ranks before a define's.
  struct Found {
    uint32_t address;
    bool isDefine;
    std::string name;
  };

  void Define(std::string_view row);

  ListingLabels labels_;
  std::vector<Found> found_;
};

void LabelReader::Row(std::string_view line) {
  std::string_view row = TrimTrailingBlanks(line);
  ReadRowBytes(row, labels_.bytes);
  if (row.empty() || row.front() == ';' || BeginsWith(row, "FAILED ")) return;
  if (row.front() == Blank) return Define(row);
  uint32_t value = 0;
  if (!ReadHex(row, value) || IsContinuationRow(row)) return;
  labels_.lineStarts.push_back(value);
  std::string_view source = Column(row, SourceLineColumn);
  std::string_view rest;
  if (!source.empty() && source.front() != Blank) {
    found_.push_back({value, false, std::string(FirstToken(source, rest))});
  }
}

// A define row: its value, resolved, in the name columns; "define NAME VALUE" as source.
void LabelReader::Define(std::string_view row) {
  std::string_view rest;
  uint32_t value = 0;
  if (FirstToken(Column(row, SourceLineColumn), rest) != "define" ||
      !ReadHex(Column(row, ListingNameColumn), value)) {
    return;
  }
  std::string_view name = FirstToken(rest, rest);
  std::string_view target = FirstToken(rest, rest);
  if (!name.empty() && !target.empty() && !BeginsWithNumber(target)) {
    found_.push_back({value, true, std::string(name)});
  }
}

ListingLabels LabelReader::Finish() {
  // The first name of each address wins, a code line's before a define's.
  std::stable_sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) {
    return a.address != b.address ? a.address < b.address : a.isDefine < b.isDefine;
  });
  for (Found& found : found_) {
    if (labels_.names.empty() || labels_.names.back().address != found.address) {
      labels_.names.push_back({found.address, std::move(found.name)});
    }
  }
  std::vector<uint32_t>& starts = labels_.lineStarts;
  if (!std::is_sorted(starts.begin(), starts.end())) std::sort(starts.begin(), starts.end());
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  return std::move(labels_);
}

template <typename Lines>
ListingLabels ReadLabels(Lines& lines) {
  LabelReader reader;
  std::string_view line;
  while (lines.Next(line)) reader.Row(line);
  return reader.Finish();
}

}  // namespace

const std::string* ListingLabels::NameOf(uint32_t address) const {
  auto found = std::lower_bound(names.begin(), names.end(), address,
                                [](const Name& name, uint32_t at) { return name.address < at; });
  return found != names.end() && found->address == address ? &found->name : nullptr;
}

ListingLabels ReadListingLabels(std::string_view listing) {
  LineReader reader(listing);
  return ReadLabels(reader);
}

ListingLabels ReadListingLabels(LineStream& listing) { return ReadLabels(listing); }

}  // namespace kelpmoor
