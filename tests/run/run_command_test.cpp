// Tests of the kelpmoor-run command over a platform in memory: what it reads and writes, its
// messages and its exit codes.
#include "run/run_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/command_line.h"
#include "driver/memory_platform.h"
#include "support/run_support.h"

namespace kelpmoor {
namespace {

using testing::ImageFromPcode;
using testing::MainProgram;

// Reads an integer from input and from prd, and writes their sum to output and to prr.
const std::string kSum = ImageFromPcode(MainProgram(
    " lao 9\n lda 0 5\n csp rdi\n lao 10\n lda 0 7\n csp rdi\n ldoi 9\n ldoi 10\n adi\n sroi 11\n"
    " ldoi 11\n ldci 1\n lda 0 6\n csp wri\n lda 0 6\n csp wln\n"
    " ldoi 11\n ldci 3\n lda 0 8\n csp wri\n lda 0 8\n csp wln\n",
    6));

// What one run leaves behind: the exit code, and the platform whose console, errors and files the
// test then inspects.
struct RunnerRun {
  int status;
  MemoryPlatform platform;
};

// Gives each run a platform of its own, so files written by one run can't be seen by the next.
// bad.bin holds just two bytes, too few for an image. The platform has to be filled before
// RunRunner is called, since the command reads its files and input from there.
RunnerRun RunWith(std::vector<std::string_view> arguments, std::string input = "") {
  RunnerRun run{0, {}};
  run.platform.files = {{"sum.bin", kSum}, {"two.txt", "2"}, {"bad.bin", "\x04\x7D"}};
  run.platform.input = std::move(input);
  run.status = RunRunner(arguments, run.platform);
  return run;
}

TEST(RunRunner, RunsTheImageOnTheStandardStreamsAndTheFilesGiven) {
  // The program adds 40 from standard input to 2 from prd. It writes the sum in a field of width 1
  // to output, where 42 is wider and comes out whole, and of width 3 to prr, which puts one space
  // before it. The two options also cover both spellings, with the value as the next word and
  // after "=".
  RunnerRun run = RunWith({"--prd", "two.txt", "--prr=sum.txt", "sum.bin"}, "40\n");
  EXPECT_EQ(run.status, RunSuccess);
  EXPECT_EQ(run.platform.console, "42\n");
  EXPECT_EQ(run.platform.errors, "");
  EXPECT_EQ(run.platform.files["sum.txt"], " 42\n");
}

TEST(RunRunner, ARunTimeErrorIsOneLineAndExitCodeTwoAndKeepsTheOutput) {
  // With no input the first read of an integer finds no digit, so the program stops before it has
  // written anything and the console stays empty.
  RunnerRun run = RunWith({"--prd", "two.txt", "--prr", "sum.txt", "sum.bin"}, "");
  EXPECT_EQ(run.status, RunTimeError);
  EXPECT_EQ(run.platform.console, "");
  // Just the start of the message is compared, which leaves the address and the wording of the
  // error free to change.
  EXPECT_TRUE(run.platform.errors.starts_with("kelpmoor-run: run-time error at "))
      << run.platform.errors;
  // The prr file must be there even though nothing was written to it. count looks it up without
  // adding it, which files["sum.txt"] would do.
  EXPECT_EQ(run.platform.files.count("sum.txt"), 1u);
}

TEST(RunRunner, WhatStopsItBeforeTheProgramStartsIsExitCodeOne) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string errors;
  };
  // The whole error text is compared. Mistakes in the command line itself end with the hint to try
  // --help, while files that are unreadable, malformed or in conflict give their message alone.
  // The conflicts pair an output, prr or the profile, with a file that the same run reads.
  const Case cases[] = {
      {{}, "kelpmoor-run: no image given\nTry 'kelpmoor-run --help' for more information.\n"},
      {{"--bogus", "sum.bin"},
       "kelpmoor-run: unknown option '--bogus'\nTry 'kelpmoor-run --help' for more information.\n"},
      {{"none.bin"}, "kelpmoor-run: cannot read 'none.bin': No such file or directory\n"},
      {{"bad.bin"},
       "kelpmoor-run: bad.bin: offset 0000: the image has 2 bytes, fewer than its entry vector "
       "of 4 (link byte and entry jump)\n"},
      {{"--prd", "none.txt", "sum.bin"},
       "kelpmoor-run: cannot open the prd file 'none.txt': No such file or directory\n"},
      {{"--prr", "sum.bin", "sum.bin"},
       "kelpmoor-run: the prr file 'sum.bin' is the same file as the image 'sum.bin': the run "
       "would destroy it\n"},
      {{"--prd", "two.txt", "--prr", "two.txt", "sum.bin"},
       "kelpmoor-run: the prr file 'two.txt' is the same file as the prd file 'two.txt': the "
       "run would destroy it\n"},
      {{"--profile", "sum.bin", "sum.bin"},
       "kelpmoor-run: the profile 'sum.bin' is the same file as the image 'sum.bin': the run "
       "would destroy it\n"},
  };
  for (const Case& c : cases) {
    RunnerRun run = RunWith(c.arguments, "1\n");
    EXPECT_EQ(run.status, RunCannotStart) << c.errors;
    // An empty console shows that the program never got as far as writing.
    EXPECT_EQ(run.platform.console, "");
    EXPECT_EQ(run.platform.errors, c.errors);
  }
}

TEST(RunRunner, AnOutputThatCannotBeWrittenIsExitCodeOne) {
  // Both halves use the same arguments, with 40 and 2 as input, so the program itself could finish
  // with 42. What differs is which output the platform refuses.
  const std::vector<std::string_view> arguments = {"--prd", "two.txt", "--prr", "sum.txt",
                                                   "sum.bin"};
  MemoryPlatform uncreatable;
  uncreatable.files = {{"sum.bin", kSum}, {"two.txt", "2"}};
  uncreatable.uncreatable.insert("sum.txt");
  uncreatable.input = "40\n";
  EXPECT_EQ(RunRunner(arguments, uncreatable), RunCannotStart);
  // The reason after the colon is left open here.
  EXPECT_TRUE(uncreatable.errors.starts_with("kelpmoor-run: cannot create the prr file 'sum.txt': "))
      << uncreatable.errors;

  MemoryPlatform full;
  full.files = {{"sum.bin", kSum}, {"two.txt", "2"}};
  full.input = "40\n";
  full.consoleFails = true;
  // The program reaches its end without a run-time error, yet the lost output must still turn the
  // exit code into a failure.
  EXPECT_EQ(RunRunner(arguments, full), RunCannotStart);
  EXPECT_EQ(full.errors,
            "kelpmoor-run: cannot write the program's output to standard output: No space left "
            "on device\n");
}

// Writes a line to output and to prr, again and again.
const std::string kEndless = ImageFromPcode(MainProgram(
    "l  10\n ldci 7\n ldci 1\n lda 0 6\n csp wri\n lda 0 6\n csp wln\n"
    " ldci 7\n ldci 1\n lda 0 8\n csp wri\n lda 0 8\n csp wln\n ujp l 10\n"));

// The program writes to output and prr in turn, so each half lets one of them fail while the other
// still works.
TEST(RunRunner, StopsAtTheFirstWriteThatFailsAndNamesTheFileAndTheReason) {
  // Were the run not stopped there, the step limit would end it with a run-time error.
  const std::vector<std::string_view> arguments = {"--max-steps", "100000000", "--prr", "out.txt",
                                                   "endless.bin"};
  MemoryPlatform console;
  console.files = {{"endless.bin", kEndless}};
  console.consoleFails = true;
  EXPECT_EQ(RunRunner(arguments, console), RunCannotStart);
  EXPECT_EQ(console.errors,
            "kelpmoor-run: cannot write the program's output to standard output: No space left "
            "on device\n");
  EXPECT_EQ(console.files.count("out.txt"), 0u) << "prr is not left as if it were complete";

  MemoryPlatform prr;
  prr.files = {{"endless.bin", kEndless}};
  // A name in full can be created but not written, unlike one in uncreatable, so the failure comes
  // during the run and not before it.
  prr.full.insert("out.txt");
  EXPECT_EQ(RunRunner(arguments, prr), RunCannotStart);
  EXPECT_EQ(prr.errors,
            "kelpmoor-run: cannot write the prr file 'out.txt': No space left on device\n");
  EXPECT_EQ(prr.files.count("out.txt"), 0u);
  // A round is 13 instructions and puts 2 bytes on the console. At one step an instruction, a run
  // up to the step limit would write about 15 million bytes, far above this bound of 1048576.
  EXPECT_LT(prr.console.size(), size_t{1} << 20) << "the run went on after prr had failed";
}

TEST(RunRunner, BoundsTheOutputLikeTheSteps) {
  MemoryPlatform platform;
  platform.files = {{"endless.bin", kEndless}};
  EXPECT_EQ(RunRunner({"--max-output", "9", "--prr", "out.txt", "endless.bin"}, platform),
            RunTimeError);
  // Each round writes "7" and a line end to output. Four rounds make 8 bytes, the fifth 7 is the
  // ninth, and the line end after it is refused. The fifth round never gets to its prr half, so
  // prr holds four lines.
  EXPECT_EQ(platform.console, "7\n7\n7\n7\n7");
  EXPECT_EQ(platform.files["out.txt"], "7\n7\n7\n7\n")
      << "prr is finished: the run ended with a run-time error, not a failed write";
  EXPECT_EQ(platform.errors,
            "kelpmoor-run: run-time error at 0025 (cspwln): the limit of 9 bytes written to output "
            "is reached\n");
}

TEST(RunRunner, AnswersHelpAndVersionWithoutAnImage) {
  RunnerRun help = RunWith({"-h"});
  EXPECT_EQ(help.status, RunSuccess);
  EXPECT_TRUE(help.platform.console.starts_with("Usage: kelpmoor-run [OPTION]... IMAGE\n"));
  // --version comes first and is answered before the unknown option after it can be refused.
  RunnerRun version = RunWith({"--version", "--bogus"});
  EXPECT_EQ(version.status, RunSuccess);
  EXPECT_EQ(version.platform.console,
            "kelpmoor-run (kelpmoor) " + std::string(KelpmoorVersion()) + "\n");
}

}  // namespace
}  // namespace kelpmoor
