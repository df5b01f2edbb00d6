// Tests of the image stage run end to end in memory: outputs, their order and their contents.
#include "image/image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/text.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

using testing::RunInMemory;

// Begins with an empty row, which counts in the row numbers of the fault test below.
const std::string kHeader =
    "\n;       File    prog.lst created from prog.p4b ( 2024-31-12 17:05:09 )\n";
const std::string kListing =
    kHeader +
    ";\n"
    "0000    byte    04                              link    byte    d1\n"
    "\n"
    "0001    ujp     7D 00 2C                        start   ujp     main\n"
    "\n"
    "0004            44 00 00 00 00 7F FF FF FF      d1      chka    0 2147483647\n";
// The length is spelled out because the image contains NUL bytes, at which a plain literal would
// end. It is 1 byte for link, 3 for ujp and 9 for the bounds record.
const std::string kImage = std::string("\x04\x7D\x00\x2C\x44\x00\x00\x00\x00\x7F\xFF\xFF\xFF", 13);

// The same image is written twice, under the name of the listing and under a fixed name. Each
// wrapper must name the image written beside it, but both report the source as prog.
TEST(ImageStage, WritesTheImagesAndWrappersInOrder) {
  auto run = RunInMemory("prog.lst", {{"prog.lst", kListing}});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Console(), "");
  EXPECT_EQ(run.platform.created,
            (std::vector<std::string>{"prog.bin", "prog.spi", "Diru-V4.bin", "Diru-V4.spi"}));
  EXPECT_EQ(run.File("prog.bin"), kImage);
  EXPECT_EQ(run.File("Diru-V4.bin"), kImage);
  EXPECT_NE(run.File("prog.spi").find("  P4_BytecodeStart FILE \"prog.bin\"\r\n"),
            std::string::npos);
  EXPECT_NE(run.File("Diru-V4.spi").find("  P4_BytecodeStart FILE \"Diru-V4.bin\"\r\n"),
            std::string::npos);
  EXPECT_NE(run.File("Diru-V4.spi").find("  return String( \"prog\" )\r\n"), std::string::npos);
}

// The option is found in any case, with or without a blank before it, behind another option and
// with further letters after it, as in /TEMPLATEX.
TEST(ImageStage, WritesTheTemplateLastWhenTheTailAsksInAnyCase) {
  for (const char* tail : {"prog.lst /TEMPLATE", "prog.lst /template", "prog.lst/Template",
                           "prog.lst /SOURCE/TEMPLATEX"}) {
    // A template file already exists, so the run must replace its text and not merely create the
    // file when it is absent.
    auto run = RunInMemory(tail, {{"prog.lst", kListing}, {"template.txt", "old"}});
    EXPECT_EQ(run.exitCode, 0) << tail;
    ASSERT_EQ(run.platform.created.size(), 5u) << tail;
    EXPECT_EQ(run.platform.created.back(), "template.txt") << tail;
    EXPECT_TRUE(BeginsWith(run.File("template.txt"), "PRI P4Handler\r\n")) << tail;
  }
}

// /TEMPLAT lacks the last letter and must not count, so the old text stays and only the four usual
// outputs are created.
TEST(ImageStage, LeavesAnExistingTemplateAloneWithoutTheOption) {
  for (const char* tail : {"prog.lst", "prog.lst /TEMPLAT", "prog.lst /SOURCE"}) {
    auto run = RunInMemory(tail, {{"prog.lst", kListing}, {"template.txt", "old"}});
    EXPECT_EQ(run.platform.created.size(), 4u) << tail;
    EXPECT_EQ(run.File("template.txt"), "old") << tail;
  }
}

TEST(ImageStage, ReadsTheSameImageWithCrLfLineEnds) {
  auto run = RunInMemory("prog.lst", {{"prog.lst", testing::WithCrLf(kListing)}});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.File("prog.bin"), kImage);
}

TEST(ImageStage, EndsTheListingAtCtrlZ) {
  // The row after Ctrl-Z would add 6F to the image if it were read. "\x1A" stays a literal of its
  // own because the digits of 000D would otherwise become part of the escape.
  auto run = RunInMemory("prog.lst", {{"prog.lst", kListing + "\x1A" + "000D    retp    6F\n"}});
  EXPECT_EQ(run.File("prog.bin"), kImage);
}

// Nothing to assemble is not an error: all four files are still created and the exit code stays 0.
TEST(ImageStage, AListingWithoutCodeRowsGivesEmptyImages) {
  auto run = RunInMemory("prog.lst", {{"prog.lst", kHeader}});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.File("prog.bin"), "");
  EXPECT_EQ(run.File("Diru-V4.bin"), "");
  EXPECT_EQ(run.platform.created.size(), 4u);
}

// The two added rows and the three of the header's text put the byte row at 5, hence FAILED at 7
// and 4G at 9. Neither faulty row gives any bytes, so the image is 04 from the first code row and
// 6F from the last. The faults show only in the console and the exit code; the template is written
// as well.
TEST(ImageStage, ReportsFaultyRowsOnceAndStillWritesEveryOutput) {
  // Blank lines before the header count as rows of the listing.
  const std::string listing = "\n\n" + kHeader +
                              "0000    byte    04                              link    byte    d1\n"
                              "\n"
                              "FAILED l5 was 0003 now 0005\n"
                              "\n"
                              "0001    ldci b  4G 07                           l5      ldci    7\n"
                              "0003    retp    6F                                      retp\n";
  auto run = RunInMemory("prog.lst /template", {{"prog.lst", listing}});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.Console(),
            "Invalid listing row 7 - failed assembly: FAILED l5 was 0003 now 0005\r\n"
            "Invalid listing row 9 - unreadable code byte at column 17: "
            "0001    ldci b  4G 07                           l5      ldci    7\r\n");
  EXPECT_EQ(run.File("prog.bin"), "\x04\x6F");
  EXPECT_EQ(run.File("Diru-V4.bin"), "\x04\x6F");
  EXPECT_EQ(run.platform.created.size(), 5u);
}

}  // namespace
}  // namespace kelpmoor
