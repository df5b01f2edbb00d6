// The disassembly rows: address, name and code bytes in the listing's columns, then what the
// instruction or record means.
#include "dis/disassembly.h"

#include <algorithm>

#include "assembler/listing_layout.h"
#include "driver/text.h"

namespace kelpmoor {

namespace {

// Blanks up to the column; a field that already reaches it is parted by one blank.
void PadTo(std::string& row, size_t column) {
  if (row.size() > column - 1) {
    row += Blank;
    return;
  }
  row.append(column - 1 - row.size(), Blank);
}

// Makes the rows in one text used again for each, so that a row costs no allocation: a row is
// begun, its text appended to Text(), and ended.
class RowWriter {
 public:
  RowWriter(const DecodedImage& image, const ListingLabels* labels, RowSink& rows)
      : image_(image), labels_(labels), rows_(rows) {}

  // Begins the first row of `length` bytes at `address`: the name, the bytes of its first row,
  // and the label the listing gives the address ("l6: ") to begin the text.
  std::string& Begin(uint32_t address, uint32_t length, std::string_view name) {
    address_ = address;
    length_ = length;
    row_.clear();
    AppendHexAddress(row_, address);
    PadTo(row_, ListingNameColumn);
    row_ += name;
    PadTo(row_, CodeBytesColumn);
    AppendBytes(address, std::min<uint32_t>(length, BytesPerRow));
    PadTo(row_, SourceLineColumn);
    if (const std::string* label = RowLabel(address)) row_.append(*label).append(": ");
    textStart_ = row_.size();
    return row_;
  }

  // Whether the text after the label is still empty.
  bool TextEmpty() const { return row_.size() == textStart_; }

  // Ends the first row (a label without text keeps only its colon), then writes continuation
  // rows of ten bytes each, as the listing writes a long line.
  void End() {
    EndRow();
    for (uint32_t at = BytesPerRow; at < length_; at += BytesPerRow) {
      row_.clear();
      AppendHexAddress(row_, address_ + at);
      PadTo(row_, CodeBytesColumn);
      AppendBytes(address_ + at, std::min<uint32_t>(length_ - at, BytesPerRow));
      EndRow();
    }
  }

  // A label of the listing for an address, or the address itself.
  void AppendTarget(std::string& text, uint32_t address) const {
    const std::string* name = NameOf(address);
    if (name) {
      text += *name;
    } else {
      AppendHexAddress(text, address);
    }
  }

  RowSink& Rows() { return rows_; }

 private:
  const std::string* NameOf(uint32_t address) const {
    return labels_ ? labels_->NameOf(address) : nullptr;
  }

  // The label of a row's address. Rows come in address order, so the search starts where the
  // last one ended (and from the first label for a row before the last).
  const std::string* RowLabel(uint32_t address) {
    if (!labels_) return nullptr;
    const std::vector<ListingLabels::Name>& names = labels_->names;
    if (address < lastRow_) nextLabel_ = 0;
    lastRow_ = address;
    while (nextLabel_ < names.size() && names[nextLabel_].address < address) ++nextLabel_;
    const bool found = nextLabel_ < names.size() && names[nextLabel_].address == address;
    return found ? &names[nextLabel_].name : nullptr;
  }

  void AppendBytes(uint32_t address, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
      AppendHexByte(row_, image_.bytes[address + i]);
      row_ += Blank;
    }
  }

  void EndRow() {
    row_.resize(TrimTrailingBlanks(row_).size());
    row_ += '\n';
    rows_.Lines(row_);
  }

  const DecodedImage& image_;
  const ListingLabels* labels_;
  RowSink& rows_;
  std::string row_;
  uint32_t address_ = 0;
  uint32_t length_ = 0;
  size_t textStart_ = 0;
  uint32_t lastRow_ = 0;
  size_t nextLabel_ = 0;
};

// A string in Pascal's notation: quotes doubled, other characters outside printable ASCII as
// #nn between the quoted parts.
std::string QuotedText(std::string_view text) {
  std::string quoted;
  bool open = false;
  for (char c : text) {
    unsigned char code = static_cast<unsigned char>(c);
    if (code >= 0x20 && code < 0x7F) {
      if (!open) quoted += '\'';
      open = true;
      quoted += c;
      if (c == '\'') quoted += c;
    } else {
      if (open) quoted += '\'';
      open = false;
      quoted += "#" + Decimal(code);
    }
  }
  if (open) quoted += '\'';
  return quoted.empty() ? "''" : quoted;
}

// The elements of a set, runs of three or more as ranges: [0..7, 9].
std::string SetText(const std::vector<int32_t>& elements) {
  std::string text = "[";
  for (size_t i = 0; i < elements.size();) {
    size_t last = i;
    while (last + 1 < elements.size() && elements[last + 1] == elements[last] + 1) ++last;
    if (i > 0) text += ", ";
    text += Decimal(elements[i]);
    if (last >= i + 2) {
      text += ".." + Decimal(elements[last]);
    } else if (last == i + 1) {
      text += ", " + Decimal(elements[last]);
    }
    i = last + 1;
  }
  return text + "]";
}

std::string RecordText(const PoolRecord& record) {
  switch (record.kind) {
    case PoolKind::AddressBounds:
    case PoolKind::IntegerBounds:
      return Decimal(record.minimum) + ".." + Decimal(record.maximum);
    case PoolKind::String:
      return QuotedText(record.text);
    case PoolKind::Set:
      return SetText(record.elements);
  }
  return "";
}

std::string LinkText(const DecodedImage& image) {
  std::string text = image.poolOffset == 0 ? "no pool" : "pool at " + HexAddress(image.poolOffset);
  switch (image.cellSize) {
    case 0:
      return text + ", cell size chosen by the interpreter";
    case 2:
    case 4:
      return text + ", cells of " + Decimal(image.cellSize) + " bytes";
    default:
      return text + ", cell size " + Decimal(image.cellSize) + " (not 0, 2 or 4)";
  }
}

void AppendInstructionText(std::string& text, const Instruction& instruction,
                           const DecodedImage& image, const RowWriter& writer) {
  uint32_t target = 0;
  switch (ReferenceOf(instruction, target)) {
    case Reference::Jump:
      return writer.AppendTarget(text, target);
    case Reference::Call:
      AppendDecimal(text, instruction.operands[0]);
      text += Blank;
      return writer.AppendTarget(text, target);
    case Reference::Pool: {
      writer.AppendTarget(text, target);
      const PoolRecord* record = image.PoolRecordAt(target);
      if (record) text.append(" ").append(RecordText(*record));
      return;
    }
    case Reference::CaseTable:
      text.append("case table of ").append(Decimal(instruction.caseEntries));
      text.append(instruction.caseEntries == 1 ? " entry" : " entries");
      return;
    case Reference::None:
      break;
  }
  for (int i = 0; i < instruction.form->operandCount; ++i) {
    if (i > 0) text += Blank;
    AppendDecimal(text, instruction.operands[static_cast<size_t>(i)]);
  }
  // A character constant shows its character too.
  int32_t value = instruction.operands[0];
  if (instruction.form->opcode == Opcode::Ldcc && value >= 0x20 && value < 0x7F) {
    text.append(" ").append(QuotedText(std::string(1, static_cast<char>(value))));
  }
}

// Marks the text of a row that nothing reaches so.
void AppendNotReached(std::string& text, const RowWriter& writer) {
  text.append(writer.TextEmpty() ? "not reached" : ", not reached");
}

// Bytes nothing reaches that are no instruction: one row per code line of the listing, or one
// run with continuation rows without it.
void WriteData(RowWriter& writer, const ImageRow& row, const ListingLabels* labels) {
  uint32_t at = row.address;
  const uint32_t end = row.address + row.length;
  auto next = labels ? std::upper_bound(labels->lineStarts.begin(), labels->lineStarts.end(), at)
                     : std::vector<uint32_t>::const_iterator();
  while (at < end) {
    uint32_t pieceEnd = end;
    if (labels && next != labels->lineStarts.end() && *next < end) pieceEnd = *next++;
    AppendNotReached(writer.Begin(at, pieceEnd - at, "data"), writer);
    writer.End();
    at = pieceEnd;
  }
}

struct Counts {
  uint32_t records[PoolKindCount] = {};
  uint32_t dataBytes = 0;
};

std::string Plural(uint32_t count, std::string_view one, std::string_view many) {
  return Decimal(count) + " " + std::string(count == 1 ? one : many);
}

void WriteSummary(RowWriter& writer, const DecodedImage& image, const Counts& counts) {
  std::string out;
  const uint32_t size = static_cast<uint32_t>(image.bytes.size());
  const std::string beside = " bytes of the Propeller's hub RAM beside the interpreter (" +
                             Decimal(ChipInterpreterBytes) + " bytes)";
  out += "\n; image: " + Plural(size, "byte", "bytes");
  if (size <= HubRamBytes - ChipInterpreterBytes) {
    const uint32_t cells = (HubRamBytes - ChipInterpreterBytes - size) / ChipCellBytes;
    out += ", fits the " + Decimal(HubRamBytes) + beside + " with a store of " +
           Plural(cells, "cell", "cells") + "\n";
  } else {
    out += ", " + Plural(size - (HubRamBytes - ChipInterpreterBytes), "byte", "bytes") +
           " too many for the " + Decimal(HubRamBytes) + beside + "\n";
  }
  std::string entry;
  writer.AppendTarget(entry, image.entry);
  out += "; code: " + Plural(image.CodeSize(), "byte", "bytes") + " in " +
         Plural(static_cast<uint32_t>(image.instructions.size()), "instruction", "instructions") +
         ", entry at " + entry + "\n";
  out += "; code not reached: " + Plural(image.UnreachedCodeSize(), "byte", "bytes") + " in " +
         Plural(static_cast<uint32_t>(image.unreached.size()), "instruction", "instructions") +
         "\n";
  out += "; pool: " + Plural(image.PoolSize(), "byte", "bytes") + " in " +
         Plural(static_cast<uint32_t>(image.pool.size()), "record", "records") + ": " +
         Decimal(counts.records[0]) + " address bounds, " + Decimal(counts.records[1]) +
         " integer bounds, " + Plural(counts.records[2], "string", "strings") + ", " +
         Plural(counts.records[3], "set", "sets") + "\n";
  out += "; data: " + Plural(counts.dataBytes, "byte", "bytes") + " not reached\n";
  writer.Rows().Lines(out);
}

}  // namespace

void Disassemble(const DecodedImage& image, const ListingLabels* labels, RowSink& rows) {
  RowWriter writer(image, labels, rows);
  Counts counts;
  for (const ImageRow& row : image.rows) {
    switch (row.kind) {
      case RowKind::LinkByte:
        writer.Begin(row.address, row.length, "byte") += LinkText(image);
        writer.End();
        break;
      case RowKind::Instruction:
      case RowKind::Unreached: {
        const bool reached = row.kind == RowKind::Instruction;
        const std::vector<Instruction>& code = reached ? image.instructions : image.unreached;
        const Instruction& instruction = code[row.index];
        std::string& text = writer.Begin(row.address, row.length, instruction.form->listingName);
        AppendInstructionText(text, instruction, image, writer);
        if (!reached) AppendNotReached(text, writer);
        writer.End();
        break;
      }
      case RowKind::Pool: {
        const PoolRecord& record = image.pool[row.index];
        ++counts.records[static_cast<size_t>(record.kind)];
        std::string& text = writer.Begin(row.address, row.length, NamesOf(record.kind).rowName);
        text += RecordText(record);
        if (!record.reached) AppendNotReached(text, writer);
        writer.End();
        break;
      }
      case RowKind::Data:
        counts.dataBytes += row.length;
        WriteData(writer, row, labels);
        break;
    }
  }
  WriteSummary(writer, image, counts);
}

std::string Disassemble(const DecodedImage& image, const ListingLabels* labels) {
  TextRows whole;
  Disassemble(image, labels, whole);
  return std::move(whole.text);
}

}  // namespace kelpmoor
