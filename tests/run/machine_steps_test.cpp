// The machine one instruction at a time: the stack before, the instructions, the stack after,
// each case run with the joint steps and with every instruction a step of its own. The
// instructions are made into a decoded image here, so that neither the assembler nor the
// decoder stands between a case and the machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bytecode/image_decoder.h"
#include "bytecode/opcode_forms.h"
#include "run/machine_internal.h"
#include "run/program.h"
#include "support/run_support.h"

namespace kelpmoor {
namespace {

using machine::Cell;
using machine::FromInt;
using machine::FromReal;
using machine::Machine;
using machine::SetCell;

// A value of a cell: an integer (or character, boolean, address), a real or a set.
struct Value {
  // For a set this holds only the marker SetCell; the elements themselves travel in `set`, as the
  // machine keeps them in a plane beside the store.
  Cell cell = 0;
  // Present for sets alone, so that the empty set (an empty vector) differs from a value that is
  // no set (nullopt).
  std::optional<std::vector<int>> set;
};

// The parameter has 64 bits so that a sum of unsigned constants, such as StringBase + (1u <<
// StringShift), can be passed without a narrowing at the call; the cast then keeps the low 32
// bits.
Value I(int64_t v) { return {FromInt(static_cast<int32_t>(v)), std::nullopt}; }
Value C(int c) { return {machine::FromChar(static_cast<uint64_t>(c)), std::nullopt}; }
Value R(double d) { return {FromReal(d), std::nullopt}; }
// SetCell says that the cell stands for a set, and BitsOf later turns the list into bits. Neither
// the order of the elements nor a repeated one matters, since both lists end as the same bits.
Value S(std::vector<int> elements) { return {SetCell, std::move(elements)}; }

// Element e is bit e % 64 of word e / 64: 200 is bit 8 of word 3, as 3 * 64 = 192. The elements
// index the words without a check, so they must lie from 0 to SetElements - 1.
SetBits BitsOf(const std::vector<int>& elements) {
  SetBits bits{};
  for (int e : elements) bits[static_cast<size_t>(e / 64)] |= uint64_t{1} << (e % 64);
  return bits;
}

// Expected values and the machine's cells both pass through this text, and the tests compare the
// texts. So the text must tell the kinds apart: a character 97, an integer 97 and the set of 97
// read "char 97", "97" and "[97]". Without bits the marker of a set cannot be spelled out and
// falls to the later cases, so a caller passes the bits whenever the cell is SetCell.
std::string Describe(Cell cell, const SetBits* bits) {
  std::ostringstream text;
  if (cell == SetCell && bits) {
    text << "[";
    const char* comma = "";
    // Going up through the elements gives equal sets equal texts: S({2, 1}) and S({1, 2}) both
    // read "[1,2]".
    for (int e = 0; e < SetElements; ++e) {
      if (((*bits)[static_cast<size_t>(e / 64)] >> (e % 64)) & 1) {
        text << comma << e;
        comma = ",";
      }
    }
    text << "]";
  } else if ((cell >> 32) == 1) {
    // This case has to come before the one for reals, because a cell whose upper half is 1 is
    // above 0xFFFFFFFF too and would be printed as a real.
    text << "char " << machine::Int(cell);
  } else if (cell > 0xFFFFFFFFu) {
    // A stream prints six significant digits by default, so reals that differ only further on give
    // the same text: 1.5 + (2.25 - 4.0 * (2.0 / 3.0)) reads 1.08333 however its last bits were
    // rounded.
    text << "real " << machine::Real(cell);
  } else {
    text << machine::Int(cell);
  }
  return text.str();
}

// Builds the bits of an expected set here, as no machine holds them, and hands over to the other
// overload, which makes the texts of actual cells too. The null pointer marks a value that is no
// set.
std::string Describe(const Value& v) {
  SetBits bits = v.set ? BitsOf(*v.set) : SetBits{};
  return Describe(v.cell, v.set ? &bits : nullptr);
}

// One instruction per line: its mnemonic and operands as numbers, except that a jump names the
// line it goes to (counted from 0; the line after the last is the closing stp), chki takes the
// bounds of its record ("chki 1 10"), chka the minimum of its record ("chka 1"), lca the
// characters of its string ("lca abc") and ldc the elements of its set ("ldc 1 3").
//
// With a `top` of 0 or more, an ent1 and an ent2 come first, as a procedure pcom writes begins:
// ent1 puts the top of the stack at cell `top` (the frame is the main program's, at 0), so that
// the proof of the stack depths sees the cells below it as the stack and the joint steps take
// them. Without, the lines come first, and the machine's stack is the test's to set.
class CaseImage {
 public:
  // Works in two passes over the lines. The first gives each line its address by adding up the
  // lengths of the forms; the second adds the instructions. A jump forward needs this, since the
  // address of its target is known only when the lines up to it have been measured.
  explicit CaseImage(const std::vector<std::string>& lines, int64_t top = -1) {
    uint32_t address = 1;
    std::vector<std::vector<std::string>> words;
    for (const std::string& line : lines) words.push_back(Words(line));
    // The entry jump, ent1 and ent2, the lines, stp; the pool after the code.
    std::vector<uint32_t> lineAddress;
    // The target is not known yet, so the length is taken with 0 as the operand. The addresses
    // hold only if the form found here is as long as the one Add finds for the real target.
    address += static_cast<uint32_t>(Form("ujp", {0}).length);
    const uint32_t entry = address;
    // With a `top` below 0 this value goes unused, as both places that read it are under top >= 0.
    const int32_t frame = static_cast<int32_t>(top);
    if (top >= 0) {
      address += static_cast<uint32_t>(Form("ent1", {frame}).length + Form("ent2", {0}).length);
    }
    for (const std::vector<std::string>& w : words) {
      lineAddress.push_back(address);
      // At this point the operand of a jump is still a line number and that of a record a
      // placeholder 0; the length comes from the form, which Form picks by the count of operands
      // and by those it implies.
      address += static_cast<uint32_t>(Form(w[0], OperandsOf(w)).length);
    }
    // One entry more than there are lines: the address of the closing stp. It lets a jump leave
    // the case, as "ujp 4" does in a case of four lines, numbered 0 to 3.
    lineAddress.push_back(address);
    address += 1;
    // The pool begins right after stp, and AddRecord moves this on with each record.
    poolAddress_ = address;
    // Instructions are appended in the order of their addresses. First() and LineAddress find a
    // line by its index in this list, so nothing may be added between the lines or out of order.
    Add(1, "ujp", {static_cast<int32_t>(entry)});
    if (top >= 0) {
      Add(entry, "ent1", {frame});
      Add(entry + static_cast<uint32_t>(Form("ent1", {frame}).length), "ent2", {0});
    }
    first_ = image_.instructions.size();
    for (size_t i = 0; i < words.size(); ++i) {
      const std::vector<std::string>& w = words[i];
      std::vector<int32_t> operands = OperandsOf(w);
      if (w[0] == "ujp" || w[0] == "fjp") {
        // The line number becomes an address. It must lie between 0 and the count of lines, as the
        // index is not checked.
        operands[0] = static_cast<int32_t>(lineAddress[static_cast<size_t>(operands[0])]);
      } else if (w[0] == "chki" || w[0] == "chka" || w[0] == "lca" || w[0] == "ldc") {
        // The bounds, elements or characters on the line go into a pool record, and the
        // instruction keeps only the address of that record.
        operands = {static_cast<int32_t>(AddRecord(w))};
      }
      // Form is looked up again here, now with the final operands; it must give the length that
      // the first pass counted, or the address of each later line would be off.
      Add(lineAddress[i], w[0], operands);
    }
    Add(lineAddress.back(), "stp", {});
    // Comes last because AddRecord has by then moved poolAddress_ past the last record. The bytes
    // stay zero: what the instructions and records say is in their decoded forms, and this only
    // gives the image its size.
    image_.bytes.assign(poolAddress_ + 1, 0);
  }

  const DecodedImage& Image() const { return image_; }
  // The instruction (and step) of the first line.
  size_t First() const { return first_; }

 private:
  static std::vector<std::string> Words(const std::string& line) {
    // Splitting at white space means that the string of an lca in a case cannot contain a blank;
    // the cases get their blanks from padding instead.
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
  }

  // The operands a line gives its instruction (a record takes one: its address).
  static std::vector<int32_t> OperandsOf(const std::vector<std::string>& w) {
    // The words after the mnemonic describe the record here, so "chki 1 10" is an instruction of
    // one operand, not two. The 0 stands in until AddRecord gives the address, and lets Form find
    // the right form in the meantime.
    if (w[0] == "chki" || w[0] == "chka" || w[0] == "lca" || w[0] == "ldc") return {0};
    std::vector<int32_t> operands;
    for (size_t i = 1; i < w.size(); ++i) operands.push_back(std::stoi(w[i]));
    return operands;
  }

  // The form of the mnemonic that takes these operands (those it implies must be theirs).
  static const OpcodeForm& Form(const std::string& mnemonic, const std::vector<int32_t>& operands) {
    // The first form that fits wins, in the order of the opcode numbers. An operand that takes
    // bytes is not compared with their width, because the value goes into the decoded instruction
    // directly and is not encoded.
    for (int number = 0; number < OpcodeCount; ++number) {
      // The result is dereferenced without a test, so the table has to hold a form for each number
      // below OpcodeCount.
      const OpcodeForm& form = *OpcodeForms::Standard().Find(static_cast<uint8_t>(number));
      if (form.mnemonic != mnemonic || form.operandCount != static_cast<int>(operands.size())) {
        continue;
      }
      bool fits = true;
      for (size_t i = 0; i < operands.size(); ++i) {
        const OperandLayout& layout = form.operands[i];
        // An operand of no bytes is fixed by the opcode itself, so a form that implies another
        // value than the line gives is passed over.
        if (layout.bytes == 0 && layout.impliedValue != operands[i]) fits = false;
      }
      if (fits) return form;
    }
    // ADD_FAILURE marks the test as failed but lets it go on, and the function must still return a
    // reference to some form. The one returned below serves only that end.
    ADD_FAILURE() << "no form of " << mnemonic << " takes " << operands.size() << " operands";
    return *OpcodeForms::Standard().Find(120);
  }

  // Looks the form up from the mnemonic and the operands, so the operands must already be final: a
  // jump's as an address, a record's as the address in the pool.
  void Add(uint32_t address, const std::string& mnemonic, const std::vector<int32_t>& operands) {
    Instruction instruction;
    instruction.address = address;
    instruction.form = &Form(mnemonic, operands);
    for (size_t i = 0; i < operands.size(); ++i) instruction.operands[i] = operands[i];
    image_.instructions.push_back(instruction);
  }

  // Turns the words of a line into a record at the next pool address and returns that address for
  // the instruction's operand. A missing word throws from at(), and one that is not a number from
  // stoi, which ends the test with an exception.
  uint32_t AddRecord(const std::vector<std::string>& w) {
    PoolRecord record;
    record.address = poolAddress_;
    if (w[0] == "chki") {
      record.kind = PoolKind::IntegerBounds;
      record.minimum = std::stoi(w.at(1));
      record.maximum = std::stoi(w.at(2));
    } else if (w[0] == "chka") {
      record.kind = PoolKind::AddressBounds;
      record.minimum = std::stoi(w.at(1));
      // A line of a case names just the minimum, so the maximum is the largest 32-bit integer and
      // does not bound any value a case can give.
      record.maximum = 2147483647;
    } else if (w[0] == "lca") {
      record.kind = PoolKind::String;
      record.text = w.at(1);
    } else {
      record.kind = PoolKind::Set;
      // An ldc with no words after it makes a record without elements, the empty set.
      for (size_t i = 1; i < w.size(); ++i) record.elements.push_back(std::stoi(w[i]));
    }
    image_.pool.push_back(record);
    // Each record gets ten addresses whatever its size, so that no two share one: after a first
    // record at p the second is at p + 10. The records are not laid out as bytes, so their real
    // length plays no part.
    poolAddress_ += 10;
    return record.address;
  }

  DecodedImage image_;
  // The address of the next record. It is 0 until the constructor has measured the code, so
  // AddRecord may be called only after that.
  uint32_t poolAddress_ = 0;
  size_t first_ = 0;
};

// The stack of a case starts at this cell; the cells below it are the case's to set.
constexpr int64_t kStackBase = 100;

// What a run of a case left: its error, the stack, and the machine to look at the store.
struct CaseRun {
  // The code of the first step of the case.
  StepCode firstCode = StepCode::Stp;
  // Empty when the program ran to its end.
  std::optional<RunError> error;
  std::string output;
  // The texts of the cells from the case's stack base up to the final top, the bottom one first;
  // empty if the top ended below the base.
  std::vector<std::string> stack;
  // One text for each watched address, in the order of CaseSetup::watched, so that a test can
  // compare them with a list of expected values.
  std::vector<std::string> cells;
};

// The tests fill this in by designated initializers, which C++ accepts only in the order of
// declaration: a field moved here has to move in them too.
struct CaseSetup {
  std::vector<Value> before = {};
  std::vector<std::string> code = {};
  std::vector<std::pair<int64_t, Value>> cells = {};
  // The value for the machine's np before the run; 0 leaves np as the machine set it.
  int64_t heapFrom = 0;
  // The number of steps after which the machine stops with an error; 0 sets no limit. The entry
  // jump, ent1 and ent2 count as well.
  uint64_t maxSteps = 0;
  bool joinSteps = true;
  int64_t stackBase = kStackBase;
  // The store cells whose values the run reports.
  std::vector<int64_t> watched = {};
};

// Where ent1 puts the top of the stack: just below the stack of the case, which the test sets;
// a stack at cell 0 (whose first cell an ent1 cannot leave empty) the test sets up itself.
int64_t TopOf(int64_t stackBase, size_t before) {
  // With a base of 100 and two values the top is cell 101; with none it is 99, an empty stack. The
  // -1 for a base of 0 makes CaseImage leave ent1 and ent2 out, and RunCase then sets sp by hand.
  return stackBase > 0 ? stackBase - 1 + static_cast<int64_t>(before) : -1;
}

// Takes a case all the way: its lines become a decoded image, BuildProgram makes the steps, a
// Machine gets its store and stack filled in and runs, and what is left is turned into text while
// the machine still exists. An image that does not build fails the test and returns an empty
// CaseRun.
CaseRun RunCase(const CaseSetup& setup) {
  const int64_t top = TopOf(setup.stackBase, setup.before.size());
  CaseImage image(setup.code, top);
  std::string error;
  BuildOptions build;
  build.joinSteps = setup.joinSteps;
  std::optional<Program> program = BuildProgram(image.Image(), error, build);
  CaseRun run;
  if (!program) {
    ADD_FAILURE() << error;
    return run;
  }
  run.firstCode = program->steps.at(image.First()).code;
  // A program makes sets with ldc and sgs only; one that finds them in its store takes them.
  auto holdsASet = [](const Value& v) { return v.set.has_value(); };
  // Looks at the values put in beforehand only. A case whose sets all come from its own ldc or sgs
  // keeps the flag that BuildProgram gave it.
  if (std::any_of(setup.before.begin(), setup.before.end(), holdsASet) ||
      std::any_of(setup.cells.begin(), setup.cells.end(),
                  [&](const auto& cell) { return holdsASet(cell.second); })) {
    program->makesSets = true;
  }
  testing::StringSource inputSource("");
  testing::StringSink outputSink;
  {
    InputText input(inputSource, nullptr, nullptr);
    OutputText output(outputSink);
    MachineOptions options;
    options.maxSteps = setup.maxSteps;
    MachineFiles files{&input, &output, nullptr, nullptr};
    Machine m(*program, options, files);
    auto put = [&](int64_t address, const Value& v) {
      // A set is in two places that must agree: the marker in the store and the bits in the plane
      // at the same address. Writing the marker alone would leave the old bits to be read as the
      // set.
      m.Store()[address] = v.cell;
      if (v.set) m.Plane(address) = BitsOf(*v.set);
    };
    // The values go in before the run, and ent1 then moves the top above the stack of the case.
    // They must therefore already lie where that top will put them, from stackBase up.
    for (const auto& [address, v] : setup.cells) put(address, v);
    for (size_t i = 0; i < setup.before.size(); ++i) {
      put(setup.stackBase + static_cast<int64_t>(i), setup.before[i]);
    }
    // Without an ent1 nothing in the program sets the top. For a base of 0 and no values this
    // gives -1, the empty stack that the cases of too few values need.
    if (top < 0) m.State().sp = setup.stackBase + static_cast<int64_t>(setup.before.size()) - 1;
    // Moving np down makes more of the store count as heap: with 29000 a pointer of 29990 passes
    // chka, and with 101 the stack has room for cell 100 alone.
    if (setup.heapFrom != 0) m.State().np = setup.heapFrom;
    run.error = m.Run().error;
    auto describe = [&](int64_t address) {
      const Cell cell = m.Store()[address];
      // The plane is read only where the cell says that it holds a set; for other cells its bits
      // have no meaning.
      return Describe(cell, cell == SetCell ? &m.Plane(address) : nullptr);
    };
    // Reads the top that the run left, so values pushed or popped by the case change the length of
    // the list as well as its texts.
    for (int64_t a = setup.stackBase; a <= m.State().sp; ++a) run.stack.push_back(describe(a));
    for (int64_t a : setup.watched) run.cells.push_back(describe(a));
  }
  // Read after the block above has ended, so that text which the OutputText hands on only when it
  // is destroyed is included.
  run.output = outputSink.text;
  return run;
}

// The address of a line's instruction in a case's image, as an error names it.
uint32_t LineAddress(const std::vector<std::string>& code, size_t line, int64_t top) {
  // Builds the image of the case a second time only to measure it. `top` must be the one the run
  // used: with another choice about ent1 and ent2 every line would have another address.
  CaseImage image(code, top);
  return image.Image().instructions.at(image.First() + line).address;
}

std::vector<std::string> Describe(const std::vector<Value>& values) {
  std::vector<std::string> texts;
  for (const Value& v : values) texts.push_back(Describe(v));
  return texts;
}

// The cases below fill the fields in by position, so their order is part of each case: name, stack
// before, code, stack after, then cells, cells after, heap and output where a case needs them.
struct StepCase {
  const char* name;
  std::vector<Value> before;
  std::vector<std::string> code;
  std::vector<Value> after;
  // Store cells set before the run, and those expected after it.
  std::vector<std::pair<int64_t, Value>> cells = {};
  // Only the addresses listed here are looked at after the run; a change to another cell of the
  // store goes unnoticed.
  std::vector<std::pair<int64_t, Value>> cellsAfter = {};
  // Goes to CaseSetup::heapFrom, where 0 leaves the heap as the machine begins with it.
  int64_t heapFrom = 0;
  std::string output = "";
};

// The name of a case stands for it in gtest's messages.
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

// The second parameter is joinSteps. Combining the cases with Bool() runs each of them twice
// against the same expected results, which is what shows that joining changes nothing visible.
class StepTest : public ::testing::TestWithParam<std::tuple<StepCase, bool>> {};

TEST_P(StepTest, LeavesTheStackItShould) {
  const StepCase& c = std::get<0>(GetParam());
  CaseSetup setup{.before = c.before,
                  .code = c.code,
                  .cells = c.cells,
                  .heapFrom = c.heapFrom,
                  .joinSteps = std::get<1>(GetParam())};
  // Addresses and expected values are collected in one loop, so that entry i of run.cells belongs
  // to entry i here.
  std::vector<Value> expectedCells;
  for (const auto& [address, v] : c.cellsAfter) {
    setup.watched.push_back(address);
    expectedCells.push_back(v);
  }
  CaseRun run = RunCase(setup);
  // Stops the test at an error, since the stack of a run that broke off would only add confusing
  // differences.
  ASSERT_FALSE(run.error) << run.error->message << " at " << run.error->listingName;
  EXPECT_EQ(run.stack, Describe(c.after));
  EXPECT_EQ(run.cells, Describe(expectedCells));
  // Compared for every case: with the default of "" a case fails if it writes something it should
  // not.
  EXPECT_EQ(run.output, c.output);
}

// The two runs of a case need different names, as gtest refuses duplicates: "Abi" is the run with
// joint steps and "Abi_Apart" the one without. Case names may hold only letters, digits and
// underscores, and must differ within a suite.
std::string StepName(const ::testing::TestParamInfo<StepTest::ParamType>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "" : "_Apart");
}

// Written as a difference because 2147483648 does not fit a 32-bit int, and the minus sign would
// be applied only after it was read.
constexpr int32_t kMinInt = -2147483647 - 1;

// Cell 1 serves as the static link of the main frame at 0: with 50 in it, "lodx 1 3" goes one
// level out and reads cell 50 + 3 = 53. For mov the target lies below the source, so I(20), I(10)
// copies cells 10 and 11 to 20 and 21, a set with its elements. A string is shorter than what may
// be asked of it: character 5 of "abc" is a blank, and mov 3 of "ab" fills the third cell with
// one.
INSTANTIATE_TEST_SUITE_P(
    LoadsAndStores, StepTest,
    ::testing::Combine(
        ::testing::Values(
            StepCase{"LodLocal", {}, {"lodx 0 9"}, {I(7)}, {{9, I(7)}}},
            StepCase{"LodThroughAStaticLink", {}, {"lodx 1 3"}, {I(8)}, {{1, I(50)}, {53, I(8)}}},
            StepCase{"LdoCarriesASet", {}, {"ldox 9"}, {S({1, 200})}, {{9, S({1, 200})}}},
            StepCase{"LdaLocalAndOuter", {}, {"lda 0 9", "lda 1 3"}, {I(9), I(53)},
                     {{1, I(50)}}},
            StepCase{"Lao", {}, {"lao 12"}, {I(12)}},
            StepCase{"StrLocal", {I(1), I(5)}, {"strx 0 9"}, {I(1)}, {}, {{9, I(5)}}},
            StepCase{"StrOuter", {I(5)}, {"strx 1 3"}, {}, {{1, I(50)}}, {{53, I(5)}}},
            StepCase{"SroCarriesASet", {S({3})}, {"srox 9"}, {}, {}, {{9, S({3})}}},
            StepCase{"Sto", {I(10), I(77)}, {"stox"}, {}, {}, {{10, I(77)}}},
            StepCase{"IndAddsItsOffset", {I(10)}, {"indx 2"}, {I(5)}, {{12, I(5)}}},
            StepCase{"IndOfAString", {}, {"lca abc", "indx 1"}, {C('b')}},
            StepCase{"IndPastAStringsEndIsABlank", {}, {"lca abc", "indx 5"}, {C(' ')}},
            StepCase{"MovCopiesCellsAndSets", {I(20), I(10)}, {"mov 2"}, {},
                     {{10, I(1)}, {11, S({4})}}, {{20, I(1)}, {21, S({4})}}},
            StepCase{"MovOfAStringPadsWithBlanks", {I(20)}, {"lca ab", "mov 3"}, {}, {},
                     {{20, C('a')}, {21, C('b')}, {22, C(' ')}}},
            StepCase{"Constants", {}, {"ldci -5", "ldcc 97", "ldcb 1", "ldcb 0"},
                     {I(-5), C(97), I(1), I(0)}},
            StepCase{"Nil", {}, {"ldcn"}, {I(PintNil)}},
            StepCase{"SetConstant", {}, {"ldc 1 3 255"}, {S({1, 3, 255})}},
            StepCase{"StringConstantsHaveAddressesAboveTheStore", {}, {"lca ab", "lca cd"},
                     {I(StringBase), I(StringBase + (1u << StringShift))}}),
        ::testing::Bool()),
    StepName);

// The results wrap to 32 bits: 100000 * 100000 = 10000000000 leaves 1410065408 after two times
// 4294967296 is taken off. Division truncates, so -17 by 5 gives -3, while mod gives 3. Characters
// wrap at 256 and stay characters: C(255) plus 1 is C(0), and 250 plus 10 is 4. An ixa adds index
// times size to the address below it: "chki 1 10", "deci 1", "ixa 2" on 100 and 3 gives 100 + (3 -
// 1) * 2 = 104. Cases of several such lines also exercise the joining.
INSTANTIATE_TEST_SUITE_P(
    Integers, StepTest,
    ::testing::Combine(
        ::testing::Values(
            StepCase{"AdiWraps", {I(2147483647), I(1)}, {"adi"}, {I(kMinInt)}},
            StepCase{"Sbi", {I(3), I(5)}, {"sbi"}, {I(-2)}},
            StepCase{"MpiKeepsTheLow32Bits", {I(100000), I(100000)}, {"mpi"}, {I(1410065408)}},
            StepCase{"DviTruncates", {I(-17), I(5)}, {"dvi"}, {I(-3)}},
            StepCase{"DviOfTheLowestByMinusOne", {I(kMinInt), I(-1)}, {"dvi"}, {I(kMinInt)}},
            StepCase{"ModIsNeverNegative", {I(-17), I(5)}, {"mod"}, {I(3)}},
            StepCase{"Ngi", {I(7)}, {"ngi"}, {I(-7)}},
            StepCase{"AbiOfTheLowestIsItself", {I(-7), I(kMinInt)}, {"abi"},
                     {I(-7), I(kMinInt)}},
            StepCase{"Abi", {I(-7)}, {"abi"}, {I(7)}},
            StepCase{"SqiWraps", {I(46341)}, {"sqi"}, {I(-2147479015)}},
            StepCase{"Odd", {I(-3), I(4)}, {"odd"}, {I(-3), I(0)}},
            StepCase{"IncAndDec", {I(5)}, {"incx 300", "deci 70000"}, {I(-69695)}},
            StepCase{"Booleans", {I(1), I(0), I(1)}, {"and", "ior", "not"}, {I(0)}},
            StepCase{"OrdChangesNothing", {I(300)}, {"ordx"}, {I(300)}},
            StepCase{"ChrKeepsTheLowByte", {I(300)}, {"chr"}, {C(44)}},
            // pint's incc wraps within a character; the bytecode has one incx for all types.
            StepCase{"IncOfACharacterWraps", {C(250), C(255)}, {"incx 1", "strx 0 9", "incx 10"},
                     {C(4)}, {}, {{9, C(0)}}},
            StepCase{"OrdOfACharacterIsItsNumber", {C(255)}, {"incx 1", "ordx", "incx 300"},
                     {I(300)}},
            StepCase{"AnIntegerDoesNotWrapAt256", {I(255)}, {"incx 1"}, {I(256)}},
            StepCase{"ACharacterEqualsTheSameNumber", {C(0), I(0), C(65), I(66)},
                     {"neqx", "strx 0 9", "equx"}, {I(1)}, {}, {{9, I(1)}}},
            StepCase{"Ixa", {I(10), I(-2)}, {"ixa 3"}, {I(4)}},
            StepCase{"LdcAdi", {I(4)}, {"ldci 3", "adi"}, {I(7)}},
            StepCase{"LdcSbi", {I(4)}, {"ldci 3", "sbi"}, {I(1)}},
            StepCase{"LdcDvi", {I(-20)}, {"ldci 7", "dvi"}, {I(-2)}},
            StepCase{"LdcMod", {I(-20)}, {"ldci 7", "mod"}, {I(1)}},
            StepCase{"ChkiDecIxa", {I(100), I(3)}, {"chki 1 10", "deci 1", "ixa 2"}, {I(104)}},
            StepCase{"ChkiIxa", {I(100), I(3)}, {"chki 0 9", "ixa 2"}, {I(106)}},
            StepCase{"DecIxa", {I(100), I(3)}, {"deci 1", "ixa 2"}, {I(104)}},
            StepCase{"IxaInd", {I(10), I(2)}, {"ixa 1", "indx 0"}, {I(9)}, {{12, I(9)}}},
            StepCase{"ChkaInd", {I(29990)}, {"chka 1", "indx 1"}, {I(6)}, {{29991, I(6)}},
                     {}, 29000}),
        ::testing::Bool()),
    StepName);

INSTANTIATE_TEST_SUITE_P(
    Comparisons, StepTest,
    ::testing::Combine(
        ::testing::Values(
            StepCase{"EachRelation",
                     {},
                     {"ldci -1", "ldci 1", "lesx", "ldci 1", "ldci 1", "leqx", "ldci 2", "ldci 1",
                      "grtx", "ldci 1", "ldci 2", "geqx", "ldci 3", "ldci 3", "equx", "ldci 3",
                      "ldci 3", "neqx"},
                     {I(1), I(1), I(1), I(0), I(1), I(0)}},
            StepCase{"SetsEqualAndIncluded",
                     {S({1}), S({1}), S({1}), S({1, 2}), S({1}), S({1, 2}), S({1}), S({2})},
                     {"neqx", "strx 0 9", "geqx", "strx 0 10", "leqx", "strx 0 11", "equx"},
                     {I(1)},
                     {},
                     {{9, I(1)}, {10, I(0)}, {11, I(1)}}},
            StepCase{"ComparisonAndJump", {I(4)},
                     {"ldci 5", "lesx", "fjp 4", "ldci 1", "ldci 2"}, {I(1), I(2)}},
            StepCase{"ComparisonAndJumpTaken", {I(5)},
                     {"ldci 5", "lesx", "fjp 4", "ldci 1", "ldci 2"}, {I(2)}},
            StepCase{"SetsComparedAndJumped", {S({1, 2}), S({2, 1})},
                     {"equx", "fjp 3", "ldci 1", "ldci 2"}, {I(1), I(2)}},
            StepCase{"Blocks", {I(20), I(10), I(10), I(20), I(10), I(20)},
                     {"lesm 3", "strx 0 30", "equm 2", "strx 0 31", "grtm 3"}, {I(1)},
                     {{10, I('a')}, {11, I('b')}, {12, I('c')},
                      {20, I('a')}, {21, I('b')}, {22, I('d')}},
                     {{30, I(1)}, {31, I(1)}}},
            StepCase{"ABlockAgainstAString", {I(10)}, {"lca ab", "equm 3"}, {I(1)},
                     {{10, I('a')}, {11, I('b')}, {12, I(' ')}}},
            StepCase{"JumpAndFalseJump", {I(1), I(0)},
                     {"fjp 2", "ldci 9", "fjp 4", "ldci 8", "ujp 6", "ldci 7"}, {I(8)}}),
        ::testing::Bool()),
    StepName);

// A check leaves its value on the stack, so strx can show it; chkc also cuts it to a byte, 0x161
// to 0x61. The set operations work from the top down: {2, 9} less {9} is {2}, its intersection
// with {1, 2, 3} is {2}, the union with {2, 3} is {2, 3}, and {1, 2} stays untouched below.
// Numbers no set can hold, 300 and -1, are simply not members. Of the conversions, flt takes the
// top and flo the value under it.
INSTANTIATE_TEST_SUITE_P(
    ChecksSetsAndReals, StepTest,
    ::testing::Combine(
        ::testing::Values(
            StepCase{"ChecksPassTheirValues", {I(10), I(1), I(0)},
                     {"chkb", "strx 0 9", "chkb", "strx 0 10", "chki 1 10"}, {I(10)}, {},
                     {{9, I(0)}, {10, I(1)}}},
            StepCase{"ChkcKeepsTheLowByte", {I(0x161)}, {"chkc 97 122"}, {C(0x61)}},
            StepCase{"ChkaAllowsNilWithAMinimumOf0", {I(PintNil)}, {"chka 0"}, {I(PintNil)}},
            StepCase{"ChkaAllowsTheHeap", {I(29990)}, {"chka 1"}, {I(29990)}, {}, {}, 29000},
            StepCase{"Singleton", {I(255)}, {"sgs"}, {S({255})}},
            StepCase{"UnionIntersectionDifference",
                     {S({1, 2}), S({2, 3}), S({1, 2, 3}), S({2, 9}), S({9})},
                     {"dif", "int", "uni"}, {S({1, 2}), S({2, 3})}},
            StepCase{"Membership", {I(2), S({1, 2}), I(300), S({1}), I(-1), S({1})},
                     {"inn", "strx 0 9", "inn", "strx 0 10", "inn"}, {I(1)}, {},
                     {{9, I(0)}, {10, I(0)}}},
            StepCase{"FltAndFlo", {I(2), I(5)}, {"flo", "flt"}, {R(2.0), R(5.0)}},
            StepCase{"TrcTruncates", {R(-2.5)}, {"trc"}, {I(-2)}},
            StepCase{"RealArithmetic", {R(1.5), R(2.25), R(4.0), R(2.0), R(3.0)},
                     {"dvr", "mpr", "sbr", "adr"}, {R(1.5 + (2.25 - 4.0 * (2.0 / 3.0)))}},
            StepCase{"RealsOfOne", {R(-3.0)}, {"abr", "sqr", "ngr"}, {R(-9.0)}},
            StepCase{"RealComparisons",
                     {R(1), R(2), R(2), R(2), R(3), R(2), R(2), R(2), R(2), R(2), R(1), R(2)},
                     {"neqr", "strx 0 9", "equr", "strx 0 10", "geqr", "strx 0 11", "grtr",
                      "strx 0 12", "leqr", "strx 0 13", "lesr"},
                     {I(1)},
                     {},
                     {{9, I(1)}, {10, I(1)}, {11, I(1)}, {12, I(1)}, {13, I(1)}}}),
        ::testing::Bool()),
    StepName);

// The writes take their file from the top of the stack, with 6 as the output: 42, width 5 and file
// 6 give "   42". A second 6 at the bottom is left for cspwln. The heap grows down from 30001, the
// value cspsav stores, so a cspnew of 3 cells stores 30001 - 3 = 29998. After csprst to 29000 a
// cspnew of 2 gives 28998, which shows that the release took effect.
INSTANTIATE_TEST_SUITE_P(
    Procedures, StepTest,
    ::testing::Combine(
        ::testing::Values(
            StepCase{"WriteAnInteger", {I(42), I(5), I(6)}, {"cspwri"}, {}, {}, {}, 0, "   42"},
            StepCase{"WriteACharacterAndALine", {I(6), I('x'), I(2), I(6)},
                     {"cspwrc", "cspwln"}, {}, {}, {}, 0, " x\n"},
            StepCase{"WriteAString", {}, {"lca abc", "ldci 6", "ldci 3", "lda 0 6", "cspwrs"},
                     {}, {}, {}, 0, "   abc"},
            StepCase{"NewTakesFromTheHeap", {I(9), I(3)}, {"cspnew"}, {}, {}, {{9, I(29998)}}},
            StepCase{"Mark", {I(9)}, {"cspsav"}, {}, {}, {{9, I(30001)}}},
            StepCase{"ReleaseThenNew", {I(29000)}, {"csprst", "lao 10", "ldci 2", "cspnew"}, {},
                     {}, {{10, I(28998)}}}),
        ::testing::Bool()),
    StepName);

// The joint steps, each in a case of its own: the instructions join into the joint step
// named, and leave the stack and the store as they do apart.
struct JointCase {
  // Filled in by position like StepCase, with the expected joint step as the second field and no
  // output.
  const char* name;
  // The code that the first step of the case must have when steps are joined. A case may expect
  // the code of a plain instruction, to show that its lines do not join.
  StepCode joint;
  std::vector<Value> before;
  std::vector<std::string> code;
  std::vector<Value> after;
  std::vector<std::pair<int64_t, Value>> cells = {};
  std::vector<std::pair<int64_t, Value>> cellsAfter = {};
  int64_t heapFrom = 0;
};

void PrintTo(const JointCase& c, std::ostream* out) { *out << c.name; }

class JointStepTest : public ::testing::TestWithParam<std::tuple<JointCase, bool>> {};

// Checks both that the lines were joined and that joining changed nothing: the stack and the cells
// expected are the same for both values of the parameter.
TEST_P(JointStepTest, DoesWhatItsInstructionsDo) {
  const JointCase& c = std::get<0>(GetParam());
  const bool joined = std::get<1>(GetParam());
  CaseSetup setup{.before = c.before,
                  .code = c.code,
                  .cells = c.cells,
                  .heapFrom = c.heapFrom,
                  .joinSteps = joined};
  std::vector<Value> expectedCells;
  for (const auto& [address, v] : c.cellsAfter) {
    setup.watched.push_back(address);
    expectedCells.push_back(v);
  }
  CaseRun run = RunCase(setup);
  if (joined) {
    // Without this a case could pass although its joint step was never made, because the
    // instructions on their own leave the same results. Being an EXPECT, it lets the comparisons
    // below go on.
    EXPECT_EQ(run.firstCode, c.joint);
  }
  ASSERT_FALSE(run.error) << run.error->message << " at " << run.error->listingName;
  EXPECT_EQ(run.stack, Describe(c.after));
  EXPECT_EQ(run.cells, Describe(expectedCells));
}

using Code = StepCode;

// An element's address is 20 + (3 - 1) * 2 = 24, and "indx 1" reads cell 25. The harder cases let
// the operands meet the stack, which starts at 100. The index 3 - 1 = 2 stays in cell 101, where
// ldox had pushed it. With 90 + 11 = 101 the element is the cell of the index itself and reads 11.
// "ldci 100", "indx 0" reads 100 and not the earlier 7, because the push overwrote that cell
// first. For the same reason "ldox 100" after a push reads the 3 just pushed, giving 6.
INSTANTIATE_TEST_SUITE_P(
    Joints, JointStepTest,
    ::testing::Combine(
        ::testing::Values(
            JointCase{"TwoOperandsAdded", Code::VVAdi, {}, {"lodx 0 9", "ldci 5", "adi"}, {I(8)},
                      {{9, I(3)}}},
            JointCase{"AddedAndStored", Code::VAdiPut, {I(4)}, {"ldci 5", "adi", "strx 0 9"}, {},
                      {}, {{9, I(9)}}},
            JointCase{"SubtractedAndStored", Code::VVSbiPut, {}, {"ldox 9", "ldci 1", "sbi", "srox 9"},
                      {}, {{9, I(3)}}, {{9, I(2)}}},
            JointCase{"MultipliedStoredAndJumped", Code::VVMpiPutJump, {},
                      {"ldox 9", "ldox 10", "mpi", "srox 9", "ujp 6", "ldci 1"}, {},
                      {{9, I(3)}, {10, I(4)}}, {{9, I(12)}}},
            JointCase{"ModOfAVariable", Code::VMod, {I(-7)}, {"ldox 9", "mod"}, {I(2)},
                      {{9, I(3)}}},
            JointCase{"DivisionByAVariable", Code::VDvi, {I(-7)}, {"ldox 9", "dvi"}, {I(-2)},
                      {{9, I(3)}}},
            JointCase{"ACharacterIncremented", Code::VInc, {}, {"ldox 9", "incx 2"}, {C(1)},
                      {{9, C(255)}}},
            JointCase{"IncrementedStoredAndJumped", Code::VIncPutJump, {},
                      {"ldox 9", "incx 1", "srox 9", "ujp 5", "ldci 7"}, {}, {{9, I(41)}},
                      {{9, I(42)}}},
            JointCase{"DecrementedAndStored", Code::VDecPut, {}, {"lodx 0 9", "deci 2", "strx 0 10"},
                      {}, {{9, I(5)}}, {{10, I(3)}}},
            JointCase{"AnElementsAddress", Code::Element, {},
                      {"lao 20", "ldox 9", "chki 1 5", "deci 1", "ixa 2"}, {I(24)}, {{9, I(3)}}},
            JointCase{"AnElement", Code::ElementLoad, {},
                      {"lao 20", "ldox 9", "chki 1 5", "deci 1", "ixa 2", "indx 1"}, {S({7})},
                      {{9, I(3)}, {25, S({7})}}},
            JointCase{"AnElementByACharacter", Code::ElementLoad, {},
                      {"lao 20", "ldox 9", "ordx", "chki -2 2", "incx 2", "ixa 1", "indx 0"},
                      {I(5)}, {{9, C(1)}, {23, I(5)}}},
            JointCase{"AnElementOfAnArrayByAddress", Code::ElementOfLoad, {},
                      {"lodx 0 11", "ldox 9", "chki 1 5", "deci 1", "ixa 2", "indx 0"}, {I(5)},
                      {{11, I(20)}, {9, I(3)}, {24, I(5)}}},
            JointCase{"AnElementOfTheArrayOnTheStack", Code::ElementTop, {I(20)},
                      {"ldox 9", "chki 1 5", "deci 1", "ixa 2"}, {I(24)}, {{9, I(3)}}},
            JointCase{"AnElementOfTheArrayOnTheStackLoaded", Code::ElementTopLoad, {I(20)},
                      {"ldox 9", "ixa 2", "indx 0"}, {I(8)}, {{9, I(3)}, {26, I(8)}}},
            JointCase{"AnElementAtTheIndexOnTheStack", Code::IndexLoad, {I(20), I(3)},
                      {"chki 1 5", "deci 1", "ixa 2", "indx 0"}, {I(5)}, {{24, I(5)}}},
            // What the instructions leave above the top of the stack stays there (the stack
            // of a case begins at cell 100), and a cell of it is read as they would read it.
            JointCase{"TheIndexLeftAboveTheElement", Code::ElementLoad, {},
                      {"lao 20", "ldox 9", "chki 1 5", "deci 1", "ixa 2", "indx 1"}, {S({7})},
                      {{9, I(3)}, {25, S({7})}}, {{101, I(2)}}},
            JointCase{"AnElementInTheCellOfItsIndex", Code::ElementLoad, {},
                      {"lao 90", "ldox 9", "ixa 1", "indx 0"}, {I(11)}, {{9, I(11)}}},
            JointCase{"AnElementInTheCellOfItsAddress", Code::ElementLoad, {},
                      {"lao 90", "ldox 9", "ixa 1", "indx 0"}, {I(100)}, {{9, I(10)}}},
            JointCase{"AResultStoredAboveTheTop", Code::VVAdiPut, {},
                      {"ldox 9", "ldox 10", "adi", "srox 101"}, {}, {{9, I(3)}, {10, I(4)}},
                      {{100, I(7)}, {101, I(7)}}},
            JointCase{"TheOperandsLeftAboveAComparison", Code::VVLes, {},
                      {"ldox 9", "ldox 10", "lesx"}, {I(1)}, {{9, I(-4)}, {10, I(3)}},
                      {{101, I(3)}}},
            JointCase{"AVariableAboveTheTopIsNoOperand", Code::Ldo, {},
                      {"ldox 9", "ldox 100", "adi"}, {I(6)}, {{9, I(3)}, {100, I(50)}}},
            JointCase{"APointersField", Code::VChkaInd, {}, {"ldox 9", "chka 1", "indx 1"}, {I(6)},
                      {{9, I(29990)}, {29991, I(6)}}, {}, 29000},
            JointCase{"ASetCopied", Code::Copy, {}, {"ldox 9", "strx 0 10"}, {}, {{9, S({1, 2})}},
                      {{10, S({1, 2})}}},
            JointCase{"AConstantStoredAndJumped", Code::CopyJump, {},
                      {"ldci 4", "srox 10", "ujp 4", "ldci 9"}, {}, {}, {{10, I(4)}}},
            JointCase{"StoredThroughAnAddress", Code::VSto, {I(20)}, {"ldox 9", "stox"}, {},
                      {{9, S({4})}}, {{20, S({4})}}},
            JointCase{"ABooleanStoredThroughAnAddress", Code::VChkbSto, {I(20)},
                      {"ldcb 1", "chkb", "stox"}, {}, {}, {{20, I(1)}}},
            JointCase{"AValueCheckedAndStored", Code::VChkiSto, {I(20)}, {"ldox 9", "chki 1 5", "stox"},
                      {}, {{9, I(4)}}, {{20, I(4)}}},
            JointCase{"StoredAndJumped", Code::PutJump, {I(5)}, {"strx 0 9", "ujp 3", "ldci 1"}, {},
                      {}, {{9, I(5)}}},
            JointCase{"ABooleanChecked", Code::VChkb, {}, {"ldox 9", "chkb"}, {I(1)}, {{9, I(1)}}},
            JointCase{"TwoPushed", Code::Push2, {}, {"ldox 9", "ldox 10"}, {S({3}), I(4)},
                      {{9, S({3})}, {10, I(4)}}},
            JointCase{"SetsComparedAndJumped", Code::VVEquJump, {},
                      {"ldox 9", "ldox 10", "equx", "fjp 6", "ldci 1", "ujp 7", "ldci 2"},
                      {I(1)}, {{9, S({1})}, {10, S({1})}}},
            JointCase{"AVariableComparedAndJumped", Code::VGrtJump, {I(3)},
                      {"ldox 9", "grtx", "fjp 5", "ldci 1", "ujp 6", "ldci 2"}, {I(2)},
                      {{9, I(5)}}},
            JointCase{"TwoVariablesCompared", Code::VVLes, {}, {"ldox 9", "ldox 10", "lesx"},
                      {I(1)}, {{9, I(-4)}, {10, I(3)}}},
            JointCase{"AVariableComparedWithTheTop", Code::VNeq, {I(3)}, {"ldox 9", "neqx"},
                      {I(0)}, {{9, I(3)}}},
            JointCase{"SetsIncluded", Code::VVLeq, {}, {"ldox 9", "ldox 10", "leqx"}, {I(1)},
                      {{9, S({1})}, {10, S({1, 2})}}},
            JointCase{"ANilPointerCompared", Code::VVEquJump, {},
                      {"ldox 9", "ldcn", "equx", "fjp 6", "ldci 1", "ujp 7", "ldci 2"}, {I(1)},
                      {{9, I(PintNil)}}},
            JointCase{"BothAndJumped", Code::AndJump, {I(1), I(0)},
                      {"and", "fjp 3", "ldci 1"}, {}},
            JointCase{"EitherOrJumped", Code::IorJump, {I(1), I(0)},
                      {"ior", "fjp 3", "ldci 1"}, {I(1)}},
            JointCase{"InASetAndJumped", Code::InnJump, {I(200), S({200})},
                      {"inn", "fjp 3", "ldci 1"}, {I(1)}},
            JointCase{"ThreePushed", Code::Push3, {}, {"ldox 9", "ldci 7", "lao 3"},
                      {I(4), I(7), I(3)}, {{9, I(4)}}},
            JointCase{"AVarParameter", Code::VInd, {}, {"lodx 0 9", "indx 2"}, {S({9})},
                      {{9, I(20)}, {22, S({9})}}},
            JointCase{"AnAddressThatIsItsOwnCell", Code::VInd, {}, {"ldci 100", "indx 0"},
                      {I(100)}, {{100, I(7)}}}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<JointStepTest::ParamType>& info) {
      // Names the runs as StepName does; a lambda of its own is needed because the type of the
      // parameter is another.
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "" : "_Apart");
    });

struct StepErrorCase {
  const char* name;
  std::vector<Value> before;
  std::vector<std::string> code;
  // A part of the expected message, searched for in the whole, so the rest of the wording may
  // change.
  std::string message;
  // The line of the instruction the error names.
  size_t line;
  // For the limit cases the three steps of the entry have to be added: a limit of n stops at
  // instruction n - 3 of the case, counted from 0.
  uint64_t maxSteps = 0;
  int64_t heapFrom = 0;
  // Cases that run out of values use 0, where nothing lies under the stack. At 100 the cells of
  // the frame would be below it.
  int64_t stackBase = kStackBase;
  std::vector<std::pair<int64_t, Value>> cells = {};
};

void PrintTo(const StepErrorCase& c, std::ostream* out) { *out << c.name; }

class StepErrorTest : public ::testing::TestWithParam<std::tuple<StepErrorCase, bool>> {};

TEST_P(StepErrorTest, NamesTheInstructionThatFails) {
  const StepErrorCase& c = std::get<0>(GetParam());
  CaseSetup setup{.before = c.before,
                  .code = c.code,
                  .cells = c.cells,
                  .heapFrom = c.heapFrom,
                  .maxSteps = c.maxSteps,
                  .joinSteps = std::get<1>(GetParam()),
                  .stackBase = c.stackBase};
  CaseRun run = RunCase(setup);
  // Stops here when there is no error, because the lines below read it; the stack is printed to
  // show what the run did instead.
  ASSERT_TRUE(run.error) << "no error; stack " << ::testing::PrintToString(run.stack);
  EXPECT_NE(run.error->message.find(c.message), std::string::npos) << run.error->message;
  // The top is worked out from the same base and count of values as in RunCase, so that both
  // images put the line at one address.
  EXPECT_EQ(run.error->address, LineAddress(c.code, c.line, TopOf(c.stackBase, c.before.size())))
      << run.error->listingName;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, StepErrorTest,
    ::testing::Combine(
        ::testing::Values(
            StepErrorCase{"ChkiOutOfRange", {I(11)}, {"chki 1 10"}, "11 is outside its range 1..10",
                          0},
            StepErrorCase{"ChkiBeforeAScaledIndex", {I(100), I(11)},
                          {"chki 0 9", "deci 1", "ixa 2"}, "11 is outside its range 0..9", 0},
            StepErrorCase{"ChkcSeesTheLowByte", {I(0x15A)}, {"chkc 97 122"},
                          "90 is outside its range 97..122", 0},
            StepErrorCase{"Chkb", {I(2)}, {"chkb"}, "neither 0 nor 1", 0},
            StepErrorCase{"ChkaNil", {I(PintNil)}, {"chka 1", "indx 0"}, "nil pointer", 0},
            StepErrorCase{"ChkaBelowTheHeap", {I(100)}, {"chka 0"}, "invalid pointer 100", 0},
            StepErrorCase{"DivisionByZero", {I(4), I(0)}, {"dvi"}, "division by zero", 0},
            StepErrorCase{"DivisionByAConstantZero", {I(4)}, {"ldci 0", "dvi"},
                          "division by zero", 1},
            StepErrorCase{"ModByANegativeConstant", {I(4)}, {"ldci -3", "mod"}, "mod by -3", 1},
            StepErrorCase{"ModByZero", {I(4), I(0)}, {"mod"}, "mod by 0", 0},
            StepErrorCase{"AnEmptyStack", {}, {"adi"}, "fewer values", 0, 0, 0, 0},
            StepErrorCase{"AStackTooShortAfterAJointStep", {I(5)}, {"ldci 1", "adi", "adi"},
                          "fewer values", 2, 0, 0, 0},
            StepErrorCase{"SetsAreNotOrdered", {S({1}), S({2})}, {"lesx"},
                          "sets are not ordered", 0},
            StepErrorCase{"SetsAreNotOrderedBeforeAJump", {S({1}), S({2})}, {"grtx", "fjp 2"},
                          "sets are not ordered", 0},
            StepErrorCase{"ASetOperationOnIntegers", {I(1), I(2)}, {"uni"}, "not a set", 0},
            StepErrorCase{"SetElementOutsideTheSets", {I(256)}, {"sgs"}, "outside the sets", 0},
            StepErrorCase{"AddressOutsideTheStore", {I(1000000)}, {"indx 0"},
                          "address 1000000 is outside the store", 0},
            StepErrorCase{"NilDereferenced", {I(PintNil)}, {"indx 3"}, "nil pointer used", 0},
            StepErrorCase{"ARealAsAnAddress", {R(1.5)}, {"indx 0"}, "a set or a real", 0},
            StepErrorCase{"RealDivisionByZero", {R(1.0), R(0.0)}, {"dvr"}, "division by zero",
                          0},
            StepErrorCase{"TrcBeyondTheIntegers", {R(3e9)}, {"trc"}, "beyond the integers", 0},
            StepErrorCase{"TheStackMeetsTheHeap", {}, {"ldci 1", "ldci 2"},
                          "the stack meets the heap", 1, 0, 101},
            StepErrorCase{"HeapExhausted", {I(9), I(50000)}, {"cspnew"}, "heap is exhausted", 0},
            StepErrorCase{"NotAFile", {I(9)}, {"cspwln"}, "not a file", 0},
            // The entry jump, ent1 and ent2 are the first steps: five reach the second ldci.
            StepErrorCase{"TheStepLimitInsideAJointStep", {I(5)}, {"ldci 1", "adi", "ldci 2",
                          "adi"}, "limit of 5 steps", 2, 5},
            StepErrorCase{"TheStepLimitAtAJointStep", {I(5)}, {"ldci 1", "adi"},
                          "limit of 3 steps", 0, 3},
            // Errors inside the joint steps: the instruction itself reports them.
            StepErrorCase{"DivisionByAVariableZero", {I(4)}, {"ldox 9", "dvi"}, "division by zero",
                          1, 0, 0, kStackBase, {{9, I(0)}}},
            StepErrorCase{"AnElementOutOfBounds", {},
                          {"lao 20", "ldox 9", "chki 1 5", "deci 1", "ixa 2", "indx 0"},
                          "6 is outside its range 1..5", 2, 0, 0, kStackBase, {{9, I(6)}}},
            StepErrorCase{"AnElementOutsideTheStore", {},
                          {"lao 30000", "ldox 9", "ixa 2", "indx 0"}, "outside the store", 3, 0,
                          0, kStackBase, {{9, I(3)}}},
            StepErrorCase{"ANilPointersField", {}, {"ldox 9", "chka 1", "indx 0"}, "nil pointer", 1,
                          0, 0, kStackBase, {{9, I(PintNil)}}},
            StepErrorCase{"NotABooleanStored", {I(20)}, {"ldox 9", "chkb", "stox"},
                          "neither 0 nor 1", 1, 0, 0, kStackBase, {{9, I(2)}}},
            StepErrorCase{"SetsAreNotOrderedFromVariables", {},
                          {"ldox 9", "ldox 10", "lesx", "fjp 4"}, "sets are not ordered", 2, 0, 0,
                          kStackBase, {{9, S({1})}, {10, S({2})}}},
            StepErrorCase{"TheStepLimitInsideAnAssignment", {}, {"ldox 9", "ldci 1", "adi",
                          "srox 9"}, "limit of 5 steps", 2, 5}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<StepErrorTest::ParamType>& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "" : "_Apart");
    });

}  // namespace
}  // namespace kelpmoor
