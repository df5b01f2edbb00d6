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

// Runs a program that could be built; returns the exit code.
int RunBuiltProgram(const CommandLineTool& tool, const RunArguments& arguments,
                    const Program& program) {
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
  MachineFiles files{&input, &output, prd ? &*prd : nullptr, prr ? &*prr : nullptr};
  const RunOutcome outcome = RunProgram(program, options, files);

  trace.Flush();
  bool written = output.Flush();
  if (prr) written = prr->Flush() && prrSink->Finish() && written;
  if (outcome.error) {
    const RunError& error = *outcome.error;
    tool.Say("run-time error at " + HexDigits(static_cast<int32_t>(error.address), 4) + " (" +
             error.listingName + "): " + error.message);
    return RunTimeError;
  }
  if (!written) {
    tool.Say("the program's output could not be written");
    return RunCannotStart;
  }
  if (platform.StandardInput().Failed()) {
    tool.Say("standard input could not be read");
    return RunCannotStart;
  }
  return RunSuccess;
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
  return RunBuiltProgram(tool, arguments, *program);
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
