// Tests of the opcode forms by number, against the opcode table and the encoder.
#include "bytecode/opcode_forms.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "driver/memory_platform.h"
#include "opcodes/code_bytes.h"
#include "opcodes/encoder.h"
#include "opcodes/opcode_table.h"

namespace kelpmoor {
namespace {

// An operand the encoder puts in exactly this form for the kind letter.
std::string OperandFor(char kind) {
  // Each value sits where a neighbouring form cannot take it: 0 and 1 have forms of their own, so
  // 'b' uses 200, which still fits one byte, while 300 needs two and 70000 needs more than 16
  // bits.
  switch (kind) {
    case 'z':
    case 'f':
      return "0";
    case 'o':
    case 't':
      return "1";
    case 'b':
      return "200";
    case 'w':
      return "300";
    case 'l':
      return "-1";
    case 'B':
    case 'N':
      return "7";
    case 'W':
    case 'A':
      return "4660";
    default:
      return "70000";
  }
}

TEST(OpcodeForms, EveryOpcodeByteHasOneFormWithItsOwnListingName) {
  const OpcodeForms& forms = OpcodeForms::Standard();
  std::set<std::string> names;
  for (int number = 0; number < OpcodeCount; ++number) {
    const OpcodeForm* form = forms.Find(static_cast<uint8_t>(number));
    // A null form must stop the test here, as the lines below read through the pointer.
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->number, number);
    EXPECT_FALSE(form->IsDirective());
    // The insert reports false for a name already in the set, which is how two opcodes sharing a
    // listing name are caught.
    EXPECT_TRUE(names.insert(form->listingName).second) << form->listingName;
    EXPECT_EQ(forms.FindByListingName(form->listingName), form);
  }
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
  for (int byte = OpcodeCount; byte < 256; ++byte) {
    EXPECT_EQ(forms.Find(static_cast<uint8_t>(byte)), nullptr) << byte;
  }
}

// The operands are made from the form's own kind letters, so the encoder, which chooses a form by
// value, must arrive back at the same form. A wrong kind or length in either place shows up as a
// mismatch.
TEST(OpcodeForms, LengthsAndNamesAreWhatTheEncoderWrites) {
  SymbolTable symbols;
  const OpcodeTable table = InitOpcodeTable(symbols);
  MemoryPlatform platform;
  Diagnostics diagnostics(platform);
  for (int number = 0; number < OpcodeCount; ++number) {
    const OpcodeForm& form = *OpcodeForms::Standard().Find(static_cast<uint8_t>(number));
    std::string operands;
    // For "chkc zb" the kinds "zB" give the operands "0 7 ".
    for (char kind : form.kinds) operands += OperandFor(kind) + " ";
    EncodingState state{symbols, table, diagnostics, 2, "", {operands, {}}, "", ""};
    EncodeInstruction(state, form.mnemonic);
    EXPECT_EQ(static_cast<int>(CodeByteCount(state.CodeBytes)), form.length) << form.listingName;
    EXPECT_EQ(state.ListingName, form.listingName);
    EXPECT_EQ(state.CodeBytes.substr(0, 2), HexDigits(number, 2)) << form.listingName;
  }
  // One platform serves the whole loop, so a message about any opcode is still on the console
  // here.
  EXPECT_EQ(platform.console, "");
}

TEST(OpcodeForms, ListingNamesFindFormsAndDirectives) {
  struct Case {
    const char* listingName;
    int number;
    Opcode opcode;
    const char* mnemonic;
    const char* kinds;
    int length;
  };
  // A length counts the opcode byte and the operand bytes. An operand implied by the form takes
  // none, so "cup  zw" is 1 + 0 + 2 = 3 and "cup  bw" is 1 + 1 + 2 = 4. The directives have
  // negative numbers and no opcode byte, so "long" is 4.
  const Case cases[] = {
      {"cspeln", 0, Opcode::Cspeln, "cspeln", "", 1},
      {"chkc zb", 24, Opcode::Chkc, "chkc", "zB", 2},
      {"cup  zw", 30, Opcode::Cup, "cup", "zW", 3},
      {"cup  bw", 32, Opcode::Cup, "cup", "bW", 4},
      {"deci l", 35, Opcode::Deci, "deci", "l", 5},
      {"ldcb f", 73, Opcode::Ldcb, "ldcb", "f", 1},
      {"lodx bw", 91, Opcode::Lodx, "lodx", "Bw", 4},
      {"loda bw", 93, Opcode::Loda, "loda", "Bw", 4},
      {"ujp", 125, Opcode::Ujp, "ujp", "A", 3},
      {"xjp", 127, Opcode::Xjp, "xjp", "", 1},
      {"long", -3, Opcode::Long, "long", "L", 4},
      {"word", -2, Opcode::Word, "word", "W", 2},
      {"byte", -1, Opcode::Byte, "byte", "N", 1},
  };
  for (const Case& c : cases) {
    const OpcodeForm* form = OpcodeForms::Standard().FindByListingName(c.listingName);
    ASSERT_NE(form, nullptr) << c.listingName;
    EXPECT_EQ(form->number, c.number) << c.listingName;
    EXPECT_EQ(form->mnemonic, c.mnemonic) << c.listingName;
    EXPECT_EQ(form->opcode, c.opcode) << c.listingName;
    EXPECT_EQ(form->kinds, c.kinds) << c.listingName;
    EXPECT_EQ(form->length, c.length) << c.listingName;
    EXPECT_EQ(form->IsDirective(), c.number < 0) << c.listingName;
  }
  // The whole name has to match: a bare mnemonic, a trailing blank or an empty name finds nothing.
  for (const char* name : {"ldcr", "lodi bb", "ldci", "", "ldci b "}) {
    EXPECT_EQ(OpcodeForms::Standard().FindByListingName(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace kelpmoor
