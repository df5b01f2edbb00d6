// Finds the source map of the image the runner runs, and watches the run for the trace and
// the profile.
#include "run/source_lines.h"

#include "source_map/program_files.h"
#include "source_map/source_report.h"

namespace kelpmoor {

std::optional<SourceMap> FindSourceMap(Platform& platform, const std::string& imagePath,
                                       const std::string& image,
                                       const std::optional<std::string>& listing,
                                       std::string& problem, bool& fatal) {
  ProgramFiles files = ProgramFilesOf(listing ? *listing : imagePath);
  // A listing that is given is read under exactly the path given, whatever name ProgramFilesOf
  // derives from it; the other names stay derived.
  if (listing) files.pcomListing = *listing;
  // Set before the first return, so that each way of failing below reports it. It is also true
  // when a map is found, so it means something only without one.
  fatal = listing.has_value();
  const ReadFileFunction read = PlatformReader(platform);
  std::string pcomListing;
  std::string reason;
  // Without a listing named, one that is not beside the image is nothing to complain of.
  if (!fatal && !platform.Exists(files.pcomListing)) return std::nullopt;
  if (!read(files.pcomListing, pcomListing, reason)) {
    if (fatal) problem = "cannot read " + files.pcomListing + ": " + reason;
    return std::nullopt;
  }
  // Hands over the pcom listing already read instead of reading it from the platform again. The
  // text is moved out, so it can be served once only, and the locals are captured by reference, so
  // the function must not outlive this call.
  const ReadFileFunction readAgain = [&](const std::string& path, std::string& content,
                                         std::string& why) {
    if (path != files.pcomListing) return read(path, content, why);
    content = std::move(pcomListing);
    return true;
  };
  const ImageToMap toMap{image, imagePath};
  std::optional<SourceMap> map = LoadSourceMap(files, &toMap, readAgain, reason);
  if (!map) problem = reason;
  return map;
}

// Looks up the instruction and line of each step beforehand, so that Executing, called during the
// run, only indexes vectors. The index is the distance from the start of the map's instructions:
// the fourth one gives 3. The map is kept by reference and must outlive the watcher.
SourceWatcher::SourceWatcher(const SourceMap& map, const Program& program, OutputText* trace,
                             bool counting)
    : map_(map), trace_(trace), counting_(counting) {
  instructionOf_.reserve(program.instructions.size());
  lineOf_.reserve(program.instructions.size());
  for (const Instruction* instruction : program.instructions) {
    const MappedInstruction* mapped = map.InstructionAt(instruction->address);
    instructionOf_.push_back(mapped ? static_cast<int32_t>(mapped - map.Instructions().data())
                                    : -1);
    lineOf_.push_back(mapped ? mapped->line : 0);
  }
  // Without counting this stays empty, and Counts then gives zeros.
  if (counting) executed_.assign(program.instructions.size(), 0);
}

void SourceWatcher::Executing(size_t step) {
  if (counting_) ++executed_[step];
  if (!trace_ || lineOf_[step] == current_) return;
  current_ = lineOf_[step];
  if (current_ == 0) return;
  for (char c : SourceLineRow(map_, current_)) trace_->Byte(c);
  trace_->WriteLine();
}

std::vector<uint64_t> SourceWatcher::Counts() const {
  std::vector<uint64_t> counts(map_.Instructions().size(), 0);
  for (size_t step = 0; step < executed_.size(); ++step) {
    // Adds rather than assigns, so steps that share an instruction are summed; steps without one
    // are left out.
    if (instructionOf_[step] >= 0)
      counts[static_cast<size_t>(instructionOf_[step])] += executed_[step];
  }
  return counts;
}

}  // namespace kelpmoor
