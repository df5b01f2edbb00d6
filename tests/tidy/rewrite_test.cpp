// Tests of the rewriting of raw pcom instructions and label lines.
#include "tidy/rewrite.h"

#include <gtest/gtest.h>

#include <string>

namespace kelpmoor {
namespace {

// One row of the tables below: a raw instruction and the result expected for it. Rows are filled
// by position, and the first three fields have the same type, so swapping input and text still
// compiles and shows up only as a failing case. The sequence test further down uses rows too, with
// an empty what, because nothing there turns it into a test name.
struct InstructionCase {
  // GoogleTest builds the test name from this, so it has to be unique within its suite and made of
  // characters that are valid in a test name; a blank or a hyphen is refused.
  const char* what;  // what the case tests, its name
  const char* input;  // the line without its leading and trailing blanks
  // The whole expected text, compared exactly, blanks at the end included: "xjp       l  20" gives
  // "xjp" and five blanks, while a bare "xjp" gives no padding at all.
  const char* text;
  // True in these tables only for a ujp that has a target; a bare ujp, ujc, fjp and xjp all expect
  // false.
  bool isUjp;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InstructionCase. Without it a failing case would be printed as raw bytes instead of its input
// line.
void PrintTo(const InstructionCase& c, std::ostream* os) {
  *os << '"' << c.input << '"';
}

// Names each case by what it tests.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  // Works for both case types because each has a field called what; another case type needs that
  // field before it can use this.
  return info.param.what;
}

class RewriteInstructionTest : public ::testing::TestWithParam<InstructionCase> {};

// Text and mark are checked separately with EXPECT, so one run shows both when a row is wrong in
// both.
TEST_P(RewriteInstructionTest, GivesTheWriterText) {
  const InstructionCase& c = GetParam();
  // Each case gets a new rewriter, so a failure here cannot come from an earlier instruction.
  // Reuse of one rewriter is tested on its own below.
  InstructionRewriter rewriter;
  RewrittenInstruction rewritten = rewriter.Rewrite(c.input);
  EXPECT_EQ(rewritten.text, c.text);
  EXPECT_EQ(rewritten.isUjp, c.isUjp);
}

// The examples of whole lines, one per kind of rewrite.
INSTANTIATE_TEST_SUITE_P(
    Examples, RewriteInstructionTest,
    ::testing::Values(InstructionCase{"AStringLoadLosesItsPadding", "lca'hello     '", "lca     10 5 'hello'", false},
                      InstructionCase{"ASetConstantCountsItsBitsAndElements", "ldc(  1  3  5)", "ldc     6 3 ( 1 3 5 )", false},
                      InstructionCase{"AJumpIsMarkedAndJoinsItsLabel", "ujp       l  17", "ujp     l17", true},
                      InstructionCase{"ACaseJumpLosesItsLabel", "xjp       l  20", "xjp     ", false},
                      InstructionCase{"ACallJoinsItsLabel", "cup   0   l  12", "cup     0 l12", false},
                      InstructionCase{"ABlankCharacterStays", "ldcc ' '", "ldcc    ' '", false},
                      InstructionCase{"OperandsArePartedByOneBlank", "lodi   0    5", "lodi    0 5", false},
                      InstructionCase{"NoOperandsNoChange", "retp", "retp", false}),
    CaseName<InstructionCase>);

// Strings keep their inner blanks and quotes; only the padding is dropped and counted.
INSTANTIATE_TEST_SUITE_P(
    StringLoads, RewriteInstructionTest,
    ::testing::Values(InstructionCase{"AnEmptyString", "lca''", "lca     0 0 ''", false},
                      InstructionCase{"AStringOfBlanksIsAllPadding", "lca'  '", "lca     2 0 ''", false},
                      InstructionCase{"InnerBlanksAndQuotesStay", "lca'it's a  b   '", "lca     12 9 'it's a  b'", false},
                      InstructionCase{"AStringOfQuotes", "lca''''", "lca     2 2 ''''", false},
                      InstructionCase{"SignsInAStringPartNothing", "lca'x-1 5-3'", "lca     7 7 'x-1 5-3'", false},
                      // No closing quote to drop and nothing before it: an empty string.
                      InstructionCase{"NoClosingQuoteIsAnEmptyString", "lca'", "lca     0 0 ''", false}),
    CaseName<InstructionCase>);

// The first number written is the highest element plus one, the second the count of elements: "(
// 1  3  5 47)" gives 48 and 4. The empty set still gets one bit, hence "1 0". An element of
// 99999999999 is taken as 2147483647, and the bit added to it gives 2147483648, which a signed
// 32-bit integer cannot hold; the element's own text stays as it was.
INSTANTIATE_TEST_SUITE_P(
    SetConstants, RewriteInstructionTest,
    ::testing::Values(InstructionCase{"AnEmptySet", "ldc()", "ldc     1 0 ( )", false},
                      InstructionCase{"ElementsUpTo255", "ldc(      0    100    200    255)",
                                      "ldc     256 4 ( 0 100 200 255 )", false},
                      InstructionCase{"TheBitsReachTheHighestElement", "ldc(  1  3  5 47)", "ldc     48 4 ( 1 3 5 47 )", false},
                      // The highest element saturates at the 32-bit limit; one more bit still fits.
                      InstructionCase{"TheHighestElementSaturates", "ldc( 99999999999)", "ldc     2147483648 1 ( 99999999999 )",
                                      false}),
    CaseName<InstructionCase>);

// The blanks between "l" and its number go, while an operand before the label stays apart by one
// blank: "ent   2   l   5" ends in "2 l5". A four-digit label arrives already joined and must come
// out the same. The rows without operands pin down that a bare mnemonic gets neither padding nor a
// mark.
INSTANTIATE_TEST_SUITE_P(
    JumpsAndCalls, RewriteInstructionTest,
    ::testing::Values(InstructionCase{"AFalseJumpJoinsItsLabel", "fjp       l  14", "fjp     l14", false},
                      InstructionCase{"AFalseJumpToAFourDigitLabel", "fjp       l1001", "fjp     l1001", false},
                      InstructionCase{"AJumpToAFourDigitLabelIsMarked", "ujp       l1001", "ujp     l1001", true},
                      InstructionCase{"AJumpWithoutATargetIsNotMarked", "ujp", "ujp", false}, InstructionCase{"TheCaseErrorJump", "ujc", "ujc", false},
                      InstructionCase{"ACaseJumpWithoutALabel", "xjp", "xjp", false},
                      InstructionCase{"AnEntryJoinsItsLabel", "ent   2   l   5", "ent     2 l5", false},
                      InstructionCase{"ACallWithParameters", "cup   1   l  11", "cup     1 l11", false},
                      InstructionCase{"ACallWithoutALabel", "cup   1", "cup     1", false},
                      InstructionCase{"AStandardProcedureAfterOneBlank", "csp         wrs", "csp     wrs", false},
                      InstructionCase{"AMarkOfTheStack", "mst           0", "mst     0", false}),
    CaseName<InstructionCase>);

// pcom glues a number that fills its field to what stands before it.
INSTANTIATE_TEST_SUITE_P(
    GluedOperands, RewriteInstructionTest,
    ::testing::Values(
        InstructionCase{"ANegativeMinimumGluedToTheMnemonic", "chki-50         50", "chki    -50 50", false},
        InstructionCase{"AGluedMinimumBeforeOneBlank", "chki-50 50", "chki    -50 50", false},
        InstructionCase{"TwoNegativeBounds", "chki-99        -10", "chki    -99 -10", false},
        InstructionCase{"ALongMinimumGluedWithoutASign", "chki10000000   20000000", "chki    10000000 20000000", false},
        InstructionCase{"BothBoundsGlued", "chki-2000000000-1000000000", "chki    -2000000000 -1000000000", false},
        InstructionCase{"PlusSignsPartGluedBounds", "chki+5+7", "chki    +5 +7", false},
        InstructionCase{"OneGluedBound", "chki-50", "chki    -50", false},
        InstructionCase{"AGluedCountOfParameters", "cup1000   l  12", "cup     1000 l12", false},
        InstructionCase{"AGluedEntrySize", "ent1000   l   5", "ent     1000 l5", false},
        // Not glued: the operands stay as they were tidied before.
        InstructionCase{"BoundsNotGlued", "chki  1         10", "chki    1 10", false},
        InstructionCase{"NegativeBoundsNotGlued", "chki    -200       -100", "chki    -200 -100", false},
        InstructionCase{"ARealWithANegativeExponent", "ldcr  1.0e-6", "ldcr    1.0e-6", false},
        InstructionCase{"ARealWithAnExponent", "ldcr  6.02e23", "ldcr    6.02e23", false},
        InstructionCase{"ARealWithASignedCapitalExponent", "ldcr  1.5E+10", "ldcr    1.5E+10", false},
        InstructionCase{"ANegativeReal", "ldcr -0.5", "ldcr    -0.5", false},
        InstructionCase{"ANegativeInteger", "ldci -2147483647", "ldci    -2147483647", false},
        InstructionCase{"AMinusCharacter", "ldcc '-'", "ldcc    '-'", false},
        InstructionCase{"AQuoteCharacter", "ldcc '''", "ldcc    '''", false},
        InstructionCase{"ADigitCharacter", "ldcc   '5'", "ldcc    '5'", false}),
    CaseName<InstructionCase>);

// A mnemonic followed by an operand is brought to exactly eight characters. "5 6" gets seven
// blanks after the 5, eight letters leave no blank before the operand, and ten letters lose their
// last two. Without an operand nothing is padded or cut.
INSTANTIATE_TEST_SUITE_P(MnemonicField, RewriteInstructionTest,
                         ::testing::Values(InstructionCase{"EightLettersFillTheField", "abcdefgh 1  2", "abcdefgh1 2", false},
                                           InstructionCase{"ALongerMnemonicIsCutBeforeItsOperand", "abcdefghij 1", "abcdefgh1", false},
                                           InstructionCase{"ALongMnemonicAloneStaysWhole", "abcdefghij", "abcdefghij", false},
                                           InstructionCase{"ANumberAsTheMnemonic", "5 6", "5       6", false}),
    CaseName<InstructionCase>);

// The blank count and the last token of this set match the numbers the rewritten ldc carries: 3
// elements, and 5 + 1 = 6 bits.
TEST(TidyOperands, CountsSeparatingBlanksAndKeepsTheLastCompletedToken) {
  TidiedOperands set = TidyOperands("(  1  3  5)");
  EXPECT_EQ(set.text, "( 1 3 5 )");
  // The text has four blanks but the count is 3, since the blank put before ")" is not counted.
  // Each element has one counted blank before it, so the count equals the number of elements.
  EXPECT_EQ(set.blankCount, 3);
  EXPECT_EQ(set.LastToken(), "5");

  TidiedOperands empty = TidyOperands("()");
  EXPECT_EQ(empty.text, "( )");
  EXPECT_EQ(empty.blankCount, 0);
  // With no element the last completed token is the parenthesis itself, so code that reads a
  // number from it has to cope with text that is not a number.
  EXPECT_EQ(empty.LastToken(), "(");

  // The last token is completed by a blank or ")" only.
  TidiedOperands plain = TidyOperands("0 5");
  EXPECT_EQ(plain.text, "0 5");
  EXPECT_EQ(plain.blankCount, 1);
  // The 5 ends the text without a blank or ")" after it and so is never completed; the 0 before it
  // remains the last token.
  EXPECT_EQ(plain.LastToken(), "0");
}

// The first minus has no digit before it and starts no new operand; the second follows a 0 and
// does. The blank inserted there counts like one from the input and completes the token before it.
TEST(TidyOperands, ASignAfterADigitStartsAnOperand) {
  TidiedOperands glued = TidyOperands("-2000000000-1000000000");
  EXPECT_EQ(glued.text, "-2000000000 -1000000000");
  EXPECT_EQ(glued.blankCount, 1);
  EXPECT_EQ(glued.LastToken(), "-2000000000");
  // A sign after a letter or ")" splits nothing, which is what keeps a real such as "1.0e-6" in
  // one piece.
  EXPECT_EQ(TidyOperands("x-1 e-6 )-2").text, "x-1 e-6 )-2");
}

// One rewriter serves a whole program: nothing of a longer instruction may stay behind in the
// text of a shorter one after it.
TEST(InstructionRewriter, KeepsNothingFromOneInstructionToTheNext) {
  // The order matters: the long set, string and bounds each come before something shorter, and the
  // marked ujp comes right before an xjp that must not be marked. Keep such pairs together when
  // adding rows.
  const InstructionCase sequence[] = {
      {"", "ldc(      0    100    200    255)", "ldc     256 4 ( 0 100 200 255 )", false},
      {"", "ldc()", "ldc     1 0 ( )", false},
      {"", "lca'it's a  b   '", "lca     12 9 'it's a  b'", false},
      {"", "lca''", "lca     0 0 ''", false},
      {"", "chki-2000000000-1000000000", "chki    -2000000000 -1000000000", false},
      {"", "ujp       l1001", "ujp     l1001", true},
      {"", "xjp", "xjp", false},
      {"", "cup   1   l  11", "cup     1 l11", false},
      {"", "ldcr  1.0e-6", "ldcr    1.0e-6", false},
  };
  // Declared outside both loops on purpose; a rewriter made for each instruction would have
  // nothing to carry over and the test would prove nothing.
  InstructionRewriter rewriter;
  // The second round runs the first row after the last one, and every row on a rewriter that has
  // already seen all the others.
  for (int round = 0; round < 2; ++round) {
    for (const InstructionCase& c : sequence) {
      RewrittenInstruction rewritten = rewriter.Rewrite(c.input);
      // The rows have no names here, so the input is added to the message to tell which one
      // failed.
      EXPECT_EQ(rewritten.text, c.text) << c.input;
      EXPECT_EQ(rewritten.isUjp, c.isUjp) << c.input;
    }
  }
}

// One row for ReadLabelLine: a label line and the three parts expected from it.
struct LabelCase {
  const char* what;  // what the case tests, its name
  const char* line;
  // Needed beside value, because "x=" is an equate with an empty value and "main" is no equate and
  // has an empty value too.
  bool isEquate;
  const char* name;
  const char* value;
};

// A separate overload for this type, in the same namespace for the same lookup reason as the one
// above.
void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << '"' << c.line << '"';
}

class ReadLabelLineTest : public ::testing::TestWithParam<LabelCase> {};

// Uses the form that returns a new LabelLine; the form that fills an existing one is tested
// further down.
TEST_P(ReadLabelLineTest, JoinsTheFirstBlankRunAndSplitsAtTheEquals) {
  const LabelCase& c = GetParam();
  LabelLine label = ReadLabelLine(c.line);
  EXPECT_EQ(label.isEquate, c.isEquate);
  EXPECT_EQ(label.name, c.name);
  EXPECT_EQ(label.value, c.value);
}

// In "l   5 = 12" the first blank run goes, giving "l5 = 12", and the blanks on both sides of the
// "=" belong to neither part. Blanks inside a value stay, as in "c d". In "l   6='a=b'" the split
// is at the first "=", so the quoted one remains in the value.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadLabelLineTest,
    ::testing::Values(
        LabelCase{"ALabelJoinsItsNumber", "l  17", false, "l17", ""}, LabelCase{"AFourDigitLabel", "l1000", false, "l1000", ""},
        LabelCase{"ANamedLabel", "main", false, "main", ""}, LabelCase{"AnEquate", "l   5=12", true, "l5", "12"},
        LabelCase{"AnEquateWithBlanks", "l   5 = 12", true, "l5", "12"}, LabelCase{"AnEquateWithAPaddedValue", "l   4=          9", true, "l4", "9"},
        LabelCase{"AnEquateOfAFourDigitLabel", "l1234=56", true, "l1234", "56"},
        LabelCase{"APaddedEquateOfAFourDigitLabel", "l1004=          9", true, "l1004", "9"}, LabelCase{"AnEquateWithoutAValue", "x=", true, "x", ""},
        // Only the first blank run is removed; later blanks stay.
        LabelCase{"OnlyTheFirstBlankRunGoes", "a b  c", false, "ab  c", ""}, LabelCase{"AnEquatesValueKeepsItsBlanks", "a b = c d", true, "ab", "c d"},
        // An "=" inside quoted text makes no equate; one before the quote does.
        LabelCase{"AnEqualsSignInQuotesMakesNoEquate", "l   6 'a = b'", false, "l6 'a = b'", ""},
        LabelCase{"AnEqualsSignBeforeAQuoteMakesAnEquate", "l   6='a=b'", true, "l6", "'a=b'"}),
    CaseName<LabelCase>);

// The tidy pass reads every label line into one LabelLine.
TEST(ReadLabelLine, KeepsNothingFromOneLineToTheNext) {
  LabelLine label;
  ReadLabelLine("l1004=          9", label);
  // A plain label after an equate: the flag has to go back to false and the old value "9" has to
  // be cleared.
  ReadLabelLine("l  17", label);
  EXPECT_FALSE(label.isEquate);
  EXPECT_EQ(label.name, "l17");
  EXPECT_EQ(label.value, "");
  ReadLabelLine("a b = c d", label);
  // An equate without a value after one with a value: "c d" must not survive although the flag
  // stays true.
  ReadLabelLine("x=", label);
  EXPECT_TRUE(label.isEquate);
  EXPECT_EQ(label.name, "x");
  EXPECT_EQ(label.value, "");
}

// Goes from a set with three elements to an empty one in the same object, so text, count and last
// token all have to start afresh.
TEST(TidyOperands, KeepsNothingFromOneOperandTextToTheNext) {
  TidiedOperands tidied;
  TidyOperands("(  1  3  5)", tidied);
  TidyOperands("()", tidied);
  EXPECT_EQ(tidied.text, "( )");
  EXPECT_EQ(tidied.blankCount, 0);
  EXPECT_EQ(tidied.LastToken(), "(");
  TidyOperands("5", tidied);
  // A lone operand completes no token, so the result is empty; the "(" of the call before must not
  // show through.
  EXPECT_EQ(tidied.LastToken(), "");
}

}  // namespace
}  // namespace kelpmoor
