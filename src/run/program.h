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
enum class StepCode : uint8_t {
  // Loads and stores; a is the level (lod, lda, str) or the address, b the address.
  Lod, Lda, Ldo, Lao, Str, Sro, Sto, Ind, Mov,
  // Constants: a value, nil, a set constant (a: its number), a string constant (a: its number).
  Ldc, Ldcn, LdcSet, Lca,
  // Calls: mst a = level difference; cup a = parameter cells, b = step; ent1/ent2 a = cells.
  Mst, Cup, Ent1, Ent2, RetFunction, RetProcedure,
  // Control: ujp/fjp b = step; xjp a = first case entry, b = count; ujc; stp.
  Ujp, Fjp, Xjp, Ujc, Stp,
  // Checks: chka a = the lowest value allowed (0: nil allowed); chki/chkc a..b; chkb 0..1.
  Chka, Chki, Chkc, Chkb,
  // Integer and boolean arithmetic.
  Adi, Sbi, Mpi, Dvi, Mod, Ngi, Abi, Sqi, Odd, Inc, Dec, Ixa, And, Ior, Not, Ord, Chr,
  // Comparisons of one cell (integers, characters, booleans, addresses or sets).
  Equ, Neq, Les, Leq, Grt, Geq,
  // Comparisons of a cells (strings).
  Equm, Neqm, Lesm, Leqm, Grtm, Geqm,
  // Reals.
  Adr, Sbr, Mpr, Dvr, Ngr, Abr, Sqr, Flt, Flo, Trc, Equr, Neqr, Lesr, Leqr, Grtr, Geqr,
  // Sets.
  Sgs, Uni, Int, Dif, Inn,
  // Standard procedures.
  Eln, Eof, Get, Put, New, Sav, Rst, Rdc, Rdi, Rln, Wln, Wrb, Wrc, Wri, Wrs, Wru,
};

struct Step {
  StepCode code = StepCode::Stp;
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

// Makes the runnable form of a decoded image, or says why the machine cannot run it. The
// program refers to the decoded image, which must outlive it.
std::optional<Program> BuildProgram(const DecodedImage& image, std::string& error);

}  // namespace kelpmoor
