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

// "lca'text   '" becomes "lca" + stored length + given length + the text without padding.
std::string RewriteStringLoad(std::string_view instruction) {
  std::string_view quoted = instruction.substr(4);
  std::string_view stored = quoted.substr(0, quoted.empty() ? 0 : quoted.size() - 1);
  std::string_view given = TrimTrailingBlanks(stored);
  std::string text = "lca ";
  text.append(Decimal(static_cast<int64_t>(stored.size()))).append(" ");
  text.append(Decimal(static_cast<int64_t>(given.size()))).append(" '");
  text.append(given).append("'");
  return text;
}

// pcom writes the first operand of some instructions without a blank when the number fills
// its field ("chki-50", "cup1000"); a sign or digit right after the mnemonic's letters starts
// the operands. String and character loads keep their quoted texts as they are.
void SeparateGluedOperand(std::string& text) {
  size_t letters = 0;
  while (letters < text.size() && IsLetter(text[letters])) ++letters;
  if (letters == 0 || letters == text.size()) return;
  if (!IsSign(text[letters]) && !IsDigit(text[letters])) return;
  std::string_view word(text.data(), letters);
  if (word == "lca" || word == "ldcc") return;
  text.insert(letters, 1, Blank);
}

// The instruction text after the string and set rewrites, before it is split.
std::string PrepareInstruction(std::string_view instruction) {
  std::string text =
      BeginsWith(instruction, "lca'") ? RewriteStringLoad(instruction) : std::string(instruction);
  if (BeginsWith(text, "ldc(")) text.insert(3, 1, Blank);
  SeparateGluedOperand(text);
  return text;
}

// "( 1 3 5 )" with 3 elements becomes "6 3 ( 1 3 5 )": bits needed, elements, the set.
std::string SetConstantOperands(const TidiedOperands& tidied) {
  std::string_view highest = tidied.lastToken;
  if (highest == "(") highest = "0";
  int64_t bits = static_cast<int64_t>(ReadDecimal(highest)) + 1;
  return Decimal(bits) + " " + Decimal(tidied.blankCount) + " " + tidied.text;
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

std::string MnemonicField(std::string_view mnemonic) {
  std::string field(mnemonic.substr(0, kMnemonicWidth));
  field.resize(kMnemonicWidth, Blank);
  return field;
}

std::string RewriteOperands(std::string_view mnemonic, std::string_view operandText) {
  std::string operands(operandText);
  if (mnemonic != "lca" && mnemonic != "ldcc") {
    TidiedOperands tidied = TidyOperands(operands);
    operands = mnemonic == "ldc" ? SetConstantOperands(tidied) : std::move(tidied.text);
  }
  if (mnemonic == "ujp" || mnemonic == "fjp") RemoveBlankRun(operands, 1);
  if (mnemonic == "xjp") operands.clear();
  if (mnemonic == "cup" || mnemonic == "ent") RemoveBlankRun(operands, 2);
  return operands;
}

}  // namespace

TidiedOperands TidyOperands(std::string_view operands) {
  TidiedOperands tidied;
  std::string& text = tidied.text;
  text.reserve(operands.size() + 8);
  size_t tokenStart = 0;  // where the current token begins in the new text
  // Every blank and ")" completes the current token, even an empty one.
  auto completeToken = [&] { tidied.lastToken.assign(text, tokenStart); };
  auto separate = [&] {
    completeToken();
    if (text.empty() || text.back() != Blank) {
      text.push_back(Blank);
      ++tidied.blankCount;
    }
    tokenStart = text.size();
  };
  for (size_t i = 0; i < operands.size(); ++i) {
    char c = operands[i];
    if (c == Blank) {
      separate();
    } else if (c == ')') {
      completeToken();
      if (text.empty() || text.back() != Blank) text.push_back(Blank);
      text.push_back(')');
      tokenStart = text.size();
    } else {
      if (IsSign(c) && i > 0 && IsDigit(operands[i - 1])) separate();
      text.push_back(c);
    }
  }
  return tidied;
}

RewrittenInstruction RewriteInstruction(std::string_view instruction) {
  std::string text = PrepareInstruction(instruction);
  bool isUjp = BeginsWith(text, "ujp ");
  size_t blank = text.find(Blank);
  if (blank == std::string::npos) return {std::move(text), isUjp};
  std::string_view prepared = text;
  std::string_view mnemonic = prepared.substr(0, blank);
  std::string operands = RewriteOperands(mnemonic, TrimLeadingBlanks(prepared.substr(blank + 1)));
  return {MnemonicField(mnemonic) + operands, isUjp};
}

LabelLine ReadLabelLine(std::string_view line) {
  std::string joined;
  size_t blank = line.find(Blank);
  if (blank == std::string_view::npos) {
    joined = line;
  } else {
    joined = line.substr(0, blank);
    joined.append(TrimLeadingBlanks(line.substr(blank + 1)));
  }
  // An "=" inside quoted text does not make an equate.
  size_t equals = BeforeQuote(joined).find('=');
  if (equals == std::string::npos) return {false, std::move(joined), {}};
  std::string_view text = joined;
  return {true, std::string(TrimTrailingBlanks(text.substr(0, equals))),
          std::string(TrimLeadingBlanks(text.substr(equals + 1)))};
}

}  // namespace kelpmoor
