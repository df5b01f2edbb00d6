// Text files as the P4 interpreter reads them, fed in blocks of every size.
#include "run/text_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_support.h"

namespace kelpmoor {
namespace {

// Reads integers until one cannot be read; each value, then "!" for the failure, and the
// code of the byte the text is at after it.
std::string ReadIntegers(const std::string& text, size_t blockSize) {
  testing::StringSource source(text, blockSize);
  InputText input(source, nullptr, nullptr);
  std::string read;
  int32_t value = 0;
  while (input.ReadInteger(value)) read += std::to_string(value) + " ";
  return read + "! " + std::to_string(input.Buffer());
}

TEST(InputText, ReadsIntegersWithThePrefixesOfBaseWhateverTheBlocks) {
  const std::string text = "$ff 0x1F 0X1f &17 %101 -$10 +7 00012 12abc";
  for (size_t block : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{4096}}) {
    EXPECT_EQ(ReadIntegers(text, block), "255 31 31 15 5 -16 7 12 12 ! 97") << block;
  }
}

TEST(InputText, StopsWhereNoDigitOfTheBaseFollows) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"$fg", "15 ! 103"},       {"&19", "1 9 ! 0"},        {"%102", "2 2 ! 0"},
      {"0b101", "0 ! 98"},       {"1e5", "1 ! 101"},        {"00x1F", "0 ! 120"},
      {"0x", "! 0"},             {"0xg", "! 103"},          {"$", "! 0"},
      {"- 5", "! 32"},           {"+-5", "! 45"},           {"", "! 0"},
      {"  \n\n", "! 0"},         {"$-10", "! 45"},
  };
  for (const auto& [text, read] : cases) {
    EXPECT_EQ(ReadIntegers(text, 1), read) << text;
  }
}

TEST(InputText, KeepsTheLow32BitsUpTo64Bits) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2147483648", "-2147483648 ! 0"},
      {"4294967296", "0 ! 0"},
      {"9223372036854775807", "-1 ! 0"},
      {"-9223372036854775808", "0 ! 0"},
      {"9223372036854775808", "! 56"},
      {"$ffffffffffffffff", "-1 ! 0"},
      {"$10000000000000000", "! 48"},
      {"&1777777777777777777777", "-1 ! 0"},
  };
  for (const auto& [text, read] : cases) {
    EXPECT_EQ(ReadIntegers(text, 3), read) << text;
  }
}

TEST(InputText, ReadsNothingBeforeTheProgramNeedsIt) {
  testing::StringSource source("12\n34\n", 3);
  InputText input(source, nullptr, nullptr);
  EXPECT_EQ(source.reads, 0);
  int32_t value = 0;
  ASSERT_TRUE(input.ReadInteger(value));
  EXPECT_EQ(value, 12);
  input.ReadLine();
  EXPECT_EQ(source.reads, 1) << "the line end was in the first block";
  EXPECT_FALSE(input.Eof());
  EXPECT_EQ(source.reads, 2);
}

TEST(OutputText, WritesFieldsAsThePInterpreterWritesThem) {
  testing::StringSink sink;
  {
    OutputText out(sink);
    out.WriteInteger(-2147483647 - 1, -1);
    out.WriteInteger(42, 5);
    out.WriteInteger(42, -3);
    out.WriteChar('c', 0);
    out.WriteChar('c', -1);
    out.WriteChar('c', 3);
    out.WriteField("true", 6);
    out.WriteLine();
  }
  EXPECT_EQ(sink.text, "-2147483648   4242c  c  true\n");
}

// A sink that takes `limit` bytes and then fails.
class FailingSink : public ByteSink {
 public:
  explicit FailingSink(size_t limit) : limit_(limit) {}
  bool Write(std::string_view bytes) override {
    written += bytes.size();
    return written <= limit_;
  }
  size_t written = 0;

 private:
  size_t limit_;
};

TEST(OutputText, WritesWideFieldsWholeAndStopsWhenTheSinkFails) {
  testing::StringSink sink;
  {
    OutputText out(sink);
    out.WriteChar('x', 200000);
  }
  ASSERT_EQ(sink.text.size(), 200000u);
  EXPECT_EQ(sink.text.find_first_not_of(' '), 199999u);

  FailingSink full(1 << 16);
  OutputText out(full);
  EXPECT_THROW(out.WriteInteger(7, 2147483647), OutputFailed);
  EXPECT_TRUE(out.Failed());
  EXPECT_LT(full.written, size_t{1} << 20) << "nothing more is written once the sink failed";
  out.WriteLine();
  EXPECT_THROW(out.Flush(), OutputFailed) << "what is written later is not handed on either";
  EXPECT_FALSE(out.Finish());
}

TEST(OutputText, TakesAStringOfAnyLengthInAFieldOfAnyWidth) {
  // The length and the width come from the program's stack: the most distant pair of the
  // 32-bit values must be neither an overflow nor an endless field.
  FailingSink full(1 << 16);
  OutputText out(full);
  EXPECT_THROW(out.WriteString([](int32_t) { return 'x'; }, -2147483647 - 1, 2147483647),
               OutputFailed);
  testing::StringSink sink;
  {
    OutputText text(sink);
    text.WriteString([](int32_t) { return 'x'; }, 2147483647, -2147483647 - 1);
    text.WriteString([](int32_t i) { return static_cast<char>('a' + i); }, 3, 5);
  }
  EXPECT_EQ(sink.text, "  abc");
}

TEST(OutputText, WritesUpToItsLimitAndNotOneByteMore) {
  // Limits below, at and above the size that is held at once, reached by bytes and by fields.
  for (const uint64_t limit : {uint64_t{1}, uint64_t{100}, uint64_t{1} << 16, uint64_t{200001}}) {
    testing::StringSink sink;
    OutputText out(sink);
    out.LimitTo(limit, "prr");
    try {
      for (int i = 0; i < 3; ++i) out.WriteChar('x', 100000);
      for (;;) out.Byte('y');
    } catch (const OutputLimitReached& reached) {
      EXPECT_EQ(reached.message,
                "the limit of " + std::to_string(limit) + " bytes written to prr is reached");
    }
    EXPECT_TRUE(out.Finish());
    EXPECT_EQ(sink.text.size(), limit);
  }
}

// A sink that records what its writer shows it of the bytes it holds.
class WatchingSink : public testing::StringSink {
 public:
  explicit WatchingSink(bool terminal) : terminal_(terminal) {}
  bool IsTerminal() const override { return terminal_; }
  void Hold(const HeldBytes* bytes) override { held = bytes; }
  std::string Held() const { return held ? std::string(held->bytes, held->count) : "none"; }
  const HeldBytes* held = nullptr;

 private:
  bool terminal_;
};

TEST(OutputText, ShowsTheBytesItHoldsAndHandsOnLinesToATerminal) {
  WatchingSink file(false);
  WatchingSink terminal(true);
  {
    OutputText toFile(file);
    OutputText toTerminal(terminal);
    for (OutputText* out : {&toFile, &toTerminal}) {
      out->WriteInteger(42, 3);
      out->WriteLine();
      out->WriteChar('?', 1);
    }
    // What a signal handler would write out: whatever has not been handed on.
    EXPECT_EQ(file.Held(), " 42\n?");
    EXPECT_EQ(file.text, "");
    EXPECT_EQ(terminal.Held(), "?");
    EXPECT_EQ(terminal.text, " 42\n");
  }
  EXPECT_EQ(file.Held(), "none") << "a text that is gone holds nothing";
  EXPECT_EQ(file.text, " 42\n?");
  EXPECT_EQ(terminal.text, " 42\n?");
}

}  // namespace
}  // namespace kelpmoor
