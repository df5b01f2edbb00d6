// Tests of the .p4a layout: the header, label placement and the separating empty lines.
#include "tidy/p4a_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/memory_platform.h"
#include "driver/text_output.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

using testing::CrLfLines;
using Lines = std::vector<std::string>;

// One call of the writer: an instruction (with its jump flag), a label or an equate.
struct Call {
  // The kind selects the writer's method. kInstruction and kJump share WriteInstruction and differ
  // only in the flag they pass.
  enum Kind { kInstruction, kJump, kLabel, kEquate } kind;
  std::string text;
  // Only equates use the value; the default lets the other helpers leave it out.
  std::string value = "";
};

Call I(std::string text) {
  return {Call::kInstruction, std::move(text)};
}
Call Jump(std::string text) {
  return {Call::kJump, std::move(text)};
}
Call Label(std::string name) {
  return {Call::kLabel, std::move(name)};
}
Call Equate(std::string name, std::string value) {
  return {Call::kEquate, std::move(name), std::move(value)};
}

// The lines from the first empty one to the empty one after "start ujp main". A file without calls
// has 17 lines, so its body is a single empty line.
constexpr size_t kHeaderLines = 16;

// The whole file the writer produces for the calls.
std::string WrittenFile(const std::vector<Call>& calls) {
  MemoryPlatform platform;
  TextOutput out(platform, "prog.p4a");
  P4aWriter writer(out);
  // The time stamp is a fixed text, which lets the header be compared exactly; its leading blank
  // separates it from the file name.
  writer.BeginP4a("prog", "prog.p4", " ( 2024-31-12 17:05:09 )");
  for (const Call& call : calls) {
    switch (call.kind) {
      case Call::kInstruction:
        writer.WriteInstruction(call.text, false);
        break;
      case Call::kJump:
        writer.WriteInstruction(call.text, true);
        break;
      case Call::kLabel:
        writer.WriteLabel(call.text);
        break;
      case Call::kEquate:
        writer.WriteEquate(call.text, call.value);
        break;
    }
  }
  writer.EndP4a();
  // The result is read from the platform and not from the writer, so the output is closed first.
  out.Close();
  return platform.files.at("prog.p4a");
}

// The file's lines after the header, their line ends removed; the text must end with CR LF.
Lines Body(const std::string& file) {
  Lines lines;
  size_t start = 0;
  while (start < file.size()) {
    // Only the CR LF pair ends a line; a lone LF would stay inside the line and make the
    // comparison fail.
    size_t end = file.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "the file does not end with CR LF";
      break;
    }
    lines.push_back(file.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_GE(lines.size(), kHeaderLines);
  // EXPECT_GE records the failure but goes on, and stepping 16 lines into a shorter list would be
  // undefined behaviour.
  if (lines.size() < kHeaderLines) return {};
  return Lines(lines.begin() + kHeaderLines, lines.end());
}

// Compares the complete text, so it also pins the number of header lines that Body drops.
TEST(P4aWriter, WritesTheHeaderExactly) {
  std::string file = WrittenFile({});
  EXPECT_EQ(file, CrLfLines({
                      "",
                      ";       File    prog.p4a created from prog.p4 ( 2024-31-12 17:05:09 )",
                      "",
                      ";       p4      Original p-code from pcom compilation",
                      "",
                      ";       p4a     Tidied-up formatting",
                      ";       p4a     Reconfigured 'lca' for compactness",
                      ";       p4a     Reconfigured 'ldc (...)' for clarity",
                      ";       p4a     Removed redundant 'xjp' operand",
                      ";       p4a     Removed 'i' labels",
                      ";       p4a     Removed 'q' labels",
                      ";       p4a     Added 'main' label",
                      ";       p4a     Added 'start ujp main' to start program",
                      "",
                      "start   ujp     main",
                      "",
                      "",
                  }));
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct LayoutCase {
  const char* name;
  std::vector<Call> calls;
  Lines body;
};

// GoogleTest finds this overload by the argument's type and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

class P4aLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(P4aLayoutTest, LaysOutTheBody) {
  EXPECT_EQ(Body(WrittenFile(GetParam().calls)), GetParam().body);
}

// The cases pin these rules. A label of seven characters leaves one blank before its instruction,
// one of eight touches it, and one of nine stands on its own line, as does a label followed by
// another label, an equate or the end. An empty line follows a run of flagged jumps, not each
// jump. Of the returns, retp, reti, retb and retc are followed by an empty line, but reta, rets,
// retr and the longer retpx are not. Equates stay together, with an empty line after the group,
// and the file ends with one empty line.
INSTANTIATE_TEST_SUITE_P(
    Layouts, P4aLayoutTest,
    ::testing::Values(
        LayoutCase{"WholeProgram",
                   {Label("l4"), I("ent     1 l5"), I("ent     2 l6"), I("lodi    0 5"),
                    Jump("ujp     l7"), Label("l7"), I("retp"), Equate("l5", "6"),
                    Equate("l6", "7"), Label("main"), I("mst     0"), I("cup     0 l4"), I("stp")},
                   {"l4      ent     1 l5", "        ent     2 l6", "        lodi    0 5",
                    "        ujp     l7", "", "l7      retp", "", "l5 = 6", "l6 = 7", "",
                    "main    mst     0", "        cup     0 l4", "        stp", ""}},
        LayoutCase{
            "LabelsOfSevenEightAndNineCharacters",
            {Label("abcdefg"), I("ldci    1"), Label("abcdefgh"), I("ldci    2"),
             Label("abcdefghi"), I("ldci    3")},
            {"abcdefg ldci    1", "abcdefghldci    2", "abcdefghi", "        ldci    3", ""}},
        LayoutCase{"TwoLabelsInARowAndALabelAtTheEnd",
                   {Label("l1"), Label("l2"), I("ldci    1"), Label("l3")},
                   {"l1", "l2      ldci    1", "l3", ""}},
        LayoutCase{"ARunOfJumps",
                   {Jump("ujp     l1"), Jump("ujp     l2"), I("fjp     l3"), I("ldci    1")},
                   {"        ujp     l1", "        ujp     l2", "", "        fjp     l3",
                    "        ldci    1", ""}},
        LayoutCase{"AJumpBeforeALabel",
                   {Jump("ujp     l1"), Label("l1"), Jump("ujp     l2"), Label("l2"), Label("l3"),
                    I("stp")},
                   {"        ujp     l1", "", "l1      ujp     l2", "", "l2", "l3      stp", ""}},
        LayoutCase{"AnEquateAfterAJump",
                   {Jump("ujp     l1"), Equate("l5", "6"), Equate("l6", "7"), I("ldci    1")},
                   {"        ujp     l1", "", "l5 = 6", "l6 = 7", "", "        ldci    1", ""}},
        LayoutCase{"ALabelBeforeAndAfterAnEquate",
                   {Label("l1"), Equate("l5", "6"), Label("l2"), I("stp")},
                   {"l1", "l5 = 6", "", "l2      stp", ""}},
        LayoutCase{"AnEquateAtTheEnd", {Equate("l5", "")}, {"l5 = ", ""}},
        LayoutCase{
            "OnlySomeReturnsEndARoutine",
            {I("reta"), I("rets"), I("retr"), I("retp"), I("reti"), I("retb"), I("retc"),
             I("retpx"), I("stp")},
            {"        reta", "        rets", "        retr", "        retp", "", "        reti", "",
             "        retb", "", "        retc", "", "        retpx", "        stp", ""}},
        LayoutCase{"TheCaseJumpEndsInBlanks",
                   {I("xjp     "), Label("l13"), Jump("ujp     l8")},
                   {"        xjp     ", "l13     ujp     l8", ""}},
        LayoutCase{"AJumpAfterAReturnAndAnEquate",
                   {I("retp"), Equate("l5", "6"), Jump("ujp     l1")},
                   {"        retp", "", "l5 = 6", "", "        ujp     l1", ""}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelpmoor
