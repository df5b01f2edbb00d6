// The rewriting of raw pcom lines into the texts of the .p4a source.
#include "tidy/rewrite.h"

#include "driver/text.h"

namespace kelpmoor {

namespace {

constexpr size_t kMnemonicWidth = 8;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsSign(char c) {
  return c == '+' || c == '-';
}

// pcom writes the first operand of some instructions without a blank when the number fills
// its field ("chki-50", "cup1000"); a sign or digit right after the mnemonic's letters starts
// the operands. String and character loads keep their quoted texts as they are. Gives where
// the blank belongs, or npos.
size_t GluedOperandAt(std::string_view text) {
  size_t letters = 0;
  while (letters < text.size() && IsLetter(text[letters])) ++letters;
  if (letters == 0 || letters == text.size()) return std::string_view::npos;
  if (!IsSign(text[letters]) && !IsDigit(text[letters])) return std::string_view::npos;
  std::string_view word = text.substr(0, letters);
  if (word == "lca" || word == "ldcc") return std::string_view::npos;
  return letters;
}

// "( 1 3 5 )" with 3 elements is preceded by "6 3 ": the bits needed and the elements.
void AppendSetCounts(std::string& text, const TidiedOperands& tidied) {
  std::string_view highest = tidied.LastToken();
  if (highest == "(") highest = "0";
  AppendDecimal(text, static_cast<int64_t>(ReadDecimal(highest)) + 1);
  text.push_back(Blank);
  AppendDecimal(text, tidied.blankCount);
  text.push_back(Blank);
}

// Removes the given blank (1 = the first) and the blanks after it, joining "l 17" to "l17".
void RemoveBlankRun(std::string& operands, int which) {
  size_t at = std::string::npos;
  for (int i = 0; i < which; ++i) {
    at = operands.find(Blank, at == std::string::npos ? 0 : at + 1);
    if (at == std::string::npos) return;
  }
  size_t end = operands.find_first_not_of(Blank, at);
  operands.erase(at, end == std::string::npos ? std::string::npos : end - at);
}

void AppendMnemonicField(std::string& text, std::string_view mnemonic) {
  std::string_view kept = mnemonic.substr(0, kMnemonicWidth);
  text.append(kept);
  text.append(kMnemonicWidth - kept.size(), Blank);
}

}  // namespace

void TidyOperands(std::string_view operands, TidiedOperands& tidied) {
  std::string& text = tidied.text;
  // Each character gives at most two: itself and a blank before it.
  text.resize(2 * operands.size());
  char* const begin = text.data();
  char* out = begin;
  tidied.blankCount = 0;
  tidied.lastTokenStart = tidied.lastTokenSize = 0;
  size_t tokenStart = 0;  // where the current token begins in the new text
  auto written = [&] { return static_cast<size_t>(out - begin); };
  auto endsInBlank = [&] { return out != begin && out[-1] == Blank; };
  // Every blank and ")" completes the current token, even an empty one.
  auto completeToken = [&] {
    tidied.lastTokenStart = tokenStart;
    tidied.lastTokenSize = written() - tokenStart;
  };
  auto separate = [&] {
    completeToken();
    if (!endsInBlank()) {
      *out++ = Blank;
      ++tidied.blankCount;
    }
    tokenStart = written();
  };
  for (size_t i = 0; i < operands.size(); ++i) {
    char c = operands[i];
    if (c == Blank) {
      separate();
    } else if (c == ')') {
      completeToken();
      if (!endsInBlank()) *out++ = Blank;
      *out++ = ')';
      tokenStart = written();
    } else {
      if (IsSign(c) && i > 0 && IsDigit(operands[i - 1])) separate();
      *out++ = c;
    }
  }
  text.resize(written());
}

TidiedOperands TidyOperands(std::string_view operands) {
  TidiedOperands tidied;
  TidyOperands(operands, tidied);
  return tidied;
}

// "lca'text   '" becomes "lca" + stored length + given length + the text without padding.
void InstructionRewriter::PrepareStringLoad(std::string_view instruction) {
  std::string_view quoted = instruction.substr(4);
  std::string_view stored = quoted.substr(0, quoted.empty() ? 0 : quoted.size() - 1);
  std::string_view given = TrimTrailingBlanks(stored);
  prepared_.assign("lca ");
  AppendDecimal(prepared_, static_cast<int64_t>(stored.size()));
  prepared_.push_back(Blank);
  AppendDecimal(prepared_, static_cast<int64_t>(given.size()));
  prepared_.append(" '").append(given).push_back('\'');
}

// The instruction text after the string and set rewrites, before it is split; most
// instructions need neither and are taken as they stand.
std::string_view InstructionRewriter::Prepare(std::string_view instruction) {
  if (BeginsWith(instruction, "lca'")) {
    PrepareStringLoad(instruction);
  } else if (BeginsWith(instruction, "ldc(")) {
    prepared_.assign(instruction);
    prepared_.insert(3, 1, Blank);
  } else if (size_t glued = GluedOperandAt(instruction); glued != std::string_view::npos) {
    prepared_.assign(instruction);
    prepared_.insert(glued, 1, Blank);
  } else {
    return instruction;
  }
  return prepared_;
}

void InstructionRewriter::AppendOperands(std::string_view mnemonic, std::string_view operandText) {
  if (mnemonic == "lca" || mnemonic == "ldcc") {
    text_.append(operandText);
    return;
  }
  TidyOperands(operandText, tidied_);
  std::string& operands = tidied_.text;
  if (mnemonic == "ldc") AppendSetCounts(text_, tidied_);
  if (mnemonic == "ujp" || mnemonic == "fjp") RemoveBlankRun(operands, 1);
  if (mnemonic == "xjp") operands.clear();
  if (mnemonic == "cup" || mnemonic == "ent") RemoveBlankRun(operands, 2);
  text_.append(operands);
}

RewrittenInstruction InstructionRewriter::Rewrite(std::string_view instruction) {
  const std::string_view prepared = Prepare(instruction);
  bool isUjp = BeginsWith(prepared, "ujp ");
  size_t blank = prepared.find(Blank);
  if (blank == std::string_view::npos) return {prepared, isUjp};
  std::string_view mnemonic = prepared.substr(0, blank);
  text_.clear();
  AppendMnemonicField(text_, mnemonic);
  AppendOperands(mnemonic, TrimLeadingBlanks(prepared.substr(blank + 1)));
  return {text_, isUjp};
}

// The name buffer first holds the whole joined line, then only the part before the "=".
void ReadLabelLine(std::string_view line, LabelLine& label) {
  std::string& joined = label.name;
  size_t blank = line.find(Blank);
  joined.assign(line.substr(0, blank));
  if (blank != std::string_view::npos) joined.append(TrimLeadingBlanks(line.substr(blank + 1)));
  label.value.clear();
  // An "=" inside quoted text does not make an equate.
  size_t equals = BeforeQuote(joined).find('=');
  label.isEquate = equals != std::string::npos;
  if (!label.isEquate) return;
  std::string_view text = joined;
  label.value.assign(TrimLeadingBlanks(text.substr(equals + 1)));
  joined.resize(TrimTrailingBlanks(text.substr(0, equals)).size());
}

LabelLine ReadLabelLine(std::string_view line) {
  LabelLine label;
  ReadLabelLine(line, label);
  return label;
}

}  // namespace kelpmoor
