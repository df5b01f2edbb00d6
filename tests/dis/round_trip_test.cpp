// Round trip: every image the chain makes, read back, gives the rows of its own listing.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "bytecode/image_decoder.h"
#include "dis/disassembly.h"
#include "dis/listing_labels.h"
#include "support/dis_rows.h"
#include "support/program_generator.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

// The programs whose assembly fails (an opcode the bytecode lacks): they reach no image.
const std::set<std::string> kNoImage = {"bools", "chars", "loops", "errmany"};

struct Built {
  std::string listing;
  std::string image;
};

// Runs one stage in memory on the files and returns them as the run left them.
std::map<std::string, std::string> RunStage(const std::string& input,
                                            std::map<std::string, std::string> files) {
  testing::RunResult run = testing::RunInMemory(input, files);
  EXPECT_EQ(run.exitCode, 0) << input;
  EXPECT_EQ(run.Console(), "") << input;
  return run.platform.files;
}

Built BuildFromP4b(const std::string& p4b) {
  std::map<std::string, std::string> files = RunStage("prog.p4b", {{"prog.p4b", p4b}});
  files = RunStage("prog.lst", files);
  return {files["prog.lst"], files["prog.bin"]};
}

Built BuildFromRawPcode(const std::string& p4) {
  std::map<std::string, std::string> files = RunStage("prog.p4", {{"prog.p4", p4}});
  files = RunStage("prog.p4a", files);
  return BuildFromP4b(files["prog.p4b"]);
}

// Every byte in exactly one row, the rows in address order.
void ExpectRowsCoverEveryByteOnce(const DecodedImage& image) {
  uint32_t next = 0;
  for (const ImageRow& row : image.rows) {
    ASSERT_EQ(row.address, next);
    ASSERT_GT(row.length, 0u);
    next += row.length;
  }
  EXPECT_EQ(next, image.bytes.size());
}

// The disassembly agrees row by row with the listing, with the listing's labels and without:
// what nothing reaches is shown as the instructions and records the listing holds.
void ExpectRoundTrip(const Built& built) {
  DecodeResult decoded = DecodeImage(built.image);
  ASSERT_TRUE(decoded.image) << decoded.fault->message;
  ExpectRowsCoverEveryByteOnce(*decoded.image);
  ListingLabels labels = ReadListingLabels(built.listing);
  EXPECT_EQ(labels.bytes, built.image);
  EXPECT_EQ(testing::FirstRowDisagreement(built.listing, Disassemble(*decoded.image, &labels)), "");
  EXPECT_EQ(testing::FirstRowDisagreement(built.listing, Disassemble(*decoded.image, nullptr)), "");
}

TEST(RoundTrip, EveryFixtureImageGivesTheRowsOfItsListing) {
  int images = 0;
  for (const std::string& program : testing::FixturePrograms()) {
    if (kNoImage.count(program)) continue;
    SCOPED_TRACE(program);
    const std::string folder = testing::FixturesDir() + "/pcom/" + program + "/" + program;
    ExpectRoundTrip(BuildFromRawPcode(testing::ReadFileBytes(folder + ".p4")));
    ++images;
  }
  EXPECT_GE(images, 17);
}

TEST(RoundTrip, EveryPascalP4ProgramImageGivesTheRowsOfItsListing) {
  int images = 0;
  for (const char* programs : {"/tests/programs", "/bench/programs"}) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(KELPMOOR_SOURCE_DIR) + programs)) {
      const std::string name = entry.path().filename().string();
      const std::filesystem::path p4 = entry.path() / (name + ".p4");
      if (!entry.is_directory() || !std::filesystem::exists(p4)) continue;
      SCOPED_TRACE(name);
      ExpectRoundTrip(BuildFromRawPcode(testing::ReadFileBytes(p4.string())));
      ++images;
    }
  }
  EXPECT_GE(images, 36);
}

TEST(RoundTrip, GeneratedProgramsAreReachedWholeAndGiveTheRowsOfTheirListing) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    const Built built =
        BuildFromP4b(testing::GenerateReachableProgram(seed, 150 * static_cast<int>(seed)));
    ExpectRoundTrip(built);
    DecodeResult decoded = DecodeImage(built.image);
    ASSERT_TRUE(decoded.image);
    std::set<int> forms;
    for (const Instruction& instruction : decoded.image->instructions) {
      forms.insert(instruction.form->number);
    }
    EXPECT_EQ(forms.size(), static_cast<size_t>(OpcodeCount)) << "every opcode form decoded";
    for (const ImageRow& row : decoded.image->rows) {
      EXPECT_NE(row.kind, RowKind::Data) << "nothing unreached at " << row.address;
    }
  }
}

}  // namespace
}  // namespace kelpmoor
