// The encodings of code lines that a pass keeps, so that it or the next encodes them only once.
#include "assembler/encoded_lines.h"

namespace kelpmoor {

namespace {
// A code line is its instruction and a line end at least; most are two or three times this.
constexpr size_t kFewestCharsPerLine = 8;
}  // namespace

void EncodedLines::Reserve(size_t sourceChars) {
  lines_.reserve(sourceChars / kFewestCharsPerLine);
}

size_t EncodedLines::FindKnown(std::string_view text, std::string_view& codeBytes,
                               int& listingEntry) const {
  const size_t found = known_.FindNewest(text);
  if (found != 0) {
    codeBytes = known_[found].CodeBytes;
    listingEntry = known_[found].ListingEntry;
  }
  return found;
}

bool EncodedLines::TakeKnown(std::string_view text, std::string_view& codeBytes,
                             int& listingEntry) {
  const size_t found = FindKnown(text, codeBytes, listingEntry);
  if (found == 0) return false;
  lines_.push_back(static_cast<uint32_t>(found));
  return true;
}

bool EncodedLines::TakeKnownAgain(std::string_view text, std::string_view& codeBytes,
                                  int& listingEntry) const {
  return FindKnown(text, codeBytes, listingEntry) != 0;
}

void EncodedLines::RememberAgain(std::string_view text, std::string_view codeBytes,
                                 int listingEntry) {
  known_.Append(Encoding{std::string(text), std::string(codeBytes), listingEntry});
}

bool EncodedLines::NamesStillHold(const EncodingWithNames& kept, const SymbolTable& symbols) {
  for (const NameLookUp& name : kept.names) {
    if (symbols.FindNewest(std::string_view(kept.Name).substr(name.at, name.size)) != name.entry)
      return false;
  }
  return true;
}

bool EncodedLines::TakeKnownWithNames(std::string_view text, const SymbolTable& symbols,
                                      std::string_view& codeBytes, int& listingEntry) {
  const size_t found = knownWithNames_.FindNewest(text);
  if (found == 0 || !NamesStillHold(knownWithNames_[found], symbols)) return false;
  codeBytes = knownWithNames_[found].CodeBytes;
  listingEntry = knownWithNames_[found].ListingEntry;
  lines_.push_back(kEncodeAgain);
  return true;
}

void EncodedLines::RememberWithNames(std::string_view text, std::string_view codeBytes,
                                     int listingEntry, const std::vector<std::string_view>& names,
                                     const SymbolTable& symbols) {
  EncodingWithNames kept{std::string(text), std::string(codeBytes), listingEntry, {}};
  for (std::string_view name : names) {
    const int entry = symbols.FindNewest(name);
    const bool inText = name.data() >= text.data() &&
                        name.data() + name.size() <= text.data() + text.size();
    if (entry == 0 || symbols[entry].Class == SymbolClass::Alias || !inText) return;
    kept.names.push_back(NameLookUp{static_cast<uint32_t>(name.data() - text.data()),
                                    static_cast<uint32_t>(name.size()), entry});
  }
  knownWithNames_.Append(std::move(kept));
}

void EncodedLines::Remember(std::string_view text, std::string_view codeBytes, int listingEntry,
                            bool sameInBothPasses) {
  // Numbers from kOwnLine up cannot name a kept encoding.
  constexpr size_t kMost = kOwnLine - 1;
  if (!sameInBothPasses || codeBytes.size() > kMost || known_.Count() >= kMost) {
    lines_.push_back(kEncodeAgain);
  } else if (!text.empty()) {
    known_.Append(Encoding{std::string(text), std::string(codeBytes), listingEntry});
    lines_.push_back(static_cast<uint32_t>(known_.Count()));
  } else {
    lines_.push_back(kOwnLine);
    ownLines_.push_back(OwnLine{static_cast<uint32_t>(codeBytes.size()), listingEntry});
    ownBytes_.append(codeBytes);
  }
}

void EncodedLines::Rewind() {
  nextLine_ = 0;
  nextOwnLine_ = 0;
  nextBytes_ = 0;
}

bool EncodedLines::Recall(std::string_view& codeBytes, int& listingEntry) {
  if (nextLine_ == lines_.size()) return false;
  const uint32_t line = lines_[nextLine_++];
  if (line == kEncodeAgain) return false;
  if (line != kOwnLine) {
    codeBytes = known_[line].CodeBytes;
    listingEntry = known_[line].ListingEntry;
    return true;
  }
  const OwnLine& own = ownLines_[nextOwnLine_++];
  codeBytes = std::string_view(ownBytes_).substr(nextBytes_, own.byteChars);
  nextBytes_ += own.byteChars;
  listingEntry = own.listingEntry;
  return true;
}

}  // namespace kelpmoor
