// The whole chain on real pcom output: tidy, link, assembly and image, run in memory.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "driver/memory_platform.h"
#include "driver/source_text.h"
#include "driver/startup.h"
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
  EXPECT_EQ(image.exitCode, 0);
  EXPECT_EQ(image.console, "");
  const std::string& bin = chain.File("prog.bin");
  EXPECT_EQ(bin.size(), testing::ListingByteCount(listing));
  EXPECT_EQ(bin, chain.File("Diru-V4.bin"));
  if (!kMissingOpcodes.count(program)) {
    EXPECT_EQ(bin.substr(0, 2), Bytes({0x04, 0x7D}));
    EXPECT_EQ(bin.substr(4, 18),
              Bytes({0x44, 0, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF, 0x44, 0, 0, 0, 1, 0x7F, 0xFF,
                     0xFF, 0xFF}));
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

}  // namespace
}  // namespace kelpmoor
