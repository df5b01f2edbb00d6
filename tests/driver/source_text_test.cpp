// Tests of the input text and its line reader.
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

TEST(LineReader, EndsALineAtCrLfLoneCrOrLoneLf) {
  EXPECT_EQ(Lines("a\r\nb\rc\nd"), (Expected{"a", "b", "c", "d"}));
  EXPECT_EQ(Lines("a\n\nb\n"), (Expected{"a", "", "b"}));
  EXPECT_EQ(Lines("\r\r\n"), (Expected{"", ""}));
  EXPECT_EQ(Lines("\n\r"), (Expected{"", ""}));
  EXPECT_EQ(Lines(""), Expected{});
  EXPECT_EQ(Lines("last line without end"), Expected{"last line without end"});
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
