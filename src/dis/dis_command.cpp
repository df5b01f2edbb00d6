// kelpmoor-dis: reads an image (and, if given, its listing) and writes its disassembly.
#include "dis/dis_command.h"

#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "bytecode/image_decoder.h"
#include "dis/disassembly.h"
#include "dis/listing_labels.h"
#include "dis/source_rows.h"
#include "driver/command_line.h"
#include "driver/source_text.h"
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

// Shared by the image and the listing, whether the file fails to open or breaks off while being
// read, so that an empty reason never leaves a message ending in a bare colon.
void SayCannotRead(const CommandLineTool& tool, std::string_view path, const std::string& reason) {
  tool.Say("cannot read " + std::string(path) + ": " + (reason.empty() ? "unknown error" : reason));
}

// The whole content of a file, or nothing after saying why it cannot be read.
std::optional<std::string> ReadInput(const CommandLineTool& tool, std::string_view path) {
  try {
    // Only a PlatformError becomes a message here. Running out of memory passes through to the
    // handlers in RunDisassembler.
    return tool.platform().ReadFile(std::string(path));
  } catch (const PlatformError& failure) {
    SayCannotRead(tool, path, failure.Reason());
    return std::nullopt;
  }
}

// What the listing tells, read in blocks so that it is never held whole, or nothing after
// saying why it cannot be read.
std::optional<ListingLabels> ReadLabels(const CommandLineTool& tool, std::string_view path) {
  // Declared outside the try block because the line stream below still reads from it after the
  // file has been opened.
  std::unique_ptr<ByteSource> source;
  try {
    source = tool.platform().OpenFile(std::string(path));
  } catch (const PlatformError& failure) {
    SayCannotRead(tool, path, failure.Reason());
    return std::nullopt;
  }
  LineStream lines(*source);
  ListingLabels labels = ReadListingLabels(lines);
  // A read error does not show in the labels themselves, so it is asked for once reading is over.
  // Labels from a listing that broke off halfway are dropped, not used in part.
  if (!lines.Failed()) return labels;
  SayCannotRead(tool, path, lines.FailureReason());
  return std::nullopt;
}

// Ends the disassembly at a write to standard output that fails.
struct OutputFailed {};

// Standard output, written in blocks as the lines come.
class StandardOutputRows : public RowSink {
 public:
  explicit StandardOutputRows(ByteSink& out) : out_(out) {}
  void Lines(std::string_view lines) override {
    // Lines gather until at least 65536 bytes are held and then go out in one write, so a block
    // can exceed that size by the lines that filled it.
    held_.append(lines);
    if (held_.size() >= kBlock) Flush();
  }
  // Whoever feeds the rows must call this at the end, since no destructor writes what is still
  // held. A failed write leaves by exception because Lines returns nothing: that is how
  // Disassemble is stopped midway.
  void Flush() {
    if (!held_.empty() && !out_.Write(held_)) throw OutputFailed{};
    held_.clear();
  }

 private:
  static constexpr size_t kBlock = size_t{1} << 16;
  ByteSink& out_;
  std::string held_;
};

// Writes the lines that `write` makes on standard output; false after saying why they could
// not be written.
template <typename Write>
bool WriteOutput(const CommandLineTool& tool, Write write) {
  ByteSink& out = tool.platform().StandardOutput();
  StandardOutputRows rows(out);
  try {
    write(rows);
    // Inside the try block because short output may be written only here, and a failure now has to
    // be reported like one during the rows.
    rows.Flush();
    return true;
  } catch (const OutputFailed&) {
    const std::string reason = out.FailureReason();
    tool.Say("cannot write the output: " + (reason.empty() ? "unknown error" : reason));
    return false;
  }
}

int WriteLineTable(const CommandLineTool& tool, std::string_view listing) {
  ProgramFiles program = ProgramFilesOf(listing);
  // The other names are derived from the listing's path, but the listing itself is read from
  // exactly the path that was given.
  program.assemblyListing = std::string(listing);
  std::string reason;
  // The null pointer means that there is no image to go with the map; --lines works from the
  // listing alone.
  std::optional<SourceMap> map =
      LoadSourceMap(program, nullptr, PlatformReader(tool.platform()), reason);
  if (!map) {
    tool.Say(reason);
    return DisBadInput;
  }
  return WriteOutput(tool, [&](RowSink& rows) { rows.Lines(LineTable(*map)); }) ? DisSuccess
                                                                                : DisBadInput;
}

// The source map of the image, for --source, or nothing after saying why there is none.
std::optional<SourceMap> MapForSource(const CommandLineTool& tool,
                                      const std::vector<std::string_view>& paths,
                                      const std::string& image) {
  // The last path is the listing if one was given, else the image. With two paths the other file
  // names therefore follow LISTING, even when IMAGE has another name or directory.
  ProgramFiles program = ProgramFilesOf(paths.back());
  if (paths.size() == 2) program.assemblyListing = std::string(paths[1]);
  const std::string imageName(paths[0]);
  const ImageToMap toMap{image, imageName};
  std::string reason;
  std::optional<SourceMap> map =
      LoadSourceMap(program, &toMap, PlatformReader(tool.platform()), reason);
  if (!map) tool.Say("no source lines for " + imageName + ": " + reason);
  return map;
}

int DisassembleImage(const CommandLineTool& tool, const std::vector<std::string_view>& paths,
                     bool source) {
  // Everything that can be wrong with the input is checked before the first row is written, so a
  // run that fails on its input leaves standard output empty.
  const std::optional<std::string> image = ReadInput(tool, paths[0]);
  if (!image) return DisBadInput;
  std::optional<ListingLabels> labels;
  // Without a second path the labels stay empty, which is no error; a listing that was named but
  // cannot be read ends the run.
  if (paths.size() == 2 && !(labels = ReadLabels(tool, paths[1]))) return DisBadInput;

  DecodeResult decoded = DecodeImage(*image);
  if (!decoded.image) {
    tool.Say(std::string(paths[0]) + ": " + decoded.fault->message);
    return DisBadInput;
  }
  // Labels of another build would put wrong names on addresses. A mismatch only costs the labels:
  // the rows then show plain addresses, and MapForSource is still given the listing's path.
  if (labels && labels->bytes != *image) {
    tool.Say("warning: " + std::string(paths[1]) + " does not hold the bytes of " +
             std::string(paths[0]) + "; its labels are not used");
    labels.reset();
  }
  std::optional<SourceMap> map;
  // Unlike unusable labels, a missing source map ends the run, because --source asked for it
  // outright.
  if (source && !(map = MapForSource(tool, paths, *image))) return DisBadInput;
  const bool written = WriteOutput(tool, [&](RowSink& rows) {
    const ListingLabels* shown = labels ? &*labels : nullptr;
    if (!map) return Disassemble(*decoded.image, shown, rows);
    // Stands between the disassembler and standard output: the rows pass through it, and it puts
    // the source lines above them. Without a map the rows go straight to standard output.
    SourceLineRows withSource(*map, rows);
    Disassemble(*decoded.image, shown, withSource);
  });
  return written ? DisSuccess : DisBadInput;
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
  // Tested before the checks on the image, so --lines without a path gets this message and not "no
  // image given".
  if (lines && (source || paths.size() != 1)) {
    return tool.UsageError("--lines takes one listing alone");
  }
  if (paths.empty()) return tool.UsageError("no image given");
  if (paths.size() > 2) {
    return tool.UsageError("too many arguments: '" + std::string(paths[2]) + "'");
  }
  // Running out of memory is one message, as in the runner, never an abort.
  const auto outOfMemory = [&] {
    tool.Say("out of memory " + std::string(lines ? "reading" : "disassembling") + " '" +
             std::string(paths[0]) + "'");
    return DisBadInput;
  };
  try {
    return lines ? WriteLineTable(tool, paths[0]) : DisassembleImage(tool, paths, source);
  } catch (const std::bad_alloc&) {
    // Rows that were already written stay on standard output; only the message and the exit code
    // tell that they are incomplete.
    return outOfMemory();
  } catch (const std::length_error&) {
    // A string asked to grow beyond its maximum size throws length_error instead of bad_alloc, so
    // both are caught and reported alike.
    return outOfMemory();
  }
}

}  // namespace kelpmoor
