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

std::string Why(const PlatformError& failure) {
  return failure.Reason().empty() ? "unknown error" : failure.Reason();
}

// prr, written through the platform's output file. A write that fails is told when the run
// ends; the file is then not finished, and the platform removes it.
class PrrSink : public ByteSink {
 public:
  explicit PrrSink(std::unique_ptr<OutputFile> file) : file_(std::move(file)) {}
  bool Write(std::string_view bytes) override {
    if (failed_) return false;
    try {
      file_->Write(bytes);
      return true;
    } catch (const PlatformError&) {
      failed_ = true;
      return false;
    }
  }
  // Completes the file; false when it was not written whole or cannot be completed.
  bool Finish() {
    if (failed_) return false;
    try {
      file_->Close();
      return true;
    } catch (const PlatformError&) {
      return false;
    }
  }

 private:
  std::unique_ptr<OutputFile> file_;
  bool failed_ = false;
};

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
    tool.Say(std::string(what) + " could not be written");
    return RunCannotStart;
  }
  if (tool.platform().StandardInput().Failed()) {
    tool.Say("standard input could not be read");
    return RunCannotStart;
  }
  return RunSuccess;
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
  InputText input(platform.StandardInput(), FlushBeforeWait, &output);
  std::optional<InputText> prd;
  if (prdSource) prd.emplace(*prdSource, nullptr, nullptr);
  std::optional<OutputText> prr;
  if (prrSink) prr.emplace(*prrSink);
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

  trace.Flush();
  bool written = output.Flush();
  if (prr) written = prr->Flush() && prrSink->Finish() && written;
  const bool profiled =
      !arguments.profile ||
      WriteProfile(tool, *arguments.profile,
                   ProfileReport(*map, watcher->Counts(), arguments.image));
  if (outcome.error) {
    const RunError& error = *outcome.error;
    platform.StandardError().Write(
        RunTimeErrorReport(map, error.address, error.listingName, error.message));
    return RunTimeError;
  }
  if (!profiled) return RunCannotStart;
  return EndOfRun(tool, written, "the program's output");
}

int RunImage(const CommandLineTool& tool, const RunArguments& arguments) {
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
