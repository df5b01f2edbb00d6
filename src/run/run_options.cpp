// The command line of kelpmoor-run: options in the style of Linux tools, then the image.
#include "run/run_options.h"

#include <charconv>

namespace kelpmoor {

namespace {

// Takes the text only when all of it is a decimal number that fits 64 bits: from_chars accepts no
// sign or leading space for an unsigned value, and "12k" is refused because the reading ends at
// the k, before the end of the text. A refused text can still have changed `value` ("12k" leaves
// 12 in it), so callers must go by the result.
bool ReadCount(std::string_view text, uint64_t& value) {
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Zero is refused because it is what maxSteps holds when the option is not given, so an explicit 0
// could not be told from no option at all.
void ReadMaxSteps(CommandLine& line, RunArguments& parsed) {
  std::optional<std::string_view> value = line.Value();
  // The number is read straight into `parsed`, so a refused one such as "5x" leaves 5 there; what
  // tells the caller is the failure marked on the line, not the field.
  if (value && (!ReadCount(*value, parsed.maxSteps) || parsed.maxSteps == 0)) {
    line.Fail("--max-steps needs a positive whole number, not '" + std::string(*value) + "'");
  }
}

void ReadMaxOutput(CommandLine& line, RunArguments& parsed) {
  std::optional<std::string_view> value = line.Value();
  // The field starts at DefaultMaxOutputBytes, and that stays when the option has no value.
  if (value && (!ReadCount(*value, parsed.maxOutput) || parsed.maxOutput == 0)) {
    line.Fail("--max-output needs a positive whole number of bytes, not '" + std::string(*value) +
              "'");
  }
}

void ReadStore(CommandLine& line, RunArguments& parsed) {
  std::optional<std::string_view> value = line.Value();
  uint64_t cells = 0;
  // The range is checked on the 64-bit number, before it is narrowed to the field's 32 bits:
  // 4294967297 cut to 32 bits first would pass on as 1.
  if (value && (!ReadCount(*value, cells) || cells < MinimumStoreCells || cells > MaxStoreCells)) {
    line.Fail("--store needs a number of cells from " + std::to_string(MinimumStoreCells) +
              " to " + std::to_string(MaxStoreCells) + ", not '" + std::string(*value) + "'");
  }
  if (value) parsed.storeCells = static_cast<uint32_t>(cells);
}

}  // namespace

// Each turn of the loop handles one option, and a branch that needs a value asks the line for it
// within that turn. An option given twice keeps its last value: --max-steps 5 --max-steps 9 leaves
// 9. The result is returned even when the line has failed, so the caller has to ask the line
// before using it.
RunArguments ParseRunArguments(CommandLine& line) {
  RunArguments parsed;
  while (line.NextOption()) {
    if (line.Is("--trace")) {
      parsed.trace = true;
    } else if (line.Is("--explain")) {
      parsed.explain = true;
    } else if (line.Is("--listing")) {
      // Without a value the optional stays empty, as if the option had not been given.
      if (std::optional<std::string_view> value = line.Value()) parsed.listing = std::string(*value);
    } else if (line.Is("--profile")) {
      if (std::optional<std::string_view> value = line.Value()) parsed.profile = std::string(*value);
    } else if (line.Is("--prd")) {
      if (std::optional<std::string_view> value = line.Value()) parsed.prd = std::string(*value);
    } else if (line.Is("--prr")) {
      if (std::optional<std::string_view> value = line.Value()) parsed.prr = std::string(*value);
    } else if (line.Is("--max-steps")) {
      ReadMaxSteps(line, parsed);
    } else if (line.Is("--max-output")) {
      ReadMaxOutput(line, parsed);
    } else if (line.Is("--store")) {
      ReadStore(line, parsed);
    } else {
      line.RejectOption();
    }
  }
  const size_t images = line.Operands().size();
  // The images are counted only when the line is complete, so a line that is not gets no message
  // about them here. Two operands give "give one image, not 2".
  if (line.Complete() && images != 1) {
    line.Fail(images == 0 ? "no image given" : "give one image, not " + std::to_string(images));
  }
  // The test keeps front() off an empty list; without an operand the image stays an empty string.
  if (images > 0) parsed.image = std::string(line.Operands().front());
  return parsed;
}

// The two defaults are put in from their constants, so the help follows a change to them (the
// output limit, 1 << 30, shows as 1073741824). The option names are plain text and must be kept in
// step by hand with the branches of ParseRunArguments.
std::string RunUsage() {
  return "Usage: kelpmoor-run [OPTION]... IMAGE\n"
         "Runs a kelpmoor bytecode image (NAME.bin) on this computer, as the Pascal-P4\n"
         "interpreter runs the program: input is standard input, output standard output.\n"
         "\n"
         "  --prd FILE        the file the program reads as prd\n"
         "  --prr FILE        the file the program writes as prr (created anew)\n"
         "  --trace           one line per instruction executed on standard error, and\n"
         "                    each source line as execution enters it\n"
         "  --listing FILE    pcom's listing of the program (NAME.lis), with the assembly\n"
         "                    listing NAME.lst beside it, to name source lines from\n"
         "                    (default: the two beside the image, when they are there)\n"
         "  --profile FILE    write to FILE the instructions executed per source line and\n"
         "                    per procedure when the run ends\n"
         "  --explain         run nothing: copy standard input to standard output with each\n"
         "                    run-time error of IMAGE (as from a run on the chip) named by\n"
         "                    its source line\n"
         "  --max-steps N     stop with a run-time error after N instructions\n"
         "  --max-output N    stop with a run-time error when the program writes more than\n"
         "                    N bytes to output, or to prr (default " +
         std::to_string(DefaultMaxOutputBytes) +
         ")\n"
         "  --store CELLS     the size of the store in cells (default " +
         std::to_string(DefaultStoreCells) +
         ")\n"
         "  -h, --help        show this help and exit\n"
         "  -V, --version     show the version and exit\n"
         "\n"
         "A run-time error names the source line of the failing instruction when the\n"
         "listings are there: demo.pas:11: run-time error: ... (at 00C5, chki b).\n"
         "\n"
         "Exit status: 0 when the program ends, 1 when it cannot be started (a bad command\n"
         "line, an image that cannot be read or run, a listing given that does not fit it)\n"
         "or its output cannot be written, 2 after a run-time error, 128 + the signal's\n"
         "number when a signal ends it (what it has written is written out first).\n";
}

}  // namespace kelpmoor
