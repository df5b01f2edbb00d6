// Writes the profile of a run from the counts of its instructions.
#include "source_map/profile.h"

#include <algorithm>
#include <cstdio>

#include "driver/text.h"
#include "source_map/source_report.h"

namespace kelpmoor {

namespace {

// One row of a table: its count and what it counts ("   14 |   x := 1", "swap (procedure,
// line 11)"); `order` breaks ties, in source order.
struct ProfileRow {
  uint64_t count = 0;
  int order = 0;
  std::string label;
};

constexpr std::string_view kStartUp = "(start-up code: the entry jump, mst, cup, stp)";

// A negative index stands for code outside each body. An empty name means the bodies of source and
// code did not pair up, so there is no heading line to show either and the address has to identify
// the body.
std::string ProcedureLabel(const SourceMap& map, int procedure) {
  if (procedure < 0) return std::string(kStartUp);
  const CodeProcedure& body = map.Procedures()[static_cast<size_t>(procedure)];
  if (body.name.empty()) {
    return "the body at " + HexDigits(static_cast<int32_t>(body.address), 4);
  }
  const char* kind = body.kind == Block::Kind::Program     ? "program"
                     : body.kind == Block::Kind::Procedure ? "procedure"
                                                           : "function";
  return body.name + " (" + kind + ", line " + Decimal(body.headingLine) + ")";
}

// Works on its own copy of the rows, so sorting leaves the caller's order alone. It divides by
// `total`, which must not be 0.
std::string Table(std::vector<ProfileRow> rows, uint64_t total) {
  std::sort(rows.begin(), rows.end(), [](const ProfileRow& a, const ProfileRow& b) {
    return a.count != b.count ? a.count > b.count : a.order < b.order;
  });
  // No row counts more than the total, so the total's digits, at least five, are wide enough for
  // each count and the padding below cannot go negative: a total of 1234567 gives 7 columns, and a
  // count of 42 gets five blanks.
  const size_t width = std::max<size_t>(Decimal(static_cast<int64_t>(total)).size(), 5);
  std::string text;
  for (const ProfileRow& row : rows) {
    if (row.count == 0) continue;
    std::string count = Decimal(static_cast<int64_t>(row.count));
    char share[16];
    std::snprintf(share, sizeof share, "%5.1f%%",
                  100.0 * static_cast<double>(row.count) / static_cast<double>(total));
    text +=
        std::string(width - count.size(), Blank) + count + "  " + share + "  " + row.label + "\n";
  }
  return text;
}

}  // namespace

std::string ProfileReport(const SourceMap& map, const std::vector<uint64_t>& counts,
                          std::string_view title) {
  // Line n sits at index n; index 0 gathers the instructions that come from no line, hence the
  // extra row.
  std::vector<ProfileRow> lines(static_cast<size_t>(map.LineCount()) + 1);
  std::vector<ProfileRow> procedures(map.Procedures().size() + 1);
  uint64_t total = 0;
  // Counts beyond the map's instructions are left out of the total too, so both tables still add
  // up to it.
  for (size_t i = 0; i < counts.size() && i < map.Instructions().size(); ++i) {
    const MappedInstruction& instruction = map.Instructions()[i];
    lines[static_cast<size_t>(instruction.line)].count += counts[i];
    // The shift by one puts procedure -1, no body, into row 0.
    procedures[static_cast<size_t>(instruction.procedure + 1)].count += counts[i];
    total += counts[i];
  }
  lines[0].label = std::string(kStartUp);
  // An order past the last line puts the start-up code after source lines with an equal count.
  lines[0].order = map.LineCount() + 1;
  for (int line = 1; line <= map.LineCount(); ++line) {
    lines[static_cast<size_t>(line)].label = SourceLineRow(map, line);
    lines[static_cast<size_t>(line)].order = line;
  }
  for (size_t p = 0; p < procedures.size(); ++p) {
    procedures[p].label = ProcedureLabel(map, static_cast<int>(p) - 1);
    // Row 0 gets an order above that of each real body, so it too loses ties.
    procedures[p].order = p == 0 ? static_cast<int>(procedures.size()) : static_cast<int>(p);
  }
  // When nothing was executed this avoids a division by zero; the heading still prints the true
  // total, 0.
  const uint64_t shown = std::max<uint64_t>(total, 1);
  return "Profile of " + std::string(title) + ": " + Decimal(static_cast<int64_t>(total)) +
         " instructions executed\n\nInstructions per source line (" + map.SourceName() +
         "), hottest first:\n" + Table(std::move(lines), shown) +
         "\nInstructions per procedure, hottest first:\n" + Table(std::move(procedures), shown);
}

}  // namespace kelpmoor
