// The assembly stage: the two-pass assembler from .p4b to the .lst listing.
#include "assembler/assembler.h"

#include <algorithm>
#include <string>

#include "assembler/encoded_lines.h"
#include "assembler/line_assembler.h"
#include "assembler/listing_writer.h"
#include "driver/source_text.h"
#include "driver/text.h"
#include "driver/text_output.h"
#include "driver/time_stamp.h"
#include "opcodes/code_bytes.h"
#include "opcodes/encoder.h"
#include "opcodes/opcode_table.h"
#include "opcodes/symbol_table.h"
#include "opcodes/symbol_value.h"

namespace kelpmoor {

namespace {

// What both passes work in.
struct Assembly {
  Assembly(Diagnostics& diagnostics, const StageInput& input, SymbolTable& symbols,
           const OpcodeTable& opcodes, ListingWriter& listing)
      : diagnostics(diagnostics), input(input), symbols(symbols), opcodes(opcodes),
        listing(listing) {}

  Diagnostics& diagnostics;
  const StageInput& input;
  SymbolTable& symbols;
  const OpcodeTable& opcodes;
  ListingWriter& listing;
  // 1 or 2.
  int AssemblyPass = 1;
  // The address of the next code byte.
  int32_t LocationCounter = 0;
  // The encoder's state, kept from line to line so that its texts keep their storage.
  EncodingState encoding{symbols, opcodes, diagnostics, 1, {}, {}, {}, {}};
  // The first pass's encodings, which the second pass takes where they hold for it too.
  EncodedLines encoded;
};

// A code line and its instruction text (the line without its label), if it has one.
struct CodeLine {
  std::string_view line;
  std::string_view instruction;
  bool hasInstruction = false;
  // Its label begins with "d": chka, chki, ldc and lca are pool records.
  bool constantLine = false;
};

// Whether the line's encoding follows from its instruction text alone, when it reads no name
// (or, within a pass, from the text and the entries its names lead to).
bool EncodedByTextAlone(const CodeLine& code) {
  return code.hasInstruction && !code.constantLine;
}

// A code line's encoding as the listing shows it.
struct LineCode {
  std::string_view codeBytes;
  std::string_view listingName;
};

// A define line: "define", a name and a value (a number, a name, or nothing, which is 0).
void HandleDefine(Assembly& assembly, std::string_view line) {
  OperandSplitter operands{line, {}};
  operands.NextOperandToken();
  operands.NextOperandToken();
  const std::string_view name = operands.OperandToken;
  operands.NextOperandToken();
  const std::string_view value = operands.OperandToken;
  if (assembly.AssemblyPass == 1) {
    // A define with no name at all defines nothing: no operand could ever name it.
    if (name.empty()) return;
    SymbolEntry entry{std::string(name), {}, 0, SymbolClass::DefinedNumber};
    if (value.empty() || BeginsWithNumber(value)) {
      entry.Number = ReadDecimal(value);
    } else {
      entry.Class = SymbolClass::Alias;
      entry.Kinds = std::string(value);
    }
    assembly.symbols.Append(std::move(entry));
    return;
  }
  int32_t shown = name.empty() ? 0 : SymbolValue(assembly.symbols, assembly.diagnostics, name);
  // The value stands in the listing name's place, after eight blanks.
  char shownField[8 + 8];
  std::fill_n(shownField, 8, Blank);
  const size_t digits = WriteHexDigits(shownField + 8, shown, 4);
  assembly.listing.WriteDefine(std::string_view(shownField, 8 + digits), line);
}

// Pass 1 gives the label its address; pass 2 checks that the label is met there again, and
// when it is not, reports it and goes back to the first pass's address.
void HandleLabel(Assembly& assembly, std::string_view label) {
  if (assembly.AssemblyPass == 1) {
    assembly.symbols.Append(
        SymbolEntry{std::string(label), {}, assembly.LocationCounter, SymbolClass::CodeLabel});
    return;
  }
  int32_t firstAddress = SymbolValue(assembly.symbols, assembly.diagnostics, label);
  if (firstAddress == assembly.LocationCounter) return;
  assembly.diagnostics.ReportError("Lost label synchronisation " + std::string(label));
  assembly.listing.WriteFailedBlock(label, firstAddress, assembly.LocationCounter);
  assembly.LocationCounter = firstAddress;
}

// Encodes the line and keeps its encoding under `text` where it follows from that text alone:
// in the first pass for the second as well, in the second for its later lines, once it has
// reported nothing.
LineCode EncodeAgain(Assembly& assembly, const CodeLine& code, std::string_view text) {
  EncodingState& state = assembly.encoding;
  state.AssemblyPass = assembly.AssemblyPass;
  state.CurrentLine = code.line;
  state.operands = {};
  state.CodeBytes.clear();
  state.ListingName.clear();
  state.ListingEntry = 0;
  state.SameInBothPasses = true;
  state.NamesLookedUp.clear();
  const size_t reportsBefore = assembly.diagnostics.ReportCount();
  if (code.hasInstruction) AssembleLine(state, code.instruction, code.constantLine);
  const bool keptUnderText = !text.empty() && assembly.diagnostics.ReportCount() == reportsBefore;
  if (assembly.AssemblyPass == 1) {
    assembly.encoded.Remember(text, state.CodeBytes, state.ListingEntry, state.SameInBothPasses);
    if (keptUnderText && !state.SameInBothPasses) {
      assembly.encoded.RememberWithNames(text, state.CodeBytes, state.ListingEntry,
                                         state.NamesLookedUp, assembly.symbols);
    }
  } else if (keptUnderText) {
    assembly.encoded.RememberAgain(text, state.CodeBytes, state.ListingEntry);
  }
  return {state.CodeBytes, state.ListingName};
}

// The second pass takes the first pass's encoding of a line where it holds for both; otherwise
// each pass encodes an instruction text that it met before as it did then.
LineCode EncodeCodeLine(Assembly& assembly, const CodeLine& code) {
  EncodedLines& kept = assembly.encoded;
  const bool secondPass = assembly.AssemblyPass == 2;
  EncodedLines::Taken taken = secondPass ? kept.Recall() : EncodedLines::Taken{};
  if (!taken) {
    const std::string_view text =
        EncodedByTextAlone(code) ? TrimLeadingBlanks(code.instruction) : std::string_view();
    if (text.empty()) return EncodeAgain(assembly, code, text);
    taken = secondPass ? kept.TakeKnownAgain(text) : kept.TakeKnown(text);
    if (!taken && !secondPass) taken = kept.TakeKnownWithNames(text, assembly.symbols);
    if (!taken) return EncodeAgain(assembly, code, text);
  }
  return {taken.CodeBytes(), assembly.opcodes.ListingName(taken.listingEntry)};
}

// A line that is neither empty nor a comment: an instruction, perhaps labelled, a pool record
// or a define. A label alone on its line stands for the address of the next code byte.
void HandleCodeLine(Assembly& assembly, std::string_view line) {
  CodeLine code{line, line, true, false};
  if (line.front() != Blank) {
    const size_t blank = line.find(Blank);
    const std::string_view head = line.substr(0, blank);
    if (head == "define") {
      HandleDefine(assembly, line);
      return;
    }
    HandleLabel(assembly, head);
    code.hasInstruction = blank != std::string_view::npos;
    code.instruction = code.hasInstruction ? line.substr(blank + 1) : std::string_view();
    code.constantLine = line.front() == 'd';
  }
  const LineCode encoded = EncodeCodeLine(assembly, code);
  if (assembly.AssemblyPass == 2) {
    assembly.listing.WriteCodeLine(assembly.LocationCounter, encoded.listingName,
                                   encoded.codeBytes, line);
  }
  assembly.LocationCounter =
      AdvanceAddress(assembly.LocationCounter, CodeByteCount(encoded.codeBytes));
}

void HandleBodyLine(Assembly& assembly, std::string_view line) {
  line = TrimTrailingBlanks(line);
  if (line.empty()) {
    if (assembly.AssemblyPass == 2) assembly.listing.OweEmptyRow();
  } else if (line.front() == ';') {
    if (assembly.AssemblyPass == 2) assembly.listing.WriteComment(line);
  } else {
    HandleCodeLine(assembly, line);
  }
}

// The second pass reads the source from its start, passing over the lines that start-up
// passed over to find the header as well as the header itself.
LineReader ReaderForPass(const Assembly& assembly) {
  if (assembly.AssemblyPass == 1)
    return LineReader(assembly.input.Text, assembly.input.AfterDispatch);
  LineReader reader(assembly.input.Text);
  std::string_view line;
  while (reader.Position() < assembly.input.AfterDispatch && reader.Next(line)) {
  }
  return reader;
}

void RunPass(Assembly& assembly, int pass) {
  assembly.AssemblyPass = pass;
  assembly.LocationCounter = 0;
  assembly.listing.ClearPending();
  assembly.encoded.Rewind();
  LineReader reader = ReaderForPass(assembly);
  std::string_view line;
  // The leading block: empty lines and comments, tested as read; pass 1 copies them.
  bool inBody = false;
  while (!inBody && reader.Next(line)) {
    inBody = !line.empty() && line.front() != ';';
    if (!inBody && pass == 1) assembly.listing.CopyLeadingLine(line);
  }
  if (!inBody) return;
  do {
    HandleBodyLine(assembly, line);
  } while (reader.Next(line));
}

}  // namespace

void AssemblyStage(StageContext& context, const StageInput& input) {
  SymbolTable symbols;
  const OpcodeTable opcodes = InitOpcodeTable(symbols);
  TextOutput out(context.platform, context.names.BaseName + ".lst");
  ListingWriter listing(out);
  listing.WriteHeader(context.names.BaseName, context.names.SourceName,
                      TimeStamp(context.platform));
  Assembly assembly(context.diagnostics, input, symbols, opcodes, listing);
  assembly.encoded.Reserve(input.Text.size());
  RunPass(assembly, 1);
  RunPass(assembly, 2);
  listing.Finish();
  out.Close();
}

}  // namespace kelpmoor
