// The host's end of the interpreter's line on the chip: the input as the interpreter reads it
// (an end mark, escapes), and its output taken apart again into the program's output, a
// run-time error and the end of the program.
#pragma once

#include <string>
#include <string_view>

namespace kelpmoor {

// Bytes of the line: DLE takes the byte after it as it stands; EOT (Ctrl-D) and SUB (Ctrl-Z)
// end the input.
inline constexpr char kLinkEscape = '\x10';
inline constexpr char kLinkEndOfInput = '\x04';
inline constexpr char kLinkAltEndOfInput = '\x1A';

// The program's input for the chip: every byte that the interpreter would take for a mark
// escaped, and the end mark after the last.
std::string FrameInput(std::string_view input);

// What the chip's output says so far.
struct LinkOutput {
  std::string output;  // the program's output, as kelpmoor-run writes it
  std::string error;   // the run-time error message line, without its line end
  bool ended = false;  // the program ended (normally or with its error)
  bool failed = false; // the program stopped with a run-time error
  long long storeCells = -1; // the cells of the store that the chip laid out, once it says
  long long cycles = -1; // the clock cycles the program took, once it has ended
};

// Reads the output of a build made for simulation, which frames it: DLE DLE is a DLE of the
// program's, DLE "C" a carriage return (the simulator's console writes none), DLE "E" the end
// of the program, DLE "R" a run-time error, whose message runs to the next line feed, and
// DLE "S" the size of the store in cells, in decimal up to a line feed, at the start, and
// DLE "T" the clock cycles the program took, the same way, before its end.
class ConsoleDecoder {
 public:
  // Takes the next bytes; what they complete is added to `out`. Bytes after the end are
  // ignored.
  void Feed(std::string_view bytes, LinkOutput& out);

 private:
  enum class State { Output, Escape, Error, Number, Done };
  long long* number_ = nullptr;  // what the decimal number being read is
  State state_ = State::Output;
};

// Reads the output of a build for a real chip on its serial pins: line ends are CR LF, and a
// run-time error is a line of its own that begins as kelpmoor-run's messages do. Nothing marks
// the end: the program has ended when the simulator has (`Finish`).
class SerialDecoder {
 public:
  void Feed(std::string_view bytes, LinkOutput& out);
  // The simulator has ended: what is held back is output after all, unless it is the error.
  void Finish(LinkOutput& out);

 private:
  void TakeLine(LinkOutput& out);

  std::string line_;  // the line being received, kept until it is known not to be an error
  bool carriageReturn_ = false;
};

}  // namespace kelpmoor
