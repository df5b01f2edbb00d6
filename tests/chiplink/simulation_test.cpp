// kelpmoor-sim over a simulator that answers as the tests say: its command line, the
// simulator's arguments and input, and what it makes of the simulated output.
#include "chiplink/simulation.h"

#include <gtest/gtest.h>

#include <string>

#include "driver/memory_platform.h"

namespace kelpmoor {
namespace {

using namespace std::string_literals;

// Records how it was run and writes the given output, in blocks of three bytes.
class FakeSimulator : public SimulatorProcess {
 public:
  int Run(const std::string& program, const std::vector<std::string>& arguments,
          std::string_view input, bool (*output)(std::string_view, void*), void* context,
          std::string& failure) override {
    // The parameters hide the fields of the same names, hence this->.
    this->program = program;
    this->arguments = arguments;
    this->input = input;
    // A simulator that cannot be started gives -1 and a reason, unlike one that ran and ended with
    // a bad status.
    if (!runs) {
      failure = "cannot run the simulator '" + program + "': No such file or directory";
      return -1;
    }
    // Short blocks cut marks apart: "4\n", 10 and E arrive as three bytes and then one, with the E
    // parted from its 10.
    for (size_t i = 0; i < written.size(); i += 3) {
      // Counted before the call, so the block whose write is refused is included.
      ++blocks;
      if (!output(std::string_view(written).substr(i, 3), context)) break;
    }
    return status;
  }

  bool runs = true;
  std::string written;
  // The blocks of output handed on before the run was stopped.
  int blocks = 0;
  int status = 0;
  std::string program;
  std::vector<std::string> arguments;
  std::string input;
};

struct SimulatedRun {
  int exitCode;
  MemoryPlatform platform;
};

// Each call has a platform of its own, so console and errors hold one run only, while the
// simulator's settings carry over from run to run.
SimulatedRun Simulate(FakeSimulator& simulator, std::vector<std::string_view> arguments,
                      std::string input = {}, bool outputFails = false) {
  SimulatedRun run{0, {}};
  run.platform.input = std::move(input);
  run.platform.consoleFails = outputFails;
  run.exitCode = RunSimulatorCommand(arguments, run.platform, simulator);
  return run;
}

TEST(Simulation, RunsTheConsoleBuildCycleExactOnTheFramedInput) {
  FakeSimulator simulator;
  simulator.written = "4\n\x10" "E";
  SimulatedRun run = Simulate(simulator, {"prog.binary"}, "2 2\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.platform.console, "4\n");
  EXPECT_EQ(run.platform.errors, "");
  EXPECT_EQ(simulator.program, "spinsim");
  EXPECT_EQ(simulator.arguments, (std::vector<std::string>{"-p", "-500000000", "prog.binary"}));
  // The simulator gets the input already framed, with the end mark 04 after the last line.
  EXPECT_EQ(simulator.input, "2 2\n\x04"s);
}

// Nothing in serial output marks the end, so the simulator's own ending counts as the program's.
// The limit reaches the simulator as a quarter of the cycles given: 5000 becomes -1250.
TEST(Simulation, SerialBuildsRunOnThePins) {
  FakeSimulator simulator;
  simulator.written = "hi\r\n";
  SimulatedRun run = Simulate(simulator, {"--serial", "--cycles", "5000", "--spinsim", "/opt/s", "x"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.platform.console, "hi\n");
  EXPECT_EQ(simulator.program, "/opt/s");
  EXPECT_EQ(simulator.arguments, (std::vector<std::string>{"-b", "-1250", "x"}));
}

// The error line leaves the output and gains a line feed on standard error, while the text before
// it still reaches the console.
TEST(Simulation, ARunTimeErrorGoesToStandardErrorWithExitCode2) {
  FakeSimulator simulator;
  simulator.written = "so far\x10" "Rkelpmoor-run: run-time error at 0010 (dvi): division by zero\n";
  SimulatedRun run = Simulate(simulator, {"p.binary"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.platform.console, "so far");
  EXPECT_EQ(run.platform.errors, "kelpmoor-run: run-time error at 0010 (dvi): division by zero\n");
}

// The three runs share one simulator, whose output stays "loop" with no end mark. A bad exit code
// is reported in place of the missing end, and a failed start in place of both. In the first
// message, 80000000 cycles at 80 MHz make 1000 ms.
TEST(Simulation, SaysWhenTheProgramDidNotEndOrCouldNotRun) {
  FakeSimulator simulator;
  simulator.written = "loop";
  SimulatedRun run = Simulate(simulator, {"--cycles=80000000", "p.binary"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.platform.console, "loop");
  EXPECT_EQ(run.platform.errors,
            "kelpmoor-sim: the program did not end within 80000000 clock cycles (1000 ms of the "
            "chip's time at 80 MHz): stopped\n");

  simulator.status = 1;
  run = Simulate(simulator, {"p.binary"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.platform.errors, "kelpmoor-sim: spinsim ended with exit code 1\n");

  simulator.runs = false;
  run = Simulate(simulator, {"p.binary"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.platform.errors,
            "kelpmoor-sim: cannot run the simulator 'spinsim': No such file or directory\n");
}

// The 31 bytes would make 11 blocks. The refused write must travel back through the callback's
// result, so that the simulator stops after the first.
TEST(Simulation, StopsTheSimulatorAtAWriteThatFailsAndSaysWhy) {
  FakeSimulator simulator;
  simulator.written = "a long output, block by block\x10" "E";
  SimulatedRun run = Simulate(simulator, {"p.binary"}, "", true);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(simulator.blocks, 1);
  EXPECT_EQ(run.platform.errors,
            "kelpmoor-sim: cannot write the program's output to standard output: No space left "
            "on device\n");
}

TEST(Simulation, CommandLineErrors) {
  FakeSimulator simulator;
  // The first element names its type so that the bare braces after it can convert to it. The cases
  // are no file, two files, a limit of zero, one too large, one with a stray letter and an unknown
  // option.
  for (std::vector<std::string_view> arguments :
       {std::vector<std::string_view>{}, {"a", "b"}, {"--cycles", "0", "a"},
        {"--cycles", "9000000000", "a"}, {"--cycles", "12x", "a"}, {"--bogus", "a"}}) {
    SimulatedRun run = Simulate(simulator, arguments);
    EXPECT_EQ(run.exitCode, 1) << arguments.size();
    EXPECT_EQ(run.platform.console, "");
    EXPECT_NE(run.platform.errors.find("kelpmoor-sim: "), std::string::npos);
  }
  SimulatedRun help = Simulate(simulator, {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  // Searching backwards from position 0 can match only at the very start.
  EXPECT_EQ(help.platform.console.rfind("Usage: kelpmoor-sim ", 0), 0u);
}

}  // namespace
}  // namespace kelpmoor
