// The form an image runs from: one step per instruction, operands resolved once, jumps and
// calls as step numbers, pool records as constants of their own.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bytecode/image_decoder.h"

namespace kelpmoor {

// What a step does. The typed families of the bytecode share one step (lodx loads an
// integer, a character or a set alike); the machine tells sets and characters apart by their
// cells.
//
// Loads and stores: a is the level (lod, lda, str) or the address, b the address; the Local
// forms are those of level 0, LdoFile loads the buffer of an input file, LodLocalFile a cell of
// the frame that is a file's buffer where the frame is the main program's. Constants: a is the
// value, or the number of a set or string constant. Calls: mst a = level difference; cup a =
// parameter cells, b = step; ent1/ent2 a = cells. Control: ujp/fjp b = step; xjp a = first
// case entry, b = count. Checks: chka a = the lowest value allowed (0: nil allowed); chki and
// chkc a..b; chkb 0..1. The rest are arithmetic, comparisons (m: of a cells), reals, sets and
// the standard procedures.
#define KELPMOOR_STEP_CODES(X)                                                                  \
  X(Lod) X(LodLocal) X(LodLocalFile) X(Lda) X(LdaLocal) X(Ldo) X(LdoFile) X(Lao) X(Str)          \
  X(StrLocal) X(Sro)                                                                            \
  X(Sto) X(Ind) X(Mov) X(Ldc) X(Ldcc) X(Ldcn) X(LdcSet) X(Lca) X(Mst) X(Cup) X(Ent1)          \
  X(Ent2) X(RetFunction) X(RetProcedure) X(Ujp) X(Fjp) X(Xjp) X(Ujc) X(Stp) X(Chka) X(Chki)     \
  X(Chkc) X(Chkb) X(Adi) X(Sbi) X(Mpi) X(Dvi) X(Mod) X(Ngi) X(Abi) X(Sqi) X(Odd) X(Inc) X(Dec)  \
  X(Ixa) X(And) X(Ior) X(Not) X(Ord) X(Chr) X(Equ) X(Neq) X(Les) X(Leq) X(Grt) X(Geq) X(Equm)  \
  X(Neqm) X(Lesm) X(Leqm) X(Grtm) X(Geqm) X(Adr) X(Sbr) X(Mpr) X(Dvr) X(Ngr) X(Abr) X(Sqr)      \
  X(Flt) X(Flo) X(Trc) X(Equr) X(Neqr) X(Lesr) X(Leqr) X(Grtr) X(Geqr) X(Sgs) X(Uni) X(Int)     \
  X(Dif) X(Inn) X(Eln) X(Eof) X(Get) X(Put) X(New) X(Sav) X(Rst) X(Rdc) X(Rdi) X(Rln) X(Wln)    \
  X(Wrb) X(Wrc) X(Wri) X(Wrs) X(Wru)

// The joint steps: each does the work of a run of instructions that pcom writes one after
// another, with its operands in a Joint. V stands for an instruction that pushes a variable of
// the current frame, a global or a constant (its Place), R for a relation, Put for a store into
// a variable. Those that store have a twin (...Jump) that ends with a ujp, as a loop's last
// assignment does.
//
//   R Jump       equx..geqx fjp            (both operands on the stack)
//   V R Jump     V equx..geqx fjp          (the left operand on the stack)
//   VV R Jump    V V equx..geqx fjp        V R, VV R: the same without fjp, the result pushed
//   AndJump      and fjp                   IorJump: ior fjp; InnJump: inn fjp
//   V op         V adi/sbi/mpi             (the left operand on the stack), VV op: V V op;
//                with Put: and a strx/srox of the result
//   VDvi, VMod   V dvi / V mod             VInc, VDec: V incx/deci (with Put: and a store)
//   Element      lao/lda V [ordx] [chki] [deci | ordx incx] ixa, with Load: and an indx;
//                ElementOf: the array's address is a V (a pointer or var parameter);
//                ElementTop: it is on the stack; Index: the index is on the stack too
//   VChkaInd     V chka indx               ChkaInd: chka indx
//   Copy         V strx/srox               VSto: V stox; VChkbSto, VChkiSto: V chkb/chki stox
//   PutJump      strx/srox ujp             VChkb: V chkb; Push2: V V; Push3: V V V
//   VInd         V indx                    (a var parameter's value)
//   Ent1Ent2     ent1 ent2                 CupEnter: cup, and the ent1 ent2 it calls;
//                                          VCall, VVCall, VVVCall: V..., cup and ent1 ent2
//   MstV         mst V                     MstVVAdi, MstVVSbi: mst V V adi/sbi
#define KELPMOOR_RELATION_JOINTS(X, R) \
  X(R##Jump) X(V##R##Jump) X(VV##R##Jump) X(V##R) X(VV##R)
#define KELPMOOR_STORING_JOINT(X, name) X(name) X(name##Jump)
#define KELPMOOR_ARITHMETIC_JOINTS(X, O) \
  X(V##O) X(VV##O) KELPMOOR_STORING_JOINT(X, V##O##Put) KELPMOOR_STORING_JOINT(X, VV##O##Put)
#define KELPMOOR_JOINT_CODES(X)                                                                 \
  KELPMOOR_RELATION_JOINTS(X, Equ) KELPMOOR_RELATION_JOINTS(X, Neq)                             \
  KELPMOOR_RELATION_JOINTS(X, Les) KELPMOOR_RELATION_JOINTS(X, Leq)                             \
  KELPMOOR_RELATION_JOINTS(X, Grt) KELPMOOR_RELATION_JOINTS(X, Geq)                             \
  KELPMOOR_ARITHMETIC_JOINTS(X, Adi) KELPMOOR_ARITHMETIC_JOINTS(X, Sbi)                         \
  KELPMOOR_ARITHMETIC_JOINTS(X, Mpi)                                                            \
  X(VDvi) X(VMod) X(VInc) KELPMOOR_STORING_JOINT(X, VIncPut) X(VDec)                            \
  KELPMOOR_STORING_JOINT(X, VDecPut) X(Element) X(ElementLoad) X(ElementOf) X(ElementOfLoad)    \
  X(ElementTop) X(ElementTopLoad) X(Index) X(IndexLoad) X(VChkaInd) X(ChkaInd)                  \
  KELPMOOR_STORING_JOINT(X, Copy) KELPMOOR_STORING_JOINT(X, VSto)                               \
  KELPMOOR_STORING_JOINT(X, VChkbSto) KELPMOOR_STORING_JOINT(X, VChkiSto) X(PutJump) X(VChkb)   \
  X(Push2) X(Push3) X(VInd) X(AndJump) X(IorJump) X(InnJump) X(Ent1Ent2) X(CupEnter) X(VCall)   \
  X(VVCall) X(VVVCall) X(MstV) X(MstVVAdi) X(MstVVSbi)

enum class StepCode : uint8_t {
#define KELPMOOR_STEP_CODE(name) name,
  KELPMOOR_STEP_CODES(KELPMOOR_STEP_CODE) KELPMOOR_JOINT_CODES(KELPMOOR_STEP_CODE)
#undef KELPMOOR_STEP_CODE
};

struct Step {
  // What runs at this step: the instruction's own step, or the joint step that begins here.
  StepCode code = StepCode::Stp;
  // The instruction's own step.
  StepCode own = StepCode::Stp;
  int32_t a = 0;
  int32_t b = 0;
  // Where `code` is a joint step: its Joint.
  int32_t joint = -1;
};

// A cell a joint step reads or writes: offset + (mp & mask), a cell of the current frame (mask
// -1) or a global (mask 0); or the constant numbered `offset`. `read` tells an operand from a
// store's target and an array's address.
struct Place {
  int32_t offset = 0;
  int32_t mask = 0;
  bool constant = false;
  bool read = false;
};

// What a joint step needs to know of the instructions it does.
struct Joint {
  // The instructions, the steps among them that follow one another from the first (all but
  // for CupEnter, whose ent1 and ent2 lie at the procedure it calls), and the step after them
  // (or where their closing ujp goes).
  int32_t count = 0;
  int32_t span = 0;
  int32_t next = 0;
  // Where their fjp goes when it jumps, or their closing ujp; -1 for neither.
  int32_t jump = -1;
  // The operands, and the variable a result goes to.
  Place first;
  Place second;
  Place target;
  // Of the instructions among them: the bounds of a chki (the widest where there is none),
  // what a deci or incx adds, the cells of ixa, the offset of indx; for Ent1Ent2 and the calls
  // the cells of ent1 (size) and ent2 (add), the parameters of cup (offset); the level
  // difference of mst (low).
  int32_t low = INT32_MIN;
  int32_t high = INT32_MAX;
  int32_t add = 0;
  int32_t size = 0;
  int32_t offset = 0;
  // The cells they take from the stack below them, and the most they push above it.
  int32_t needs = 0;
  int32_t rise = 0;
  // Whether an index among them goes through ordx, deci or incx (which leave it a number).
  bool shifts = false;
  // The places among first, second and target (1, 2, 4) that are read and are no constants:
  // each must lie at or below the top of the stack, as the proof has them where the loop
  // relies on it (others look).
  uint8_t reads = 0;
  // Whether an operand is a cell of the frame that would be a file's buffer in the main
  // program's frame: the proof puts the frame elsewhere, so only the loop that relies on it runs
  // the joint step.
  bool nearFiles = false;
};

// A constant a joint step takes as an operand: the value a constant instruction pushes.
struct Constant {
  StepCode code = StepCode::Ldc;
  int32_t value = 0;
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
  // The joint steps' operands, and the constants among them.
  std::vector<Joint> joints;
  std::vector<Constant> constants;
  // Whether every instruction the program can reach was shown to find on the stack the cells it
  // takes, at a depth that depends on the instruction alone; then, for each step, `depths`
  // holds the cells above the frame before it runs (sp - mp), `reaches` the most cells above
  // the frame that its procedure's stack holds at any instruction (UnknownDepth where no path
  // reaches the step), and `lowestFrames` the lowest cell its procedure's frame can begin at
  // (above the file variables, no frame-relative load is a file's buffer).
  bool proven = false;
  std::vector<int32_t> depths;
  std::vector<int32_t> reaches;
  std::vector<int32_t> lowestFrames;
  // Whether any instruction makes a set (ldc of a set constant, sgs).
  bool makesSets = false;
};

inline constexpr int32_t UnknownDepth = INT32_MIN;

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
