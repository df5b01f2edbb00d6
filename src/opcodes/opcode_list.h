// The opcode list compiled into the program: the bytecode version, then one item per opcode,
// and the enumeration of its opcodes that the code names them by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelpmoor {

// The items of the list, each with the name its opcode has in code (a family by its x
// member). An item is a mnemonic, optionally followed by blanks and its operand kinds; a
// mnemonic ending in "*" or "*+r" stands for a family of typed members. The interpreter on the
// chip dispatches on the numbers this list gives, so any change renumbers what follows it.
// clang-format off
#define KELPMOOR_OPCODE_ITEMS(X)                                                               \
  X(Long, "long L")    X(Word, "word W")    X(Byte, "byte N")    X(Cspeln, "cspeln")           \
  X(Cspeof, "cspeof")  X(Cspget, "cspget")  X(Cspnew, "cspnew")  X(Cspput, "cspput")           \
  X(Csprdc, "csprdc")  X(Csprdi, "csprdi")  X(Csprln, "csprln")  X(Csprst, "csprst")           \
  X(Cspsav, "cspsav")  X(Cspwln, "cspwln")  X(Cspwrb, "cspwrb")  X(Cspwrc, "cspwrc")           \
  X(Cspwri, "cspwri")  X(Cspwrs, "cspwrs")  X(Cspwru, "cspwru")  X(Abi, "abi")                 \
  X(Abr, "abr")        X(Adi, "adi")        X(Adr, "adr")        X(And, "and")                 \
  X(Chka, "chka   k")  X(Chkb, "chkb")      X(Chkc, "chkc   bB") X(Chki, "chki   k")           \
  X(Chr, "chr")        X(Cup, "cup    bW")  X(Deci, "deci   l")  X(Dif, "dif")                 \
  X(Dvi, "dvi")        X(Dvr, "dvr")        X(Ent1, "ent1   w")  X(Ent2, "ent2   w")           \
  X(Equx, "equ*")      X(Equr, "equr")      X(Equm, "equm   W")  X(Fjp, "fjp    A")           \
  X(Flo, "flo")        X(Flt, "flt")        X(Geqx, "geq*")      X(Geqr, "geqr")               \
  X(Geqm, "geqm   W")  X(Grtx, "grt*")      X(Grtr, "grtr")      X(Grtm, "grtm   W")           \
  X(Incx, "inc*   l")  X(Indx, "ind*+r w")  X(Inn, "inn")        X(Int, "int")                 \
  X(Ior, "ior")        X(Ixa, "ixa    w")   X(Lao, "lao    w")   X(Lca, "lca    k")            \
  X(Lda, "lda    Bw")  X(Ldc, "ldc    k")   X(Ldcb, "ldcb   t")  X(Ldcc, "ldcc   b")           \
  X(Ldci, "ldci   l")  X(Ldcn, "ldcn")      X(Ldox, "ldo*+r w")  X(Leqx, "leq*")               \
  X(Leqr, "leqr")      X(Leqm, "leqm   W")  X(Lesx, "les*")      X(Lesr, "lesr")               \
  X(Lesm, "lesm   W")  X(Lodx, "lod*+r Bw") X(Loda, "loda   Bw") X(Mod, "mod")                 \
  X(Mov, "mov    w")   X(Mpi, "mpi")        X(Mpr, "mpr")        X(Mst, "mst    b")            \
  X(Neqx, "neq*")      X(Neqr, "neqr")      X(Neqm, "neqm   W")  X(Ngi, "ngi")                 \
  X(Ngr, "ngr")        X(Not, "not")        X(Odd, "odd")        X(Ordx, "ord*")               \
  X(Retx, "ret*+r")    X(Retp, "retp")      X(Sbi, "sbi")        X(Sbr, "sbr")                 \
  X(Sgs, "sgs")        X(Sqi, "sqi")        X(Sqr, "sqr")        X(Srox, "sro*+r w")           \
  X(Stox, "sto*+r")    X(Stp, "stp")        X(Strx, "str*+r Bw") X(Trc, "trc")                 \
  X(Ujc, "ujc")        X(Ujp, "ujp    A")   X(Uni, "uni")        X(Xjp, "xjp")
// clang-format on

// The list as the program holds it: the version number, 100 opcode items and an empty item
// that ends it.
inline constexpr std::string_view OpcodeList[] = {
    "0",
#define KELPMOOR_OPCODE_ITEM(name, item) item,
    KELPMOOR_OPCODE_ITEMS(KELPMOOR_OPCODE_ITEM)
#undef KELPMOOR_OPCODE_ITEM
    "",
};

// The opcodes of the list, in its order, so that code names an opcode and a misspelt one does
// not compile; the data directives long, word and byte come first.
enum class Opcode : uint8_t {
#define KELPMOOR_OPCODE_NAME(name, item) name,
  KELPMOOR_OPCODE_ITEMS(KELPMOOR_OPCODE_NAME)
#undef KELPMOOR_OPCODE_NAME
};

inline constexpr size_t OpcodeItemCount = std::size(OpcodeList) - 2;

// The item of an opcode in the list.
constexpr std::string_view ItemOf(Opcode opcode) {
  return OpcodeList[static_cast<size_t>(opcode) + 1];
}

namespace detail {

constexpr int32_t LeadingNumber(std::string_view text) {
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

constexpr std::string_view MnemonicPart(std::string_view item) {
  return item.substr(0, item.find(' '));
}

constexpr std::string_view KindsPart(std::string_view item) {
  const size_t kinds = item.find_first_not_of(' ', item.find(' '));
  return kinds == std::string_view::npos ? std::string_view() : item.substr(kinds);
}

// The forms a variable kind letter stands for: b an operand that may be 0 or 1 (z, o forms),
// w and k a byte or a word, l a byte, word or long, t a boolean (f, t forms); k only as the
// first letter. Other letters are fixed.
constexpr std::string_view FormLetters(char letter, bool asLastLetter) {
  switch (letter) {
    case 'b':
      return "zob";
    case 'w':
      return "bw";
    case 'k':
      return asLastLetter ? std::string_view() : "bw";
    case 'l':
      return "bwl";
    case 't':
      return "ft";
    default:
      return {};
  }
}

constexpr int32_t FormsOfLetter(char letter, bool asLastLetter) {
  const std::string_view forms = FormLetters(letter, asLastLetter);
  return forms.empty() ? 1 : static_cast<int32_t>(forms.size());
}

// Whether the enumerator's name is the item's mnemonic (a family's x member), in any case.
constexpr bool NamesItsItem(std::string_view name, std::string_view item) {
  std::string_view mnemonic = MnemonicPart(item);
  const bool family = mnemonic.ends_with('*') || mnemonic.ends_with("*+r");
  if (family) mnemonic = mnemonic.substr(0, mnemonic.find('*'));
  if (name.size() != mnemonic.size() + (family ? 1 : 0)) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const char expected = i < mnemonic.size() ? mnemonic[i] : 'x';
    const char c = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
    if (c != expected) return false;
  }
  return true;
}

constexpr bool EveryOpcodeNamesItsItem() {
  constexpr std::string_view names[] = {
#define KELPMOOR_OPCODE_STRING(name, item) #name,
      KELPMOOR_OPCODE_ITEMS(KELPMOOR_OPCODE_STRING)
#undef KELPMOOR_OPCODE_STRING
  };
  for (size_t i = 0; i < std::size(names); ++i) {
    if (!NamesItsItem(names[i], OpcodeList[i + 1])) return false;
  }
  return true;
}

}  // namespace detail

static_assert(detail::EveryOpcodeNamesItsItem(),
              "an opcode of KELPMOOR_OPCODE_ITEMS is not named after its mnemonic");

// The version number at the head of the opcode list; the link stage writes it into the code
// heading and the image stage into the Spin wrapper.
inline constexpr int32_t BytecodeVersion = detail::LeadingNumber(OpcodeList[0]);

// How many forms, and so numbers, an opcode's item takes: one per choice of its variable kind
// letters (a family's typed members share those of its x member).
constexpr int32_t FormCountOf(Opcode opcode) {
  const std::string_view kinds = detail::KindsPart(ItemOf(opcode));
  if (kinds.empty()) return 1;
  const int32_t first = detail::FormsOfLetter(kinds.front(), false);
  return kinds.size() < 2 ? first : first * detail::FormsOfLetter(kinds.back(), true);
}

// The number of an opcode's first form; the directives long, word and byte take -3 to -1.
constexpr int32_t NumberOf(Opcode opcode) {
  int32_t number = -3;
  for (size_t i = 0; i < static_cast<size_t>(opcode); ++i) number += FormCountOf(Opcode(i));
  return number;
}

// One form of an opcode, as the list numbers it.
struct ListedForm {
  Opcode opcode = Opcode::Long;
  // The name the form is written with: a typed member's own ("lodi") or the item's ("lodx").
  std::string mnemonic;
  // Its operand kinds, the variable letters chosen ("Bb" for the first form of "Bw").
  std::string kinds;
  int32_t number = 0;
  // A typed member of a family, which shares the numbers of the family's x member.
  bool typedMember = false;
};

// The name the listing shows for a form: the mnemonic, padded to five characters and followed
// by the kinds when these hold a lower-case letter ("lodx bb", "cup  zw", "ujp").
std::string ListingNameOf(std::string_view mnemonic, std::string_view kinds);

// Every form of the list in the order the list gives them: a family's typed members first,
// each with all its forms, then its x member (without the typed members where they are not
// wanted).
std::vector<ListedForm> ExpandOpcodeList(bool typedMembers = true);

}  // namespace kelpmoor
