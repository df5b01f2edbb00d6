// The whole chain on real pcom output: tidy, link, assembly and image, run in memory.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "driver/memory_platform.h"
#include "driver/source_text.h"
#include "startup/startup.h"
#include "driver/text.h"
#include "support/listing_reading.h"
#include "support/pool_labels.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

// The programs that use what the bytecode has no opcode for: real numbers ("ldcr", "ordr")
// and pred of a char or boolean ("decc", "decb").
const std::set<std::string> kMissingOpcodes = {"bools", "chars", "loops", "errmany"};

// One stage run of the chain: its exit code and what it wrote on the console.
struct StageRun {
  int exitCode = 0;
  std::string console;
};

// Runs the chain in one in-memory folder, stage by stage, as the batch driver would.
class Chain {
 public:
  explicit Chain(const std::string& rawPcode) { platform_.files["prog.p4"] = rawPcode; }

  StageRun Run(std::string_view commandTail) {
    platform_.console.clear();
    StageRun run;
    run.exitCode = RunKelpmoor(commandTail, platform_);
    run.console = platform_.console;
    return run;
  }

  const std::string& File(const std::string& name) { return platform_.files[name]; }
  MemoryPlatform& Platform() { return platform_; }

 private:
  MemoryPlatform platform_;
};

// The outputs of every stage for one program.
struct ChainOutputs {
  std::vector<std::string> files;
};

std::vector<std::string> ConsoleLines(const std::string& console) {
  std::vector<std::string> lines;
  LineReader reader(console);
  std::string_view line;
  while (reader.Next(line)) lines.emplace_back(line);
  return lines;
}

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// Carries one program through the chain and checks every stage; returns all outputs.
ChainOutputs CheckChain(const std::string& program, const std::string& rawPcode) {
  SCOPED_TRACE(program);
  Chain chain(rawPcode);
  StageRun tidy = chain.Run("prog.p4");
  EXPECT_EQ(tidy.exitCode, 0);
  EXPECT_EQ(tidy.console, "");

  StageRun link = chain.Run("prog.p4a");
  EXPECT_EQ(link.exitCode, 0);
  EXPECT_EQ(link.console, "");
  testing::PoolLabels pool = testing::PoolLabelsOf(chain.File("prog.p4b"));
  EXPECT_FALSE(pool.used.empty());
  for (const std::string& label : pool.used) {
    EXPECT_TRUE(pool.defined.count(label)) << label << " has no pool line";
  }

  StageRun assembly = chain.Run("prog.p4b");
  const std::string& listing = chain.File("prog.lst");
  EXPECT_EQ(testing::FirstAddressMismatch(listing), "");
  if (kMissingOpcodes.count(program)) {
    EXPECT_EQ(assembly.exitCode, 1);
    std::vector<std::string> lines = ConsoleLines(assembly.console);
    EXPECT_FALSE(lines.empty());
    EXPECT_EQ(lines.size() % 2, 0u) << "each missing opcode once in each pass";
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(BeginsWith(lines[i], "Missing Opcode ")) << lines[i];
      EXPECT_EQ(lines[i], lines[i % (lines.size() / 2)]) << "pass 2 repeats pass 1";
    }
  } else {
    EXPECT_EQ(assembly.exitCode, 0);
    EXPECT_EQ(assembly.console, "");
  }

  StageRun image = chain.Run("prog.lst");
  if (kMissingOpcodes.count(program)) {
    // Each row of a missing opcode holds the byte 00, which is not the instruction it names.
    EXPECT_EQ(image.exitCode, 1);
    std::vector<std::string> lines = ConsoleLines(image.console);
    EXPECT_EQ(lines.size() * 2, ConsoleLines(assembly.console).size());
    for (const std::string& line : lines) {
      EXPECT_TRUE(BeginsWith(line, "Invalid listing row ")) << line;
      EXPECT_TRUE(Contains(line, " - code byte 00 is the opcode of cspeln, not of ")) << line;
    }
  } else {
    EXPECT_EQ(image.exitCode, 0);
    EXPECT_EQ(image.console, "");
  }
  const std::string& bin = chain.File("prog.bin");
  EXPECT_EQ(bin.size(), testing::ListingByteCount(listing));
  EXPECT_EQ(bin, chain.File("Diru-V4.bin"));
  if (!kMissingOpcodes.count(program)) {
    EXPECT_EQ(bin.substr(0, 2), Bytes({0x04, 0x7D}));
    EXPECT_EQ(bin.substr(4, 18), Bytes({0x44, 0, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF, 0x44, 0, 0, 0, 1,
                                        0x7F, 0xFF, 0xFF, 0xFF}));
  }
  return {{chain.File("prog.p4a"), chain.File("prog.p4b"), listing, bin, chain.File("prog.spi")}};
}

TEST(Chain, CarriesEveryRealProgramToItsImageWithLfAndCrLfAlike) {
  std::vector<std::string> programs = testing::FixturePrograms();
  ASSERT_GE(programs.size(), 21u);
  for (const std::string& program : programs) {
    const std::string folder = testing::FixturesDir() + "/pcom/" + program + "/" + program;
    ChainOutputs lf = CheckChain(program, testing::ReadFileBytes(folder + ".p4"));
    ChainOutputs crlf = CheckChain(program, testing::ReadFileBytes(folder + ".dos.p4"));
    EXPECT_EQ(lf.files, crlf.files) << program;
  }
}

TEST(Chain, CarriesTheOriginalCompilersOutputToItsImage) {
  const std::string folder = testing::FixturesDir() + "/pcom-orig/cases/cases";
  ChainOutputs lf = CheckChain("cases", testing::ReadFileBytes(folder + ".p4"));
  EXPECT_EQ(lf.files, CheckChain("cases", testing::ReadFileBytes(folder + ".dos.p4")).files);
}

// Lines of a megabyte: a string constant, a label and a comment of that size pass every stage
// whole, and the string's bytes reach the image. (A string that long puts the code beyond the
// 16-bit addresses of jumps and calls, which the assembly reports.)
TEST(Chain, CarriesMegabyteLinesToTheImage) {
  const size_t megabyte = 1 << 20;
  const std::string text(megabyte, 'x');
  const std::string label = "l" + std::string(megabyte, '9');
  Chain chain("l   3\n lca'" + text + std::string(1000, ' ') + "'\n lda   0       6\n" +
              " csp         wrs\n retp\n" + label + "\n retp\nq\n mst   0\n cup   0   l   3\n" +
              " stp\n");
  StageRun tidy = chain.Run("prog.p4");
  EXPECT_EQ(tidy.exitCode, 0);
  const std::string constant = "lca     " + std::to_string(megabyte + 1000) + " " +
                               std::to_string(megabyte) + " '" + text + "'";
  const std::string& p4a = chain.File("prog.p4a");
  EXPECT_TRUE(Contains(p4a, "\r\nl3      " + constant + "\r\n")) << "the string in the .p4a";
  EXPECT_TRUE(Contains(p4a, "\r\n" + label + "\r\n        retp\r\n")) << "the label in the .p4a";

  // A comment of a megabyte is copied to the top of the .p4b.
  const std::string comment = ";" + std::string(megabyte, 'c');
  std::string& source = chain.Platform().files["prog.p4a"];
  source.insert(source.find("start   ujp"), comment + "\r\n");
  StageRun link = chain.Run("prog.p4a");
  EXPECT_EQ(link.exitCode, 0);
  const std::string& p4b = chain.File("prog.p4b");
  EXPECT_TRUE(Contains(p4b, "\r\n" + comment + "\r\n")) << "the comment in the .p4b";
  EXPECT_TRUE(Contains(p4b, "\r\nd3      " + constant + "\r\n")) << "the pool line";
  EXPECT_TRUE(Contains(p4b, "\r\nl3      lca     d3 ")) << "the string's instruction";
  EXPECT_TRUE(Contains(p4b, "\r\ndefine  " + label + " main\r\n")) << "the label's define";

  StageRun assembly = chain.Run("prog.p4b");
  EXPECT_EQ(assembly.exitCode, 1);
  std::vector<std::string> messages = ConsoleLines(assembly.console);
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0], "start   ujp     main");
  EXPECT_TRUE(BeginsWith(messages[1], "Size too big A 1")) << messages[1];
  EXPECT_EQ(messages[2], "cup     0 l3");
  EXPECT_TRUE(BeginsWith(messages[3], "Size too big W 1")) << messages[3];
  const std::string& listing = chain.File("prog.lst");
  EXPECT_EQ(testing::FirstAddressMismatch(listing), "");

  StageRun image = chain.Run("prog.lst");
  EXPECT_EQ(image.exitCode, 0);
  EXPECT_EQ(image.console, "");
  const std::string& bin = chain.File("prog.bin");
  EXPECT_EQ(bin.size(), testing::ListingByteCount(listing));
  EXPECT_TRUE(Contains(bin, text + '\0')) << "the string in the image";
}

// A set of more than 2040 bits: its count byte cannot state the bytes it needs. The assembly
// reports the line in each pass and fails; its listing is still complete and in step, and the
// image stage reads it without a fault: the set as far as 255 bytes reach, then the code.
TEST(Chain, ASetTooBigForItsCountByteFailsTheAssemblyAndKeepsTheListingReadable) {
  Chain chain(
      "l   3\n ldc(  0  2039  2040)\n sroi          9\n retp\nq\n mst   0\n"
      " cup   0   l   3\n stp\n");
  ASSERT_EQ(chain.Run("prog.p4").exitCode, 0);
  ASSERT_EQ(chain.Run("prog.p4a").exitCode, 0);
  const std::string pool = "d3      ldc     2041 3 ( 0 2039 2040 )";
  EXPECT_TRUE(Contains(chain.File("prog.p4b"), "\r\n" + pool + "\r\n"));

  StageRun assembly = chain.Run("prog.p4b");
  EXPECT_EQ(assembly.exitCode, 1);
  EXPECT_EQ(ConsoleLines(assembly.console),
            (std::vector<std::string>{pool, "Set too big 2041", pool, "Set too big 2041"}));
  const std::string& listing = chain.File("prog.lst");
  EXPECT_EQ(testing::FirstAddressMismatch(listing), "");
  EXPECT_TRUE(Contains(listing, "l3      ldc     d3 2041 3 ( 0 2039 2040 )\r\n"));

  StageRun image = chain.Run("prog.lst");
  EXPECT_EQ(image.exitCode, 0);
  EXPECT_EQ(image.console, "");
  const std::string& bin = chain.File("prog.bin");
  EXPECT_EQ(bin.size(), testing::ListingByteCount(listing));
  // The set: the count 255, the byte of elements 2032 to 2039 first, 253 empty bytes, and the
  // byte of elements 0 to 7 last; element 2040 lies beyond the bytes and is left out.
  const std::string set = Bytes({0xFF, 0x80}) + std::string(253, '\0') + Bytes({0x01});
  EXPECT_EQ(bin.substr(22, set.size()), set);
}

}  // namespace
}  // namespace kelpmoor
