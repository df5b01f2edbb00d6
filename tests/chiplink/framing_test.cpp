// The host's end of the chip's line: the input's marks escaped, the output taken apart.
#include "chiplink/framing.h"

#include <gtest/gtest.h>

#include <string>

namespace kelpmoor {
namespace {

using namespace std::string_literals;

// A bare 04 ends the input, so an 04 within it must be told apart by a 10 in front, and the 10
// itself needs the same. The end mark follows even an empty input.
TEST(FrameInput, EscapesTheMarksAndEndsTheInput) {
  EXPECT_EQ(FrameInput(""), "\x04"s);
  EXPECT_EQ(FrameInput("ab\n"), "ab\n\x04"s);
  EXPECT_EQ(FrameInput("\x04\x10\x1A!"s), "\x10\x04\x10\x10\x10\x1A!\x04"s);
  // Every other byte, NUL and 255 among them, goes as it stands.
  EXPECT_EQ(FrameInput("\x00\xFF\r"s), "\x00\xFF\r\x04"s);
}

struct ConsoleCase {
  // This becomes part of the test's name, where googletest takes only letters, digits and
  // underscores.
  const char* name;
  std::string bytes;
  std::string output;
  std::string error;
  // Set by the end mark or by a complete error line; failed is set by the error line alone.
  bool ended;
  bool failed;
};

class ConsoleOutput : public ::testing::TestWithParam<ConsoleCase> {};

TEST_P(ConsoleOutput, IsTakenApart) {
  const ConsoleCase& c = GetParam();
  // Fed whole and fed byte by byte, as the pipe may cut it anywhere.
  for (bool byByte : {false, true}) {
    // The decoder remembers a half-read mark between calls, so each way of feeding starts with a
    // new one.
    ConsoleDecoder decoder;
    LinkOutput out;
    if (byByte) {
      // A 10 and the letter after it arrive in separate calls here.
      for (char b : c.bytes) decoder.Feed(std::string_view(&b, 1), out);
    } else {
      decoder.Feed(c.bytes, out);
    }
    EXPECT_EQ(out.output, c.output) << (byByte ? "byte by byte" : "whole");
    EXPECT_EQ(out.error, c.error);
    EXPECT_EQ(out.ended, c.ended);
    EXPECT_EQ(out.failed, c.failed);
  }
}

// The literals are split after \x10 because a following E, C or b would be read as another hex
// digit. After a 10, a second 10 stands for itself, C for a carriage return and E for the end,
// while R starts an error line that runs to its line feed.
INSTANTIATE_TEST_SUITE_P(
    Framing, ConsoleOutput,
    ::testing::Values(
        ConsoleCase{"plain_output_then_end", "hi\n\x10" "E", "hi\n", "", true, false},
        ConsoleCase{"no_end_yet", "partial", "partial", "", false, false},
        ConsoleCase{"escaped_escape_and_carriage_return", "a\x10\x10" "b\x10" "Cc\x10" "E",
                    "a\x10" "b\rc", "", true, false},
        ConsoleCase{"error_line", "out\x10" "Rkelpmoor-run: run-time error at 0035 (chki b): x\n",
                    "out", "kelpmoor-run: run-time error at 0035 (chki b): x", true, true},
        ConsoleCase{"error_not_yet_complete", "\x10" "Rkelpmoor-run: run", "",
                    "kelpmoor-run: run", false, false},
        ConsoleCase{"bytes_after_the_end_are_ignored", "x\x10" "Eyz", "x", "", true, false},
        ConsoleCase{"the_store_size_is_no_output", "\x10" "S4917\nok\x10" "E", "ok", "", true,
                    false}),
    [](const ::testing::TestParamInfo<ConsoleCase>& info) { return info.param.name; });

// The store size is cut between two calls, 49 and 17, and must still read as 4917. The cycle count
// is too large for 32 bits. Neither line may show up in the output.
TEST(ConsoleOutputStore, TheChipSaysHowLargeItsStoreIs) {
  ConsoleDecoder decoder;
  LinkOutput out;
  EXPECT_EQ(out.storeCells, -1);
  decoder.Feed("\x10S49", out);
  decoder.Feed("17\nhi\x10T123456789012\n\x10" "E", out);
  EXPECT_EQ(out.storeCells, 4917);
  EXPECT_EQ(out.cycles, 123456789012);
  EXPECT_EQ(out.output, "hi");
}

// The serial line has no marks, so the error is known by its text alone. The first call ends
// between a carriage return and its line feed, which must still become one line end, and what
// follows the error line is dropped.
TEST(SerialOutput, TurnsLineEndsIntoLineFeedsAndFindsTheError) {
  SerialDecoder decoder;
  LinkOutput out;
  decoder.Feed("one\r\ntwo\r", out);
  decoder.Feed("\nkelpmoor-run: run-time error at 00C5 (chki b): the value 6 is outside its "
               "range 1..5\r\nleft over",
               out);
  decoder.Finish(out);
  EXPECT_EQ(out.output, "one\ntwo\n");
  EXPECT_EQ(out.error, "kelpmoor-run: run-time error at 00C5 (chki b): the value 6 is outside its "
                       "range 1..5");
  EXPECT_TRUE(out.failed);
}

TEST(SerialOutput, KeepsLinesThatOnlyBeginLikeTheErrorAndBareCarriageReturns) {
  SerialDecoder decoder;
  LinkOutput out;
  decoder.Feed("kelpmoor-run: hello\r\na\rb\r\nkelpmoor", out);
  // The last line, "kelpmoor", has no line end and could still become an error line, so only the
  // end of the input settles that it is output.
  decoder.Finish(out);
  EXPECT_EQ(out.output, "kelpmoor-run: hello\na\rb\nkelpmoor");
  EXPECT_TRUE(out.ended);
  EXPECT_FALSE(out.failed);
}

}  // namespace
}  // namespace kelpmoor
