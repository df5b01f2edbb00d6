// Makes the runnable form of a decoded image: every instruction becomes a step whose operands,
// pool constants and jump targets are resolved once, before the program runs; then the passes
// of program_passes.h prove its stack depths and join its steps.
#include "run/program.h"

#include <unordered_map>

#include "driver/text.h"
#include "run/program_passes.h"
#include "run/store_layout.h"

namespace kelpmoor {

namespace {

// The step of every opcode; nothing for the data directives, which no instruction is. The
// switch names every opcode, so that the compiler tells of one that has no step.
// clang-format off
std::optional<StepCode> StepCodeOf(Opcode opcode) {
  using O = Opcode;
  using S = StepCode;
  switch (opcode) {
    case O::Long: case O::Word: case O::Byte: return std::nullopt;
    case O::Cspeln: return S::Eln;   case O::Cspeof: return S::Eof;   case O::Cspget: return S::Get;
    case O::Cspnew: return S::New;   case O::Cspput: return S::Put;   case O::Csprdc: return S::Rdc;
    case O::Csprdi: return S::Rdi;   case O::Csprln: return S::Rln;   case O::Csprst: return S::Rst;
    case O::Cspsav: return S::Sav;   case O::Cspwln: return S::Wln;   case O::Cspwrb: return S::Wrb;
    case O::Cspwrc: return S::Wrc;   case O::Cspwri: return S::Wri;   case O::Cspwrs: return S::Wrs;
    case O::Cspwru: return S::Wru;   case O::Abi: return S::Abi;      case O::Abr: return S::Abr;
    case O::Adi: return S::Adi;      case O::Adr: return S::Adr;      case O::And: return S::And;
    case O::Chka: return S::Chka;    case O::Chkb: return S::Chkb;    case O::Chkc: return S::Chkc;
    case O::Chki: return S::Chki;    case O::Chr: return S::Chr;      case O::Cup: return S::Cup;
    case O::Deci: return S::Dec;     case O::Dif: return S::Dif;      case O::Dvi: return S::Dvi;
    case O::Dvr: return S::Dvr;      case O::Ent1: return S::Ent1;    case O::Ent2: return S::Ent2;
    case O::Equx: return S::Equ;     case O::Equr: return S::Equr;    case O::Equm: return S::Equm;
    case O::Fjp: return S::Fjp;      case O::Flo: return S::Flo;      case O::Flt: return S::Flt;
    case O::Geqx: return S::Geq;     case O::Geqr: return S::Geqr;    case O::Geqm: return S::Geqm;
    case O::Grtx: return S::Grt;     case O::Grtr: return S::Grtr;    case O::Grtm: return S::Grtm;
    case O::Incx: return S::Inc;     case O::Indx: return S::Ind;     case O::Inn: return S::Inn;
    case O::Int: return S::Int;      case O::Ior: return S::Ior;      case O::Ixa: return S::Ixa;
    case O::Lao: return S::Lao;      case O::Lca: return S::Lca;      case O::Lda: return S::Lda;
    // The plain ldc is the one that loads a set constant; ldcb and ldci share the step for plain
    // values.
    case O::Ldc: return S::LdcSet;   case O::Ldcb: return S::Ldc;     case O::Ldcc: return S::Ldcc;
    case O::Ldci: return S::Ldc;     case O::Ldcn: return S::Ldcn;    case O::Ldox: return S::Ldo;
    case O::Leqx: return S::Leq;     case O::Leqr: return S::Leqr;    case O::Leqm: return S::Leqm;
    case O::Lesx: return S::Les;     case O::Lesr: return S::Lesr;    case O::Lesm: return S::Lesm;
    case O::Lodx: return S::Lod;     case O::Loda: return S::Lod;     case O::Mod: return S::Mod;
    case O::Mov: return S::Mov;      case O::Mpi: return S::Mpi;      case O::Mpr: return S::Mpr;
    case O::Mst: return S::Mst;      case O::Neqx: return S::Neq;     case O::Neqr: return S::Neqr;
    case O::Neqm: return S::Neqm;    case O::Ngi: return S::Ngi;      case O::Ngr: return S::Ngr;
    case O::Not: return S::Not;      case O::Odd: return S::Odd;      case O::Ordx: return S::Ord;
    case O::Retx: return S::RetFunction;                              case O::Retp: return S::RetProcedure;
    case O::Sbi: return S::Sbi;      case O::Sbr: return S::Sbr;      case O::Sgs: return S::Sgs;
    case O::Sqi: return S::Sqi;      case O::Sqr: return S::Sqr;      case O::Srox: return S::Sro;
    case O::Stox: return S::Sto;     case O::Stp: return S::Stp;      case O::Strx: return S::Str;
    case O::Trc: return S::Trc;      case O::Ujc: return S::Ujc;      case O::Ujp: return S::Ujp;
    case O::Uni: return S::Uni;      case O::Xjp: return S::Xjp;
  }
  // Reached only by a value that is none of the enumerators.
  return std::nullopt;
}
// clang-format on

// Whether an address is the buffer cell of a file read, input or prd.
bool IsReadBuffer(int32_t address) {
  // These are the two files whose buffers MarkRead can flag as stale, so loads from them are kept
  // apart from plain ones.
  return address == static_cast<int32_t>(InputFileCell) ||
         address == static_cast<int32_t>(PrdFileCell);
}

// Turns one image into one program. Instructions are first numbered by address, then translated in
// the same order, and the finished steps go through the proof and the joining. Build moves the
// program out, so a Builder serves for a single call.
class Builder {
 public:
  // One entry per byte of the image; -1 stays wherever no instruction begins.
  Builder(const DecodedImage& image, std::string& error, const BuildOptions& options)
      : image_(image), error_(error), options_(options), stepAt_(image.bytes.size(), -1) {}

  std::optional<Program> Build() {
    const std::vector<Instruction>& instructions = image_.instructions;
    for (size_t i = 0; i < instructions.size(); ++i) {
      // All addresses are entered before any step is made, because a jump or call may go forward.
      // The index serves as step number since AddStep adds exactly one step for each instruction.
      stepAt_[instructions[i].address] = static_cast<int32_t>(i);
    }
    program_.steps.reserve(instructions.size());
    for (size_t i = 0; i < instructions.size(); ++i) {
      // Points into the image's own vector, which must neither move nor change while the program
      // is in use.
      program_.instructions.push_back(&instructions[i]);
      if (!AddStep(i)) return std::nullopt;
    }
    // The entry jump begins at address 1; what is kept is its step number.
    program_.entry = static_cast<uint32_t>(stepAt_[1]);
    // At this point each step still runs its own instruction alone, with no joint set.
    ProveStackDepths(program_);
    // The jump targets are gathered from the steps before any are joined.
    if (options_.joinSteps) JoinSteps(program_, JumpTargets(program_));
    return std::move(program_);
  }

 private:
  // The result is false in every case, so a caller can record the reason and give up in one return
  // statement.
  bool Fail(const Instruction& instruction, const std::string& why) {
    error_ = "offset " + HexAddress(instruction.address) + ": " + why;
    return false;
  }

  // The address must lie within the image; one where no instruction begins gives -1.
  int32_t StepOf(uint32_t address) const { return stepAt_[address]; }

  // Only for instructions whose first operand is the address of a pool record, as the record is
  // taken without a test.
  const PoolRecord& Record(const Instruction& instruction) const {
    return *image_.PoolRecordAt(static_cast<uint32_t>(instruction.operands[0]));
  }

  // The operands are first copied as they stand, then replaced where the machine needs something
  // else: a step number for an address, bounds or a constant's number for a pool record.
  bool AddStep(size_t index) {
    const Instruction& instruction = image_.instructions[index];
    const OpcodeForm& form = *instruction.form;
    const std::optional<StepCode> code = StepCodeOf(form.opcode);
    if (!code) return Fail(instruction, form.mnemonic + " cannot run");
    Step step{*code, *code, instruction.operands[0], instruction.operands[1]};
    Specialize(step);
    // Set again after Specialize, so that own names the special form too, such as LodLocal, and
    // not the general Lod.
    step.own = step.code;
    switch (step.code) {
      case StepCode::Ujp:
      case StepCode::Fjp:
        // The target goes into b; a keeps the byte address and is not a step number.
        step.b = StepOf(static_cast<uint32_t>(instruction.operands[0]));
        break;
      case StepCode::Cup:
        // Here the address is the second operand, and a keeps the count of parameter cells.
        step.b = StepOf(static_cast<uint32_t>(instruction.operands[1]));
        break;
      case StepCode::Xjp:
        AddCaseTable(index, step);
        break;
      case StepCode::Chka:
        // Only the lower bound is taken from the record; chki below takes both.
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
      // At level 0 b is an offset from the frame's start, so it meets a file's buffer only if the
      // frame begins at cell 0. That is not known here, hence a form of its own that leaves the
      // question to the run.
      step.code = IsReadBuffer(step.b) ? StepCode::LodLocalFile : StepCode::LodLocal;
    }
    if (step.code == StepCode::Str && step.a == 0) step.code = StepCode::StrLocal;
    if (step.code == StepCode::Lda && step.a == 0) step.code = StepCode::LdaLocal;
    // For ldo a is an absolute address, so this settles for good whether it is a buffer.
    if (step.code == StepCode::Ldo && IsReadBuffer(step.a)) {
      step.code = StepCode::LdoFile;
    }
  }

  // The entries are the instructions right after the xjp: with the xjp at index 10 and 3 entries
  // they are 11 to 13. They become steps of their own as well. The tables of all xjps share one
  // vector, so a must be taken before the entries are added.
  void AddCaseTable(size_t index, Step& step) {
    const Instruction& xjp = image_.instructions[index];
    step.a = static_cast<int32_t>(program_.caseSteps.size());
    step.b = static_cast<int32_t>(xjp.caseEntries);
    for (uint32_t entry = 0; entry < xjp.caseEntries; ++entry) {
      const Instruction& jump = image_.instructions[index + 1 + entry];
      // Any entry that is not a ujp is stored as -1.
      program_.caseSteps.push_back(
          jump.form->opcode == Opcode::Ujp ? StepOf(static_cast<uint32_t>(jump.operands[0])) : -1);
    }
  }

  // The number of a string constant; the instructions that name one record share it.
  int32_t StringOf(const PoolRecord& record) {
    // The size before the push is the index a new string will get; for a record already known it
    // is ignored and the earlier number stays.
    auto [known, added] = stringOf_.try_emplace(record.address,
                                                static_cast<int32_t>(program_.strings.size()));
    if (added) program_.strings.push_back(record.text);
    return known->second;
  }

  // Unlike strings, set constants are not shared: two instructions that name the same record add
  // two equal sets.
  bool AddSet(const Instruction& instruction, Step& step) {
    SetBits bits{};
    for (int32_t element : Record(instruction).elements) {
      // Element 256 would fall in word 4, past the last word of the array.
      if (element >= SetElements) {
        return Fail(instruction, "the set constant at " + HexAddress(Record(instruction).address) +
                                     " holds the element " + Decimal(element) +
                                     "; sets hold the elements 0 to 255");
      }
      // Element 200 is bit 8 of word 3, as 3 * 64 is 192. An element listed twice sets the same
      // bit again.
      bits[static_cast<size_t>(element / 64)] |= uint64_t{1} << (element % 64);
    }
    step.a = static_cast<int32_t>(program_.sets.size());
    program_.sets.push_back(bits);
    return true;
  }

  const DecodedImage& image_;
  std::string& error_;
  const BuildOptions options_;
  // Step numbers by byte address, complete once the first loop of Build is done.
  std::vector<int32_t> stepAt_;
  // String numbers by the address of their pool record, so equal texts in different records stay
  // separate.
  std::unordered_map<uint32_t, int32_t> stringOf_;
  Program program_;
};

}  // namespace

// Each call uses a fresh Builder, so nothing carries over from one image to the next. When there
// is no result, error holds the offset of the first instruction refused and the reason; on success
// it is left as it was.
std::optional<Program> BuildProgram(const DecodedImage& image, std::string& error,
                                    const BuildOptions& options) {
  return Builder(image, error, options).Build();
}

}  // namespace kelpmoor
