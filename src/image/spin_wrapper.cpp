// Writes the .spi Spin wrapper that carries the image and the opcode numbering to Spin.
#include "image/spin_wrapper.h"

#include "driver/text.h"
#include "driver/text_output.h"

namespace kelpmoor {

namespace {

// Spin's case statement holds at most this many cases; further ones nest in "other:".
constexpr int kCaseGroupSize = 64;
// WriteConstant and WriteNameRow share this column, so the constants and the name rows line up
// alike.
constexpr int kValueColumn = 25;
constexpr int kCommentColumn = 57;

// The text goes between the quotes unchanged, so it must hold no double quote of its own.
std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Both methods written here are fixed text around the two names. The label P4_BytecodeStart
// appears in the return row and in the FILE row, and the two must stay the same for the Spin
// source to compile.
void WriteHead(TextOutput& out, std::string_view imageName, std::string_view baseName) {
  out.EndLine();
  out.Line("PUB SourceFilename");
  out.EndLine();
  out.Line("  return String( " + Quoted(baseName) + " )");
  out.EndLine();
  out.Line("PUB BytecodeStart");
  out.EndLine();
  out.Line("  return @P4_BytecodeStart");
  out.EndLine();
  out.Line("DAT");
  out.EndLine();
  // Spin's FILE takes the bytes in when the wrapper is compiled, so imageName has to be the name
  // under which ImageStage wrote the image of the same pass.
  out.Line("  P4_BytecodeStart FILE " + Quoted(imageName));
  out.EndLine();
}

// The value brings its own "=", which lets the caller decide whether a blank or a sign follows it.
void WriteConstant(TextOutput& out, std::string_view name, std::string_view value) {
  out.Put("  ");
  out.Put(name);
  out.PadTo(kValueColumn);
  out.Put(value);
  out.EndLine();
}

void WriteConstants(TextOutput& out, const SymbolTable& symbols, const OpcodeTable& table) {
  out.Line("CON");
  out.EndLine();
  int32_t version = table.BytecodeVersion;
  // A minus sign takes the place of the blank, so the digits stay in one column: 3 gives "= 3" and
  // -3 gives "=-3".
  WriteConstant(out, "BYTECODE_VERSION", std::string(version >= 0 ? "= " : "=") + Decimal(version));
  out.EndLine();
  WriteConstant(out, "FILE_INPUT", "= 5");
  WriteConstant(out, "FILE_OUTPUT", "= 6");
  WriteConstant(out, "FILE_PRD", "= 7");
  WriteConstant(out, "FILE_PRR", "= 8");
  out.EndLine();
  for (int n = 1; n <= symbols.Count(); ++n) {
    const SymbolEntry& entry = symbols[n];
    if (!IsWrittenOpcode(entry)) continue;
    std::string value = "= $" + HexDigits(entry.Number, 2);
    // The apostrophe starts a Spin comment, so the kinds are there for the reader only and do not
    // alter the constant.
    if (!entry.Kinds.empty()) value += "  ' " + ToUpper(entry.Kinds);
    WriteConstant(out, SpinIdentifier(entry), value);
  }
  out.EndLine();
}

// The row is left open: WriteNameTable adds the opcode number to it before ending the line, or
// ends it at once for "other".
void WriteNameRow(TextOutput& out, std::string_view indentation, std::string_view identifier,
                  std::string_view displayName) {
  out.Put(indentation);
  out.Put(identifier);
  out.PadTo(kValueColumn);
  out.Put(": result := String(" + Quoted(displayName) + ")");
}

// Each further group of cases sits inside the "other:" of the group before it, so the indentation
// only grows and no group is closed explicitly.
void WriteNameTable(TextOutput& out, const SymbolTable& symbols) {
  out.Line("PUB OpcodeNamePtr( p4opcode )");
  std::string indentation = "  ";
  int counter = 0;
  for (int n = 1; n <= symbols.Count(); ++n) {
    const SymbolEntry& entry = symbols[n];
    if (!IsWrittenOpcode(entry)) continue;
    // The counter advances for written opcodes alone, so skipped entries use up no place in a
    // group. The 65th written opcode arrives with counter 64 and opens "other:" at 4 blanks, "case
    // p4opcode" at 6 and its rows at 8.
    if (counter % kCaseGroupSize == 0) {
      if (counter != 0) {
        out.Line(indentation + "other:");
        indentation += "  ";
      }
      out.Line(indentation + "case p4opcode");
      indentation += "  ";
    }
    WriteNameRow(out, indentation, SpinIdentifier(entry), DisplayName(entry));
    out.PadTo(kCommentColumn);
    out.Put("' $" + HexDigits(entry.Number, 2));
    out.EndLine();
    ++counter;
  }
  // The indentation is still that of the innermost group, so this row catches what none of the
  // nested cases matched.
  WriteNameRow(out, indentation, "other", "Unknown");
  out.EndLine();
  out.EndLine();
}

}  // namespace

// The constants, the name table and the handler template's P4Handler all select by this test, so a
// change here keeps their sets of opcodes equal.
bool IsWrittenOpcode(const SymbolEntry& entry) {
  return entry.Class == SymbolClass::PrimaryOpcode && entry.Number >= 0;
}

// TemplateCaseName builds on this text, so the template's case names match the constants of the
// wrapper. Name "ldo" with kinds "i" gives "Opc_LDO_I".
std::string SpinIdentifier(const SymbolEntry& entry) {
  std::string identifier = "Opc_" + ToUpper(entry.Name);
  if (!entry.Kinds.empty()) identifier += "_" + ToUpper(entry.Kinds);
  return identifier;
}

std::string DisplayName(const SymbolEntry& entry) {
  std::string name = ToUpper(entry.Name);
  if (entry.Kinds.empty()) return name;
  // Both steps only lengthen: "ldo" with "i" gives "LDO  I  ", while a name of 5 or more
  // characters is followed by its kinds without a blank. The size tests matter, because resize
  // would cut a longer text.
  if (name.size() < 5) name.resize(5, Blank);
  name += ToUpper(entry.Kinds);
  if (name.size() < 8) name.resize(8, Blank);
  return name;
}

void WriteSpinWrapper(Platform& platform, const std::string& wrapperName,
                      std::string_view imageName, std::string_view baseName,
                      const SymbolTable& symbols, const OpcodeTable& table) {
  TextOutput out(platform, wrapperName);
  WriteHead(out, imageName, baseName);
  WriteConstants(out, symbols, table);
  WriteNameTable(out, symbols);
  out.Close();
}

}  // namespace kelpmoor
