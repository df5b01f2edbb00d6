// Generated linked programs that hold every opcode form and reach every byte of their image.
#include "support/program_generator.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "assembler/line_assembler.h"
#include "bytecode/image_decoder.h"
#include "bytecode/opcode_forms.h"
#include "driver/text.h"
#include "opcodes/code_bytes.h"

namespace kelpmoor::testing {

namespace {

// Writes a random linked program as text. The pool is made first, because instructions name its
// records by label and choose them by address; the code follows, with "{T}" standing for jump
// targets until the number of lines is known. Only then are the define lines drawn, the pool
// printed and the placeholders resolved. The draws all come from one random engine, so changing
// their order or number changes the program that a seed gives.
constexpr uint32_t kPoolStart = 4;
constexpr uint32_t kAddressBoundsSize = 9;

struct PoolLine {
  std::string mnemonic;  // chka, chki, lca or ldc
  std::string operands;
  // Where the record is reckoned to lie in the image; it is not printed, but decides whether the
  // record suits a byte or a word operand.
  uint32_t address = 0;
};

class Generator {
 public:
  explicit Generator(uint32_t seed) : random_(seed) {}

  // Fit for one call per object, since the pool and the code are appended to and never cleared.
  std::string Program(int instructions) {
    MakePool();
    MakeCode(instructions);
    std::string text =
        "\r\n;       File    prog.p4b created from prog.p4a ( 2024-31-12 17:05:09 )\r\n\r\n";
    Line(text, "link", "byte    d1");
    Line(text, "start", "ujp     main");
    for (int i = 0; i < 3; ++i) {
      Line(text, "define", "a" + Decimal(i) + "      " + Label(Pick(0, LastLine())));
    }
    text += "\r\n";
    for (size_t i = 0; i < pool_.size(); ++i) {
      Line(text, "d" + Decimal(static_cast<int64_t>(i + 1)),
           Pad(pool_[i].mnemonic) + pool_[i].operands);
    }
    text += "\r\n";
    for (size_t i = 0; i < code_.size(); ++i) {
      Line(text, Label(static_cast<uint32_t>(i)), Resolve(code_[i]));
    }
    return text;
  }

 private:
  uint32_t Pick(uint32_t low, uint32_t high) {
    // The standard fixes the numbers of mt19937 but not how a distribution maps them, so a seed
    // may give another program with another standard library.
    return std::uniform_int_distribution<uint32_t>(low, high)(random_);
  }
  int32_t PickSigned(int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(random_);
  }

  static std::string Pad(const std::string& mnemonic) {
    // Fills to eight columns, or adds one blank when the mnemonic already takes eight or more, so
    // that the operand never touches it.
    return mnemonic + std::string(mnemonic.size() < 8 ? 8 - mnemonic.size() : 1, ' ');
  }
  static void Line(std::string& text, const std::string& label, const std::string& rest) {
    text += label + std::string(label.size() < 8 ? 8 - label.size() : 1, ' ') + rest + "\r\n";
  }
  static std::string Label(uint32_t line) { return line == 0 ? "main" : "l" + Decimal(line); }
  // Needs at least one code line: with none, the subtraction would wrap to 4294967295.
  uint32_t LastLine() const { return static_cast<uint32_t>(code_.size()) - 1; }

  // A value of every size code in turn, zero and the negative codes included.
  int32_t AnyValue() {
    switch (Pick(0, 7)) {
      case 0:
        return 0;
      case 1:
        return PickSigned(1, 255);
      case 2:
        return PickSigned(256, 65535);
      case 3:
        return PickSigned(65536, 16777215);
      case 4:
        return PickSigned(16777216, 2147483647);
      case 5:
        return PickSigned(-128, -1);
      case 6:
        return PickSigned(-32768, -129);
      default:
        // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an
        // int.
        return PickSigned(-2147483647 - 1, -32769);
    }
  }

  void AddRecord(int kind) {
    PoolLine line;
    uint32_t size = 0;
    if (kind == 0) {
      int32_t minimum = AnyValue();
      int32_t maximum = AnyValue();
      line.mnemonic = "chka";
      line.operands = Decimal(minimum) + " " + Decimal(maximum);
      size = kAddressBoundsSize;
    } else if (kind == 1) {
      int32_t minimum = AnyValue();
      int32_t maximum = AnyValue();
      line.mnemonic = "chki";
      line.operands = Decimal(minimum) + " " + Decimal(maximum);
      // One byte, plus the remainder by 8 of each bound's size code: remainders of 1 and 2 give a
      // record of 4 bytes.
      size = 1 + static_cast<uint32_t>(ValueSizeCode(minimum) % 8 + ValueSizeCode(maximum) % 8);
    } else if (kind == 2) {
      std::string text;
      // The range includes the blank and the single quote, which go into the text unescaped. With
      // 0 to 25 characters the record takes 1 to 26 bytes.
      for (uint32_t n = Pick(0, 25); n > 0; --n) text += static_cast<char>(Pick(0x20, 0x7E));
      line.mnemonic = "lca";
      line.operands = "200 " + Decimal(static_cast<int64_t>(text.size())) + " '" + text + "'";
      size = static_cast<uint32_t>(text.size()) + 1;
    } else {
      int32_t bits = PickSigned(0, 64);
      std::string elements;
      int count = 0;
      // Each element below the set's size is taken with a chance of one in four, so the list is
      // ascending and free of duplicates; with no elements it prints as "( )".
      for (int32_t e = 0; e < bits; ++e) {
        if (Pick(0, 3) == 0) {
          elements += Decimal(e) + " ";
          ++count;
        }
      }
      line.mnemonic = "ldc";
      line.operands = Decimal(bits) + " " + Decimal(count) + " ( " + elements + ")";
      size = 1 + static_cast<uint32_t>(SetByteCount(bits));
    }
    // The record starts where the previous one ended. A size that is wrong here would shift the
    // addresses of all later records, and RecordFor would pick for the wrong operand size.
    line.address = poolEnd_;
    poolEnd_ += size;
    pool_.push_back(std::move(line));
  }

  // Records of every kind below 256, then enough to pass it, then every kind again, so that
  // the instructions that name them take both their byte and their word forms.
  void MakePool() {
    pool_.push_back({"chka", "0 2147483647", kPoolStart});
    pool_.push_back({"chka", "1 2147483647", kPoolStart + kAddressBoundsSize});
    // The two fixed records lie at 4 and 13, so the next one starts at 22.
    poolEnd_ = kPoolStart + 2 * kAddressBoundsSize;
    for (int kind = 0; kind < 4; ++kind) AddRecord(kind);
    while (poolEnd_ < 300) AddRecord(static_cast<int>(Pick(0, 3)));
    // The loop above ends at 300 or beyond, so these four records all lie in the word range.
    for (int kind = 0; kind < 4; ++kind) AddRecord(kind);
  }

  // A pool record of the kind that lies where the form's operand size says (below 256 for a
  // byte operand, from 256 on for a word).
  std::string RecordFor(const std::string& mnemonic, bool word) {
    std::vector<size_t> fitting;
    for (size_t i = 0; i < pool_.size(); ++i) {
      // MakePool puts each of the four kinds on both sides of 256, which keeps this list from
      // being empty; the pick below would otherwise wrap its upper limit.
      if (pool_[i].mnemonic == mnemonic && (pool_[i].address >= 256) == word) fitting.push_back(i);
    }
    return "d" + Decimal(static_cast<int64_t>(
                     fitting[Pick(0, static_cast<uint32_t>(fitting.size()) - 1)] + 1));
  }

  std::string Operand(const OpcodeForm& form, char kind) {
    if (PoolKindOf(form.opcode)) return RecordFor(form.mnemonic, kind == 'w');
    switch (kind) {
      case 'z':
      case 'f':
        return "0";
      case 'o':
      case 't':
        return "1";
      case 'b':
        // The ranges of the kinds do not overlap: 0 and 1 have letters of their own, "b" takes 2
        // to 255, "w" 256 to 65535, and "l" negative values and those from 65536.
        return Decimal(Pick(2, 255));
      case 'w':
        return Decimal(Pick(256, 65535));
      case 'l':
        return Decimal(Pick(0, 1) ? PickSigned(-2147483647 - 1, -1)
                                  : PickSigned(65536, 2147483647));
      case 'B':
      case 'N':
        return Decimal(Pick(0, 255));
      case 'W':
        // Cup's word operand is a code address, so it gets a target placeholder instead of a
        // number.
        return form.opcode == Opcode::Cup ? "{T}" : Decimal(Pick(0, 65535));
      case 'A':
        return "{T}";
      default:
        return Decimal(AnyValue());
    }
  }

  std::string InstructionOf(const OpcodeForm& form) {
    std::string text = Pad(form.mnemonic);
    for (int i = 0; i < form.operandCount; ++i) {
      if (i > 0) text += ' ';
      text += Operand(form, form.kinds[static_cast<size_t>(i)]);
    }
    return text;
  }

  void Add(const OpcodeForm& form) {
    if (!EndsFlow(form)) {
      code_.push_back(InstructionOf(form));
      return;
    }
    const uint32_t here = static_cast<uint32_t>(code_.size());
    const uint32_t entries = form.opcode == Opcode::Xjp ? Pick(1, 5) : 0;
    code_.push_back("fjp     " + Label(here + 2 + entries));
    code_.push_back(InstructionOf(form));
    for (uint32_t i = 0; i < entries; ++i) code_.push_back(Pick(0, 2) ? "ujp     {T}" : "ujc");
  }

  void MakeCode(int instructions) {
    const OpcodeForms& forms = OpcodeForms::Standard();
    std::vector<int> numbers;
    // Each opcode number goes in once before any random extras, so a small instruction count does
    // not drop a form.
    for (int n = 0; n < OpcodeCount; ++n) numbers.push_back(n);
    while (static_cast<int>(numbers.size()) < instructions) {
      numbers.push_back(static_cast<int>(Pick(0, OpcodeCount - 1)));
    }
    std::shuffle(numbers.begin(), numbers.end(), random_);
    for (int number : numbers) Add(*forms.Find(static_cast<uint8_t>(number)));
    // Naming each record once makes the whole pool reachable. These lines also ensure that the fjp
    // over a flow-ending last instruction has a line to land on.
    for (size_t i = 0; i < pool_.size(); ++i) {
      code_.push_back(Pad(pool_[i].mnemonic) + "d" + Decimal(static_cast<int64_t>(i + 1)));
    }
    code_.push_back("stp");
  }

  // The line with its random targets filled in.
  std::string Resolve(std::string line) {
    // Each placeholder draws its own target, before or after its line. A label never contains
    // "{T}", so the loop ends.
    for (size_t at = line.find("{T}"); at != std::string::npos; at = line.find("{T}")) {
      line.replace(at, 3, Label(Pick(0, LastLine())));
    }
    return line;
  }

  std::mt19937 random_;
  std::vector<PoolLine> pool_;
  uint32_t poolEnd_ = 0;
  std::vector<std::string> code_;
};

}  // namespace

std::string GenerateReachableProgram(uint32_t seed, int instructions) {
  return Generator(seed).Program(instructions);
}

}  // namespace kelpmoor::testing
