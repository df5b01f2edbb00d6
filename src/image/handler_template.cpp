// Writes template.txt, the skeleton of the opcode dispatch that an interpreter completes by hand.
#include "image/handler_template.h"

#include "driver/text.h"
#include "driver/text_output.h"
#include "image/spin_wrapper.h"

namespace kelpmoor {

namespace {

// The cases written under one "case opcode" before the next group begins.
constexpr int kCaseGroupSize = 64;

void WriteP4Handler(TextOutput& out, const SymbolTable& symbols, const OpcodeTable& table) {
  out.Line("PRI P4Handler");
  out.EndLine();
  std::string lastCsp = table.LastCspEntry >= 1 && table.LastCspEntry <= symbols.Count()
                            ? ToUpper(symbols[table.LastCspEntry].Name)
                            : std::string();
  out.Line("  if opcode =< p4#Opc_" + lastCsp);
  out.Line("    CspHandler");
  out.Line("  else");
  // The second bound is left for whoever completes the template.
  out.Line("    if opcode =< p4#Opc_");
  out.Line("      case opcode");
  int counter = 0;
  for (int n = table.LastCspEntry + 1; n <= symbols.Count(); ++n) {
    const SymbolEntry& entry = symbols[n];
    if (!IsWrittenOpcode(entry)) continue;
    if (counter != 0 && counter % kCaseGroupSize == 0) {
      out.Line("    else");
      out.Line("      case opcode");
    }
    out.Line("        " + TemplateCaseName(entry) + ":");
    ++counter;
  }
  out.EndLine();
}

void WriteCspHandler(TextOutput& out, const SymbolTable& symbols, const OpcodeTable& table) {
  out.Line("PRI CspHandler");
  out.EndLine();
  out.Line("  case opcode");
  for (int n = 1; n <= table.LastCspEntry && n <= symbols.Count(); ++n) {
    const SymbolEntry& entry = symbols[n];
    if (entry.Class != SymbolClass::PrimaryOpcode) continue;
    out.Line("    p4#Opc_" + ToUpper(entry.Name) + ":    NotImplemented");
  }
  out.EndLine();
}

}  // namespace

std::string TemplateCaseName(const SymbolEntry& entry) {
  return "p4#" + SpinIdentifier(entry);
}

void WriteHandlerTemplate(Platform& platform, const SymbolTable& symbols,
                          const OpcodeTable& table) {
  TextOutput out(platform, kHandlerTemplateName);
  WriteP4Handler(out, symbols, table);
  WriteCspHandler(out, symbols, table);
  out.Close();
}

}  // namespace kelpmoor
