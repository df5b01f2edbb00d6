// The form an image runs from: one step per instruction, operands resolved once, jumps and
// calls as step numbers, pool records as constants of their own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bytecode/image_decoder.h"

namespace kelpmoor {

// What a step does. The typed families of the bytecode share one step (lodx loads an
// integer, a character or a set alike); the machine tells sets apart by their cells.
//
// Loads and stores: a is the level (lod, lda, str) or the address, b the address; the Local
// forms are those of level 0, LdoFile loads the buffer of an input file. Constants: a is the
// value, or the number of a set or string constant. Calls: mst a = level difference; cup a =
// parameter cells, b = step; ent1/ent2 a = cells. Control: ujp/fjp b = step; xjp a = first
// case entry, b = count. Checks: chka a = the lowest value allowed (0: nil allowed); chki and
// chkc a..b; chkb 0..1. The rest are arithmetic, comparisons (m: of a cells), reals, sets and
// the standard procedures. Last come the steps that do the work of the two or three steps that
// follow one another in the program (LdcLesFjp: ldci, lesx and fjp); the first of them takes
// the joint step's code, the others stay as they were, and no jump lands on them.
#define KELPMOOR_STEP_CODES(X)                                                                  \
  X(Lod) X(LodLocal) X(Lda) X(LdaLocal) X(Ldo) X(LdoFile) X(Lao) X(Str) X(StrLocal) X(Sro)      \
  X(Sto) X(Ind) X(Mov) X(Ldc) X(Ldcc) X(Ldcn) X(LdcSet) X(Lca) X(Mst) X(Cup) X(Ent1)          \
  X(Ent2) X(RetFunction) X(RetProcedure) X(Ujp) X(Fjp) X(Xjp) X(Ujc) X(Stp) X(Chka) X(Chki)     \
  X(Chkc)                                                                                       \
  X(Chkb) X(Adi) X(Sbi) X(Mpi) X(Dvi) X(Mod) X(Ngi) X(Abi) X(Sqi) X(Odd) X(Inc) X(Dec) X(Ixa)   \
  X(And) X(Ior) X(Not) X(Ord) X(Chr) X(Equ) X(Neq) X(Les) X(Leq) X(Grt) X(Geq) X(Equm) X(Neqm) \
  X(Lesm) X(Leqm) X(Grtm) X(Geqm) X(Adr) X(Sbr) X(Mpr) X(Dvr) X(Ngr) X(Abr) X(Sqr) X(Flt)      \
  X(Flo) X(Trc) X(Equr) X(Neqr) X(Lesr) X(Leqr) X(Grtr) X(Geqr) X(Sgs) X(Uni) X(Int) X(Dif)    \
  X(Inn) X(Eln) X(Eof) X(Get) X(Put) X(New) X(Sav) X(Rst) X(Rdc) X(Rdi) X(Rln) X(Wln) X(Wrb)    \
  X(Wrc) X(Wri) X(Wrs) X(Wru)                                                                   \
  X(LdcAdi) X(LdcSbi) X(EquFjp) X(NeqFjp) X(LesFjp) X(LeqFjp) X(GrtFjp) X(GeqFjp) X(LdcEquFjp)  \
  X(LdcNeqFjp) X(LdcLesFjp) X(LdcLeqFjp) X(LdcGrtFjp) X(LdcGeqFjp) X(ChkiDecIxa) X(DecIxa)      \
  X(IxaInd) X(ChkaInd) X(Ent1Ent2) X(ChkiIxa) X(LdcDvi) X(LdcMod)

enum class StepCode : uint8_t {
#define KELPMOOR_STEP_CODE(name) name,
  KELPMOOR_STEP_CODES(KELPMOOR_STEP_CODE)
#undef KELPMOOR_STEP_CODE
};

struct Step {
  StepCode code = StepCode::Stp;
  // The code of the instruction itself, where `code` is that of a joint step.
  StepCode own = StepCode::Stp;
  int32_t a = 0;
  int32_t b = 0;
};

// The 256 elements of a set, 0 to 255.
inline constexpr int SetElements = 256;
using SetBits = std::array<uint64_t, SetElements / 64>;

// An image ready to run.
struct Program {
  std::vector<Step> steps;
  // The instruction each step was made from, for messages and the trace.
  std::vector<const Instruction*> instructions;
  // The step the entry jump is.
  uint32_t entry = 0;
  // The case tables of the xjp steps, one after another: the step of each entry's jump, or
  // -1 for a ujc.
  std::vector<int32_t> caseSteps;
  // String constants: their characters before the zero byte (blanks follow them).
  std::vector<std::string> strings;
  // Set constants.
  std::vector<SetBits> sets;
};

struct BuildOptions {
  // Whether the instructions that follow one another run as joint steps where they can; off,
  // every instruction runs as a step of its own (the tests compare the two).
  bool joinSteps = true;
};

// Makes the runnable form of a decoded image, or says why the machine cannot run it. The
// program refers to the decoded image, which must outlive it.
std::optional<Program> BuildProgram(const DecodedImage& image, std::string& error,
                                    const BuildOptions& options = {});

}  // namespace kelpmoor
