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

class RowWriter {
 public:
  RowWriter(const DecodedImage& image, const ListingLabels* labels, RowSink& rows)
      : image_(image), labels_(labels), rows_(rows) {}

  // The rows of `length` bytes at `address`: a first row with the name and the text, then
  // continuation rows of ten bytes each, as the listing writes a long line.
  void Write(uint32_t address, uint32_t length, std::string_view name, std::string_view text) {
    std::string row = HexAddress(address);
    PadTo(row, ListingNameColumn);
    row += name;
    PadTo(row, CodeBytesColumn);
    AppendBytes(row, address, std::min<uint32_t>(length, BytesPerRow));
    if (!text.empty()) {
      PadTo(row, SourceLineColumn);
      row += text;
    }
    End(row);
    for (uint32_t at = BytesPerRow; at < length; at += BytesPerRow) {
      row = HexAddress(address + at);
      PadTo(row, CodeBytesColumn);
      AppendBytes(row, address + at, std::min<uint32_t>(length - at, BytesPerRow));
      End(row);
    }
  }

  // A label of the listing for an address, or the address itself.
  std::string Target(uint32_t address) const {
    const std::string* name = labels_ ? labels_->NameOf(address) : nullptr;
    return name ? *name : HexAddress(address);
  }

  // The text of a row, after the label the listing gives its address ("l6: ").
  std::string Labelled(uint32_t address, std::string text) const {
    const std::string* name = labels_ ? labels_->NameOf(address) : nullptr;
    if (!name) return text;
    return text.empty() ? *name + ":" : *name + ": " + text;
  }

  RowSink& Rows() { return rows_; }

 private:
  void AppendBytes(std::string& row, uint32_t address, uint32_t count) const {
    for (uint32_t i = 0; i < count; ++i) {
      row += HexDigits(image_.bytes[address + i], 2);
      row += Blank;
    }
  }

  void End(std::string& row) {
    row.resize(TrimTrailingBlanks(row).size());
    row += '\n';
    rows_.Lines(row);
  }

  const DecodedImage& image_;
  const ListingLabels* labels_;
  RowSink& rows_;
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

std::string InstructionText(const Instruction& instruction, const DecodedImage& image,
                            const RowWriter& writer) {
  uint32_t target = 0;
  switch (ReferenceOf(instruction, target)) {
    case Reference::Jump:
      return writer.Target(target);
    case Reference::Call:
      return Decimal(instruction.operands[0]) + " " + writer.Target(target);
    case Reference::Pool: {
      const PoolRecord* record = image.PoolRecordAt(target);
      return writer.Target(target) + (record ? " " + RecordText(*record) : "");
    }
    case Reference::CaseTable:
      return "case table of " + Decimal(instruction.caseEntries) +
             (instruction.caseEntries == 1 ? " entry" : " entries");
    case Reference::None:
      break;
  }
  std::string text;
  for (int i = 0; i < instruction.form->operandCount; ++i) {
    if (i > 0) text += Blank;
    text += Decimal(instruction.operands[static_cast<size_t>(i)]);
  }
  // A character constant shows its character too.
  int32_t value = instruction.operands[0];
  if (instruction.form->opcode == Opcode::Ldcc && value >= 0x20 && value < 0x7F) {
    text += " " + QuotedText(std::string(1, static_cast<char>(value)));
  }
  return text;
}

// The text of a row that nothing reaches, marked so.
std::string NotReached(const std::string& text) {
  return text.empty() ? "not reached" : text + ", not reached";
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
    writer.Write(at, pieceEnd - at, "data", writer.Labelled(at, "not reached"));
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
  out += "; code: " + Plural(image.CodeSize(), "byte", "bytes") + " in " +
         Plural(static_cast<uint32_t>(image.instructions.size()), "instruction", "instructions") +
         ", entry at " + writer.Target(image.entry) + "\n";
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
        writer.Write(row.address, row.length, "byte", writer.Labelled(0, LinkText(image)));
        break;
      case RowKind::Instruction: {
        const Instruction& instruction = image.instructions[row.index];
        writer.Write(row.address, row.length, instruction.form->listingName,
                     writer.Labelled(row.address, InstructionText(instruction, image, writer)));
        break;
      }
      case RowKind::Unreached: {
        const Instruction& instruction = image.unreached[row.index];
        writer.Write(row.address, row.length, instruction.form->listingName,
                     writer.Labelled(row.address,
                                     NotReached(InstructionText(instruction, image, writer))));
        break;
      }
      case RowKind::Pool: {
        const PoolRecord& record = image.pool[row.index];
        ++counts.records[static_cast<size_t>(record.kind)];
        const std::string text = RecordText(record);
        writer.Write(row.address, row.length, NamesOf(record.kind).rowName,
                     writer.Labelled(row.address, record.reached ? text : NotReached(text)));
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
