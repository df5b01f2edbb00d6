// The command line of kelpmoor-run: options in the style of Linux tools, then the image.
#include "run/run_options.h"

#include <charconv>

namespace kelpmoor {

namespace {

bool ReadCount(std::string_view text, uint64_t& value) {
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// An option that takes a value, given as "--name VALUE" or "--name=VALUE".
bool TakeValue(const std::vector<std::string_view>& arguments, size_t& i, std::string_view name,
               std::string_view& value, std::string& error) {
  std::string_view argument = arguments[i];
  if (argument.size() > name.size() && argument[name.size()] == '=') {
    value = argument.substr(name.size() + 1);
    return true;
  }
  if (i + 1 >= arguments.size()) {
    error = "the option " + std::string(name) + " needs a value";
    return false;
  }
  value = arguments[++i];
  return true;
}

bool IsOption(std::string_view argument, std::string_view name) {
  return argument == name ||
         (argument.size() > name.size() && argument.substr(0, name.size()) == name &&
          argument[name.size()] == '=');
}

}  // namespace

std::optional<RunArguments> ParseRunArguments(const std::vector<std::string_view>& arguments,
                                              std::string& error) {
  RunArguments parsed;
  std::vector<std::string_view> images;
  bool optionsEnded = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    std::string_view value;
    if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
      images.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      parsed.help = true;
    } else if (argument == "--version") {
      parsed.version = true;
    } else if (argument == "--trace") {
      parsed.trace = true;
    } else if (argument == "--explain") {
      parsed.explain = true;
    } else if (IsOption(argument, "--listing")) {
      if (!TakeValue(arguments, i, "--listing", value, error)) return std::nullopt;
      parsed.listing = std::string(value);
    } else if (IsOption(argument, "--profile")) {
      if (!TakeValue(arguments, i, "--profile", value, error)) return std::nullopt;
      parsed.profile = std::string(value);
    } else if (IsOption(argument, "--prd")) {
      if (!TakeValue(arguments, i, "--prd", value, error)) return std::nullopt;
      parsed.prd = std::string(value);
    } else if (IsOption(argument, "--prr")) {
      if (!TakeValue(arguments, i, "--prr", value, error)) return std::nullopt;
      parsed.prr = std::string(value);
    } else if (IsOption(argument, "--max-steps")) {
      if (!TakeValue(arguments, i, "--max-steps", value, error)) return std::nullopt;
      if (!ReadCount(value, parsed.maxSteps) || parsed.maxSteps == 0) {
        error = "--max-steps needs a positive whole number, not '" + std::string(value) + "'";
        return std::nullopt;
      }
    } else if (IsOption(argument, "--store")) {
      if (!TakeValue(arguments, i, "--store", value, error)) return std::nullopt;
      uint64_t cells = 0;
      if (!ReadCount(value, cells) || cells < MinimumStoreCells || cells > MaxStoreCells) {
        error = "--store needs a number of cells from " + std::to_string(MinimumStoreCells) +
                " to " + std::to_string(MaxStoreCells) + ", not '" + std::string(value) + "'";
        return std::nullopt;
      }
      parsed.storeCells = static_cast<uint32_t>(cells);
    } else {
      error = "unknown option '" + std::string(argument) + "'";
      return std::nullopt;
    }
  }
  if (parsed.help || parsed.version) return parsed;
  if (images.size() != 1) {
    error = images.empty() ? "no image given" : "give one image, not " + std::to_string(images.size());
    return std::nullopt;
  }
  parsed.image = std::string(images.front());
  return parsed;
}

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
         "  --store CELLS     the size of the store in cells (default " +
         std::to_string(DefaultStoreCells) +
         ")\n"
         "  --help            show this help and exit\n"
         "  --version         show the version and exit\n"
         "\n"
         "A run-time error names the source line of the failing instruction when the\n"
         "listings are there: demo.pas:11: run-time error: ... (at 00C5, chki b).\n"
         "\n"
         "Exit status: 0 when the program ends, 1 when it cannot be started (a bad command\n"
         "line, an image that cannot be read or run, a listing given that does not fit it),\n"
         "2 after a run-time error.\n";
}

}  // namespace kelpmoor
