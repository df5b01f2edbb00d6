// Tests of the input text and its line readers.
#include "driver/source_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelpmoor {
namespace {

std::vector<std::string> Lines(std::string_view text) {
  LineReader reader(text);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.Next(line)) lines.emplace_back(line);
  return lines;
}

using Expected = std::vector<std::string>;

// Texts and their lines, read whole and read in blocks.
const std::vector<std::pair<std::string, Expected>> kLineCases = {
    {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
    {"a\n\nb\n", {"a", "", "b"}},
    {"\r\r\n", {"", ""}},
    {"\n\r", {"", ""}},
    {"", {}},
    {"last line without end", {"last line without end"}},
    {"ab\r", {"ab"}},
    {"one\rtwo\rthree", {"one", "two", "three"}},
};

TEST(LineReader, EndsALineAtCrLfLoneCrOrLoneLf) {
  for (const auto& [text, lines] : kLineCases) EXPECT_EQ(Lines(text), lines) << text;
}

std::vector<std::string> StreamedLines(const std::string& text, size_t block) {
  TextSource source(text, block);
  LineStream stream(source);
  std::vector<std::string> lines;
  std::string_view line;
  while (stream.Next(line)) lines.emplace_back(line);
  return lines;
}

TEST(LineStream, ReadsTheLinesThatLineReaderReadsWhateverTheBlocks) {
  // Blocks of one byte part every CR LF; a long text spans many of the stream's own blocks.
  for (const auto& [text, lines] : kLineCases) {
    for (size_t block : {1, 2, 3, 1 << 20}) EXPECT_EQ(StreamedLines(text, block), lines) << text;
  }
  std::string text;
  for (int i = 0; i < 40000; ++i) text += std::string(static_cast<size_t>(i % 7), 'x') + "\r\n\r";
  for (size_t block : {1, 5, 1 << 20}) EXPECT_EQ(StreamedLines(text, block), Lines(text));
}

TEST(LineReader, KeepsNulBytesAndTabsInsideLines) {
  using namespace std::string_literals;
  EXPECT_EQ(Lines("a\0b\tc\n"s), (Expected{"a\0b\tc"s}));
}

TEST(LineReader, ReportsWhereTheNextLineBegins) {
  std::string_view text = "ab\r\ncd\ne";
  LineReader reader(text);
  std::string_view line;
  reader.Next(line);
  EXPECT_EQ(reader.Position(), 4u);
  reader.Next(line);
  EXPECT_EQ(reader.Position(), 7u);
  LineReader again(text, 4);
  again.Next(line);
  EXPECT_EQ(line, "cd");
}

TEST(SourceText, EndsTheTextAtCtrlZ) {
  SourceText source("one\r\ntwo\x1Athree\r\n");
  EXPECT_EQ(source.Text(), "one\r\ntwo");
  EXPECT_EQ(Lines(source.Text()), (Expected{"one", "two"}));
}

TEST(SourceText, SkipsAByteOrderMarkAtTheStartOnly) {
  EXPECT_EQ(SourceText("\xEF\xBB\xBF;       File\r\n").Text(), ";       File\r\n");
  EXPECT_EQ(SourceText("\xEF\xBB\xBF").Text(), "");
  // Anywhere else, or cut short, the bytes are text like any other.
  EXPECT_EQ(SourceText("l   3\n\xEF\xBB\xBF").Text(), "l   3\n\xEF\xBB\xBF");
  EXPECT_EQ(SourceText("\xEF\xBB;").Text(), "\xEF\xBB;");
  EXPECT_EQ(SourceText("\xEF\xBB\xBF\x1A rest").Text(), "");
}

}  // namespace
}  // namespace kelpmoor
