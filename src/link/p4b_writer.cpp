// The .p4b writer.
#include "link/p4b_writer.h"

#include <span>

#include "driver/text.h"
#include "opcodes/opcode_list.h"

namespace kelpmoor {

namespace {

// What the link stage has done to the source.
constexpr std::string_view kHistory[] = {
    ";       p4b     Moved constant equates to top of source",
    ";       p4b     Macro defined duplicate labels",
    ";       p4b     Redirected jumps to 'ujp' to final destination ",
    ";       p4b     Removed duplicate labels from source",
    ";       p4b     Extracted operand constants",
    ";       p4b     Placed operand constants at top of source",
    ";       p4b     Added initial offset link to operand constants",
    ";       p4b     Extended operators using operand constants",
    ";       p4b     Ensured 'start ujp' is to correct destination",
};
// What the link byte and the entry jump are for.
constexpr std::string_view kEntryVectorNotes[] = {
    ";       Main Program Entry Vector",
    ";",
    ";       The first byte of the code indicates how many bytes into the image",
    ";       the constant pool is. This allows the range boundaries for addressing",
    ";       to be easily located so the V4 Aruzidu Darovaz can update them as",
    ";       required. Note that only the lowest 4-bits are used as the offset.",
    ";",
    ";       If there is no bounds checking the lowest 4-bits of the offset will",
    ";       be set to zero.",
    ";",
    ";       The top 4-bits of the first byte indicates what size storage and",
    ";       stack the V4 Aruzidu Darovaz should use. A value of 0 leaves the",
    ";       choice to the V4 Aruzidu Darovaz itself, a value of 2 or 4 will",
    ";       select a fundamental size of word or long. This will define the",
    ";       maximum size of any variable as all variables are held in memory",
    ";       and on the stack using the same size. This is a fundamental design",
    ";       of the original Pascal P4 compiler and runtime.",
    ";",
    ";       Immediately after that byte is the first P4 Opcode. This is a 'ujp',",
    ";       an unconditional jump to the main routine of the program. Using a",
    ";       'ujp' at the start of the program allows the V4 Aruzidu Darovaz to",
    ";       know where to start from regardless of where the compiler may have",
    ";       placed code in the executable image.",
};
// Written by WriteTableGroups above the rows of EquateLine, and only when the table holds an
// equate. The lines are output text, so an edit here changes the .p4b.
constexpr std::string_view kEquateHeader[] = {
    ";       Equated Constants",
    ";",
    ";       A p-code interpreter expects constants to be held in the main program",
    ";       area of the image and the p-code opcodes will load constants from there",
    ";       rather than load them as immediate operands. The V4 Aruzidu Darovaz",
    ";       opcodes however support immediate operands and this list defines the",
    ";       values which were placed in the image as constants.",
};
// CopyCode leaves stand-alone labels out of the code, so the define rows under this header are
// what keeps those names known.
constexpr std::string_view kDuplicateHeader[] = {
    ";       Duplicate Labels",
    ";",
    ";       The pcom compiler generates labels as it requres them and this can mean",
    ";       that some locations are given multiple labels. In order to simplify the",
    ";       source code, multiple labels are removed leaving only one label in the",
    ";       source for each opcode. This is the list of labels removed followed by",
    ";       the label to which they should now refer.",
};
// RewriteCodeLine blanks the label of a "ujp" line that has operands, so the rows under this
// header carry the definition of that label instead.
constexpr std::string_view kRedirectedHeader[] = {
    ";       Redirected Labels",
    ";",
    ";       The pcom compiler generates labels as it requres them and this can mean",
    ";       that some labels are at 'ujp', uncoditional jump, opcodes. Rather than",
    ";       allow execution to go from one opcode to another which will then be a",
    ";       jump to another label, the original jump is redirected to what would be",
    ";       its final destination. The following is a list of all labels of 'ujp'",
    ";       opcodes and their destinations.",
};
// Covers the chki constants too, which have no header of their own.
constexpr std::string_view kBoundsHeader[] = {
    ";       Bounds Checking - Minimum Maximum",
    ";",
    ";       The first byte is split into two nibbles to indicate the form  the",
    ";       minimum and maximum values are stored in. The 3-lsbs of each nibble",
    ";       indicate how many bytes are used to store the constant, 0 through 4",
    ";       bytes. The msb of the nibble indicates whether the constant should",
    ";       be sign extended after loading. For example",
    ";",
    ";           0?                    0",
    ";           1?  nn                0 .. 255",
    ";           2?  nn nn             0 .. 65535",
    ";           3?  nn nn nn          0 .. 16777215",
    ";           4?  nn nn nn nn       0 .. 2147483647",
    ";           9?  nn               -1 .. -128",
    ";           A?  nn nn            -1 .. -32768",
    ";           B?  nn nn nn         -1 .. -8388608",
    ";           C?  nn nn nn nn      -1 .. -2147483648",
    ";",
    ";       Note that the first two 'chka' constants will always be stored with",
    ";       a size flag of $44 and held as two longs regardless of their actual",
    ";       values. These are the address range limits and holding them in this",
    ";       form allows the V4 Aruzidu Darovaz to alter the table at run time",
    ";       which would otherwise be problematical if the values needed to be",
    ";       increased and require larger storage area.",
};
// The rows below it are whole "lca" instructions behind their pool label, for example "d7      lca
// 5 5 'a = b'" for entry 7.
constexpr std::string_view kStringHeader[] = {
    ";       String Constants - StringLen CharsHere 'String'",
    ";",
    ";       Strings are held in the constant pool with no size indication but with",
    ";       zero termination. The compiler ensures that when strings are printed or",
    ";       assigned that they are of the correct size, however they are truncated",
    ";       for storage so data from subsequent strings ( or other data ) could be",
    ";       inadvertently printed or stored in an array of char. When printing or",
    ";       copying a string the zero termination indicates that it and subsequent",
    ";       characters should be considered spaces. It complicates the VM slightly,",
    ";       prevents $00 being stored in a string but does reduce the size of the",
    ";       string table considerably.",
};
// The rows below it are the "ldc" instructions as the table holds them. The bytes described in the
// last paragraph are not produced by this writer.
constexpr std::string_view kSetHeader[] = {
    ";       Set Constants - BitsInSet BitsHere ( Bits )",
    ";",
    ";       The 'ldc' operands consist of the number of bits required to hold the",
    ";       set followed by a number which indicates how many bits are specified",
    ";       for this set, finally followed a list of bit numbers which are active",
    ";       in this set.",
    ";",
    ";       The generated image code consists of a byte value which indicates how",
    ";       many bytes are required to hold the set followed by that number of",
    ";       bytes with the active bits set. Those bytes are in msb to lsb order.",
};

// The header block of each kind's group, by kind; the chki constants have none.
constexpr std::span<const std::string_view> kGroupHeaders[LinkKindCount] = {
    kEquateHeader, kDuplicateHeader, kRedirectedHeader, kBoundsHeader, {},
    kStringHeader, kSetHeader,
};

// The span lets blocks of different lengths share one loop, and the empty block of the chki
// constants writes nothing.
void WriteLines(TextOutput& out, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) out.Line(line);
}

// The table line of an entry, written over `line`.
void EntryLine(size_t index, const LinkEntry& entry, std::string& line) {
  // The default takes the four constant kinds, so a kind added to LinkKind without a case here
  // would be written as a pool constant. The index matters to those rows alone, since equates and
  // labels are defined by name.
  switch (entry.Kind) {
    case LinkKind::Equate:
      return EquateLine(entry, line);
    case LinkKind::DuplicateLabel:
    case LinkKind::RedirectedLabel:
      return LabelLine(entry, line);
    default:
      return ConstantLine(index, entry, line);
  }
}

// Pads to the field that starts at `column`; a text that already reaches that column is
// followed by one blank instead, so that the next field stays on the line and apart.
void FieldAt(std::string& line, size_t column) {
  // Columns count from 1, so the next character would land in column size + 1. With column 17, a
  // text of 10 characters gets 6 blanks and the field starts at 17; a text of 16 gets one blank
  // and the field starts at 18. Testing before subtracting also keeps the unsigned difference from
  // wrapping round for long texts.
  line.append(line.size() + 1 < column ? column - 1 - line.size() : 1, Blank);
}

}  // namespace

// The result is "define  ", the name, a sign column, the digits and a closing blank. For name
// "c1", the values 5 and -5 both have their digit in column 17, with a blank or a minus sign in
// column 16.
void EquateLine(const LinkEntry& entry, std::string& line) {
  // Assigning drops the previous row but lets the string keep its storage, which is what makes the
  // shared line of WriteTableGroups worthwhile.
  line.assign("define  ").append(entry.Name);
  // The print form's sign column is 16; a name that reaches column 15 would otherwise touch a
  // minus sign.
  if (line.size() < 15)
    line.append(15 - line.size(), Blank);
  else if (entry.Number < 0)
    line += Blank;
  line += entry.Number < 0 ? '-' : Blank;
  // The value is widened before it is negated, because the lowest 32-bit value, -2147483648, has
  // no positive counterpart in 32 bits. The sign is already on the line, so only the magnitude is
  // appended.
  AppendDecimal(line, entry.Number < 0 ? -static_cast<int64_t>(entry.Number) : entry.Number);
  line += Blank;
}

// The target is written as the entry holds it; a chain of labels is not followed here, as
// FinalDestination does for "main". AppendPendingLabel creates entries with an empty target, so
// BindPendingLabels must have run for them first, or the row would name no destination.
void LabelLine(const LinkEntry& entry, std::string& line) {
  line.assign("define  ").append(entry.Name);
  FieldAt(line, 17);
  line += entry.Target;
}

// The number is the entry's place in the whole table, not within its group, so the labels of a
// group may have gaps: with an equate as entry 3, the constants could run d1, d2, d4.
// RewriteCodeLine puts the same "d" and number before the operands of the instruction, so both
// must keep to this numbering or the code would refer to the wrong constant.
void ConstantLine(size_t index, const LinkEntry& entry, std::string& line) {
  line.assign("d");
  AppendDecimal(line, static_cast<int64_t>(index));
  FieldAt(line, 9);
  line += entry.Name;
}

// Nothing here depends on the link table, so LinkStage can write it before the source is scanned.
void WriteP4bHeader(TextOutput& out, std::string_view baseName, std::string_view sourceName,
                    std::string_view timeStamp) {
  out.EndLine();
  out.Put(";       File    ");
  out.Put(baseName);
  out.Put(".p4b created from ");
  out.Put(sourceName);
  // No separator is put after the source name, so a gap before the time has to come from the time
  // stamp text itself.
  out.Put(timeStamp);
  out.EndLine();
}

// The destination must already be final, as it is written unchanged: LinkStage passes what
// FinalDestination finds for "main" once the scan has filled the table.
void WriteEntryVector(TextOutput& out, std::string_view destination) {
  out.EndLine();
  WriteLines(out, kHistory);
  out.EndLine();
  WriteLines(out, kEntryVectorNotes);
  out.EndLine();
  // The label d1 is fixed because the LinkTable constructor seeds a "chka" constant as entry 1, so
  // ConstantLine gives that label to the first bounds row in every output. Seeding anything else
  // first would make the link byte refer to another entry.
  out.Line("link    byte    d1");
  out.EndLine();
  // CopyCode skips the source's own line that begins with "start ", so this is the jump that takes
  // its place, and leaving it out would leave the .p4b without one.
  out.Put("start   ujp     ");
  out.Put(destination);
  out.EndLine();
  out.EndLine();
}

// Groups come out in the order of the LinkKind numbers and rows within a group by increasing
// index, so the order in the file can differ from the order in which the entries were found.
void WriteTableGroups(TextOutput& out, const LinkTable& table) {
  // Reused for every entry, so that the table allocates nothing per line.
  std::string line;
  for (int slot = 0; slot < LinkKindCount; ++slot) {
    // The slot is the kind's number less one, as in LinkTable's own indexing, so the kinds must
    // stay numbered from 1 without gaps, and kGroupHeaders must keep the same order.
    const std::vector<size_t>& indices = table.EntriesOfKind(static_cast<LinkKind>(slot + 1));
    // A kind without entries leaves neither header nor empty lines. The chka group is always
    // present, thanks to the two seeded constants.
    if (indices.empty()) continue;
    WriteLines(out, kGroupHeaders[slot]);
    // This line is written for the chki constants as well, so without a header they are set apart
    // from the chka rows by empty lines alone.
    out.EndLine();
    for (size_t index : indices) {
      EntryLine(index, table.Entry(index), line);
      out.Line(line);
    }
    out.EndLine();
  }
}

// No empty line is added here, because CopyCode starts with one pending and writes it before its
// first code line.
void WriteCodeHeading(TextOutput& out) {
  out.Line(";       Program Code ( Bytecode Version " + Decimal(BytecodeVersion) + " )");
}

// Comes after CopyCode and before the output is closed. The leading empty line sets the note apart
// from the last code line, after which CopyCode adds none.
void WriteP4bClosing(TextOutput& out) {
  out.EndLine();
  out.Line(";       End of Program Code");
  out.EndLine();
}

}  // namespace kelpmoor
