// kelpmoor-dis: reads an image (and, if given, its listing) and writes its disassembly.
#include "dis/dis_command.h"

#include <optional>
#include <string>

#include "bytecode/image_decoder.h"
#include "dis/disassembly.h"
#include "dis/listing_labels.h"
#include "driver/command_line.h"

namespace kelpmoor {

namespace {

constexpr std::string_view kHelp =
    "Usage: kelpmoor-dis [OPTION]... IMAGE [LISTING]\n"
    "Shows what a kelpmoor image holds: one row per instruction or constant-pool record (what\n"
    "no code reaches marked so, bytes that are no code as data), in the columns of the\n"
    "listing, then a summary.\n"
    "\n"
    "  IMAGE          the .bin image written by kelpmoor\n"
    "  LISTING        the .lst listing it was made from: jump, call and pool targets then\n"
    "                 show its labels\n"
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

}  // namespace

int RunDisassembler(const std::vector<std::string_view>& arguments, Platform& platform) {
  const CommandLineTool tool("kelpmoor-dis", kHelp, DisUsageError, platform);
  CommandLine line(arguments);
  while (line.NextOption()) line.RejectOption();
  if (std::optional<int> answered = tool.Answer(line)) return *answered;
  const std::vector<std::string_view>& paths = line.Operands();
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
  ByteSink& out = platform.StandardOutput();
  if (!out.Write(Disassemble(*decoded.image, useLabels ? &labels : nullptr))) {
    tool.Say("cannot write the output: " + out.FailureReason());
    return DisBadInput;
  }
  return DisSuccess;
}

}  // namespace kelpmoor
