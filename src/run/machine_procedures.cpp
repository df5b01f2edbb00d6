// The standard procedures outside the loop: the text files and what they read and write, and
// the heap (new, mark and release).
#include "driver/text.h"
#include "run/machine_internal.h"

namespace kelpmoor::machine {

// The file variables must lie side by side from InputFileCell to PrrFileCell, since one range test
// stands for all of them. Input and Output rely on it: once their own cases are past, they take
// the address for one of the remaining files without a further look.
uint32_t Machine::FileAddress(Cell cell) const {
  const uint32_t file = static_cast<uint32_t>(cell);
  // The whole cell is tested as well as its low half: 2^32 plus a file's address would narrow to
  // that address and pass the range test.
  if (cell > 0xFFFFFFFFu || file < InputFileCell || file > PrrFileCell) {
    Fail("address " + Decimal(static_cast<int64_t>(file)) + " is not a file");
  }
  return file;
}

// Fail must not return here, as no reference follows it. The input file is dereferenced untested,
// so it must exist; prd is optional and is looked for when first used.
InputText& Machine::Input(uint32_t file) {
  if (file == InputFileCell) return *files_.input;
  if (file == PrdFileCell) {
    if (!files_.prd) Fail("the program reads prd, but no --prd FILE was given");
    return *files_.prd;
  }
  Fail(std::string(file == OutputFileCell ? "output" : "prr") +
       " is read, but it is a file for writing");
}

OutputText& Machine::Output(uint32_t file) {
  if (file == OutputFileCell) return *files_.output;
  if (file == PrrFileCell) {
    if (!files_.prr) Fail("the program writes prr, but no --prr FILE was given");
    return *files_.prr;
  }
  Fail(std::string(file == InputFileCell ? "input" : "prd") +
       " is written, but it is a file for reading");
}

// Whatever is not input counts as prd, so this must come after Input has refused the files for
// writing.
void Machine::MarkRead(uint32_t file) {
  if (file == InputFileCell) {
    inputStale_ = true;
  } else {
    prdStale_ = true;
  }
}

void Machine::WriteSet(OutputText& out, int64_t address, int32_t width) {
  const SetBits& bits = SetAt(address);
  std::string text = "[";
  for (int e = 0; e < SetElements; ++e) {
    // Element 70 is bit 6 of word 1.
    if (((bits[static_cast<size_t>(e / 64)] >> (e % 64)) & 1) == 0) continue;
    // Only the bracket is there before the first element, so elements 1 and 70 give [1,70] and the
    // empty set gives [].
    if (text.size() > 1) text += ',';
    text += Decimal(e);
  }
  text += ']';
  out.WriteField(text, width);
}

// Heap procedures branch off first because their top cell is no file. The others find the file on
// top: eln and eof replace it with their result, the rest pop it with their arguments.
void Machine::StandardProcedure(StepCode code) {
  if (code == StepCode::New || code == StepCode::Sav || code == StepCode::Rst) {
    HeapProcedure(code);
    return;
  }
  Need(1);
  const uint32_t file = FileAddress(store_[reg_.sp]);
  // Counts down from the present top, so sp may be lowered only after the last use of it.
  auto cell = [this](int64_t below) -> Cell& { return store_[reg_.sp - below]; };
  switch (code) {
    case StepCode::Eln:
      cell(0) = FromBool(Input(file).Eoln());
      return;
    case StepCode::Eof:
      cell(0) = FromBool(Input(file).Eof());
      return;
    case StepCode::Get:
      Input(file).Get();
      MarkRead(file);
      --reg_.sp;
      return;
    case StepCode::Put:
      // A file's address is also that of its buffer cell, whose low byte is written.
      Output(file).Byte(static_cast<char>(store_[file]));
      --reg_.sp;
      return;
    case StepCode::Rln:
      Input(file).ReadLine();
      MarkRead(file);
      --reg_.sp;
      return;
    case StepCode::Wln:
      Output(file).WriteLine();
      --reg_.sp;
      return;
    case StepCode::Rdi:
    case StepCode::Rdc: {
      Need(2);
      InputText& in = Input(file);
      Cell& target = store_[StoreAddress(cell(1))];
      if (code == StepCode::Rdc) {
        target = FromChar(static_cast<uint64_t>(in.ReadChar()));
      } else {
        int32_t value = 0;
        if (!in.ReadInteger(value)) {
          Fail(in.Eof() ? "an integer is read past the end of the input"
                        : "the input holds no integer where one is read");
        }
        target = FromInt(value);
      }
      // The read has moved the file on, so its buffer cell no longer matches.
      MarkRead(file);
      reg_.sp -= 2;
      return;
    }
    case StepCode::Wri:
    case StepCode::Wrc:
    case StepCode::Wrb:
    case StepCode::Wru: {
      Need(3);
      OutputText& out = Output(file);
      const int32_t width = Int(cell(1));
      if (code == StepCode::Wri) out.WriteInteger(Int(cell(2)), width);
      if (code == StepCode::Wrc) out.WriteChar(static_cast<uint8_t>(cell(2)), width);
      if (code == StepCode::Wrb) out.WriteField((cell(2) & 1) != 0 ? "true" : "false", width);
      // The set goes by its stack address, the same cell as cell(2), since SetAt finds the bits
      // from there.
      if (code == StepCode::Wru) WriteSet(out, reg_.sp - 2, width);
      reg_.sp -= 3;
      return;
    }
    case StepCode::Wrs: {
      Need(4);
      OutputText& out = Output(file);
      const int32_t length = Int(cell(1));
      const int32_t width = Int(cell(2));
      const uint32_t address = BlockAddress(cell(3));
      // Characters are fetched from the store one at a time as WriteString asks for them.
      out.WriteString([&](int32_t i) { return static_cast<uint8_t>(BlockCell(address, i)); },
                      length, width);
      reg_.sp -= 4;
      return;
    }
    default:
      Fail("the instruction cannot run");
  }
}

// The heap grows downwards from np. Mark saves np and release puts it back, which gives up
// everything allocated in between at once.
void Machine::HeapProcedure(StepCode code) {
  Need(code == StepCode::New ? 2 : 1);
  switch (code) {
    case StepCode::New: {
      const int64_t size = Int(store_[reg_.sp]);
      const int64_t place = reg_.np - size;
      if (size < 0) Fail("new of a negative size");
      // With np 1000 and size 10 the block starts at 990, which must still lie above ep; an ep of
      // 990 is refused.
      if (place <= reg_.ep) Fail("the heap is exhausted: it meets the stack");
      const uint32_t pointer = StoreAddress(store_[reg_.sp - 1]);
      reg_.np = place;
      store_[pointer] = FromInt64(reg_.np);
      reg_.sp -= 2;
      return;
    }
    case StepCode::Sav:
      store_[StoreAddress(store_[reg_.sp])] = FromInt64(reg_.np);
      --reg_.sp;
      return;
    default: {
      const Cell mark = store_[reg_.sp];
      // A mark equal to cells_ is accepted, one equal to ep is not.
      if (mark > cells_ || static_cast<int64_t>(mark) <= reg_.ep) {
        Fail("release to " + Decimal(Int(mark)) + ", which mark never gave");
      }
      reg_.np = static_cast<int64_t>(mark);
      --reg_.sp;
      return;
    }
  }
}

}  // namespace kelpmoor::machine
