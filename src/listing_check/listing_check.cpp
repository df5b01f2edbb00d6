// The compiler listing check: reports compile errors and writes the .p4i source index.
#include "listing_check/listing_check.h"

#include <string>

#include "driver/source_text.h"
#include "driver/text.h"

namespace kelpmoor {

namespace {

constexpr size_t kErrorMarkColumns = 16;
constexpr size_t kCounterColumn = 7;
constexpr size_t kCounterWidth = 9;
constexpr size_t kSourceColumn = 17;

bool IsRecordedCounter(int32_t counter) {
  return counter >= 0 && counter <= kHighestRecordedCounter;
}

void ReportFirstErrorHeading(StageContext& context) {
  context.diagnostics.WriteLine("");
  context.diagnostics.WriteLine("Errors found in '" + context.names.BaseName + ".pas' ...");
  context.diagnostics.WriteLine("");
}

void ReportErrorLine(StageContext& context, ListingScan& scan, std::string_view line) {
  if (scan.ErrorLineCount == 0) ReportFirstErrorHeading(context);
  ++scan.ErrorLineCount;
  if (scan.ErrorLineCount <= kShownErrorLines) {
    context.diagnostics.WriteLine(scan.PreviousLine);
    context.diagnostics.WriteLine(line);
  } else if (scan.ErrorLineCount == kShownErrorLines + 1) {
    context.diagnostics.WriteLine("");
    context.diagnostics.WriteLine("Too many errors - See '" + context.names.SourceName + "' file");
  }
  context.diagnostics.SetErrorFlag();
}

// Records the counter of a line and, where the scan counts them, the line's source text: the
// counter's first line is this one or an earlier one, so the index takes the line.
void RecordCounter(ListingScan& scan, std::string_view line, size_t position) {
  int32_t counter = CounterValue(line);
  if (!IsRecordedCounter(counter)) return;
  size_t& first = scan.FirstListingPosition[static_cast<size_t>(counter)];
  if (first == kNoListingLine) first = position;
  if (counter > scan.HighestCounter) scan.HighestCounter = counter;
  if (!scan.TextCount.empty() && !ListingSourceText(line).empty()) {
    ++scan.TextCount[static_cast<size_t>(counter)];
  }
}

// Calls visit(counter, sourceText) for every listing line that belongs in the index, in listing
// order: a recorded counter whose first line is at or before it, and a source text. A line of
// 16 characters or fewer has none, and with trailing blanks gone a non-empty text is not blank.
template <typename Visit>
void ForEachIndexedLine(std::string_view listing, const ListingScan& scan, Visit visit) {
  LineReader reader(listing);
  std::string_view line;
  size_t position = reader.Position();
  while (reader.Next(line)) {
    std::string_view trimmed = TrimTrailingBlanks(line);
    std::string_view source = ListingSourceText(trimmed);
    int32_t counter = CounterValue(trimmed);
    if (!source.empty() && IsRecordedCounter(counter)) {
      size_t first = scan.FirstListingPosition[static_cast<size_t>(counter)];
      if (first != kNoListingLine && first <= position) visit(counter, source);
    }
    position = reader.Position();
  }
}

// Opens one group per recorded counter value and returns, per counter value, the slot in
// Texts where its next text goes (a counting sort, so that the index stays linear).
std::vector<size_t> PlanGroups(std::string_view listing, const ListingScan& scan,
                               SourceIndex& index) {
  std::vector<size_t> textCount = scan.TextCount;
  if (textCount.empty()) {
    textCount.assign(scan.FirstListingPosition.size(), 0);
    ForEachIndexedLine(listing, scan, [&](int32_t counter, std::string_view) {
      ++textCount[static_cast<size_t>(counter)];
    });
  }
  size_t total = 0;
  for (size_t count : textCount) total += count;
  std::vector<size_t> nextSlot(textCount.size(), 0);
  size_t slot = 0;
  for (int32_t counter = 0; counter <= scan.HighestCounter; ++counter) {
    size_t n = static_cast<size_t>(counter);
    if (scan.FirstListingPosition[n] == kNoListingLine) continue;
    nextSlot[n] = slot;
    index.Groups.push_back({counter, slot, slot + textCount[n]});
    slot += textCount[n];
  }
  index.Texts.resize(total);
  return nextSlot;
}

}  // namespace

bool IsErrorLine(std::string_view line) {
  return line.substr(0, kErrorMarkColumns).find('*') != std::string_view::npos;
}

int32_t CounterValue(std::string_view line) {
  if (line.size() < kCounterColumn) return 0;
  const std::string_view field = TrimLeadingBlanks(line.substr(kCounterColumn - 1, kCounterWidth));
  // A field of digits alone, as pcom writes it, is read here; the decimal reader takes any
  // other (a sign, a fraction that rounds).
  int32_t value = 0;
  size_t digits = 0;
  while (digits < field.size() && field[digits] >= '0' && field[digits] <= '9') {
    value = value * 10 + (field[digits++] - '0');
  }
  if (digits == 0 || (digits < field.size() && field[digits] == '.')) return ReadDecimal(field);
  return value;
}

std::string_view ListingSourceText(std::string_view line) {
  return line.size() < kSourceColumn ? std::string_view() : line.substr(kSourceColumn - 1);
}

ListingScan ScanListing(StageContext& context, std::string_view listing, bool countTexts) {
  ListingScan scan;
  if (countTexts) scan.TextCount.assign(scan.FirstListingPosition.size(), 0);
  LineReader reader(listing);
  std::string_view line;
  size_t position = reader.Position();
  while (reader.Next(line)) {
    std::string_view trimmed = TrimTrailingBlanks(line);
    if (IsErrorLine(trimmed)) ReportErrorLine(context, scan, trimmed);
    if (scan.ErrorLineCount == 0 && !trimmed.empty()) RecordCounter(scan, trimmed, position);
    scan.PreviousLine = trimmed;
    position = reader.Position();
  }
  return scan;
}

SourceIndex BuildSourceIndex(std::string_view listing, const ListingScan& scan) {
  SourceIndex index;
  std::vector<size_t> nextSlot = PlanGroups(listing, scan, index);
  ForEachIndexedLine(listing, scan, [&](int32_t counter, std::string_view source) {
    index.Texts[nextSlot[static_cast<size_t>(counter)]++] = source;
  });
  return index;
}

void WriteSourceIndex(TextOutput& out, const SourceIndex& index) {
  for (const SourceIndex::Group& group : index.Groups) {
    out.Line(Decimal(group.Counter));
    for (size_t i = group.First; i < group.End; ++i) out.Line(index.Texts[i]);
    out.EndLine();
  }
}

void ListingCheck(StageContext& context, const StageInput& input) {
  // The dispatch line is read again as an ordinary line: the scan starts at the first line.
  const bool index = context.names.HasOption("/SOURCE");
  ListingScan scan = ScanListing(context, input.Text, index);
  if (scan.ErrorLineCount > 0) {
    context.diagnostics.WriteLine("");
    return;
  }
  if (!index) return;
  TextOutput out(context.platform, context.names.BaseName + ".p4i");
  WriteSourceIndex(out, BuildSourceIndex(input.Text, scan));
  out.Close();
}

}  // namespace kelpmoor
