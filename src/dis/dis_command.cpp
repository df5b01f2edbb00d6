// kelpmoor-dis: reads an image (and, if given, its listing) and writes its disassembly.
#include "dis/dis_command.h"

#include <optional>
#include <string>

#include "bytecode/image_decoder.h"
#include "dis/disassembly.h"
#include "dis/listing_labels.h"
#include "dis/source_rows.h"
#include "driver/command_line.h"
#include "source_map/program_files.h"
#include "source_map/source_report.h"

namespace kelpmoor {

namespace {

constexpr std::string_view kHelp =
    "Usage: kelpmoor-dis [OPTION]... IMAGE [LISTING]\n"
    "       kelpmoor-dis --lines LISTING\n"
    "Shows what a kelpmoor image holds: one row per instruction or constant-pool record (what\n"
    "no code reaches marked so, bytes that are no code as data), in the columns of the\n"
    "listing, then a summary.\n"
    "\n"
    "  IMAGE          the .bin image written by kelpmoor\n"
    "  LISTING        the .lst listing it was made from: jump, call and pool targets then\n"
    "                 show its labels\n"
    "  --source       each line of the Pascal source above the rows of its code; the\n"
    "                 source map is made from the listing (LISTING, else NAME.lst beside\n"
    "                 IMAGE) and pcom's listing NAME.lis beside it\n"
    "  --lines        instead of a disassembly, the line table of LISTING: one line per\n"
    "                 instruction, its address, listing name, source line and the line's\n"
    "                 text, separated by tabs\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 for an image or listing that cannot be read or an image\n"
    "that is not well formed, 2 for a usage error.\n";

// The whole content of a file, or nothing after saying why it cannot be read.
std::optional<std::string> ReadInput(const CommandLineTool& tool, std::string_view path) {
  try {
    return tool.platform().ReadFile(std::string(path));
  } catch (const PlatformError& failure) {
    const std::string& reason = failure.Reason();
    tool.Say("cannot read " + std::string(path) + ": " + (reason.empty() ? "unknown error" : reason));
    return std::nullopt;
  }
}

// Writes text on standard output; false after saying why it could not.
bool WriteOutput(const CommandLineTool& tool, const std::string& text) {
  ByteSink& out = tool.platform().StandardOutput();
  if (out.Write(text)) return true;
  tool.Say("cannot write the output: " + out.FailureReason());
  return false;
}

int WriteLineTable(const CommandLineTool& tool, std::string_view listing) {
  ProgramFiles program = ProgramFilesOf(listing);
  program.assemblyListing = std::string(listing);
  std::string reason;
  std::optional<SourceMap> map =
      LoadSourceMap(program, nullptr, PlatformReader(tool.platform()), reason);
  if (!map) {
    tool.Say(reason);
    return DisBadInput;
  }
  return WriteOutput(tool, LineTable(*map)) ? DisSuccess : DisBadInput;
}

// The disassembly with the source lines of the image's map, or nothing after saying why there
// is none.
std::optional<std::string> WithSource(const CommandLineTool& tool,
                                      const std::vector<std::string_view>& paths,
                                      const std::string& image, const std::string& disassembly) {
  ProgramFiles program = ProgramFilesOf(paths.back());
  if (paths.size() == 2) program.assemblyListing = std::string(paths[1]);
  const std::string imageName(paths[0]);
  const ImageToMap toMap{image, imageName};
  std::string reason;
  std::optional<SourceMap> map =
      LoadSourceMap(program, &toMap, PlatformReader(tool.platform()), reason);
  if (!map) {
    tool.Say("no source lines for " + imageName + ": " + reason);
    return std::nullopt;
  }
  return WithSourceLines(*map, disassembly);
}

}  // namespace

int RunDisassembler(const std::vector<std::string_view>& arguments, Platform& platform) {
  const CommandLineTool tool("kelpmoor-dis", kHelp, DisUsageError, platform);
  CommandLine line(arguments);
  bool source = false;
  bool lines = false;
  while (line.NextOption()) {
    if (line.Is("--source")) {
      source = true;
    } else if (line.Is("--lines")) {
      lines = true;
    } else {
      line.RejectOption();
    }
  }
  if (std::optional<int> answered = tool.Answer(line)) return *answered;
  const std::vector<std::string_view>& paths = line.Operands();
  if (lines) {
    if (source || paths.size() != 1) return tool.UsageError("--lines takes one listing alone");
    return WriteLineTable(tool, paths[0]);
  }
  if (paths.empty()) return tool.UsageError("no image given");
  if (paths.size() > 2) {
    return tool.UsageError("too many arguments: '" + std::string(paths[2]) + "'");
  }

  const std::optional<std::string> image = ReadInput(tool, paths[0]);
  if (!image) return DisBadInput;
  std::optional<std::string> listing;
  if (paths.size() == 2 && !(listing = ReadInput(tool, paths[1]))) return DisBadInput;

  DecodeResult decoded = DecodeImage(*image);
  if (!decoded.image) {
    tool.Say(std::string(paths[0]) + ": " + decoded.fault->message);
    return DisBadInput;
  }

  ListingLabels labels;
  bool useLabels = false;
  if (listing) {
    labels = ReadListingLabels(*listing);
    useLabels = labels.bytes == *image;
    if (!useLabels) {
      tool.Say("warning: " + std::string(paths[1]) + " does not hold the bytes of " +
               std::string(paths[0]) + "; its labels are not used");
    }
  }
  std::optional<std::string> disassembly = Disassemble(*decoded.image, useLabels ? &labels : nullptr);
  if (source && !(disassembly = WithSource(tool, paths, *image, *disassembly))) return DisBadInput;
  return WriteOutput(tool, *disassembly) ? DisSuccess : DisBadInput;
}

}  // namespace kelpmoor
