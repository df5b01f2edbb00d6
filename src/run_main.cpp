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

namespace {

using namespace kelpmoor;

constexpr int kCannotStart = 1;
constexpr int kRunTimeError = 2;

void Say(const std::string& message) {
  std::fprintf(stderr, "kelpmoor-run: %s\n", message.c_str());
}

void FlushBeforeWait(void* output) { static_cast<OutputText*>(output)->Flush(); }

// Runs a program that could be built; returns the exit code.
int RunBuiltProgram(const RunArguments& arguments, const Program& program) {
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
  MachineFiles files{&input, &output, prd ? &*prd : nullptr, prr ? &*prr : nullptr};
  const RunOutcome outcome = RunProgram(program, options, files);

  trace.Flush();
  bool written = output.Flush();
  if (prr) written = prr->Flush() && written;
  if (prr && !prrFile.Close(reason)) written = false;
  if (outcome.error) {
    const RunError& error = *outcome.error;
    Say("run-time error at " + std::string(HexDigits(static_cast<int32_t>(error.address), 4)) + " (" +
        error.listingName + "): " + error.message);
    return kRunTimeError;
  }
  if (!written) {
    Say("the program's output could not be written");
    return kCannotStart;
  }
  if (standardInput.Failed()) {
    Say("standard input could not be read");
    return kCannotStart;
  }
  return 0;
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
  return RunBuiltProgram(arguments, *program);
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
