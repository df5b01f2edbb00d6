// The meaning of each instruction, as small programs run through the chain and the machine.
#include "run/machine.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "bytecode/image_decoder.h"
#include "run/program.h"
#include "support/run_support.h"

namespace kelpmoor {
namespace {

using testing::ImageFromPcode;
using testing::ImageRun;
using testing::ImageRunOptions;
using testing::MainProgram;
using testing::RunImage;

// Writes the integer on top of the stack with the given width, then a line end.
std::string WriteInt(int width = 1) {
  // The value must already be on the stack. The width goes above it, then the address of output
  // (cell 6 of the global frame), which is the order csp wri takes its operands in. Nothing is
  // left behind, so these fragments can be strung one after another in a body.
  return " ldci " + std::to_string(width) + "\n lda 0 6\n csp wri\n lda 0 6\n csp wln\n";
}
// Negative values keep their sign in the text, so Int(-17) gives " ldci -17".
std::string Int(int value) { return " ldci " + std::to_string(value) + "\n"; }

// Takes the low 16 bits from the highest digit down, at shifts 12, 8, 4 and 0, so 0x1A2 becomes
// "01A2". Leading zeros stay, because the result is compared with the first four characters of a
// trace line; bits above the sixteenth are dropped.
std::string HexDigitsOf(uint32_t address) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (int shift = 12; shift >= 0; shift -= 4) text += kHex[(address >> shift) & 0xF];
  return text;
}

// The body is the statement part only: MainProgram supplies the program around it. A body can use
// cells from 9 up as its variables, as cells 5 to 8 belong to the files input, output, prd and
// prr.
ImageRun RunBody(const std::string& body, const ImageRunOptions& options = {}) {
  return RunImage(ImageFromPcode(MainProgram(body)), options);
}

// The output is compared whole, line ends included, so one case can check several results in a
// row.
struct SemanticsCase {
  const char* name;
  std::string body;
  std::string output;
};

// Every case runs twice: with the joint steps, and with each instruction a step of its own.
class SemanticsTest : public ::testing::TestWithParam<std::tuple<SemanticsCase, bool>> {};

// The second tuple member adds the suffix: AddWrapsAround runs joined, AddWrapsAround_Apart runs
// with single steps. Without it both runs would have the same name, and GoogleTest needs names to
// be unique within a suite.
std::string SemanticsName(const ::testing::TestParamInfo<SemanticsTest::ParamType>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "" : "_Apart");
}

TEST_P(SemanticsTest, PrintsWhatThePInterpreterPrints) {
  const SemanticsCase& c = std::get<0>(GetParam());
  ImageRunOptions options;
  options.joinSteps = std::get<1>(GetParam());
  ImageRun run = RunBody(c.body, options);
  // The start error comes first because a program that did not start has no meaningful output to
  // compare. The optional is dereferenced only when the assertion fails, which is when it holds a
  // message.
  ASSERT_FALSE(run.startError) << *run.startError;
  ASSERT_FALSE(run.error) << run.error->message << " at " << run.error->listingName;
  EXPECT_EQ(run.output, c.output);
}

// Leaves -2147483648 on the stack by computing -2147483647 - 1. It is program text rather than a
// number, so it is joined into a body just as Int(...) is.
const std::string kMinInt = Int(-2147483647) + Int(1) + " sbi\n";

// Arithmetic is modulo 2^32 and read as signed. 100000 * 100000 = 10000000000, less 2 *
// 4294967296, gives 1410065408; 46341 squared is 2147488281, which reads as -2147479015. The
// lowest integer has no positive counterpart, so abi and division by -1 give it back. Division
// drops the fraction (-17 / 5 is -3), but mod lifts a negative remainder by the divisor: -2 + 5 =
// 3. The operands 300 and 70000 need more than one and more than two bytes.
INSTANTIATE_TEST_SUITE_P(
    Integers, SemanticsTest,
    ::testing::Combine(::testing::Values(
        SemanticsCase{"AddWrapsAround", Int(2147483647) + Int(1) + " adi\n" + WriteInt(),
                      "-2147483648\n"},
        SemanticsCase{"SubtractWrapsAround", kMinInt + Int(1) + " sbi\n" + WriteInt(),
                      "2147483647\n"},
        SemanticsCase{"MultiplyKeepsTheLow32Bits", Int(100000) + Int(100000) + " mpi\n" +
                      WriteInt(), "1410065408\n"},
        SemanticsCase{"DivideTruncatesTowardsZero",
                      Int(-17) + Int(5) + " dvi\n" + WriteInt() + Int(17) + Int(-5) + " dvi\n" +
                          WriteInt() + Int(-17) + Int(-5) + " dvi\n" + WriteInt(),
                      "-3\n-3\n3\n"},
        SemanticsCase{"TheLowestIntegerDividedByMinusOneIsItself",
                      kMinInt + Int(-1) + " dvi\n" + WriteInt(), "-2147483648\n"},
        SemanticsCase{"ModIsNeverNegative",
                      Int(-17) + Int(5) + " mod\n" + WriteInt() + Int(17) + Int(5) + " mod\n" +
                          WriteInt() + Int(-20) + Int(5) + " mod\n" + WriteInt(),
                      "3\n2\n0\n"},
        SemanticsCase{"NegateAbsSquareOdd",
                      Int(7) + " ngi\n" + WriteInt() + Int(-7) + " abi\n" + WriteInt() + kMinInt +
                          " abi\n" + WriteInt() + Int(46341) + " sqi\n" + WriteInt() + Int(-3) +
                          " odd\n" + WriteInt() + Int(4) + " odd\n" + WriteInt(),
                      "-7\n7\n-2147483648\n-2147479015\n1\n0\n"},
        SemanticsCase{"IncrementAndDecrement",
                      Int(5) + " inci 300\n" + WriteInt() + Int(5) + " deci 70000\n" + WriteInt(),
                      "305\n-69995\n"},
        SemanticsCase{"Comparisons",
                      Int(-1) + Int(1) + " lesi\n" + WriteInt() + Int(1) + Int(1) + " leqi\n" +
                          WriteInt() + Int(2) + Int(1) + " grti\n" + WriteInt() + Int(1) +
                          Int(2) + " geqi\n" + WriteInt() + Int(3) + Int(3) + " equi\n" +
                          WriteInt() + Int(3) + Int(3) + " neqi\n" + WriteInt(),
                      "1\n1\n1\n0\n1\n0\n"},
        SemanticsCase{"BooleanOperators",
                      " ldcb 1\n ldcb 0\n and\n" + WriteInt() + " ldcb 1\n ldcb 0\n ior\n" +
                          WriteInt() + " ldcb 0\n not\n" + WriteInt(),
                      "0\n1\n1\n"}),
                       ::testing::Bool()),
    SemanticsName);

// Integers are never cut: 12345 in width 2 is written in full, and widths 0 and -7 add no blanks.
// A character differs, as widths 0 and -2 write nothing, so the expected line is "x" from width -1
// followed by "  x" from width 3. For csp wrs the stack holds the address, the width and then the
// length: "abcde" in width 7 gets two blanks in front, in width 2 it becomes "ab", and in width 0
// it vanishes. The blanks after the last "ab" are part of its five characters.
INSTANTIATE_TEST_SUITE_P(
    Widths, SemanticsTest,
    ::testing::Combine(::testing::Values(
        // The width -1 stands for no width: integers take 11 columns, characters one.
        SemanticsCase{"IntegerWidths",
                      Int(5) + WriteInt(-1) + Int(5) + WriteInt(0) + Int(5) + WriteInt(-7) +
                          Int(-5) + WriteInt(4) + Int(12345) + WriteInt(2),
                      "          5\n5\n5\n  -5\n12345\n"},
        SemanticsCase{"CharacterWidths",
                      " ldcc 'x'\n" + Int(-1) + " lda 0 6\n csp wrc\n ldcc 'x'\n" + Int(0) +
                          " lda 0 6\n csp wrc\n ldcc 'x'\n" + Int(-2) +
                          " lda 0 6\n csp wrc\n ldcc 'x'\n" + Int(3) +
                          " lda 0 6\n csp wrc\n lda 0 6\n csp wln\n",
                      "x  x\n"},
        // A string shorter than its field stands at its right; a longer one is cut.
        SemanticsCase{"StringWidths",
                      " lca'abcde     '\n" + Int(7) + Int(5) + " lda 0 6\n csp wrs\n" +
                          " lca'abcde     '\n" + Int(2) + Int(5) + " lda 0 6\n csp wrs\n" +
                          " lca'abcde     '\n" + Int(0) + Int(5) + " lda 0 6\n csp wrs\n" +
                          " lca'ab        '\n" + Int(5) + Int(5) + " lda 0 6\n csp wrs\n" +
                          " lda 0 6\n csp wln\n",
                      "  abcdeabab   \n"}),
                       ::testing::Bool()),
    SemanticsName);

// chr keeps 300 mod 256 = 44, and incc on 255 wraps to 0 before chkc sees it, so the check passes.
// In SetOperations cell 9 holds {1, 3, 5, 200}; asking for 300 answers 0 instead of stopping the
// run, whereas making a singleton of 256 with sgs is an error. sroi and ldoi carry a whole set
// here, since a set takes one cell. leqs asks whether the left set lies within the right one,
// which holds for the empty set. Elements 0 and 255 are the two ends of the range.
INSTANTIATE_TEST_SUITE_P(
    CharactersAndSets, SemanticsTest,
    ::testing::Combine(::testing::Values(
        SemanticsCase{"ChrKeepsTheLowByte", Int(300) + " chr\n ordc\n" + WriteInt(), "44\n"},
        SemanticsCase{"ACharacterCheckSeesTheLowByte",
                      Int(255) + " chr\n incc 1\n chkc 0 255\n ordc\n" + WriteInt(), "0\n"},
        SemanticsCase{"SetOperations",
                      " ldc(      1      3      5)\n ldc(      3    200)\n uni\n sroi 9\n" +
                          Int(200) + " ldoi 9\n inn\n" + WriteInt() + Int(4) +
                          " ldoi 9\n inn\n" + WriteInt() + Int(300) + " ldoi 9\n inn\n" +
                          WriteInt() + " ldoi 9\n ldc(      3)\n dif\n ldc(      1      5    200)\n" +
                          " equs\n" + WriteInt() + " ldoi 9\n ldc(      1      3)\n int\n" +
                          " ldc(      1      3)\n neqs\n" + WriteInt(),
                      "1\n0\n0\n1\n0\n"},
        SemanticsCase{"SubsetAndSuperset",
                      " ldc(      1      3)\n ldc(      1      3      5)\n leqs\n" + WriteInt() +
                          " ldc(      1      3)\n ldc(      1      3      5)\n geqs\n" +
                          WriteInt() + " ldc()\n ldc(      7)\n leqs\n" + WriteInt(),
                      "1\n0\n1\n"},
        SemanticsCase{"SingletonSets",
                      Int(255) + " sgs\n" + Int(0) + " sgs\n uni\n sroi 9\n" + Int(255) +
                          " ldoi 9\n inn\n" + WriteInt() + Int(0) + " ldoi 9\n inn\n" +
                          WriteInt() + Int(128) + " ldoi 9\n inn\n" + WriteInt(),
                      "1\n1\n0\n"},
        // A set keeps its elements through loads, stores, indirect loads and moves.
        SemanticsCase{"SetsMoveWithTheirCells",
                      " ldc(      2    100)\n sros 9\n lao 10\n ldos 9\n stos\n" +
                          std::string(" lao 11\n lao 10\n mov 1\n lao 11\n inds 0\n") + Int(100) +
                          " ldoi 11\n inn\n" + WriteInt() + " lao 11\n inds 0\n ldos 9\n equs\n" +
                          WriteInt(),
                      "1\n1\n"}),
                       ::testing::Bool()),
    SemanticsName);

// Reals come only from flt and flo (the bytecode holds no real constant) and leave by trc.
std::string Real(int value) { return Int(value) + " flt\n"; }
// Writes 1 or 0 on a line of its own for "a relation b", with a pushed first and so standing below
// b.
std::string CompareReals(int a, const char* relation, int b) {
  return Real(a) + Real(b) + " " + relation + "\n" + WriteInt();
}

// trc drops the fraction: 3.5 gives 3 and -3.5 gives -3. In the third sum, flo converts the
// integer 3 that lies under the real 4 on top, so the product is 12; squared, negated and made
// positive it is 144, then 144 - 1 + 2 = 145. Each relation is tried once where it holds and once
// where it fails, so the output alternates between 1 and 0; equal operands tell lesr from leqr and
// grtr from geqr.
INSTANTIATE_TEST_SUITE_P(
    Reals, SemanticsTest,
    ::testing::Combine(::testing::Values(
        SemanticsCase{"ArithmeticAndTruncation",
                      Real(7) + Real(2) + " dvr\n trc\n" + WriteInt() + Real(-7) + Real(2) +
                          " dvr\n trc\n" + WriteInt() + Int(3) + Real(4) +
                          " flo\n mpr\n sqr\n ngr\n abr\n" + Real(1) + " sbr\n" + Real(2) +
                          " adr\n trc\n" + WriteInt(),
                      "3\n-3\n145\n"},
        SemanticsCase{"Comparisons",
                      CompareReals(1, "lesr", 2) + CompareReals(2, "lesr", 2) +
                          CompareReals(2, "leqr", 2) + CompareReals(3, "leqr", 2) +
                          CompareReals(3, "grtr", 2) + CompareReals(2, "grtr", 2) +
                          CompareReals(2, "geqr", 2) + CompareReals(1, "geqr", 2) +
                          CompareReals(2, "equr", 2) + CompareReals(1, "equr", 2) +
                          CompareReals(1, "neqr", 2) + CompareReals(2, "neqr", 2),
                      "1\n0\n1\n0\n1\n0\n1\n0\n1\n0\n1\n0\n"}),
                       ::testing::Bool()),
    SemanticsName);

// Strings take one character per cell, so mov 4 fills cells 9 to 12 and cell 12 must hold a blank,
// 32. The bar written after the string makes its trailing blanks visible. In the block comparisons
// cells 9 to 11 hold "abd", and the first cell that differs decides, here d against c. For the
// indexed address, 9 + 2 * 1 = 11 and inca 1 makes 12; index 3 from the same base reaches that
// cell again.
INSTANTIATE_TEST_SUITE_P(
    StringsAndBlocks, SemanticsTest,
    ::testing::Combine(::testing::Values(
        // A string constant ends at its zero byte in the image; blanks stand after it.
        SemanticsCase{"AStringConstantIsPaddedWithBlanks",
                      " lao 9\n lca'ab  '\n mov 4\n lao 9\n" + Int(4) + Int(4) +
                          " lda 0 6\n csp wrs\n" + Int(124) + Int(1) + " lda 0 6\n csp wrc\n" +
                          std::string(" lda 0 6\n csp wln\n") + " ldoc 12\n ordc\n" + WriteInt(),
                      "ab  |\n32\n"},
        SemanticsCase{"BlocksCompareCellByCell",
                      " lao 9\n lca'abd '\n mov 3\n lao 9\n lca'abc '\n equm 3\n" + WriteInt() +
                          " lao 9\n lca'abc '\n grtm 3\n" + WriteInt() +
                          " lca'abc '\n lao 9\n lesm 3\n" + WriteInt() +
                          " lca'ab  '\n lca'ab  '\n geqm 3\n" + WriteInt() +
                          " lca'ab  '\n lca'ab  '\n leqm 3\n" + WriteInt() +
                          " lca'ab  '\n lca'ab  '\n neqm 3\n" + WriteInt(),
                      "0\n1\n1\n1\n1\n0\n"},
        SemanticsCase{"IndexedAddresses",
                      " lao 9\n" + Int(2) + " ixa 1\n inca 1\n" + Int(77) + " stoi\n ldoi 12\n" +
                          WriteInt() + " lao 9\n" + Int(3) + " ixa 1\n indi 0\n" + WriteInt(),
                      "77\n77\n"}),
                       ::testing::Bool()),
    SemanticsName);

// A call runs mst, pushes the arguments, then cup with the count of argument cells. The callee
// finds its first parameter at offset 5 of its frame, and a function leaves its result at offset
// 0, from where reti hands it to the caller. The frame size 6 covers those five cells and one
// parameter. The global is loaded directly by ldoi 9; the procedure reaches output with lda 1 6,
// one static level out, where the main program uses lda 0 6.
TEST(MachineCalls, ProceduresFunctionsAndStaticLinks) {
  // l10: function f(n) = n * 2 + g where g is the global at 9, read through the static link
  // from a nested level; l11 is a procedure that writes its parameter.
  const std::string program =
      "l  10\n ent   1   l  20\n ent   2   l  21\n lodi 0 5\n ldci 2\n mpi\n ldoi 9\n adi\n"
      " stri 0 0\n reti\nl  20=6\nl  21=10\n"
      "l  11\n ent   1   l  22\n ent   2   l  23\n lodi 0 5\n ldci 1\n lda 1 6\n csp wri\n"
      " retp\nl  22=6\nl  23=10\n"
      "l   3\n ent   1   l   4\n ent   2   l   5\n ldci 100\n sroi 9\n"
      " mst 0\n ldci 21\n cup 1 l 10\n sroi 10\n mst 0\n ldoi 10\n cup 1 l 11\n"
      " lda 0 6\n csp wln\n retp\nl   4=11\nl   5=20\nq\ni    0\n mst 0\n cup 0 l 3\n stp\nq\n";
  ImageRun run = RunImage(ImageFromPcode(program));
  ASSERT_FALSE(run.startError) << *run.startError;
  ASSERT_FALSE(run.error) << run.error->message;
  // The function gets 21 and g is 100, so 21 * 2 + 100 = 142 goes to cell 10 and from there to the
  // procedure.
  EXPECT_EQ(run.output, "142\n");
}

TEST(MachineCalls, CaseJumpsThroughItsTable) {
  // case x of 0: write(10); 2: write(12) end, for x = 0, 2; 1 has no case (ujc).
  auto program = [](int x) {
    // The selector is pushed first, and control skips the arms to l 10. There it is checked
    // against 0..2, the low bound is subtracted, and xjp picks the instruction that many places
    // after l 14. The table therefore needs one instruction for each value in order: for 2 it
    // takes the third, ujp l 12. Leaving out ujc for the missing value 1 would shift every later
    // entry. Both arms leave through l 13.
    return MainProgram(Int(x) + " ujp l 10\nl  11\n" + Int(10) + WriteInt() +
                       " ujp l 13\nl  12\n" + Int(12) + WriteInt() +
                       " ujp l 13\nl  10\n chki 0 2\n" + Int(0) + " sbi\n xjp l 14\nl  14\n" +
                       " ujp l 11\n ujc\n ujp l 12\nl  13\n");
  };
  EXPECT_EQ(RunImage(ImageFromPcode(program(0))).output, "10\n");
  EXPECT_EQ(RunImage(ImageFromPcode(program(2))).output, "12\n");
  // The value 1 passes the range check, so the error comes from ujc in the table and not from
  // chki.
  ImageRun none = RunImage(ImageFromPcode(program(1)));
  ASSERT_TRUE(none.error);
  EXPECT_NE(none.error->message.find("no case"), std::string::npos) << none.error->message;
}

// csp new takes the address of the pointer variable and the size. The heap grows downwards, so the
// first block lies 3 cells above the second and the difference is 3. csp sav stores the mark in
// cell 11, and csp rst goes back to it. The second block of 5 cells then starts 5 below the mark;
// had the release done nothing, the difference would be -10 instead of -5. The last lines show
// that the first block, made before the mark, can still be written and read.
TEST(MachineHeap, NewMarkAndRelease) {
  // new(p) of 3 cells twice; mark, new, release: the next new reuses the released cells.
  const std::string body =
      " lao 9\n ldci 3\n csp new\n lao 10\n ldci 3\n csp new\n"
      " ldoa 9\n ldoa 10\n sbi\n" + WriteInt() +
      " lao 11\n csp sav\n lao 12\n ldci 5\n csp new\n ldoa 11\n csp rst\n"
      " lao 12\n ldci 5\n csp new\n ldoa 12\n ldoa 11\n sbi\n" + WriteInt() +
      " ldoa 9\n chka 1 2147483647\n ldci 7\n stoi\n ldoa 9\n indi 0\n" + WriteInt();
  ImageRun run = RunBody(body);
  ASSERT_FALSE(run.error) << run.error->message;
  EXPECT_EQ(run.output, "3\n-5\n7\n");
}

// The input is given to the program byte for byte, so the cases can mix CR, LF and control
// characters.
struct TextCase {
  const char* name;
  std::string body;
  std::string input;
  std::string output;
};

// These cases run once each, with the step joining left at its default, unlike the semantics and
// error cases.
class TextFilesTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextFilesTest, ReadsAsThePInterpreterReads) {
  const TextCase& c = GetParam();
  ImageRunOptions options;
  options.input = c.input;
  ImageRun run = RunBody(c.body, options);
  ASSERT_FALSE(run.error) << run.error->message;
  EXPECT_EQ(run.output, c.output);
}

// Reads into cell 9 and loads it again, so the value is on the stack ready for WriteInt.
const std::string kReadInt = " lao 9\n lda 0 5\n csp rdi\n ldoi 9\n";
// ordc turns the character into its code, so that blanks and line ends show up in the output as
// numbers.
const std::string kReadChar = " lao 9\n lda 0 5\n csp rdc\n ldoc 9\n ordc\n";
// eoln is a standard procedure called with csp, while eof below is an instruction of its own; both
// take the file address and leave 0 or 1.
const std::string kEoln = " lda 0 5\n csp eln\n";
const std::string kEof = " lda 0 5\n eof\n";
// Leaves nothing on the stack, so no WriteInt may follow it directly.
const std::string kReadln = " lda 0 5\n csp rln\n";

// The blank after \x01 ends the hexadecimal escape; without it the zeros and the 8 would be read
// as part of it. 99999999999 less 23 * 4294967296 is 1215752191. Reading characters takes CR LF as
// one blank and a lone CR as one too, but LF CR is two line ends: after the second readln in
// "AB\n\rC" the CR is still there, reads as 32, and leaves C, so eof is 0. csp get moves by single
// bytes instead, showing 13 and then 10. After "z" is read, eoln and eof are both 1, and another
// character read gives a blank.
INSTANTIATE_TEST_SUITE_P(
    Input, TextFilesTest,
    ::testing::Values(
        TextCase{"IntegersSkipBlanksLineEndsAndControlCharacters",
                 kReadInt + WriteInt() + kReadInt + WriteInt() + kReadInt + WriteInt(),
                 "  +12\n\n\t-7\x01 0008x", "12\n-7\n8\n"},
        TextCase{"IntegersKeepTheirLow32Bits", kReadInt + WriteInt() + kReadInt + WriteInt(),
                 "99999999999 2147483648", "1215752191\n-2147483648\n"},
        TextCase{"ALineEndIsReadAsABlank",
                 kReadChar + WriteInt() + kReadChar + WriteInt() + kReadChar + WriteInt() +
                     kReadChar + WriteInt() + kReadChar + WriteInt(),
                 "a\r\nb\rc", "97\n32\n98\n32\n99\n"},
        TextCase{"EolnAndEofAtTheEnd",
                 kReadChar + kEoln + WriteInt() + kEof + WriteInt() + kReadChar + WriteInt(),
                 "z", "1\n1\n32\n"},
        TextCase{"ReadlnPassesCrLfOnce",
                 kReadln + kReadChar + WriteInt() + kReadln + kReadChar + WriteInt() + kEof +
                     WriteInt(),
                 "skip\r\nAB\n\rC", "65\n32\n0\n"},
        // input^ is the byte the file is at: a line end is its own byte there.
        TextCase{"TheBufferShowsTheCurrentByte",
                 " ldoc 5\n ordc\n" + WriteInt() + " lda 0 5\n csp get\n ldoc 5\n ordc\n" +
                     WriteInt() + " lda 0 5\n csp get\n ldoc 5\n ordc\n" + WriteInt() +
                     kEoln + WriteInt(),
                 "q\r\n", "113\n13\n10\n1\n"}),
    [](const auto& info) { return info.param.name; });

// Cell 7 is prd and cell 8 is prr. Reading 41 stops at the byte after the number, so ldoc 7 then
// shows the blank, 32. The number goes to prr in width 5, and output receives only that 32, which
// shows that the two files are kept apart. Without withPrr, writing to cell 8 would be a run-time
// error.
TEST(MachineFiles, PrrIsWrittenAndPrdRead) {
  ImageRunOptions options;
  options.prd = "41 x";
  options.withPrr = true;
  const std::string body = " lao 9\n lda 0 7\n csp rdi\n ldoi 9\n ldci 5\n lda 0 8\n csp wri\n"
                           " lda 0 8\n csp wln\n ldoc 7\n ordc\n" + WriteInt();
  ImageRun run = RunBody(body, options);
  ASSERT_FALSE(run.error) << run.error->message;
  EXPECT_EQ(run.prr, "   41\n");
  EXPECT_EQ(run.output, "32\n");
}

// The message needs to be only a part of the real one. An empty listingName means that the
// instruction is not checked.
struct ErrorCase {
  const char* name;
  std::string body;
  std::string message;
  std::string listingName;
  std::string input;
};

// Run with the joint steps and without, as the semantics are.
class RunTimeErrorTest : public ::testing::TestWithParam<std::tuple<ErrorCase, bool>> {};

// The 42 is written before the failing body, so the last check shows that output made before an
// error is neither lost nor added to. The small store makes the endless loops fail for the
// intended reason: a loop of two steps that leaves one cell each time round fills 4096 cells in
// about 8200 steps, well before the limit of 100000.
TEST_P(RunTimeErrorTest, StopsWithAMessageAndKeepsTheOutput) {
  const ErrorCase& c = std::get<0>(GetParam());
  ImageRunOptions options;
  options.joinSteps = std::get<1>(GetParam());
  options.input = c.input;
  options.maxSteps = 100000;
  options.storeCells = 4096;
  ImageRun run = RunBody(Int(42) + WriteInt() + c.body, options);
  ASSERT_FALSE(run.startError) << *run.startError;
  ASSERT_TRUE(run.error) << "no error; output " << run.output;
  EXPECT_NE(run.error->message.find(c.message), std::string::npos) << run.error->message;
  if (!c.listingName.empty()) {
    EXPECT_EQ(run.error->listingName, c.listingName);
  }
  EXPECT_EQ(run.output, "42\n");
}

// The loops differ in what they use up. StackMeetsTheHeap leaves a constant on the stack each time
// round and HeapExhausted takes 100 heap cells, while in StepLimit fjp removes what ldcb pushed,
// so only the step count grows. The address 100 lies inside the store and inside the bounds of its
// chka, yet is refused as a pointer. In "- 5" the blank after the sign means there is no integer,
// which is a different message from reaching the end of the input.
INSTANTIATE_TEST_SUITE_P(
    Errors, RunTimeErrorTest,
    ::testing::Combine(::testing::Values(
        ErrorCase{"IntegerOutOfRange", Int(11) + " chki 1 10\n", "11 is outside its range 1..10",
                  "chki b", ""},
        ErrorCase{"CharacterOutOfRange", " ldcc 'Z'\n chkc 97 122\n",
                  "90 is outside its range 97..122", "chkc bb", ""},
        ErrorCase{"NotABoolean", Int(2) + " chkb 0 1\n", "neither 0 nor 1", "chkb", ""},
        ErrorCase{"NilPointer", " ldcn\n chka 1 2147483647\n", "nil pointer", "chka b", ""},
        ErrorCase{"InvalidPointer", Int(100) + " chka 0 2147483647\n", "invalid pointer",
                  "chka b", ""},
        ErrorCase{"NilDereferenced", " ldcn\n indi 3\n", "nil pointer", "indx b", ""},
        ErrorCase{"DivisionByZero", Int(1) + Int(0) + " dvi\n", "division by zero", "dvi", ""},
        ErrorCase{"ModByZero", Int(1) + Int(0) + " mod\n", "mod by 0", "mod", ""},
        ErrorCase{"ModByANegativeNumber", Int(1) + Int(-3) + " mod\n", "mod by -3", "mod", ""},
        ErrorCase{"SetElementOutsideTheSet", Int(256) + " sgs\n", "outside the sets", "sgs", ""},
        ErrorCase{"StackMeetsTheHeap", "l  10\n ldci 1\n ujp l 10\n", "the stack meets the heap",
                  "ldci b", ""},
        ErrorCase{"HeapExhausted", "l  10\n lao 9\n ldci 100\n csp new\n ujp l 10\n",
                  "heap is exhausted", "cspnew", ""},
        ErrorCase{"ReadPastTheEnd", " lao 9\n lda 0 5\n csp rdi\n", "past the end", "csprdi", ""},
        ErrorCase{"NoIntegerOnInput", " lao 9\n lda 0 5\n csp rdi\n", "no integer", "csprdi",
                  "- 5"},
        ErrorCase{"StepLimit", "l  10\n ldcb 0\n fjp l 10\n", "limit of 100000 steps", "", ""},
        ErrorCase{"PrdNotGiven", " lda 0 7\n csp rln\n", "no --prd FILE", "csprln", ""},
        ErrorCase{"PrrNotGiven", " lda 0 8\n csp wln\n", "no --prr FILE", "cspwln", ""},
        ErrorCase{"WritingInput", " lda 0 5\n csp wln\n", "input is written", "cspwln", ""},
        ErrorCase{"NotAFile", " lao 9\n csp wln\n", "not a file", "cspwln", ""},
        ErrorCase{"AddressOutsideTheStore", Int(1000000) + " indi 0\n", "outside the store",
                  "indx b", ""}),
                       ::testing::Bool()),
    [](const auto& info) {
      // Keeps the two runs of each case apart by name, as SemanticsName does.
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "" : "_Apart");
    });

// A program with every joint step: constants compared and jumped on, comparisons and their
// fjp (of sets too), constants added and subtracted, indexes checked and scaled, indirect loads
// through scaled and checked addresses, and procedures entered.
std::string JointStepsProgram() {
  // The loop sets cells 10 to 14 to 0, 2, 4, 6, 8 and leaves 5 in cell 9. The values written are
  // then 6 - 1 = 5, element 4 - 1 = 6, 1 for the equal sets, 44 through the heap pointer, 4 + 3 =
  // 7 from the function, 5 / -2 = -2, -5 mod 3 = 1 and element 2 = 4. A wrong jump at l 13 would
  // skip everything from 44 on. A change to this text also changes the expected line in the test
  // below.
  return "l  10\n ent   1   l  20\n ent   2   l  21\n lodi 0 5\n ldci 3\n adi\n stri 0 0\n"
         " reti\nl  20=6\nl  21=10\n"
         "l   3\n ent   1   l   4\n ent   2   l   5\n"
         " ldci 0\n sroi 9\nl  11\n ldoi 9\n ldci 5\n lesi\n fjp l 12\n"
         " lao 10\n ldoi 9\n chki 0 9\n deci 0\n ixa 1\n ldoi 9\n ldci 2\n mpi\n stoi\n"
         " ldoi 9\n ldci 1\n adi\n sroi 9\n ujp l 11\nl  12\n"
         " lao 10\n ldci 3\n ixa 1\n indi 0\n ldci 1\n sbi\n ldci 10\n lda 0 6\n csp wri\n"
         " lao 10\n ldci 4\n deci 1\n ixa 1\n indi 0\n ldci 10\n lda 0 6\n csp wri\n"
         " ldc(      1      2)\n ldc(      2      1)\n equs\n fjp l 13\n ldci 1\n ldci 10\n"
         " lda 0 6\n csp wri\nl  13\n ldoi 9\n ldoi 9\n leqi\n fjp l 14\n"
         " lao 20\n ldci 2\n csp new\n ldoa 20\n chka 1 2147483647\n ldci 44\n stoi\n"
         " ldoa 20\n chka 1 2147483647\n indi 0\n ldci 10\n lda 0 6\n csp wri\n"
         " mst 0\n ldci 4\n cup 1 l 10\n ldci 10\n lda 0 6\n csp wri\n"
         " ldoi 9\n ldci -2\n dvi\n ldci 10\n lda 0 6\n csp wri\n"
         " ldoi 9\n ngi\n ldci 3\n mod\n ldci 10\n lda 0 6\n csp wri\n"
         " lao 10\n ldci 2\n chki 0 4\n ixa 1\n indi 0\n ldci 10\n lda 0 6\n csp wri\nl  14\n"
         " lda 0 6\n csp wln\n retp\nl   4=21\nl   5=20\nq\ni    0\n mst 0\n cup 0 l 3\n stp\nq\n";
}

TEST(MachineJointSteps, DoTheWorkOfTheStepsTheyJoin) {
  ImageRun run = RunImage(ImageFromPcode(JointStepsProgram()));
  ASSERT_FALSE(run.startError) << *run.startError;
  ASSERT_FALSE(run.error) << run.error->message;
  // Eight integers in width 10 each, on one line.
  EXPECT_EQ(run.output,
            "         5         6         1        44         7        -2         1         4\n");
}

// Every step counts once, joint or not, and an error names the instruction it happens at:
// stopped by the step limit after n steps, the run names the instruction the trace shows as
// step n + 1.
TEST(MachineJointSteps, CountEveryInstructionAndNameTheOneThatFails) {
  // The image is decoded and built once; every run below shares that program but gets its own
  // files, so no run sees the output or the reading position of another.
  const std::string image = ImageFromPcode(JointStepsProgram());
  DecodeResult decoded = DecodeImage(image);
  ASSERT_TRUE(decoded.image);
  std::string error;
  std::optional<Program> program = BuildProgram(*decoded.image, error);
  ASSERT_TRUE(program) << error;
  // Runs the program with the given limit, where 0 means no limit, and returns the error if there
  // was one. The trace goes to traced, which stays empty when trace is false.
  auto run = [&](uint64_t maxSteps, bool trace, std::string& traced) {
    testing::StringSource input("");
    testing::StringSink output;
    testing::StringSink traceSink;
    InputText in(input, nullptr, nullptr);
    OutputText out(output);
    std::optional<RunError> failure;
    {
      // traceText lives in an inner block so that it is destroyed before traceSink.text is copied;
      // anything it writes out at its end is then in the copy.
      OutputText traceText(traceSink);
      MachineOptions options;
      options.maxSteps = maxSteps;
      options.trace = trace ? &traceText : nullptr;
      MachineFiles files{&in, &out, nullptr, nullptr};
      failure = RunProgram(*program, options, files).error;
    }
    traced = traceSink.text;
    return failure;
  };
  std::string traced;
  // This run has no limit and must finish, so its trace lists every step of the program in order.
  std::optional<RunError> traceFailure = run(0, true, traced);
  ASSERT_FALSE(traceFailure) << traceFailure->message;
  std::vector<std::string> addresses;
  // Each trace line begins with the address in four hexadecimal digits, and addresses[k] belongs
  // to step k + 1. Text after the last line end would be ignored.
  for (size_t start = 0, end; (end = traced.find('\n', start)) != std::string::npos; start = end + 1) {
    addresses.push_back(traced.substr(start, 4));
  }
  // Guards the loop below, which would pass without checking anything if the trace were empty or
  // in another form.
  ASSERT_GT(addresses.size(), 100u);
  // Starts at 1 because 0 would lift the limit, and stops before the number of traced steps
  // because a limit that high would leave no next instruction to name. With n = 1 the first step
  // is done and the error must name addresses[1]. Trying every n also puts the limit at each place
  // inside a joint step, where the address must be that of the instruction within it and not of
  // the first one joined.
  for (uint64_t n = 1; n < addresses.size(); ++n) {
    std::string unused;
    std::optional<RunError> failure = run(n, false, unused);
    ASSERT_TRUE(failure) << n;
    EXPECT_EQ(HexDigitsOf(failure->address), addresses[n]) << "after " << n << " steps";
  }
}

}  // namespace
}  // namespace kelpmoor
