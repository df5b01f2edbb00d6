// The encodings of code lines that a pass keeps, so that it or the next encodes them only once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "driver/name_index.h"
#include "opcodes/symbol_table.h"

namespace kelpmoor {

// The code bytes and the listing entry of every code line of the first pass, in order, so
// that the second pass encodes again only the lines whose encoding depends on the pass (they
// read a name or report a fault). Both passes meet the same code lines in the same order.
//
// Most instructions of a program are written many times over ("lodi 0 5"), and a text that
// reads no name always encodes the same way: such an encoding is kept once under its text,
// and every line of the text takes it from there. Each pass keeps the texts that read names
// in the same way for itself: the first for as long as those names keep their entries, the
// second for good.
class EncodedLines {
 public:
  // A kept encoding as a line takes it, or none when bytes is null. The bytes stay valid until
  // an encoding is kept. It is small enough to come back in registers, since every line
  // takes one.
  struct Taken {
    const char* bytes = nullptr;
    uint32_t chars = 0;
    int32_t listingEntry = 0;

    explicit operator bool() const { return bytes != nullptr; }
    std::string_view CodeBytes() const { return {bytes, chars}; }
  };

  // The first pass: the encoding kept under an instruction text, if any; when there is one,
  // it is the next line's.
  Taken TakeKnown(std::string_view text);
  // The first pass: keeps the encoding of the next code line; the second pass encodes the line
  // again when it does not come out the same in both. A text, when given, is the instruction
  // text the encoding follows from alone.
  void Remember(std::string_view text, std::string_view codeBytes, int listingEntry,
                bool sameInBothPasses);

  // The first pass: the encoding kept under a text that read names, while each of them still
  // leads to the entry it led to then, if any. When there is one, it is the next line's,
  // which the second pass encodes again.
  Taken TakeKnownWithNames(std::string_view text, const SymbolTable& symbols);
  // The first pass: keeps the encoding of a text that reported nothing and looked up the given
  // names (views of the text), unless one of them leads to an alias, whose value may change
  // with the other names of its chain.
  void RememberWithNames(std::string_view text, std::string_view codeBytes, int listingEntry,
                         const std::vector<std::string_view>& names, const SymbolTable& symbols);

  // Makes room for the lines of a source of `sourceChars` characters, so that the table is not
  // copied as it grows; the room a short source leaves unused is never touched.
  void Reserve(size_t sourceChars);
  // Goes back to the first line, for the second pass.
  void Rewind();
  // The second pass: the next line's kept encoding; none when the line must be encoded again.
  Taken Recall();
  // The second pass, for a line it encodes again: the encoding kept under its instruction text,
  // if any. No name changes its value in the second pass, so a text that reads names and
  // reports nothing there encodes the same on every line of it.
  Taken TakeKnownAgain(std::string_view text) const;
  // The second pass: keeps the encoding of an instruction text that reported nothing.
  void RememberAgain(std::string_view text, std::string_view codeBytes, int listingEntry);

 private:
  // The index of the kept encodings is over their texts alone; what a line reads of one is in
  // a table of small entries and its bytes side by side, so that the lines touch little memory.
  struct KeptText {
    std::string Name;
  };
  // The encoding kept under text n of known_: the next bytesChars of keptBytes_ from bytesAt,
  // and its listing entry.
  struct KeptCode {
    uint32_t bytesAt = 0;
    uint32_t bytesChars = 0;
    int32_t listingEntry = 0;
  };
  // A name that an encoding looked up: its place in the text and the entry it led to, which
  // never changes once appended.
  struct NameLookUp {
    uint32_t at = 0;
    uint32_t size = 0;
    int entry = 0;
  };
  struct EncodingWithNames {
    std::string Name;
    std::string CodeBytes;
    int ListingEntry = 0;
    std::vector<NameLookUp> names;
  };
  // Whether every name the encoding looked up leads to the same entry still.
  static bool NamesStillHold(const EncodingWithNames& kept, const SymbolTable& symbols);

  // Keeps an encoding under its text; false when the tables cannot number or place it.
  bool Keep(std::string_view text, std::string_view codeBytes, int listingEntry);
  // Encoding `number` of known_.
  Taken KeptEncoding(size_t number) const {
    const KeptCode& code = codes_[number];
    return {keptBytes_.data() + code.bytesAt, code.bytesChars, code.listingEntry};
  }

  // A line with its own bytes: the next byteChars of ownBytes_.
  struct OwnLine {
    uint32_t byteChars = 0;
    int32_t listingEntry = 0;
  };
  // One number per code line, since the table holds every line of the source: the encoding
  // kept under a text (1 and up), kOwnLine for the next of ownLines_, or kEncodeAgain.
  static constexpr uint32_t kEncodeAgain = 0;
  static constexpr uint32_t kOwnLine = UINT32_MAX;
  NumberedEntries<KeptText> known_;
  std::vector<KeptCode> codes_ = std::vector<KeptCode>(1);
  std::string keptBytes_;
  NumberedEntries<EncodingWithNames> knownWithNames_;
  std::vector<uint32_t> lines_;
  std::vector<OwnLine> ownLines_;
  std::string ownBytes_;
  // Where the second pass is; lines are only added in the first.
  size_t nextLine_ = 0;
  size_t nextOwnLine_ = 0;
  size_t nextBytes_ = 0;
};

}  // namespace kelpmoor
