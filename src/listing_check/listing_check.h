// The compiler listing check: reports compile errors and writes the .p4i source index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "driver/stage.h"
#include "driver/text_output.h"

namespace kelpmoor {

// The highest counter value that is recorded and indexed; lower than 0 is never recorded either.
inline constexpr int32_t kHighestRecordedCounter = 16000;

// The position that means "no line yet": distinct from every real position, the first line's
// offset 0 included.
inline constexpr size_t kNoListingLine = std::numeric_limits<size_t>::max();

// The number of errors shown as (previous line, error line) pairs before the "Too many" note.
inline constexpr int64_t kShownErrorLines = 7;

// Whether a listing line (trailing blanks removed) is an error line: "*" in its first 16
// characters.
bool IsErrorLine(std::string_view line);

// The compiler's counter at a listing line: the number in columns 7 to 15, leading blanks
// ignored; 0 for a field that does not begin with a number and for a line shorter than 7.
int32_t CounterValue(std::string_view line);

// The source text of a listing line (trailing blanks removed): column 17 on.
std::string_view ListingSourceText(std::string_view line);

// What one scan of the listing has found so far.
struct ListingScan {
  // The number of error lines met.
  int64_t ErrorLineCount = 0;
  // The line read before the current one, trailing blanks removed.
  std::string_view PreviousLine;
  // For each counter value 0 to 16000, the byte offset of the first line carrying it, or
  // kNoListingLine.
  std::vector<size_t> FirstListingPosition =
      std::vector<size_t>(kHighestRecordedCounter + 1, kNoListingLine);
  // The highest counter value entered in FirstListingPosition.
  int32_t HighestCounter = 0;
  // Where the scan was asked to count them: for each counter value, the lines up to the first
  // error line that the index takes (a source text and the counter recorded).
  std::vector<size_t> TextCount;
};

// Scans the whole listing: reports its error lines on the console (setting the error flag) and
// records the first position of each counter value until the first error line; with
// `countTexts` it counts the lines of each counter value for the index too, which then reads
// the listing once more instead of twice.
ListingScan ScanListing(StageContext& context, std::string_view listing, bool countTexts = false);

// The source index of an error-free listing, held as views into the listing.
struct SourceIndex {
  // One counter value's group: its number and its source texts, Texts[First] up to Texts[End].
  struct Group {
    int32_t Counter = 0;
    size_t First = 0;
    size_t End = 0;
  };
  // The groups in increasing counter order.
  std::vector<Group> Groups;
  // The source texts of all groups, group after group, each group's in listing order.
  std::vector<std::string_view> Texts;
};

// Builds the index: for each recorded counter value, the source texts of the lines carrying it
// from its first line to the end of the listing. Linear in the listing.
SourceIndex BuildSourceIndex(std::string_view listing, const ListingScan& scan);

// Writes the index as the .p4i file: per group the number, the texts and an empty line.
void WriteSourceIndex(TextOutput& out, const SourceIndex& index);

// Checks a pcom listing for compile errors and, with /SOURCE, writes BaseName.p4i.
void ListingCheck(StageContext& context, const StageInput& input);

}  // namespace kelpmoor
