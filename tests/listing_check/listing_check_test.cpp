// Tests of the compiler listing check: error lines, the console report and the .p4i index.
#include "listing_check/listing_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "driver/memory_platform.h"
#include "driver/source_text.h"
#include "driver/text.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

using testing::CrLfLines;
using testing::RunInMemory;
using testing::RunResult;
using Lines = std::vector<std::string>;

// A source line as pcom writes it: line number in columns 1-6, counter in 9-15, text from 17,
// and the blank pcom echoes for the end of the line.
std::string SourceLine(int number, long counter, std::string_view text) {
  char head[40];
  // The head is 6 + 2 + 7 + 1 = 16 characters wide, so the text starts in column 17. A counter of
  // eight digits, such as 99999999, widens the head by one and pushes the text one column to the
  // right.
  std::snprintf(head, sizeof head, "%6d  %7ld ", number, counter);
  // The blank at the end makes a source line with empty text end in blanks, so after trimming it
  // has no column 17 left.
  return std::string(head) + std::string(text) + " ";
}

// A listing as pcom writes it: LF line ends, the last line ended too.
std::string Listing(const Lines& lines) {
  std::string text;
  // An empty string in the list becomes a lone LF, which moves the positions of the lines after it
  // by one byte.
  for (const std::string& line : lines) text.append(line).append("\n");
  return text;
}

// A check run driven directly, without start-up.
struct CheckRun {
  // Members are initialised in the order they are declared: the diagnostics need the platform, and
  // the context needs the three members before it, so this order must stay.
  MemoryPlatform platform;
  Diagnostics diagnostics{platform};
  RunNames names{"prog.lis", "prog.lis", "prog"};
  StageContext context{names, diagnostics, platform};
};

// The .p4i the literal algorithm gives: for each recorded counter value, the listing read from
// the value's first position to its end.
std::string IndexByRereading(std::string_view listing, const ListingScan& scan) {
  Lines lines;
  // The walk goes up in counter value, which puts the groups in increasing order whatever order
  // the listing has them in. It reads the listing again for each recorded value, which is slow but
  // leaves little to get wrong in an expected result.
  for (int32_t n = 0; n <= scan.HighestCounter; ++n) {
    size_t first = scan.FirstListingPosition[static_cast<size_t>(n)];
    // A counter that was not recorded gets no group, not even a line with its number.
    if (first == kNoListingLine) continue;
    lines.push_back(std::to_string(n));
    // Reading starts at a byte offset into the listing, so the offset has to be the start of a
    // line.
    LineReader reader(listing, first);
    std::string_view line;
    while (reader.Next(line)) {
      std::string_view trimmed = TrimTrailingBlanks(line);
      // A trimmed line of 16 characters or fewer has nothing from column 17 on. It may have opened
      // the group, but it adds no text to it.
      if (trimmed.size() <= 16 || CounterValue(trimmed) != n) continue;
      if (TrimLeadingBlanks(ListingSourceText(trimmed)).empty()) continue;
      lines.emplace_back(ListingSourceText(trimmed));
    }
    // An empty line closes the group, also when no text was found for it.
    lines.emplace_back();
  }
  return CrLfLines(lines);
}

// The heading fits runs on prog.lis only, as the source name in it follows the name of the
// listing.
const std::string kHeading = "\r\nErrors found in 'prog.pas' ...\r\n\r\n";

TEST(ErrorLine, HasAStarInTheFirstSixteenCharacters) {
  // The fourth line has its star in column 16, the last one that counts. The fifth has a star in
  // column 1 and a 42 where the counter stands, and is an error line all the same.
  for (const char* line : {"    12   ****        ^104", "   *** eof encountered", "*",
                           "               *", "*     42 text"}) {
    EXPECT_TRUE(IsErrorLine(line)) << line;
  }
  // The third line has its star in column 17, one too far to count. In the last one the stars
  // belong to a string in the source text, which must not be taken for an error mark.
  for (const char* line : {"", "     1        9 program x;", "                *",
                           "     4        3   writeln('***');"}) {
    EXPECT_FALSE(IsErrorLine(line)) << line;
  }
}

TEST(CounterValue, ReadsColumnsSevenToFifteen) {
  struct Case {
    const char* line;
    int32_t counter;
  };
  // The field is read as a number with leading blanks allowed. Reading stops at the first
  // character that does not fit, so "12xy" gives 12, and a fraction is rounded, so 1.6 gives 2.
  // What stands in columns 1-6 plays no part, as the line beginning with "abcdef" shows.
  const Case cases[] = {
      {"     1        9 program x;", 9},
      {"    12    16001 x", 16001},
      {"      123456789012", 123456789},  // column 16 on is not part of the field
      {"     1        ", 0},
      {"     1", 0},  // shorter than 7 characters
      {"      7", 7},
      {"     1  abc   9 x", 0},  // the field does not begin with a number
      {"     1     12xy text", 12},
      {"     1       -5 x", -5},
      {"     1       +5 x", 5},
      {"     1      1.6 x", 2},
      {"     1\t      9 x", 0},  // a tab is not a blank
      {"abcdef        9 x", 9},
  };
  for (const Case& c : cases) EXPECT_EQ(CounterValue(c.line), c.counter) << c.line;
}

TEST(ListingSourceText, IsColumnSeventeenOn) {
  EXPECT_EQ(ListingSourceText("     1        9 program x;"), "program x;");
  EXPECT_EQ(ListingSourceText("     1        9 x"), "x");
  // This line is exactly 16 characters long, so its text is empty. A shorter line must give an
  // empty text too, not a read past its end.
  EXPECT_EQ(ListingSourceText("     1        9 "), "");
  EXPECT_EQ(ListingSourceText("short"), "");
}

TEST(ListingCheck, CleanListingWritesNothingWithoutTheOption) {
  // The star in "y * z" stands in column 19, within the source text, so the listing still counts
  // as free of errors.
  RunResult run = RunInMemory(
      "prog.lis", {{"prog.lis", Listing({"", SourceLine(1, 9, "x;"), SourceLine(2, 3, "y * z")})}});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Console(), "");
  EXPECT_TRUE(run.platform.created.empty());
}

TEST(ListingCheck, ReportsUpToSevenErrorsThenTheTooManyNote) {
  struct Case {
    const char* what;
    Lines listing;
    std::string console;
  };
  // Builds an empty line, a program line and then count pairs of a source line and an error line.
  // errors(8) has 2 + 16 = 18 lines.
  auto errors = [](int count) {
    Lines lines{"", SourceLine(1, 9, "program p;")};
    for (int i = 1; i <= count; ++i) {
      lines.push_back(SourceLine(i + 1, i, "line " + std::to_string(i)));
      // The stars begin in column 9 for a number of one digit and in column 10 for two digits,
      // within the first 16 columns in both cases.
      lines.push_back("    " + std::to_string(i) + "   ****   ^" + std::to_string(i));
    }
    return lines;
  };
  // Gives the report expected for the pairs of errors(count): the source line above the error
  // without its blank at the end, then the error line, both ended with CR LF.
  auto pairs = [](int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
      text += TrimTrailingBlanks(SourceLine(i + 1, i, "line " + std::to_string(i)));
      text += "\r\n    " + std::to_string(i) + "   ****   ^" + std::to_string(i) + "\r\n";
    }
    return text;
  };
  // The note starts with an empty line and follows the seventh pair. Eight and twelve errors
  // therefore give the same report.
  const std::string tooMany = "\r\nToo many errors - See 'prog.lis' file\r\n";
  // The line shown above an error is the one directly before it. With an error on the first line,
  // or after an empty line, an empty line is shown in its place and no earlier source line is
  // fetched. Blanks at the end are cut from both lines.
  const Case cases[] = {
      {"third line",
       {"", "     1        9 program p; ", "     1   ****    ^5  ", "     2        3 end."},
       kHeading + "     1        9 program p;\r\n     1   ****    ^5\r\n\r\n"},
      {"first line",
       {"  1 **** ", "     1        9 program p;"},
       kHeading + "\r\n  1 ****\r\n\r\n"},
      {"after an empty line", {"     1        9 x", "", "*"}, kHeading + "\r\n*\r\n\r\n"},
      {"seven", errors(7), kHeading + pairs(7) + "\r\n"},
      {"eight", errors(8), kHeading + pairs(7) + tooMany + "\r\n"},
      {"twelve", errors(12), kHeading + pairs(7) + tooMany + "\r\n"},
  };
  for (const Case& c : cases) {
    // The index is asked for here, so the check that no file was created shows that errors
    // suppress it even with the option given.
    RunResult run = RunInMemory("prog.lis /SOURCE", {{"prog.lis", Listing(c.listing)}});
    EXPECT_EQ(run.exitCode, 1) << c.what;
    EXPECT_EQ(run.Console(), c.console) << c.what;
    EXPECT_TRUE(run.platform.created.empty()) << c.what << ": no index on errors";
  }
}

TEST(ListingCheck, NamesTheSourceAndTheListingFromTheCommandLine) {
  Lines listing{"     1        9 x"};
  // Eight error lines are one more than the report shows, which brings out the note and with it
  // the listing's name.
  for (int i = 0; i < 8; ++i) listing.push_back("*");
  RunResult run = RunInMemory("demo.lis", {{"demo.lis", Listing(listing)}});
  EXPECT_TRUE(Contains(run.Console(), "\r\nErrors found in 'demo.pas' ...\r\n"));
  EXPECT_TRUE(Contains(run.Console(), "\r\nToo many errors - See 'demo.lis' file\r\n"));
}

TEST(ListingScan, StopsRecordingAtTheFirstErrorLineThatLineIncluded) {
  CheckRun run;
  // The leading empty line takes one byte, so the line with counter 5 starts at position 1. The
  // first error line reads as counter 42, which must stay unrecorded, as must 6 and 7 from the
  // lines after it. Recording stops there, but counting goes on and finds the second star.
  std::string listing = Listing({"", SourceLine(1, 5, "a"), "*     42 text", SourceLine(2, 6, "b"),
                                 "*", SourceLine(3, 7, "c")});
  ListingScan scan = ScanListing(run.context, listing);
  EXPECT_EQ(scan.ErrorLineCount, 2);
  EXPECT_TRUE(run.diagnostics.ErrorFlag());
  EXPECT_EQ(scan.FirstListingPosition[5], 1u);
  for (size_t n : {0, 6, 7, 42}) EXPECT_EQ(scan.FirstListingPosition[n], kNoListingLine) << n;
  EXPECT_EQ(scan.HighestCounter, 5);
}

TEST(ListingScan, RecordsTheFirstLineOfEachCounterAndTheHighestInRange) {
  CheckRun run;
  // A source line with one letter takes 19 bytes with its LF. The lines start at 0, 19, 20, 39, 58
  // and 65, so counter 16000 is found at 39. The line of six blanks at 58 records nothing, and
  // counter 0 comes from the line "     4" at 65. The later line with counter 9 does not replace
  // position 0.
  std::string listing =
      Listing({SourceLine(1, 9, "a"), "", SourceLine(2, 16001, "b"), SourceLine(3, 16000, "c"),
               "      ", "     4", SourceLine(5, 9, "d"), SourceLine(6, -3, "e")});
  ListingScan scan = ScanListing(run.context, listing);
  EXPECT_FALSE(run.diagnostics.ErrorFlag());
  EXPECT_EQ(run.platform.console, "");
  // Since 0 is a valid position, the mark for "no line" has to be some other value.
  EXPECT_EQ(scan.FirstListingPosition[9], 0u) << "the very first line is a real position";
  EXPECT_EQ(scan.FirstListingPosition[16000], 39u);
  EXPECT_EQ(scan.FirstListingPosition[0], 65u) << "a line shorter than 7 carries 0";
  EXPECT_EQ(scan.HighestCounter, 16000);
  // One place for each counter from 0 to 16000, so a counter must be checked against this range
  // before it is used as an index.
  EXPECT_EQ(scan.FirstListingPosition.size(), 16001u);
}

TEST(SourceIndex, GroupsInIncreasingCounterOrderWithTheirLinesInListingOrder) {
  struct Case {
    const char* what;
    Lines listing;
    Lines index;
  };
  // In the expected index a group is its counter, its texts and an empty line. The line of blanks
  // in the fifth case opens no group 0, while "1 x" in the last case reads as counter 0 but is too
  // short to give a text. The counter 99999999 is one digit too wide for its field and is read as
  // 9999999, still out of range.
  const Case cases[] = {
      {"0, 0, 3, 3, 7",
       {SourceLine(1, 0, "a"), SourceLine(2, 0, "b"), SourceLine(3, 3, "c"), SourceLine(4, 3, "d"),
        SourceLine(5, 7, "e")},
       {"0", "a", "b", "", "3", "c", "d", "", "7", "e", ""}},
      {"interleaved and falling",
       {"", SourceLine(1, 9, "p"), SourceLine(2, 5, "q"), SourceLine(3, 9, "r"),
        SourceLine(4, 5, "s"), SourceLine(5, 2, "t")},
       {"2", "t", "", "5", "q", "s", "", "9", "p", "r", ""}},
      {"a counter on the very first line",
       {SourceLine(1, 9, "program p;"), SourceLine(2, 4, "x"), SourceLine(3, 9, "end.")},
       {"4", "x", "", "9", "program p;", "end.", ""}},
      {"the very first line alone",
       {SourceLine(1, 9, "program p;"), SourceLine(2, 4, "x")},
       {"4", "x", "", "9", "program p;", ""}},
      {"short and blank lines make a group but no text",
       {"", SourceLine(1, 4, ""), "     2        4 ", "     3       6", SourceLine(4, 6, "y"),
        "      ", "     5        4 z"},
       {"4", "z", "", "6", "y", ""}},
      {"out of range left out",
       {SourceLine(1, 16001, "big"), SourceLine(2, 16000, "top"), SourceLine(3, -1, "neg"),
        SourceLine(4, 99999999, "huge")},
       {"16000", "top", ""}},
      {"source texts keep their leading blanks and inner stars",
       {"     1        3    x := 1; (* * *)   "},
       {"3", "   x := 1; (* * *)", ""}},
      {"a dispatch line shorter than 7", {"1 x", SourceLine(1, 0, "zero")}, {"0", "zero", ""}},
  };
  for (const Case& c : cases) {
    RunResult run = RunInMemory("prog.lis /SOURCE", {{"prog.lis", Listing(c.listing)}});
    EXPECT_EQ(run.exitCode, 0) << c.what;
    EXPECT_EQ(run.Console(), "") << c.what;
    EXPECT_EQ(run.File("prog.p4i"), CrLfLines(c.index)) << c.what;
  }
}

TEST(SourceIndex, FindsTheOptionInAnyLetterCaseAndWritesAnEmptyIndex) {
  // The option needs no blank before its slash and is found inside a longer run of characters too.
  for (const char* tail : {"prog.lis /source", "prog.lis/Source", "prog.lis /x/sOuRcEy"}) {
    RunResult run = RunInMemory(tail, {{"prog.lis", Listing({SourceLine(1, 3, "a")})}});
    EXPECT_EQ(run.File("prog.p4i"), CrLfLines({"3", "a", ""})) << tail;
  }
  // Counter 20000 lies above 16000, so no group is formed and the index has no content, without
  // this being an error.
  RunResult run =
      RunInMemory("prog.lis /SOURCE", {{"prog.lis", Listing({SourceLine(1, 20000, "a")})}});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.File("prog.p4i"), "");
}

TEST(SourceIndex, MatchesTheIndexReadFromEachGroupsFirstLine) {
  Lines lines{""};
  for (int i = 0; i < 3000; ++i) {
    lines.push_back(SourceLine(i + 1, (i * 7919L) % 400 + (i % 5 == 0 ? 15990 : 0),
                               i % 11 == 0 ? "" : "text " + std::to_string(i)));
  }
  std::string listing = Listing(lines);
  CheckRun run;
  // The scan supplies the first positions and the highest counter to the slow method, while the
  // texts and their order are worked out apart from the code that writes the index.
  ListingScan scan = ScanListing(run.context, listing);
  std::string expected = IndexByRereading(listing, scan);
  RunResult result = RunInMemory("prog.lis /SOURCE", {{"prog.lis", listing}});
  EXPECT_EQ(result.File("prog.p4i"), expected);
  // With CR LF the byte positions of the lines change, but the index must not.
  RunResult crlf = RunInMemory("prog.lis /SOURCE", {{"prog.lis", testing::WithCrLf(listing)}});
  EXPECT_EQ(crlf.File("prog.p4i"), expected);
}

// A source line of a megabyte is indexed whole, and shown whole above an error line.
TEST(ListingCheck, TakesLinesOfAMegabyteWhole) {
  const std::string text(1 << 20, 'x');
  RunResult clean = RunInMemory(
      "prog.lis /SOURCE", {{"prog.lis", Listing({SourceLine(1, 9, text), SourceLine(2, 9, "y")})}});
  EXPECT_EQ(clean.exitCode, 0);
  // The strings are compared inside EXPECT_TRUE because EXPECT_EQ would print both on a failure, a
  // megabyte each.
  EXPECT_TRUE(clean.File("prog.p4i") == CrLfLines({"9", text, "y", ""})) << "the index";
  RunResult errors = RunInMemory(
      "prog.lis", {{"prog.lis", Listing({SourceLine(1, 9, text), "    1   ****  ^4"})}});
  EXPECT_EQ(errors.exitCode, 1);
  // Cutting at the text length plus 16 keeps the head and the text and drops the blank at the end,
  // as the report does.
  EXPECT_TRUE(errors.Console() ==
              kHeading + CrLfLines({SourceLine(1, 9, text).substr(0, text.size() + 16),
                                    "    1   ****  ^4", ""}))
      << "the report";
}

// The real listings: the error-free ones pass and are indexed, the others are reported, and CR
// LF line ends change nothing.
TEST(PcomListings, PassOrReportTheirErrorsWithEitherLineEnd) {
  // The number of error lines in each faulty listing. A program not named here is expected to
  // pass, so a new faulty fixture needs an entry.
  const std::map<std::string, int> errorLines = {{"err1", 1}, {"err3", 3}, {"errmany", 15}};
  std::vector<std::string> programs = testing::FixturePrograms();
  // Without this an empty list of fixtures would skip the loop and the test would pass with
  // nothing checked.
  ASSERT_FALSE(programs.empty());
  for (const std::string& name : programs) {
    std::string dir = testing::FixturesDir() + "/pcom/" + name + "/";
    std::string lf = testing::ReadFileBytes(dir + name + ".lis");
    std::string crlf = testing::ReadFileBytes(dir + name + ".dos.lis");
    // The two files must differ in their line ends alone, or comparing the two runs would prove
    // nothing.
    ASSERT_EQ(crlf, testing::WithCrLf(lf)) << name;
    std::string tail = name + ".lis /SOURCE";
    RunResult run = RunInMemory(tail, {{name + ".lis", lf}});
    RunResult dos = RunInMemory(tail, {{name + ".lis", crlf}});
    EXPECT_EQ(dos.exitCode, run.exitCode) << name;
    EXPECT_EQ(dos.Console(), run.Console()) << name;
    EXPECT_EQ(dos.HasFile(name + ".p4i"), run.HasFile(name + ".p4i")) << name;
    if (run.HasFile(name + ".p4i")) {
      EXPECT_EQ(dos.File(name + ".p4i"), run.File(name + ".p4i")) << name;
    }
    auto errors = errorLines.find(name);
    if (errors == errorLines.end()) {
      EXPECT_EQ(run.exitCode, 0) << name;
      EXPECT_EQ(run.Console(), "") << name;
      CheckRun check;
      EXPECT_EQ(run.File(name + ".p4i"), IndexByRereading(lf, ScanListing(check.context, lf)))
          << name;
      continue;
    }
    EXPECT_EQ(run.exitCode, 1) << name;
    EXPECT_TRUE(BeginsWith(run.Console(), "\r\nErrors found in '" + name + ".pas' ...\r\n\r\n"))
        << name;
    // Eight is the first count beyond the seven shown, so errmany with 15 must bring the note and
    // err3 must not.
    EXPECT_EQ(Contains(run.Console(), "Too many errors - See '" + name + ".lis' file"),
              errors->second >= 8)
        << name;
    // The report stops after seven errors, so the full count can be compared only through a scan
    // of its own.
    CheckRun check;
    ListingScan scan = ScanListing(check.context, lf);
    EXPECT_EQ(scan.ErrorLineCount, errors->second) << name;
    EXPECT_FALSE(run.HasFile(name + ".p4i")) << name;
  }
}

}  // namespace
}  // namespace kelpmoor
