// kelpmoor-sim: runs an interpreter binary in spinsim and takes its line apart.
#include "chiplink/simulation.h"

#include <charconv>
#include <cstdlib>

#include "chiplink/framing.h"
#include "driver/command_line.h"
#include "driver/text.h"

namespace kelpmoor {

namespace {

// The figures here are plain text, apart from the constants they repeat: the default is
// SimulationOptions::cycles, and the maximum is kMaxSimulatedCycles, 4 * 2147483647 = 8589934588.
// Changing either constant means changing this text too.
constexpr std::string_view kHelp =
    "Usage: kelpmoor-sim [OPTION]... BINARY\n"
    "Runs a Propeller 1 binary of the kelpmoor interpreter (as kelpmoor-chain --chip makes it)\n"
    "in the simulator spinsim, cycle-exact: standard input is the program's input, its output\n"
    "goes to standard output as kelpmoor-run writes it, and a run-time error to standard error.\n"
    "\n"
    "  --serial         the binary is a build for a real chip and talks on the serial pins\n"
    "                   (31 receive, 30 transmit, 115200 baud); without it, a build made for\n"
    "                   simulation, on the simulator's console; such a build cannot tell\n"
    "                   the host that the program has ended, so a run that the cycles cut\n"
    "                   short counts as ended too\n"
    "  --cycles N       stop a program that has not ended after N clock cycles of the 80 MHz\n"
    "                   chip (default 2000000000, 25 seconds; at most 8589934588)\n"
    "  --spinsim PATH   the simulator to run (default: $KELPMOOR_SPINSIM, else spinsim on\n"
    "                   the PATH)\n"
    "  --show-store     say at the end how many cells the store had (a build for simulation\n"
    "                   tells)\n"
    "  --show-time      say at the end how many clock cycles the program took, from its\n"
    "                   start to its end (a build for simulation tells)\n"
    "  -h, --help       show this help and exit\n"
    "  -V, --version    show the version and exit\n"
    "\n"
    "Exit status: 0 when the program ends, 2 after its run-time error, 1 when it cannot be\n"
    "run or does not end within the cycles.\n";

// The state of one run, which TakeBlock reaches through its context pointer. Both decoders are
// present, but only the one that isSerial picks is fed; either fills the same `out`, so the code
// after the run need not know which it was.
struct Collected {
  Platform* platform;
  LinkOutput out;
  ConsoleDecoder console;
  SerialDecoder serial;
  bool isSerial;
  size_t written = 0;  // bytes of out.output already on standard output
  bool outputFailed = false;
};

// Writes what the program has output so far.
void WriteOutput(Collected& c) {
  // out.output keeps the whole output, so only its tail goes out: with 10 bytes written and 15
  // decoded, substr(10) writes the last 5. After one failed write nothing more is tried.
  if (c.written < c.out.output.size() && !c.outputFailed) {
    if (!c.platform->StandardOutput().Write(std::string_view(c.out.output).substr(c.written))) {
      c.outputFailed = true;
    }
  }
  c.written = c.out.output.size();
}

bool TakeBlock(std::string_view block, void* context) {
  // SimulatorProcess::Run takes a plain function and an untyped pointer, so the context must be
  // the Collected that RunSimulation passes; the cast cannot check it.
  Collected& c = *static_cast<Collected*>(context);
  if (c.isSerial) {
    c.serial.Feed(block, c.out);
  } else {
    c.console.Feed(block, c.out);
  }
  WriteOutput(c);
  // Once the program has ended, nothing that the simulator may still write matters.
  return !c.out.ended && !c.outputFailed;
}

// Gathers blocks until Read gives 0. The simulator starts only after that, because Run takes the
// input as one piece.
std::string ReadAll(ByteSource& source) {
  std::string all;
  char block[1 << 14];
  for (size_t got; (got = source.Read(block, sizeof block)) != 0;) all.append(block, got);
  return all;
}

std::optional<int64_t> Number(std::string_view text) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the text: "100x" stops at the x and is refused, as are an empty text, a
  // leading plus or blank, and a value beyond 64 bits. A minus sign is accepted, so the caller has
  // to check the range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// What the run comes to, said on standard error where it is not the program's own end.
template <typename Say>
int Outcome(const SimulationOptions& options, const Collected& collected, int status, Say say) {
  const LinkOutput& out = collected.out;
  // Asked first, because TakeBlock stops the simulator after a failed write: the exit code then
  // tells of that stop, and the program's end may never have been seen.
  if (collected.outputFailed) {
    say("cannot write the program's output to standard output: " +
        collected.platform->StandardOutput().FailureReason());
    return SimulationFailed;
  }
  // Asked before `ended`, which is also set for a program that ended with its error.
  if (out.failed) {
    collected.platform->StandardError().Write(out.error + "\n");
    return SimulationRunTimeError;
  }
  // Must come before the exit code is looked at. Once the end is seen, TakeBlock has the simulator
  // stopped, and a child killed by SIGTERM gives 128 + 15 = 143 although the run went well.
  if (out.ended) return SimulationEnded;
  if (status != 0) {
    say(options.simulator + " ended with exit code " + Decimal(status));
    return SimulationFailed;
  }
  // An exit code of 0 without the program's end is taken as the limit being reached. The default
  // 2000000000 cycles are shown as 25000 ms; the division rounds down, so fewer than 80000 cycles
  // show as 0 ms.
  say("the program did not end within " + Decimal(options.cycles) + " clock cycles (" +
      Decimal(options.cycles / 80'000) + " ms of the chip's time at 80 MHz): stopped");
  return SimulationFailed;
}

}  // namespace

// The limit is rounded up to whole steps of four cycles, so 5 cycles become 2 steps and the
// program never gets less time than was asked for.
int RunSimulation(const SimulationOptions& options, Platform& platform, SimulatorProcess& process) {
  auto say = [&](const std::string& message) {
    platform.StandardError().Write("kelpmoor-sim: " + message + "\n");
  };
  const std::string input = FrameInput(ReadAll(platform.StandardInput()));
  // -p: the PASM Spin interpreter, cycle-exact; -b: that and the serial port on pins 30 and 31.
  // The simulator's limit is in steps of four clock cycles.
  std::vector<std::string> arguments = {options.serial ? "-b" : "-p",
                                        "-" + std::to_string((options.cycles + 3) / 4),
                                        options.binary};
  // Filled by position, so the order must stay that of the members of Collected.
  Collected collected{&platform, {}, {}, {}, options.serial};
  std::string failure;
  const int status =
      process.Run(options.simulator, arguments, input, TakeBlock, &collected, failure);
  // Only a simulator that could not be run gives a negative result; its own exit codes, even bad
  // ones, go on to Outcome.
  if (status < 0) {
    say(failure);
    return SimulationFailed;
  }
  // The serial decoder may still hold a last line. Finish releases it into `out`, which is why the
  // output is written once more before the outcome is decided.
  if (options.serial) collected.serial.Finish(collected.out);
  WriteOutput(collected);
  const int result = Outcome(options, collected, status, say);
  // Said last, so that a run-time error stays the first line on standard error.
  if (options.showStore && collected.out.storeCells >= 0) {
    say("the store had " + Decimal(collected.out.storeCells) + " cells");
  }
  // Like the store's size, the count stays at -1 until the chip has told it, so a run cut short
  // prints no time.
  if (options.showTime && collected.out.cycles >= 0) {
    say("the program took " + Decimal(collected.out.cycles) + " clock cycles");
  }
  return result;
}

int RunSimulatorCommand(const std::vector<std::string_view>& arguments, Platform& platform,
                        SimulatorProcess& process) {
  const CommandLineTool tool("kelpmoor-sim", kHelp, SimulationFailed, platform);
  CommandLine line(arguments);
  SimulationOptions options;
  // Read before the options so that --spinsim overrides it. An empty variable counts as unset and
  // leaves the default name.
  if (const char* simulator = std::getenv("KELPMOOR_SPINSIM"); simulator && *simulator) {
    options.simulator = simulator;
  }
  while (line.NextOption()) {
    if (line.Is("--serial")) {
      options.serial = true;
    } else if (line.Is("--cycles")) {
      if (std::optional<std::string_view> value = line.Value()) {
        std::optional<int64_t> cycles = Number(*value);
        // The upper bound keeps the step count within 32 bits: (8589934588 + 3) / 4 is 2147483647.
        if (!cycles || *cycles < 1 || *cycles > kMaxSimulatedCycles) {
          line.Fail("--cycles takes a number from 1 to " + Decimal(kMaxSimulatedCycles) +
                    ", not '" + std::string(*value) + "'");
        } else {
          options.cycles = *cycles;
        }
      }
    } else if (line.Is("--show-store")) {
      options.showStore = true;
    } else if (line.Is("--show-time")) {
      options.showTime = true;
    } else if (line.Is("--spinsim")) {
      if (std::optional<std::string_view> value = line.Value()) options.simulator = *value;
    } else {
      line.RejectOption();
    }
  }
  // A bad option or value does not leave the loop above; the answer is given here, before the
  // operands are looked at.
  if (std::optional<int> answered = tool.Answer(line)) return *answered;
  const std::vector<std::string_view>& operands = line.Operands();
  if (operands.size() != 1) {
    return tool.UsageError(operands.empty() ? "no binary given" : "give one binary");
  }
  options.binary = operands[0];
  return RunSimulation(options, platform, process);
}

}  // namespace kelpmoor
