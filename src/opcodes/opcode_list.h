// The opcode list compiled into the program: the bytecode version, then one item per opcode.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelpmoor {

// The list as the program holds it: the version number, 100 opcode items and an empty item
// that ends it. An item is a mnemonic, optionally followed by blanks and its operand kinds; a
// mnemonic ending in "*" or "*+r" stands for a family of typed members. The interpreter on the
// chip dispatches on the numbers this list gives, so any change renumbers what follows it.
// clang-format off
inline constexpr std::string_view OpcodeList[] = {
    "0",
    "long L",    "word W",    "byte N",    "cspeln",    "cspeof",    "cspget",
    "cspnew",    "cspput",    "csprdc",    "csprdi",    "csprln",    "csprst",
    "cspsav",    "cspwln",    "cspwrb",    "cspwrc",    "cspwri",    "cspwrs",
    "cspwru",    "abi",       "abr",       "adi",       "adr",       "and",
    "chka   k",  "chkb",      "chkc   bB", "chki   k",  "chr",       "cup    bW",
    "deci   l",  "dif",       "dvi",       "dvr",       "ent1   w",  "ent2   w",
    "equ*",      "equr",      "equm   W",  "fjp    A",  "flo",       "flt",
    "geq*",      "geqr",      "geqm   W",  "grt*",      "grtr",      "grtm   W",
    "inc*   l",  "ind*+r w",  "inn",       "int",       "ior",       "ixa    w",
    "lao    w",  "lca    k",  "lda    Bw", "ldc    k",  "ldcb   t",  "ldcc   b",
    "ldci   l",  "ldcn",      "ldo*+r w",  "leq*",      "leqr",      "leqm   W",
    "les*",      "lesr",      "lesm   W",  "lod*+r Bw", "loda   Bw", "mod",
    "mov    w",  "mpi",       "mpr",       "mst    b",  "neq*",      "neqr",
    "neqm   W",  "ngi",       "ngr",       "not",       "odd",       "ord*",
    "ret*+r",    "retp",      "sbi",       "sbr",       "sgs",       "sqi",
    "sqr",       "sro*+r w",  "sto*+r",    "stp",       "str*+r Bw", "trc",
    "ujc",       "ujp    A",  "uni",       "xjp",
    "",
};
// clang-format on

namespace detail {
constexpr int32_t LeadingNumber(std::string_view text) {
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}
}  // namespace detail

// The version number at the head of the opcode list; the link stage writes it into the code
// heading and the image stage into the Spin wrapper.
inline constexpr int32_t BytecodeVersion = detail::LeadingNumber(OpcodeList[0]);

}  // namespace kelpmoor
