// kelpmoor-dis: reads an image (and, if given, its listing) and writes its disassembly.
#include "dis/dis_command.h"

#include "bytecode/image_decoder.h"
#include "dis/disassembly.h"
#include "dis/listing_labels.h"
#include "dis/source_rows.h"
#include "source_map/program_files.h"
#include "source_map/source_report.h"

#ifndef KELPMOOR_VERSION
#define KELPMOOR_VERSION "unknown"
#endif

namespace kelpmoor {

namespace {

constexpr std::string_view kProgram = "kelpmoor-dis";
constexpr std::string_view kUsage =
    "Usage: kelpmoor-dis [--help] [--version] [--source] IMAGE [LISTING]\n"
    "       kelpmoor-dis --lines LISTING\n";
constexpr std::string_view kHelp =
    "Shows what a kelpmoor image holds: one row per instruction, constant-pool record or run\n"
    "of bytes that no code reaches, in the columns of the listing, then a summary.\n"
    "\n"
    "  IMAGE      the .bin image written by kelpmoor\n"
    "  LISTING    the .lst listing it was made from: jump, call and pool targets then show\n"
    "             its labels\n"
    "  --source   each line of the Pascal source above the rows of its code; the source\n"
    "             map is made from the listing (LISTING, else NAME.lst beside IMAGE) and\n"
    "             pcom's listing NAME.lis beside it\n"
    "  --lines    instead of a disassembly, the line table of LISTING: one line per\n"
    "             instruction, its address, listing name, source line and the line's text,\n"
    "             separated by tabs\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 for an image or listing that cannot be read or an image\n"
    "that is not well formed, 2 for a usage error.\n";

int UsageError(DisOutput& output, std::string_view message) {
  output.err += std::string(kProgram) + ": " + std::string(message) + "\n" + std::string(kUsage);
  return DisUsageError;
}

int InputError(DisOutput& output, std::string_view message) {
  output.err += std::string(kProgram) + ": " + std::string(message) + "\n";
  return DisBadInput;
}

// An argument that is an option: "-" alone names a file, as in most tools.
bool IsOption(std::string_view argument) {
  return argument.size() > 1 && argument.front() == '-';
}

// Reads a file for the source map through the command's files.
ReadFileFunction Reader(DisFiles& files) {
  return [&files](const std::string& path, std::string& content, std::string& reason) {
    return files.Read(path, content, reason);
  };
}

int WriteLineTable(const std::string& listing, DisFiles& files, DisOutput& output) {
  std::string reason;
  ProgramFiles program = ProgramFilesOf(listing);
  program.assemblyListing = listing;
  std::optional<SourceMap> map = LoadSourceMap(program, nullptr, Reader(files), reason);
  if (!map) return InputError(output, reason);
  output.out += LineTable(*map);
  return DisSuccess;
}

}  // namespace

int RunDisassembler(const std::vector<std::string_view>& arguments, DisFiles& files,
                    DisOutput& output) {
  std::vector<std::string> paths;
  bool optionsEnded = false;
  bool source = false;
  bool lines = false;
  for (std::string_view argument : arguments) {
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
      output.out += std::string(kUsage) + "\n" + std::string(kHelp);
      return DisSuccess;
    } else if (!optionsEnded && (argument == "--version" || argument == "-V")) {
      output.out += std::string(kProgram) + " (kelpmoor) " + KELPMOOR_VERSION + "\n";
      return DisSuccess;
    } else if (!optionsEnded && argument == "--source") {
      source = true;
    } else if (!optionsEnded && argument == "--lines") {
      lines = true;
    } else if (!optionsEnded && IsOption(argument)) {
      return UsageError(output, "unknown option '" + std::string(argument) + "'");
    } else {
      paths.emplace_back(argument);
    }
  }
  if (lines) {
    if (source || paths.size() != 1) return UsageError(output, "--lines takes one listing alone");
    return WriteLineTable(paths[0], files, output);
  }
  if (paths.empty()) return UsageError(output, "no image given");
  if (paths.size() > 2) return UsageError(output, "too many arguments: '" + paths[2] + "'");

  std::string image;
  std::string reason;
  if (!files.Read(paths[0], image, reason)) {
    return InputError(output, "cannot read " + paths[0] + ": " + reason);
  }
  std::string listing;
  if (paths.size() == 2 && !files.Read(paths[1], listing, reason)) {
    return InputError(output, "cannot read " + paths[1] + ": " + reason);
  }

  DecodeResult decoded = DecodeImage(image);
  if (!decoded.image) return InputError(output, paths[0] + ": " + decoded.fault->message);

  ListingLabels labels;
  bool useLabels = false;
  if (paths.size() == 2) {
    labels = ReadListingLabels(listing);
    useLabels = labels.bytes == image;
    if (!useLabels) {
      output.err += std::string(kProgram) + ": warning: " + paths[1] +
                    " does not hold the bytes of " + paths[0] + "; its labels are not used\n";
    }
  }
  std::string disassembly = Disassemble(*decoded.image, useLabels ? &labels : nullptr);
  if (source) {
    ProgramFiles program = ProgramFilesOf(paths.size() == 2 ? paths[1] : paths[0]);
    if (paths.size() == 2) program.assemblyListing = paths[1];
    const ImageToMap toMap{image, paths[0]};
    std::optional<SourceMap> map = LoadSourceMap(program, &toMap, Reader(files), reason);
    if (!map) return InputError(output, "no source lines for " + paths[0] + ": " + reason);
    disassembly = WithSourceLines(*map, disassembly);
  }
  output.out += disassembly;
  return DisSuccess;
}

}  // namespace kelpmoor
