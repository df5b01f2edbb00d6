// Tests of start-up: names, help requests, name checks and the choice of stage.
#include "startup/startup.h"

#include <gtest/gtest.h>

#include "assembler/assembler.h"
#include "image/image.h"
#include "link/link.h"
#include "listing_check/listing_check.h"
#include "support/test_support.h"
#include "tidy/tidy.h"

namespace kelpmoor {
namespace {

using testing::RunInMemory;

// Blanks at the front go even when they come from arguments of their own: an empty argument before
// "x" would otherwise leave the joining blank in front of it.
TEST(CommandTail, JoinsArgumentsWithSingleBlanksAndDropsLeadingBlanks) {
  EXPECT_EQ(CommandTailFromArguments({}), "");
  EXPECT_EQ(CommandTailFromArguments({"prog.p4", "/SOURCE"}), "prog.p4 /SOURCE");
  EXPECT_EQ(CommandTailFromArguments({"  ", "prog.p4"}), "prog.p4");
  EXPECT_EQ(CommandTailFromArguments({"", "x"}), "x");
}

// Whichever of the two characters comes first ends the name, so "prog.p4/x;y" is cut at the slash.
// The base name ends at the first dot, not the last: "a.b.c" gives "a". A tail that starts with an
// option gives two empty names.
TEST(RunNames, CutTheNameAtTheFirstSemicolonOrSlash) {
  struct Case {
    const char* tail;
    const char* source;
    const char* base;
  };
  const Case cases[] = {
      {"prog.p4 /SOURCE", "prog.p4", "prog"}, {"prog.p4;x", "prog.p4", "prog"},
      {"prog.p4/x;y", "prog.p4", "prog"},     {"  demo.lis  ", "demo.lis", "demo"},
      {"noext", "noext", "noext"},            {"a.b.c", "a.b.c", "a"},
      {"/x", "", ""},
  };
  for (const Case& c : cases) {
    RunNames names = NamesFromCommandTail(c.tail);
    EXPECT_EQ(names.SourceName, c.source) << c.tail;
    EXPECT_EQ(names.BaseName, c.base) << c.tail;
  }
  // Unlike the names, the tail keeps its options; only the blanks around it are dropped.
  EXPECT_EQ(NamesFromCommandTail("  prog.p4 /x").CommandTail, "prog.p4 /x");
}

TEST(RunNames, FindOptionsInAnyLetterCase) {
  EXPECT_TRUE(NamesFromCommandTail("prog.lst /template").HasOption("/TEMPLATE"));
  EXPECT_TRUE(NamesFromCommandTail("prog.lis/Source").HasOption("/SOURCE"));
  EXPECT_FALSE(NamesFromCommandTail("prog.lis SOURCE").HasOption("/SOURCE"));
}

TEST(AsksForHelp, OnEmptyTailSlashQuestionMarkAnywhereOrDashHAtTheStart) {
  for (const char* tail : {"", "/?", "prog.p4 /?", "-h", "-H", "--h", "--H", "-help", "-Hx"}) {
    EXPECT_TRUE(AsksForHelp(tail)) << tail;
  }
  for (const char* tail : {"prog.p4 -h", "prog.p4", "h", "x-h", "-x"}) {
    EXPECT_FALSE(AsksForHelp(tail)) << tail;
  }
}

// The checks run in the order length, invalid characters, wildcards, and names with two faults pin
// that order: "abcdefghi.p*" is reported as too long, "q\"x*.p4" as invalid. Seven characters
// before the dot pass and eight fail, while the twelve of "abcdefghijkl", which has no dot, pass.
TEST(NameCheck, ReportsOnlyTheFirstFailingCheck) {
  struct Case {
    const char* name;
    const char* message;  // nullptr: the name passes
  };
  const Case cases[] = {
      {"abcdefgh.p4", "Filename 'abcdefgh.p4' too long - Long filenames are not supported"},
      {"abcdefghi.p4", "Filename 'abcdefghi.p4' too long - Long filenames are not supported"},
      {"abcdefghi.p*", "Filename 'abcdefghi.p*' too long - Long filenames are not supported"},
      {"abcdefg.p4", nullptr},
      {"abcdefghijkl", nullptr},
      {"a.b.c", "Invalid filename 'a.b.c' - Long filenames are not supported"},
      {"my prog.p4", "Invalid filename 'my prog.p4' - Long filenames are not supported"},
      {"prog.p4 -h", "Invalid filename 'prog.p4 -h' - Long filenames are not supported"},
      {"q\"x.p4", "Invalid filename 'q\"x.p4' - Long filenames are not supported"},
      {"prog.p\"", "Invalid filename 'prog.p\"' - Long filenames are not supported"},
      {"q\"x*.p4", "Invalid filename 'q\"x*.p4' - Long filenames are not supported"},
      {"abcdefgh\".p4", "Filename 'abcdefgh\".p4' too long - Long filenames are not supported"},
      {"*.p4", "Invalid filename '*.p4' - Wildcard filenames are not supported"},
      {"prog?.p4", "Invalid filename 'prog?.p4' - Wildcard filenames are not supported"},
  };
  for (const Case& c : cases) {
    std::optional<std::string> failure = NameCheckFailure(c.name);
    if (c.message) {
      // `value_or` makes a name that passes by mistake show up as "(passes)" in the failure
      // message, without reading an empty optional.
      EXPECT_EQ(failure.value_or("(passes)"), c.message);
    } else {
      // The text after `<<` is evaluated only when the expectation fails, and then `failure` holds
      // a message to dereference.
      EXPECT_FALSE(failure.has_value()) << c.name << ": " << *failure;
    }
  }
}

// A header names its output and then its input, so the first line holds both ".lst" and ".p4b". It
// must go to the image stage, hence ".lst" has to be tried before ".p4b", and ".p4b" before
// ".p4a". Other lines with a semicolon in the first column go to the linker; after blanks it does
// not count. A listing is known by the line number 1, so "10 x" falls through to the tidy stage,
// which takes what is left.
TEST(ChooseStage, TriesTheRecognisersInOrder) {
  struct Case {
    const char* line;
    StageFunction stage;
  };
  const Case cases[] = {
      {";       File    prog.lst created from prog.p4b ( 2024-31-12 17:05:09 )", ImageStage},
      {";       File    prog.p4b created from prog.p4a ( 2024-31-12 17:05:09 )", AssemblyStage},
      {";       File    prog.p4a created from prog.p4 ( 2024-31-12 17:05:09 )", LinkStage},
      {";", LinkStage},
      {"; x.lst", LinkStage},  // ".lst" without the blank after it
      {"     1       0 program demo(output);", ListingCheck},
      {"1 x", ListingCheck},
      {"10 x", TidyStage},
      {"   ;       File    prog.p4b created", TidyStage},
      {"l   3", TidyStage},
  };
  // Compares function pointers, so no stage is run here.
  for (const Case& c : cases) EXPECT_EQ(ChooseStage(c.line), c.stage) << c.line;
}

// Help ends with exit code 1, like the failures below, and writes no file.
TEST(RunKelpmoor, ShowsTheHelpScreenAndEndsWithOne) {
  testing::RunResult run = RunInMemory("", {});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.Console(), HelpScreen(false, false));
  EXPECT_TRUE(run.platform.created.empty());
}

// The file's content does not matter, as it is empty here; its presence alone changes the screen.
TEST(RunKelpmoor, NamesTheToolkitWhenZoltabBatExistsInAnyCase) {
  testing::RunResult run = RunInMemory("-h", {{"zoltab.bat", ""}});
  EXPECT_EQ(run.Console(), HelpScreen(true, false));
}

// The second argument selects how the bars beside the title are written: as the single byte DD, or
// as the UTF-8 bytes E2 96 8C.
TEST(HelpScreen, IsTheBannerAndUsageText) {
  std::string screen = HelpScreen(false, false);
  // 76 is the width between the two bars: the 74 characters of the title and a blank on either
  // side.
  std::string rule(76, '-');
  EXPECT_EQ(screen,
            "\r\n"
            "." + rule + ".\r\n"
            "\xDD Tamsor Industries Orvandale Formatter, Linker and Assembler - Version 1.00 \xDD\r\n"
            "`" + rule + "'\r\n"
            "\r\n"
            "Usage : KELPMOOR filename.ext {/?} {-h} {-H}\r\n"
            "\r\n"
            "Tamsor Industries Orvandale Formatter, Linker and Assembler is a component\r\n"
            "part of the Orvandale Compilation Toolkit for the Propeller and would not\r\n"
            "normally be used except when invoked by the Compilation Toolkit.\r\n"
            "\r\n"
            "No 'Zoltab.bat' file exists in the current directory so the full Compilation\r\n"
            "Toolkit may not have been completely installed.\r\n");
  EXPECT_NE(HelpScreen(false, true).find("\xE2\x96\x8C Tamsor"), std::string::npos);
}

TEST(RunKelpmoor, ReportsAMissingFile) {
  testing::RunResult run = RunInMemory("prog.p4", {});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.Console(), "File 'prog.p4' does not exist\r\n");
}

// Without a line that holds text there is nothing to choose a stage by. That is no error: the exit
// code is 0 and no output is created.
TEST(RunKelpmoor, EndsQuietlyOnAFileOfBlankLines) {
  testing::RunResult run = RunInMemory("prog.p4", {{"prog.p4", "\r\n   \n\n  \r\n"}});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Console(), "");
  EXPECT_TRUE(run.platform.created.empty());
}

// The run is set up by hand because the file must be marked unreadable before the start. It
// exists, so its message differs from the one for a missing file.
TEST(RunKelpmoor, ReportsAFileThatCannotBeRead) {
  testing::RunResult run;
  run.platform.files["prog.p4"] = "x";
  run.platform.unreadable.insert("prog.p4");
  run.exitCode = RunKelpmoor("prog.p4", run.platform);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.Console(), "File 'prog.p4' cannot be read\r\n");
}

}  // namespace
}  // namespace kelpmoor
