// Scans the listed source as pcom's scanner does, and follows the few parts of pcom's parser
// that decide which counter it lists and in which order the bodies' code comes.
#include "source_map/pascal_symbols.h"

#include <string_view>

namespace kelpmoor {

namespace {

enum class SymbolKind : uint8_t { Name, Word, Number, String, Other };

// The words whose meaning the scan needs; every other word symbol is OtherWord.
enum class Word : uint8_t {
  NotAWord,
  Begin,
  End,
  Else,
  Until,
  Case,
  Procedure,
  Function,
  Forward,
  Program,
  OtherWord
};

struct Symbol {
  SymbolKind kind = SymbolKind::Other;
  Word word = Word::NotAWord;
  std::string_view text;
};

// pcom's word symbols. It keeps the first eight characters of a name, so "procedure" is
// "procedur", and a longer name that begins with "procedur" or "function" is that word too.
Word WordOf(std::string_view name) {
  struct Entry {
    std::string_view text;
    Word word;
  };
  static constexpr Entry kWords[] = {
      {"begin", Word::Begin},       {"end", Word::End},          {"else", Word::Else},
      {"until", Word::Until},       {"case", Word::Case},        {"procedur", Word::Procedure},
      {"function", Word::Function}, {"forward", Word::Forward},  {"program", Word::Program},
      {"if", Word::OtherWord},      {"do", Word::OtherWord},     {"of", Word::OtherWord},
      {"to", Word::OtherWord},      {"in", Word::OtherWord},     {"or", Word::OtherWord},
      {"for", Word::OtherWord},     {"var", Word::OtherWord},    {"div", Word::OtherWord},
      {"mod", Word::OtherWord},     {"set", Word::OtherWord},    {"and", Word::OtherWord},
      {"not", Word::OtherWord},     {"then", Word::OtherWord},   {"with", Word::OtherWord},
      {"goto", Word::OtherWord},    {"type", Word::OtherWord},   {"file", Word::OtherWord},
      {"while", Word::OtherWord},   {"array", Word::OtherWord},  {"const", Word::OtherWord},
      {"label", Word::OtherWord},   {"repeat", Word::OtherWord}, {"record", Word::OtherWord},
      {"downto", Word::OtherWord},  {"packed", Word::OtherWord},
  };
  std::string_view key = name.substr(0, 8);
  for (const Entry& entry : kWords) {
    if (entry.text == key) return entry.word;
  }
  return Word::NotAWord;
}

bool IsLetter(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether the parser may still owe code for what ends with this symbol when it sees the next.
bool LeavesCodePending(const Symbol& symbol) {
  switch (symbol.kind) {
    case SymbolKind::Name:
    case SymbolKind::Number:
    case SymbolKind::String:
      return true;
    case SymbolKind::Word:
      return symbol.word == Word::End;
    case SymbolKind::Other:
      return symbol.text == ")" || symbol.text == "]" || symbol.text == "^";
  }
  return false;
}

LeadingWord LeadingWordOf(const Symbol& symbol) {
  if (symbol.kind != SymbolKind::Word) return LeadingWord::None;
  switch (symbol.word) {
    case Word::End:
      return LeadingWord::End;
    case Word::Else:
      return LeadingWord::Else;
    case Word::Until:
      return LeadingWord::Until;
    default:
      return LeadingWord::None;
  }
}

// The parser's state as far as the map needs it. pcom sets its flag of declarations when a
// block begins (once the first symbol after the block's heading has been read) and clears it
// at the block's "begin"; a nested procedure's body clears it for the rest of the enclosing
// block's declarations too.
class SymbolFollower {
 public:
  explicit SymbolFollower(size_t lineCount) { scanned_.lines.resize(lineCount); }

  // The scanner has read `symbol`, which begins on line `line`: every line up to it has been
  // entered on the way.
  void Read(const Symbol& symbol, int32_t line) {
    EnterLinesUpTo(line);
    LineSymbols& here = scanned_.lines[static_cast<size_t>(line)];
    if (here.count++ == 0) here.first = LeadingWordOf(symbol);
    Follow(symbol, line);
    previous_ = symbol;
    previousLine_ = line;
  }

  ScannedSource Finish() {
    EnterLinesUpTo(static_cast<int32_t>(scanned_.lines.size()) - 1);
    return std::move(scanned_);
  }

 private:
  struct OpenBlock {
    Block block;
    bool inBody = false;
    int depth = 0;
  };

  void EnterLinesUpTo(int32_t line) {
    for (; entered_ < line; ++entered_) {
      LineSymbols& next = scanned_.lines[static_cast<size_t>(entered_ + 1)];
      next.inDeclarations = declarations_;
      next.before = previousLine_;
      next.afterPending = previousLine_ >= 0 && LeavesCodePending(previous_);
      next.afterBegin =
          previousLine_ >= 0 && previous_.kind == SymbolKind::Word && previous_.word == Word::Begin;
    }
  }

  void Follow(const Symbol& symbol, int32_t line) {
    const Word word = symbol.kind == SymbolKind::Word ? symbol.word : Word::NotAWord;
    if (blockFollows_) {
      blockFollows_ = false;
      if (word != Word::Forward) {
        open_.push_back({heading_, false, 0});
        declarations_ = true;
      }
    }
    if (word == Word::Begin) declarations_ = false;
    if (inHeading_) {
      FollowHeading(symbol);
    } else if (word == Word::Program || word == Word::Procedure || word == Word::Function) {
      BeginHeading(word, line);
    } else {
      FollowBlock(word);
    }
  }

  void BeginHeading(Word word, int32_t line) {
    heading_ = Block{word == Word::Program     ? Block::Kind::Program
                     : word == Word::Procedure ? Block::Kind::Procedure
                                               : Block::Kind::Function,
                     "", line};
    inHeading_ = true;
    parentheses_ = 0;
  }

  void FollowHeading(const Symbol& symbol) {
    if (symbol.kind == SymbolKind::Name && heading_.name.empty()) {
      heading_.name = std::string(symbol.text);
    } else if (symbol.text == "(") {
      ++parentheses_;
    } else if (symbol.text == ")") {
      --parentheses_;
    } else if (symbol.text == ";" && parentheses_ <= 0) {
      inHeading_ = false;
      blockFollows_ = true;
    }
  }

  void FollowBlock(Word word) {
    if (open_.empty()) return;
    OpenBlock& top = open_.back();
    if (!top.inBody) {
      if (word == Word::Begin) {
        top.inBody = true;
        top.depth = 1;
        scanned_.bodies.push_back(top.block);
      }
      return;
    }
    if (word == Word::Begin || word == Word::Case) ++top.depth;
    if (word == Word::End && --top.depth == 0) open_.pop_back();
  }

  ScannedSource scanned_;
  int32_t entered_ = -1;
  Symbol previous_;
  int32_t previousLine_ = -1;
  // pcom starts in the program's declarations.
  bool declarations_ = true;
  bool inHeading_ = false;
  bool blockFollows_ = false;
  int parentheses_ = 0;
  Block heading_;
  std::vector<OpenBlock> open_;
};

// The length of the number that begins the text, as pcom reads it: digits, then a fraction
// when a "." is followed by anything but another ".", then an exponent after "e".
size_t NumberLength(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i + 1 < text.size() && text[i] == '.' && text[i + 1] != '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
  }
  if (i < text.size() && text[i] == 'e') {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
  }
  return i;
}

// The length of the string that begins the text: to its closing quote, a doubled quote going
// on, or to the end of the line.
size_t StringLength(std::string_view text) {
  size_t i = 1;
  while (true) {
    while (i < text.size() && text[i] != '\'') ++i;
    if (i >= text.size()) return text.size();
    ++i;
    if (i >= text.size() || text[i] != '\'') return i;
    ++i;
  }
}

// The symbol that begins the text (which starts with no blank and no comment).
Symbol SymbolAt(std::string_view text) {
  const char c = text.front();
  if (IsLetter(c)) {
    size_t i = 1;
    while (i < text.size() && (IsLetter(text[i]) || IsDigit(text[i]))) ++i;
    Symbol symbol{SymbolKind::Name, WordOf(text.substr(0, i)), text.substr(0, i)};
    if (symbol.word != Word::NotAWord) symbol.kind = SymbolKind::Word;
    return symbol;
  }
  if (IsDigit(c)) return {SymbolKind::Number, Word::NotAWord, text.substr(0, NumberLength(text))};
  if (c == '\'') return {SymbolKind::String, Word::NotAWord, text.substr(0, StringLength(text))};
  for (std::string_view pair : {":=", "..", "<=", ">=", "<>"}) {
    if (text.substr(0, 2) == pair) return {SymbolKind::Other, Word::NotAWord, text.substr(0, 2)};
  }
  return {SymbolKind::Other, Word::NotAWord, text.substr(0, 1)};
}

}  // namespace

ScannedSource ScanSymbols(const std::vector<ListedLine>& lines) {
  SymbolFollower follower(lines.size());
  bool inComment = false;
  for (size_t index = 0; index < lines.size(); ++index) {
    std::string_view text = lines[index].text;
    size_t i = 0;
    while (i < text.size()) {
      std::string_view rest = text.substr(i);
      if (inComment) {
        size_t close = rest.find("*)");
        if (close == std::string_view::npos) break;
        inComment = false;
        i += close + 2;
      } else if (rest.front() == ' ') {
        ++i;
      } else if (rest.substr(0, 2) == "(*") {
        inComment = true;
        i += 2;
      } else {
        Symbol symbol = SymbolAt(rest);
        follower.Read(symbol, static_cast<int32_t>(index));
        i += symbol.text.size();
      }
    }
  }
  return follower.Finish();
}

}  // namespace kelpmoor
