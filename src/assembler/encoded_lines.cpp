// The encodings of code lines that a pass keeps, so that it or the next encodes them only once.
#include "assembler/encoded_lines.h"

namespace kelpmoor {

namespace {
// A code line is its instruction and a line end at least; most are two or three times this.
constexpr size_t kFewestCharsPerLine = 8;
}  // namespace

void EncodedLines::Reserve(size_t sourceChars) {
  // This is an estimate, not a limit: 8000 characters make room for 1000 lines, and a source with
  // more still grows the table.
  lines_.reserve(sourceChars / kFewestCharsPerLine);
}

bool EncodedLines::Keep(std::string_view text, std::string_view codeBytes, int listingEntry) {
  // Numbers from kOwnLine up do not name a kept encoding.
  if (known_.Count() >= kOwnLine - 1 || codeBytes.size() > UINT32_MAX - keptBytes_.size()) {
    return false;
  }
  // Entry 0 of codes_ is a filler, so text n has its code at codes_[n] as long as both tables grow
  // together. The offset must be read before the bytes are appended below.
  known_.Append(KeptText{std::string(text)});
  codes_.push_back(KeptCode{static_cast<uint32_t>(keptBytes_.size()),
                            static_cast<uint32_t>(codeBytes.size()), listingEntry});
  keptBytes_.append(codeBytes);
  return true;
}

EncodedLines::Taken EncodedLines::TakeKnown(std::string_view text) {
  const size_t found = known_.FindNewest(text);
  if (found == 0) return {};
  // This fills the line's place in the table, so the caller must not call Remember for the same
  // line, or each later line would recall its neighbour's encoding.
  lines_.push_back(static_cast<uint32_t>(found));
  return KeptEncoding(found);
}

EncodedLines::Taken EncodedLines::TakeKnownAgain(std::string_view text) const {
  const size_t found = known_.FindNewest(text);
  return found == 0 ? Taken{} : KeptEncoding(found);
}

void EncodedLines::RememberAgain(std::string_view text, std::string_view codeBytes,
                                 int listingEntry) {
  Keep(text, codeBytes, listingEntry);
}

bool EncodedLines::NamesStillHold(const EncodingWithNames& kept, const SymbolTable& symbols) {
  for (const NameLookUp& name : kept.names) {
    // A name appended again since then leads to a newer entry, so the encoding no longer counts.
    if (symbols.FindNewest(std::string_view(kept.Name).substr(name.at, name.size)) != name.entry)
      return false;
  }
  return true;
}

EncodedLines::Taken EncodedLines::TakeKnownWithNames(std::string_view text,
                                                     const SymbolTable& symbols) {
  const size_t found = knownWithNames_.FindNewest(text);
  if (found == 0 || !NamesStillHold(knownWithNames_[found], symbols)) return {};
  // The bytes serve this pass only, since the names may lead elsewhere once the whole source is
  // read.
  lines_.push_back(kEncodeAgain);
  const EncodingWithNames& kept = knownWithNames_[found];
  return {kept.CodeBytes.data(), static_cast<uint32_t>(kept.CodeBytes.size()), kept.ListingEntry};
}

void EncodedLines::RememberWithNames(std::string_view text, std::string_view codeBytes,
                                     int listingEntry, const std::vector<std::string_view>& names,
                                     const SymbolTable& symbols) {
  EncodingWithNames kept{std::string(text), std::string(codeBytes), listingEntry, {}};
  for (std::string_view name : names) {
    const int entry = symbols.FindNewest(name);
    const bool inText = name.data() >= text.data() &&
                        name.data() + name.size() <= text.data() + text.size();
    // One unsuitable name drops the whole encoding; the line itself already has its place through
    // Remember.
    if (entry == 0 || symbols[entry].Class == SymbolClass::Alias || !inText) return;
    kept.names.push_back(NameLookUp{static_cast<uint32_t>(name.data() - text.data()),
                                    static_cast<uint32_t>(name.size()), entry});
  }
  knownWithNames_.Append(std::move(kept));
}

void EncodedLines::Remember(std::string_view text, std::string_view codeBytes, int listingEntry,
                            bool sameInBothPasses) {
  if (!sameInBothPasses || codeBytes.size() > UINT32_MAX) {
    lines_.push_back(kEncodeAgain);
  } else if (!text.empty()) {
    const bool kept = Keep(text, codeBytes, listingEntry);
    // Keep has just appended the text, so the count is its number.
    lines_.push_back(kept ? static_cast<uint32_t>(known_.Count()) : kEncodeAgain);
  } else {
    lines_.push_back(kOwnLine);
    // Only the size is stored, as Recall adds sizes up to find the start: after lines of 4 and 6
    // characters, the third begins at 10.
    ownLines_.push_back(OwnLine{static_cast<uint32_t>(codeBytes.size()), listingEntry});
    ownBytes_.append(codeBytes);
  }
}

void EncodedLines::Rewind() {
  nextLine_ = 0;
  nextOwnLine_ = 0;
  nextBytes_ = 0;
}

EncodedLines::Taken EncodedLines::Recall() {
  // Past the last line there is nothing kept, and the caller encodes.
  if (nextLine_ == lines_.size()) return {};
  const uint32_t line = lines_[nextLine_++];
  // The line's place is used up, but the positions in ownLines_ and ownBytes_ stay, because such a
  // line added nothing there.
  if (line == kEncodeAgain) return {};
  if (line != kOwnLine) return KeptEncoding(line);
  const OwnLine& own = ownLines_[nextOwnLine_++];
  // A line without code bytes still counts as taken, since data() of a string is not null even
  // when it is empty.
  const Taken taken{ownBytes_.data() + nextBytes_, own.byteChars, own.listingEntry};
  nextBytes_ += own.byteChars;
  return taken;
}

}  // namespace kelpmoor
