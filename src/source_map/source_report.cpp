// Shows source lines and names them in run-time errors.
#include "source_map/source_report.h"

#include "driver/text.h"

namespace kelpmoor {

namespace {

// Turns the addresses of a run into text that names Pascal source lines. NameRunTimeErrors cuts a
// console into lines, has ReadErrorLine take each error apart and passes the pieces to
// RunTimeErrorReport, which looks up the line and shows it through SourceLineRow. These two
// constants serve both the search in the console and the report without a source line, so the two
// forms stay in step.
constexpr std::string_view kRunTimeError = "run-time error at ";
constexpr std::string_view kRunnerPrefix = "kelpmoor-run: ";

std::string Address(uint32_t address) {
  return HexDigits(static_cast<int32_t>(address), 4);
}

// Reads "ADDR (NAME): WHAT" after "run-time error at ".
bool ReadErrorLine(std::string_view text, uint32_t& address, std::string_view& name,
                   std::string_view& message) {
  size_t digits = 0;
  address = 0;
  // Eight digits fill the 32 bits of the address; a ninth stays unread and fails the test for " ("
  // below.
  while (digits < text.size() && digits < 8) {
    const char c = text[digits];
    // Only upper-case hexadecimal digits count; any other character ends the address.
    const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (value < 0) break;
    address = address * 16 + static_cast<uint32_t>(value);
    ++digits;
  }
  // In "00C5 (chki b): WHAT" four digits are read, the name starts at offset 6, the first "): "
  // after it is at 12 and the message starts at 15.
  if (digits < 4 || text.substr(digits, 2) != " (") return false;
  const size_t close = text.find("): ", digits + 2);
  if (close == std::string_view::npos) return false;
  name = text.substr(digits + 2, close - digits - 2);
  message = text.substr(close + 3);
  return true;
}

}  // namespace

std::string SourceLineRow(const SourceMap& map, int line) {
  std::string number = Decimal(line);
  // Numbers of more than five digits are not cut; they push the rest of the row to the right.
  if (number.size() < 5) number.insert(0, 5 - number.size(), Blank);
  return number + " | " + map.LineText(line);
}

std::string RunTimeErrorReport(const SourceMap* map, uint32_t address, std::string_view listingName,
                               std::string_view message) {
  // A missing map and an address without a source line both give 0, and so the runner's own form.
  const int line = map ? map->LineAt(address) : 0;
  if (line == 0) {
    return std::string(kRunnerPrefix) + std::string(kRunTimeError) + Address(address) + " (" +
           std::string(listingName) + "): " + std::string(message) + "\n";
  }
  return map->SourceName() + ":" + Decimal(line) + ": run-time error: " + std::string(message) +
         " (at " + Address(address) + ", " + std::string(listingName) + ")\n" +
         SourceLineRow(*map, line) + "\n";
}

std::string NameRunTimeErrors(const SourceMap& map, std::string_view console) {
  std::string named;
  while (!console.empty()) {
    const size_t end = console.find('\n');
    const std::string_view line =
        console.substr(0, end == std::string_view::npos ? console.size() : end + 1);
    // The view moves on before any `continue`, and `line` keeps its line end, so lines that are
    // not errors are copied unchanged.
    console.remove_prefix(line.size());
    std::string_view text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    const size_t at = text.find(kRunTimeError);
    uint32_t address = 0;
    std::string_view name;
    std::string_view message;
    // The order matters: `at` must be known to be valid before it is used as an offset, and
    // `address` is only meaningful once ReadErrorLine has succeeded.
    if (at == std::string_view::npos ||
        !ReadErrorLine(text.substr(at + kRunTimeError.size()), address, name, message) ||
        map.LineAt(address) == 0) {
      named += line;
      continue;
    }
    // The runner's name before its message goes; output the program wrote before the error
    // without a line end stays, on a line of its own.
    std::string_view before = text.substr(0, at);
    if (before.size() >= kRunnerPrefix.size() &&
        before.substr(before.size() - kRunnerPrefix.size()) == kRunnerPrefix) {
      before.remove_suffix(kRunnerPrefix.size());
    }
    if (!before.empty()) named += std::string(before) + "\n";
    // The report brings its own line ends, replacing the one stripped from `text`.
    named += RunTimeErrorReport(&map, address, name, message);
  }
  return named;
}

std::string LineTable(const SourceMap& map) {
  std::string table;
  for (const MappedInstruction& instruction : map.Instructions()) {
    table += Address(instruction.address) + "\t" + instruction.name + "\t" +
             Decimal(instruction.line) + "\t" +
             (instruction.line > 0 ? map.LineText(instruction.line) : std::string()) + "\n";
  }
  return table;
}

}  // namespace kelpmoor
