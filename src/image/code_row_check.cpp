// Checks the code rows of a listing against the opcode forms and the pool record layouts.
//
// The image stage copies bytes and nothing else, so without this check the listing of a
// failed assembly (a "Missing Opcode" row holds the byte 00, the opcode of cspeln) became an
// image that puts wrong instructions where the program wanted others.
#include "image/code_row_check.h"

#include "assembler/listing_layout.h"
#include "bytecode/opcode_forms.h"
#include "driver/text.h"
#include "image/image_bytes.h"

namespace kelpmoor {

namespace {

std::string_view Column(std::string_view row, size_t column) {
  return row.size() >= column ? row.substr(column - 1) : std::string_view();
}

// The kind of pool record a source line holds, as the assembler decides it: a label that
// begins with "d" and one of the four mnemonics of the pool.
std::optional<PoolKind> PoolLineKind(std::string_view source) {
  if (source.empty() || source.front() != 'd') return std::nullopt;
  size_t blank = source.find(Blank);
  if (blank == std::string_view::npos) return std::nullopt;
  OperandSplitter operands{TrimLeadingBlanks(source.substr(blank)), {}};
  operands.NextOperandToken();
  return PoolKindOfMnemonic(operands.OperandToken);
}

bool ValidSizeNibble(unsigned nibble) {
  return (nibble & 7) <= 4 && nibble != 8;
}

std::string Bytes(size_t count) {
  return Decimal(static_cast<int64_t>(count)) + (count == 1 ? " code byte" : " code bytes");
}

}  // namespace

bool IsPoolRecord(PoolKind kind, std::string_view bytes) {
  if (bytes.empty()) return false;
  const unsigned first = static_cast<unsigned char>(bytes.front());
  switch (kind) {
    case PoolKind::AddressBounds:
      return bytes.size() == 9 && first == 0x44;
    case PoolKind::IntegerBounds:
      return ValidSizeNibble(first >> 4) && ValidSizeNibble(first & 15) &&
             bytes.size() == 1 + ((first >> 4) & 7) + (first & 7);
    case PoolKind::String:
      // A quoted text may hold a NUL character, so only the last byte must end the string.
      return bytes.back() == '\0';
    case PoolKind::Set:
      return bytes.size() == 1 + first;
  }
  return false;
}

void CodeRowCheck::Report(size_t rowNumber, std::string_view row, std::string_view what) {
  diagnostics_.ReportError("Invalid listing row " + Decimal(static_cast<int64_t>(rowNumber)) +
                           " - " + std::string(what) + ": " + std::string(row));
}

void CodeRowCheck::CloseRecord() {
  if (!record_) return;
  if (!IsPoolRecord(record_->kind, record_->bytes)) {
    Report(record_->rowNumber, record_->row,
           "code bytes that are not " + std::string(NamesOf(record_->kind).recordName));
  }
  record_.reset();
}

void CodeRowCheck::CheckInstruction(size_t rowNumber, std::string_view row, std::string_view name,
                                    std::string_view bytes) {
  const OpcodeForms& forms = OpcodeForms::Standard();
  const OpcodeForm* named = forms.FindByListingName(name);
  if (!named || !named->IsDirective()) {
    const uint8_t opcode = static_cast<uint8_t>(bytes.front());
    const OpcodeForm* actual = forms.Find(opcode);
    if (!actual) {
      Report(
          rowNumber, row,
          "code byte " + HexDigits(opcode, 2) + " is no opcode, not that of " + std::string(name));
      return;
    }
    if (actual != named) {
      Report(rowNumber, row,
             "code byte " + HexDigits(opcode, 2) + " is the opcode of " + actual->listingName +
                 ", not of " + std::string(name));
      return;
    }
  }
  if (bytes.size() != static_cast<size_t>(named->length)) {
    Report(rowNumber, row,
           std::string(name) + " takes " + Bytes(static_cast<size_t>(named->length)) + ", not " +
               Decimal(static_cast<int64_t>(bytes.size())));
  }
}

void CodeRowCheck::Row(size_t rowNumber, std::string_view row, std::string_view bytes) {
  // A row of no bytes is a code line without any (the listing check stops at two blanks).
  if (bytes.empty()) return;
  const std::string_view name = TrimTrailingBlanks(Column(row, ListingNameColumn).substr(0, ListingNameWidth));
  const std::string_view source = Column(row, SourceLineColumn);
  if (name.empty() && source.empty() && record_ && record_->full) {
    record_->bytes += bytes;
    record_->full = bytes.size() == BytesPerRow;
    return;
  }
  CloseRecord();
  if (!name.empty()) {
    CheckInstruction(rowNumber, row, name, bytes);
    return;
  }
  std::optional<PoolKind> kind = PoolLineKind(source);
  if (!kind) {
    Report(rowNumber, row, "code bytes without an instruction name");
    return;
  }
  record_ = OpenRecord{rowNumber, std::string(row), *kind, std::string(bytes),
                       bytes.size() == BytesPerRow};
}

void CodeRowCheck::Finish() {
  CloseRecord();
}

}  // namespace kelpmoor
