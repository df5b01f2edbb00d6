// kelpmoor-run: runs a bytecode image on this computer with the meaning Pascal-P4 gives it.
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "bytecode/image_decoder.h"
#include "driver/byte_streams.h"
#include "driver/text.h"
#include "run/machine.h"
#include "run/program.h"
#include "run/run_options.h"
#include "run/source_lines.h"
#include "source_map/profile.h"
#include "source_map/source_report.h"

namespace {

using namespace kelpmoor;

constexpr int kCannotStart = 1;
constexpr int kRunTimeError = 2;

void Say(const std::string& message) {
  std::fprintf(stderr, "kelpmoor-run: %s\n", message.c_str());
}

void FlushBeforeWait(void* output) { static_cast<OutputText*>(output)->Flush(); }

bool WriteFile(const std::string& path, const std::string& text, std::string& reason) {
  HostFile file;
  if (!file.OpenForWriting(path, reason)) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file.Stream()) == text.size();
  if (!file.Close(reason)) return false;
  if (!written) reason = "it could not be written to its end";
  return written;
}

// The exit code of a run whose output (`what`) has been written or not.
int EndOfRun(bool written, std::string_view what, const DescriptorSource& standardInput) {
  if (!written) {
    Say(std::string(what) + " could not be written");
    return kCannotStart;
  }
  if (standardInput.Failed()) {
    Say("standard input could not be read");
    return kCannotStart;
  }
  return 0;
}

// Copies standard input to standard output with its run-time errors named by their lines.
int ExplainConsole(const SourceMap& map) {
  std::string console;
  DescriptorSource standardInput(0);
  char buffer[65536];
  while (size_t count = standardInput.Read(buffer, sizeof buffer)) console.append(buffer, count);
  const std::string named = NameRunTimeErrors(map, console);
  const bool written =
      std::fwrite(named.data(), 1, named.size(), stdout) == named.size() && std::fflush(stdout) == 0;
  return EndOfRun(written, "the output", standardInput);
}

// Runs a program that could be built; returns the exit code.
int RunBuiltProgram(const RunArguments& arguments, const Program& program, const SourceMap* map) {
  std::string reason;
  HostFile prdFile;
  HostFile prrFile;
  if (arguments.prd && !prdFile.OpenForReading(*arguments.prd, reason)) {
    Say("cannot open the prd file '" + *arguments.prd + "': " + reason);
    return kCannotStart;
  }
  if (arguments.prr && !prrFile.OpenForWriting(*arguments.prr, reason)) {
    Say("cannot create the prr file '" + *arguments.prr + "': " + reason);
    return kCannotStart;
  }
  StreamSink standardOutput(stdout);
  StreamSink standardError(stderr);
  OutputText output(standardOutput);
  DescriptorSource standardInput(0);
  InputText input(standardInput, FlushBeforeWait, &output);
  std::optional<DescriptorSource> prdSource;
  std::optional<InputText> prd;
  if (arguments.prd) {
    prdSource.emplace(prdFile.Descriptor());
    prd.emplace(*prdSource, nullptr, nullptr);
  }
  std::optional<StreamSink> prrSink;
  std::optional<OutputText> prr;
  if (arguments.prr) {
    prrSink.emplace(prrFile.Stream());
    prr.emplace(*prrSink);
  }
  OutputText trace(standardError);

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
  if (prr) written = prr->Flush() && written;
  if (prr && !prrFile.Close(reason)) written = false;
  bool profiled = true;
  if (arguments.profile &&
      !WriteFile(*arguments.profile, ProfileReport(*map, watcher->Counts(), arguments.image), reason)) {
    Say("cannot write the profile '" + *arguments.profile + "': " + reason);
    profiled = false;
  }
  if (outcome.error) {
    const RunError& error = *outcome.error;
    std::fputs(RunTimeErrorReport(map, error.address, error.listingName, error.message).c_str(),
               stderr);
    return kRunTimeError;
  }
  if (!profiled) return kCannotStart;
  return EndOfRun(written, "the program's output", standardInput);
}

int RunImage(const RunArguments& arguments) {
  std::string reason;
  std::optional<std::string> bytes = ReadWholeFile(arguments.image, reason);
  if (!bytes) {
    Say("cannot read '" + arguments.image + "': " + reason);
    return kCannotStart;
  }
  DecodeResult decoded = DecodeImage(*bytes);
  if (!decoded.image) {
    Say(arguments.image + ": " + decoded.fault->message);
    return kCannotStart;
  }
  std::string error;
  std::optional<Program> program = BuildProgram(*decoded.image, error);
  if (!program) {
    Say(arguments.image + ": " + error);
    return kCannotStart;
  }
  std::string problem;
  bool fatal = false;
  std::optional<SourceMap> map =
      FindSourceMap(arguments.image, *bytes, arguments.listing, problem, fatal);
  const bool needsMap = arguments.profile || arguments.explain;
  if (!map && (fatal || needsMap)) {
    Say(problem.empty() ? std::string(arguments.profile ? "--profile" : "--explain") +
                              " needs the listings of the program: there is no " +
                              ProgramFilesOf(arguments.image).pcomListing +
                              " (give pcom's listing with --listing)"
                        : problem);
    return kCannotStart;
  }
  if (!map && !problem.empty()) Say("note: source lines are not named: " + problem);
  if (arguments.explain) return ExplainConsole(*map);
  return RunBuiltProgram(arguments, *program, map ? &*map : nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string error;
  std::optional<RunArguments> parsed = ParseRunArguments(arguments, error);
  if (!parsed) {
    Say(error);
    std::fprintf(stderr, "Try 'kelpmoor-run --help' for more information.\n");
    return kCannotStart;
  }
  if (parsed->help) {
    std::fputs(RunUsage().c_str(), stdout);
    return 0;
  }
  if (parsed->version) {
    std::printf("kelpmoor-run %s\n", KELPMOOR_VERSION);
    return 0;
  }
  try {
    return RunImage(*parsed);
  } catch (const std::bad_alloc&) {
    Say("out of memory running '" + parsed->image + "'");
  } catch (const std::exception& failure) {
    Say("cannot run '" + parsed->image + "' (" + failure.what() + ")");
  }
  return kCannotStart;
}
