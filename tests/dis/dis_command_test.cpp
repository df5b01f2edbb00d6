// Tests of the kelpmoor-dis command: arguments, exit codes and messages, over a platform in
// memory.
#include "dis/dis_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "driver/command_line.h"
#include "driver/memory_platform.h"

namespace kelpmoor {
namespace {

// The length is given because the first byte is NUL, which would otherwise end the string at once.
// The bytes are 00 for no pool, a ujp to 0004, and the stp that stands there.
const std::string kImage("\x00\x7D\x00\x04\x78", 5);
// This holds the same bytes at the same addresses as the image, which is what lets its labels be
// used.
const std::string kListing =
    "\r\n;       File    prog.lst created from prog.p4b ( 2024-31-12 17:05:09 )\r\n"
    "0000    byte    00                              link    byte    0\r\n"
    "0001    ujp     7D 00 04                        start   ujp     main\r\n"
    "0004    stp     78                              main    stp\r\n";

// What a run wrote on standard output and standard error.
struct DisOutput {
  std::string out;
  std::string err;
};

struct DisRun {
  int status;
  DisOutput output;
};

// Each run gets a fresh platform with the same files, so the results of two runs can be compared.
DisRun RunWith(std::vector<std::string_view> arguments, bool outputFails = false) {
  MemoryPlatform platform;
  platform.consoleFails = outputFails;
  // Cutting 50 characters from other.lst takes the code byte 78 off its last row, so it no longer
  // matches the image. In bad.bin the byte at 0004 is 80, one past the last opcode, and "-" is an
  // ordinary file name.
  platform.files = {{"prog.bin", kImage},
                 {"dir/prog.lst", kListing},
                 {"other.lst", kListing.substr(0, kListing.size() - 50)},
                 {"bad.bin", std::string("\x00\x7D\x00\x04\x80", 5)},
                 {"-", kImage}};
  DisRun run{0, {}};
  run.status = RunDisassembler(arguments, platform);
  run.output = {platform.console, platform.errors};
  return run;
}

TEST(RunDisassembler, WritesTheDisassemblyAndExitsWithZero) {
  DisRun run = RunWith({"prog.bin"});
  EXPECT_EQ(run.status, DisSuccess);
  EXPECT_EQ(run.output.err, "");
  // Only the first row is compared here; the rows themselves are covered by the tests of the
  // disassembly.
  EXPECT_EQ(run.output.out.substr(0, run.output.out.find('\n')),
            "0000    byte    00                              no pool, cell size chosen by the "
            "interpreter");

  DisRun labelled = RunWith({"prog.bin", "dir/prog.lst"});
  EXPECT_EQ(labelled.status, DisSuccess);
  EXPECT_EQ(labelled.output.err, "");
  // With the listing, the jump's target reads main where the address 0004 would stand, and the row
  // at 0004 carries the label.
  EXPECT_NE(labelled.output.out.find("0001    ujp     7D 00 04                        start: main\n"
                                     "0004    stp     78                              main:\n"),
            std::string::npos)
      << labelled.output.out;
}

TEST(RunDisassembler, AnswersHelpAndVersionOnStandardOutput) {
  for (std::string_view option : {"--help", "-h"}) {
    // Help is answered although an image comes before it and an unknown option after it, so
    // neither may be acted on first.
    DisRun run = RunWith({"prog.bin", option, "--bogus"});
    EXPECT_EQ(run.status, DisSuccess);
    // The usage line is 48 characters long, its line feed included.
    EXPECT_EQ(run.output.out.substr(0, 48), "Usage: kelpmoor-dis [OPTION]... IMAGE [LISTING]\n");
    EXPECT_EQ(run.output.err, "");
  }
  for (std::string_view option : {"--version", "-V"}) {
    DisRun run = RunWith({option});
    EXPECT_EQ(run.status, DisSuccess);
    EXPECT_EQ(run.output.out, "kelpmoor-dis (kelpmoor) " + std::string(KelpmoorVersion()) + "\n");
    EXPECT_EQ(run.output.err, "");
  }
}

// Help takes the same path as a disassembly here: text that could not be written is a failure, not
// a success.
TEST(RunDisassembler, ReportsAnOutputThatCannotBeWrittenWithExitCodeOne) {
  for (std::string_view argument : {"prog.bin", "--help"}) {
    DisRun run = RunWith({argument}, true);
    EXPECT_EQ(run.status, DisBadInput) << argument;
    EXPECT_EQ(run.output.err, "kelpmoor-dis: cannot write the output: No space left on device\n");
  }
}

// Standard output that records the writes it is given, and fails after `room` bytes.
class RecordingPlatform : public MemoryPlatform {
 public:
  // It replaces the console of the base class, so the output is found in its text and not in the
  // platform's console.
  class Sink : public ByteSink {
   public:
    bool Write(std::string_view bytes) override {
      // Refused bytes are counted too, which shows how much was tried after the room ran out.
      offered += bytes.size();
      largest = std::max(largest, bytes.size());
      // A write that does not fit is refused whole and adds nothing to the text.
      if (offered > room) return false;
      text.append(bytes);
      return true;
    }
    std::string FailureReason() const override { return "No space left on device"; }
    size_t room = SIZE_MAX;
    size_t offered = 0;
    // The size of the largest single write, which tells output in pieces from output held back and
    // written at once.
    size_t largest = 0;
    std::string text;
  };
  ByteSink& StandardOutput() override { return out; }
  Sink out;
};

TEST(RunDisassembler, WritesAsItGoesAndStopsAtAWriteThatFails) {
  // The entry jump, then 40000 bytes of stp: about 2 MB of rows.
  const std::string image = std::string("\x00\x7D\x00\x04", 4) + std::string(40000, '\x78');
  RecordingPlatform whole;
  whole.files = {{"big.bin", image}};
  EXPECT_EQ(RunDisassembler({"big.bin"}, whole), DisSuccess);
  // The first stp ends the flow, so the others are marked "not reached" in rows of 60 characters:
  // 40000 of them come to about 2.4 million bytes, above the 2097152 asked for. A smaller output
  // would prove little about the size of the writes.
  ASSERT_GT(whole.out.text.size(), size_t{1} << 21);
  EXPECT_LT(whole.out.largest, size_t{1} << 17) << "the disassembly was held whole";
  EXPECT_TRUE(whole.out.text.ends_with("; data: 0 bytes not reached\n"));

  RecordingPlatform full;
  full.files = {{"big.bin", image}};
  full.out.room = 100000;
  EXPECT_EQ(RunDisassembler({"big.bin"}, full), DisBadInput);
  EXPECT_EQ(full.errors, "kelpmoor-dis: cannot write the output: No space left on device\n");
  // At most 100000 bytes are accepted, and the refused write adds fewer than 131072, so stopping
  // at once keeps the sum below 262144.
  EXPECT_LT(full.out.offered, size_t{1} << 18) << "it went on after the write that failed";
}

// Usage errors carry a hint at --help after the message and leave standard output empty.
TEST(RunDisassembler, ReportsUsageErrorsWithExitCodeTwo) {
  struct Case {
    std::vector<std::string_view> arguments;
    const char* message;
  };
  const Case cases[] = {
      {{}, "kelpmoor-dis: no image given\n"},
      {{"--", "--help"}, "kelpmoor-dis: cannot read --help: No such file or directory\n"},
      {{"-x", "prog.bin"}, "kelpmoor-dis: unknown option '-x'\n"},
      {{"prog.bin", "--listing"}, "kelpmoor-dis: unknown option '--listing'\n"},
      {{"prog.bin", "dir/prog.lst", "more"}, "kelpmoor-dis: too many arguments: 'more'\n"},
      {{"--lines", "prog.lst", "prog.lis"}, "kelpmoor-dis: --lines takes one listing alone\n"},
      {{"--lines", "--source", "prog.lst"}, "kelpmoor-dis: --lines takes one listing alone\n"},
  };
  for (const Case& c : cases) {
    DisRun run = RunWith(c.arguments);
    EXPECT_EQ(run.output.out, "");
    // After "--", the word --help is a file name. It fails as a file that cannot be read, with the
    // other exit code and without the hint, so it is checked apart.
    if (std::string(c.message).find("cannot read") != std::string::npos) {
      EXPECT_EQ(run.status, DisBadInput);
      EXPECT_EQ(run.output.err, c.message);
      continue;
    }
    EXPECT_EQ(run.status, DisUsageError) << c.message;
    EXPECT_EQ(run.output.err,
              std::string(c.message) + "Try 'kelpmoor-dis --help' for more information.\n");
  }
}

TEST(RunDisassembler, ReportsUnreadableAndBadInputsWithExitCodeOne) {
  struct Case {
    std::vector<std::string_view> arguments;
    const char* message;
  };
  // The listing given as an image starts with a carriage return and a line feed, so the byte at
  // offset 1 is 0A where the entry jump's 7D belongs.
  const Case cases[] = {
      {{"none.bin"}, "kelpmoor-dis: cannot read none.bin: No such file or directory\n"},
      {{"prog.bin", "none.lst"}, "kelpmoor-dis: cannot read none.lst: No such file or directory\n"},
      {{"bad.bin"},
       "kelpmoor-dis: bad.bin: offset 0004: byte 80 is not an opcode (opcodes are 00 to 7F)\n"},
      {{"dir/prog.lst"},
       "kelpmoor-dis: dir/prog.lst: offset 0001: the entry jump is missing: "
       "byte 0A where ujp (7D) must stand\n"},
  };
  for (const Case& c : cases) {
    DisRun run = RunWith(c.arguments);
    EXPECT_EQ(run.status, DisBadInput) << c.message;
    // The input is found bad before any row is written.
    EXPECT_EQ(run.output.out, "");
    EXPECT_EQ(run.output.err, c.message);
  }
}

// A listing that does not match is no error: the run succeeds and writes exactly what it would
// without the listing, since labels from another image could name the wrong addresses.
TEST(RunDisassembler, WarnsOfAListingThatDoesNotHoldTheImageAndLeavesItsLabelsOut) {
  DisRun run = RunWith({"prog.bin", "other.lst"});
  EXPECT_EQ(run.status, DisSuccess);
  EXPECT_EQ(run.output.err,
            "kelpmoor-dis: warning: other.lst does not hold the bytes of prog.bin; its labels are "
            "not used\n");
  EXPECT_EQ(run.output.out, RunWith({"prog.bin"}).output.out);
}

// The dash is read as a file of that name, not as standard input.
TEST(RunDisassembler, TakesALoneDashAsAFileName) {
  DisRun run = RunWith({"-"});
  EXPECT_EQ(run.status, DisSuccess);
  EXPECT_EQ(run.output.out, RunWith({"prog.bin"}).output.out);
}

}  // namespace
}  // namespace kelpmoor
