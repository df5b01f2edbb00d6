// kelpmoor-run: reads an image, builds the program and runs it on the platform's streams and
// files.
#include "run/run_command.h"

#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "bytecode/image_decoder.h"
#include "driver/command_line.h"
#include "driver/text.h"
#include "run/machine.h"
#include "run/program.h"
#include "run/run_options.h"
#include "run/source_lines.h"
#include "source_map/profile.h"
#include "source_map/source_report.h"

namespace kelpmoor {

namespace {

std::string Reason(const std::string& reason) { return reason.empty() ? "unknown error" : reason; }

std::string Why(const PlatformError& failure) { return Reason(failure.Reason()); }

// prr, written through the platform's output file. A write that fails ends the run; the file
// is then not finished, and the platform removes it.
class PrrSink : public ByteSink {
 public:
  explicit PrrSink(std::unique_ptr<OutputFile> file) : file_(std::move(file)) {}
  bool Write(std::string_view bytes) override {
    if (!reason_.empty()) return false;
    try {
      file_->Write(bytes);
      return true;
    } catch (const PlatformError& failure) {
      reason_ = Why(failure);
      return false;
    }
  }
  std::string FailureReason() const override { return reason_; }
  // Completes the file; false when it was not written whole or cannot be completed.
  bool Finish() {
    if (!reason_.empty()) return false;
    try {
      file_->Close();
      return true;
    } catch (const PlatformError& failure) {
      reason_ = Why(failure);
      return false;
    }
  }

 private:
  std::unique_ptr<OutputFile> file_;
  std::string reason_;
};

// Before the program waits for its input, what it has written is shown; a write that fails
// there ends the run like any other.
void FlushBeforeWait(void* output) { static_cast<OutputText*>(output)->Flush(); }

// Writes a whole text file; false after saying why it could not.
bool WriteProfile(const CommandLineTool& tool, const std::string& path, const std::string& text) {
  try {
    std::unique_ptr<OutputFile> file = tool.platform().CreateFile(path);
    file->Write(text);
    file->Close();
    return true;
  } catch (const PlatformError& failure) {
    tool.Say("cannot write the profile '" + path + "': " + Why(failure));
    return false;
  }
}

// The exit code of a run whose output (`what`) has been written or not.
int EndOfRun(const CommandLineTool& tool, bool written, std::string_view what) {
  if (!written) {
    tool.Say("cannot write " + std::string(what) + ": " +
             Reason(tool.platform().StandardOutput().FailureReason()));
    return RunCannotStart;
  }
  if (tool.platform().StandardInput().Failed()) {
    tool.Say("standard input could not be read");
    return RunCannotStart;
  }
  return RunSuccess;
}

// A file of the run that is written (prr, the profile) must not be one that it reads or
// writes besides: the image, prd, the listing, each other. True after saying which two meet.
bool FilesMeet(const CommandLineTool& tool, const RunArguments& arguments) {
  struct Role {
    const char* what;
    const std::optional<std::string>* path;
  };
  const std::optional<std::string> image = arguments.image;
  const Role roles[] = {{"the prr file", &arguments.prr},
                        {"the profile", &arguments.profile},
                        {"the image", &image},
                        {"the prd file", &arguments.prd},
                        {"the listing", &arguments.listing}};
  constexpr size_t kWritten = 2;
  for (size_t written = 0; written < kWritten; ++written) {
    if (!*roles[written].path) continue;
    for (size_t other = written + 1; other < std::size(roles); ++other) {
      if (!*roles[other].path ||
          !tool.platform().SameOrdinaryFile(**roles[written].path, **roles[other].path)) {
        continue;
      }
      tool.Say(std::string(roles[written].what) + " '" + **roles[written].path +
               "' is the same file as " + roles[other].what + " '" + **roles[other].path +
               "': the run would destroy it");
      return true;
    }
  }
  return false;
}

// Says which of the run's texts could not be written and why; false when none failed.
bool TellFailedWrites(const CommandLineTool& tool, const OutputText& output,
                      const std::optional<PrrSink>& prr, const RunArguments& arguments,
                      const OutputText& trace) {
  Platform& platform = tool.platform();
  bool failed = false;
  if (output.Failed()) {
    tool.Say("cannot write the program's output to standard output: " +
             Reason(platform.StandardOutput().FailureReason()));
    failed = true;
  }
  if (prr && !prr->FailureReason().empty()) {
    tool.Say("cannot write the prr file '" + *arguments.prr + "': " + prr->FailureReason());
    failed = true;
  }
  if (trace.Failed()) {
    tool.Say("cannot write the trace to standard error: " +
             Reason(platform.StandardError().FailureReason()));
    failed = true;
  }
  return failed;
}

// Copies standard input to standard output with its run-time errors named by their lines.
int ExplainConsole(const CommandLineTool& tool, const SourceMap& map) {
  Platform& platform = tool.platform();
  std::string console;
  char buffer[65536];
  while (size_t count = platform.StandardInput().Read(buffer, sizeof buffer)) {
    console.append(buffer, count);
  }
  return EndOfRun(tool, platform.StandardOutput().Write(NameRunTimeErrors(map, console)),
                  "the output");
}

// Runs a program that could be built; returns the exit code.
int RunBuiltProgram(const CommandLineTool& tool, const RunArguments& arguments,
                    const Program& program, const SourceMap* map) {
  Platform& platform = tool.platform();
  std::unique_ptr<ByteSource> prdSource;
  std::optional<PrrSink> prrSink;
  try {
    if (arguments.prd) prdSource = platform.OpenFile(*arguments.prd);
  } catch (const PlatformError& failure) {
    tool.Say("cannot open the prd file '" + *arguments.prd + "': " + Why(failure));
    return RunCannotStart;
  }
  try {
    if (arguments.prr) prrSink.emplace(platform.CreateFile(*arguments.prr));
  } catch (const PlatformError& failure) {
    tool.Say("cannot create the prr file '" + *arguments.prr + "': " + Why(failure));
    return RunCannotStart;
  }
  OutputText output(platform.StandardOutput());
  output.LimitTo(arguments.maxOutput, "output");
  InputText input(platform.StandardInput(), FlushBeforeWait, &output);
  std::optional<InputText> prd;
  if (prdSource) prd.emplace(*prdSource, nullptr, nullptr);
  std::optional<OutputText> prr;
  if (prrSink) {
    prr.emplace(*prrSink);
    prr->LimitTo(arguments.maxOutput, "prr");
  }
  OutputText trace(platform.StandardError());

  MachineOptions options;
  options.storeCells = arguments.storeCells;
  options.maxSteps = arguments.maxSteps;
  options.trace = arguments.trace ? &trace : nullptr;
  std::optional<SourceWatcher> watcher;
  if (map && (arguments.trace || arguments.profile)) {
    watcher.emplace(*map, program, options.trace, arguments.profile.has_value());
    options.watcher = &*watcher;
  }
  MachineFiles files{&input, &output, prd ? &*prd : nullptr, prr ? &*prr : nullptr};
  const RunOutcome outcome = RunProgram(program, options, files);

  trace.Finish();
  output.Finish();
  // prr is finished after a run-time error too, as the program wrote it; a run cut short by a
  // write that failed leaves no prr.
  if (prr && !output.Failed() && !trace.Failed() && prr->Finish()) prrSink->Finish();
  const bool failedWrites = TellFailedWrites(tool, output, prrSink, arguments, trace);
  const bool profiled =
      !arguments.profile ||
      WriteProfile(tool, *arguments.profile,
                   ProfileReport(*map, watcher->Counts(), arguments.image));
  if (outcome.error) {
    const RunError& error = *outcome.error;
    platform.StandardError().Write(
        RunTimeErrorReport(map, error.address, error.listingName, error.message));
  }
  // Output that is not all there is a failure above all: a run-time error after it does not
  // make the rest of the output whole.
  if (failedWrites) return RunCannotStart;
  if (outcome.error) return RunTimeError;
  if (!profiled) return RunCannotStart;
  return EndOfRun(tool, true, "the program's output");
}

int RunImage(const CommandLineTool& tool, const RunArguments& arguments) {
  if (FilesMeet(tool, arguments)) return RunCannotStart;
  std::string bytes;
  try {
    bytes = tool.platform().ReadFile(arguments.image);
  } catch (const PlatformError& failure) {
    tool.Say("cannot read '" + arguments.image + "': " + Why(failure));
    return RunCannotStart;
  }
  DecodeResult decoded = DecodeImage(bytes);
  if (!decoded.image) {
    tool.Say(arguments.image + ": " + decoded.fault->message);
    return RunCannotStart;
  }
  std::string error;
  std::optional<Program> program = BuildProgram(*decoded.image, error);
  if (!program) {
    tool.Say(arguments.image + ": " + error);
    return RunCannotStart;
  }
  std::string problem;
  bool fatal = false;
  std::optional<SourceMap> map =
      FindSourceMap(tool.platform(), arguments.image, bytes, arguments.listing, problem, fatal);
  if (!map && (fatal || arguments.profile || arguments.explain)) {
    tool.Say(problem.empty() ? std::string(arguments.profile ? "--profile" : "--explain") +
                                   " needs the listings of the program: there is no " +
                                   ProgramFilesOf(arguments.image).pcomListing +
                                   " (give pcom's listing with --listing)"
                             : problem);
    return RunCannotStart;
  }
  if (!map && !problem.empty()) tool.Say("note: source lines are not named: " + problem);
  if (arguments.explain) return ExplainConsole(tool, *map);
  return RunBuiltProgram(tool, arguments, *program, map ? &*map : nullptr);
}

}  // namespace

int RunRunner(const std::vector<std::string_view>& arguments, Platform& platform) {
  const std::string help = RunUsage();
  const CommandLineTool tool("kelpmoor-run", help, RunCannotStart, platform);
  CommandLine line(arguments);
  const RunArguments parsed = ParseRunArguments(line);
  if (std::optional<int> answered = tool.Answer(line)) return *answered;
  try {
    return RunImage(tool, parsed);
  } catch (const std::bad_alloc&) {
    tool.Say("out of memory running '" + parsed.image + "'");
  } catch (const std::exception& failure) {
    tool.Say("cannot run '" + parsed.image + "' (" + failure.what() + ")");
  }
  return RunCannotStart;
}

}  // namespace kelpmoor
