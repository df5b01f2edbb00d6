// Makes the runnable form of a decoded image: every instruction becomes a step whose operands,
// pool constants and jump targets are resolved once, before the program runs; then the passes
// of program_passes.h prove its stack depths and join its steps.
#include "run/program.h"

#include <string_view>
#include <unordered_map>

#include "driver/text.h"
#include "run/program_passes.h"
#include "run/store_layout.h"

namespace kelpmoor {

namespace {

// The step of every mnemonic of the opcode table.
const std::unordered_map<std::string_view, StepCode>& StepCodes() {
  using S = StepCode;
  static const std::unordered_map<std::string_view, StepCode> codes = {
      {"cspeln", S::Eln}, {"cspeof", S::Eof},  {"cspget", S::Get},  {"cspnew", S::New},
      {"cspput", S::Put}, {"csprdc", S::Rdc},  {"csprdi", S::Rdi},  {"csprln", S::Rln},
      {"csprst", S::Rst}, {"cspsav", S::Sav},  {"cspwln", S::Wln},  {"cspwrb", S::Wrb},
      {"cspwrc", S::Wrc}, {"cspwri", S::Wri},  {"cspwrs", S::Wrs},  {"cspwru", S::Wru},
      {"abi", S::Abi},    {"abr", S::Abr},     {"adi", S::Adi},     {"adr", S::Adr},
      {"and", S::And},    {"chka", S::Chka},   {"chkb", S::Chkb},   {"chkc", S::Chkc},
      {"chki", S::Chki},  {"chr", S::Chr},     {"cup", S::Cup},     {"deci", S::Dec},
      {"dif", S::Dif},    {"dvi", S::Dvi},     {"dvr", S::Dvr},     {"ent1", S::Ent1},
      {"ent2", S::Ent2},  {"equx", S::Equ},    {"equr", S::Equr},   {"equm", S::Equm},
      {"fjp", S::Fjp},    {"flo", S::Flo},     {"flt", S::Flt},     {"geqx", S::Geq},
      {"geqr", S::Geqr},  {"geqm", S::Geqm},   {"grtx", S::Grt},    {"grtr", S::Grtr},
      {"grtm", S::Grtm},  {"incx", S::Inc},    {"indx", S::Ind},    {"inn", S::Inn},
      {"int", S::Int},    {"ior", S::Ior},     {"ixa", S::Ixa},     {"lao", S::Lao},
      {"lca", S::Lca},    {"lda", S::Lda},     {"ldc", S::LdcSet},  {"ldcb", S::Ldc},
      {"ldcc", S::Ldcc},   {"ldci", S::Ldc},    {"ldcn", S::Ldcn},   {"ldox", S::Ldo},
      {"leqx", S::Leq},   {"leqr", S::Leqr},   {"leqm", S::Leqm},   {"lesx", S::Les},
      {"lesr", S::Lesr},  {"lesm", S::Lesm},   {"lodx", S::Lod},    {"loda", S::Lod},
      {"mod", S::Mod},    {"mov", S::Mov},     {"mpi", S::Mpi},     {"mpr", S::Mpr},
      {"mst", S::Mst},    {"neqx", S::Neq},    {"neqr", S::Neqr},   {"neqm", S::Neqm},
      {"ngi", S::Ngi},    {"ngr", S::Ngr},     {"not", S::Not},     {"odd", S::Odd},
      {"ordx", S::Ord},   {"retx", S::RetFunction}, {"retp", S::RetProcedure},
      {"sbi", S::Sbi},    {"sbr", S::Sbr},     {"sgs", S::Sgs},     {"sqi", S::Sqi},
      {"sqr", S::Sqr},    {"srox", S::Sro},    {"stox", S::Sto},    {"stp", S::Stp},
      {"strx", S::Str},   {"trc", S::Trc},     {"ujc", S::Ujc},     {"ujp", S::Ujp},
      {"uni", S::Uni},    {"xjp", S::Xjp},
  };
  return codes;
}

// Whether an address is the buffer cell of a file read, input or prd.
bool IsReadBuffer(int32_t address) {
  return address == static_cast<int32_t>(InputFileCell) ||
         address == static_cast<int32_t>(PrdFileCell);
}

std::string Hex(uint32_t value) { return HexDigits(static_cast<int32_t>(value), 4); }

class Builder {
 public:
  Builder(const DecodedImage& image, std::string& error, const BuildOptions& options)
      : image_(image), error_(error), options_(options), stepAt_(image.bytes.size(), -1) {}

  std::optional<Program> Build() {
    const std::vector<Instruction>& instructions = image_.instructions;
    for (size_t i = 0; i < instructions.size(); ++i) {
      stepAt_[instructions[i].address] = static_cast<int32_t>(i);
    }
    program_.steps.reserve(instructions.size());
    for (size_t i = 0; i < instructions.size(); ++i) {
      program_.instructions.push_back(&instructions[i]);
      if (!AddStep(i)) return std::nullopt;
    }
    program_.entry = static_cast<uint32_t>(stepAt_[1]);
    ProveStackDepths(program_);
    if (options_.joinSteps) JoinSteps(program_, JumpTargets(program_));
    return std::move(program_);
  }

 private:
  bool Fail(const Instruction& instruction, const std::string& why) {
    error_ = "offset " + Hex(instruction.address) + ": " + why;
    return false;
  }

  int32_t StepOf(uint32_t address) const { return stepAt_[address]; }

  const PoolRecord& Record(const Instruction& instruction) const {
    return *image_.PoolRecordAt(static_cast<uint32_t>(instruction.operands[0]));
  }

  bool AddStep(size_t index) {
    const Instruction& instruction = image_.instructions[index];
    const OpcodeForm& form = *instruction.form;
    auto found = StepCodes().find(form.mnemonic);
    if (found == StepCodes().end()) return Fail(instruction, form.mnemonic + " cannot run");
    Step step{found->second, found->second, instruction.operands[0], instruction.operands[1]};
    Specialize(step);
    step.own = step.code;
    switch (step.code) {
      case StepCode::Ujp:
      case StepCode::Fjp:
        step.b = StepOf(static_cast<uint32_t>(instruction.operands[0]));
        break;
      case StepCode::Cup:
        step.b = StepOf(static_cast<uint32_t>(instruction.operands[1]));
        break;
      case StepCode::Xjp:
        AddCaseTable(index, step);
        break;
      case StepCode::Chka:
        step.a = Record(instruction).minimum;
        break;
      case StepCode::Chki:
        step.a = Record(instruction).minimum;
        step.b = Record(instruction).maximum;
        break;
      case StepCode::Lca:
        step.a = StringOf(Record(instruction));
        break;
      case StepCode::LdcSet:
        if (!AddSet(instruction, step)) return false;
        program_.makesSets = true;
        break;
      case StepCode::Sgs:
        program_.makesSets = true;
        break;
      default:
        break;
    }
    program_.steps.push_back(step);
    return true;
  }

  // The common forms get steps of their own: level 0, and no file buffer to look at.
  static void Specialize(Step& step) {
    if (step.code == StepCode::Lod && step.a == 0) {
      step.code = IsReadBuffer(step.b) ? StepCode::LodLocalFile : StepCode::LodLocal;
    }
    if (step.code == StepCode::Str && step.a == 0) step.code = StepCode::StrLocal;
    if (step.code == StepCode::Lda && step.a == 0) step.code = StepCode::LdaLocal;
    if (step.code == StepCode::Ldo && IsReadBuffer(step.a)) {
      step.code = StepCode::LdoFile;
    }
  }

  void AddCaseTable(size_t index, Step& step) {
    const Instruction& xjp = image_.instructions[index];
    step.a = static_cast<int32_t>(program_.caseSteps.size());
    step.b = static_cast<int32_t>(xjp.caseEntries);
    for (uint32_t entry = 0; entry < xjp.caseEntries; ++entry) {
      const Instruction& jump = image_.instructions[index + 1 + entry];
      program_.caseSteps.push_back(
          jump.form->mnemonic == "ujp" ? StepOf(static_cast<uint32_t>(jump.operands[0])) : -1);
    }
  }

  // The number of a string constant; the instructions that name one record share it.
  int32_t StringOf(const PoolRecord& record) {
    auto [known, added] = stringOf_.try_emplace(record.address,
                                                static_cast<int32_t>(program_.strings.size()));
    if (added) program_.strings.push_back(record.text);
    return known->second;
  }

  bool AddSet(const Instruction& instruction, Step& step) {
    SetBits bits{};
    for (int32_t element : Record(instruction).elements) {
      if (element >= SetElements) {
        return Fail(instruction, "the set constant at " + Hex(Record(instruction).address) +
                                     " holds the element " + Decimal(element) +
                                     "; sets hold the elements 0 to 255");
      }
      bits[static_cast<size_t>(element / 64)] |= uint64_t{1} << (element % 64);
    }
    step.a = static_cast<int32_t>(program_.sets.size());
    program_.sets.push_back(bits);
    return true;
  }

  const DecodedImage& image_;
  std::string& error_;
  const BuildOptions options_;
  std::vector<int32_t> stepAt_;
  std::unordered_map<uint32_t, int32_t> stringOf_;
  Program program_;
};

}  // namespace

std::optional<Program> BuildProgram(const DecodedImage& image, std::string& error,
                                    const BuildOptions& options) {
  return Builder(image, error, options).Build();
}

}  // namespace kelpmoor
