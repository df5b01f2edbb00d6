// The host's end of the interpreter's line: input framing and the decoding of its output.
#include "chiplink/framing.h"

namespace kelpmoor {

namespace {

// Frames the bytes sent to the interpreter and sorts what comes back into output, counters, end
// and error in a LinkOutput. FrameInput handles the sending side. The two decoders take the stream
// in pieces of any size, since a state or a held line carries over between Feed calls.
// ConsoleDecoder follows escape codes, while SerialDecoder has only the text of a line to tell an
// error by, and needs Finish to mark a normal end.
constexpr std::string_view kErrorStart = "kelpmoor-run: run-time error at ";

}  // namespace

std::string FrameInput(std::string_view input) {
  std::string framed;
  framed.reserve(input.size() + input.size() / 16 + 1);
  for (char c : input) {
    // Data bytes equal to a control byte get an escape in front, so the bare end mark appended
    // last stays unambiguous.
    if (c == kLinkEscape || c == kLinkEndOfInput || c == kLinkAltEndOfInput) framed += kLinkEscape;
    framed += c;
  }
  framed += kLinkEndOfInput;
  return framed;
}

void ConsoleDecoder::Feed(std::string_view bytes, LinkOutput& out) {
  for (char c : bytes) {
    switch (state_) {
      case State::Output:
        if (c == kLinkEscape) {
          state_ = State::Escape;
        } else {
          out.output += c;
        }
        break;
      case State::Escape:
        // Set first, so an unknown code is dropped along with its escape and output resumes.
        state_ = State::Output;
        if (c == kLinkEscape) {
          out.output += c;
        } else if (c == 'C') {
          out.output += '\r';
        } else if (c == 'E') {
          out.ended = true;
          state_ = State::Done;
        } else if (c == 'R') {
          state_ = State::Error;
        } else if (c == 'S' || c == 'T') {
          // number_ points into out, which must therefore outlive the number if its digits span
          // several Feed calls.
          number_ = c == 'S' ? &out.storeCells : &out.cycles;
          *number_ = 0;
          state_ = State::Number;
        }
        break;
      case State::Number:
        if (c == '\n') {
          state_ = State::Output;
        } else if (c >= '0' && c <= '9' && *number_ < 1'000'000'000'000) {
          *number_ = *number_ * 10 + (c - '0');
        }
        break;
      case State::Error:
        if (c == '\n') {
          out.ended = out.failed = true;
          state_ = State::Done;
        } else {
          out.error += c;
        }
        break;
      case State::Done:
        return;
    }
  }
}

void SerialDecoder::Feed(std::string_view bytes, LinkOutput& out) {
  for (char c : bytes) {
    if (out.failed) return;
    if (carriageReturn_) {
      carriageReturn_ = false;
      if (c == '\n') {
        // The interpreter's line end.
        TakeLine(out);
        if (!out.failed) out.output += '\n';
        continue;
      }
      // The held return was not part of a line end, so it goes back in as text.
      line_ += '\r';
    }
    if (c == '\r') {
      carriageReturn_ = true;
    } else if (c == '\n') {
      TakeLine(out);
      if (!out.failed) out.output += '\n';
    } else {
      line_ += c;
      // A line that cannot be the error any more is output as it comes.
      if (line_.size() <= kErrorStart.size() && kErrorStart.substr(0, line_.size()) != line_) {
        out.output += line_;
        line_.clear();
      } else if (line_.size() > kErrorStart.size() && line_.compare(0, kErrorStart.size(), kErrorStart) != 0) {
        out.output += line_;
        line_.clear();
      }
    }
  }
}

void SerialDecoder::TakeLine(LinkOutput& out) {
  if (line_.compare(0, kErrorStart.size(), kErrorStart) == 0) {
    out.error = line_;
    out.ended = out.failed = true;
  } else {
    out.output += line_;
  }
  line_.clear();
}

void SerialDecoder::Finish(LinkOutput& out) {
  if (out.failed) return;
  if (carriageReturn_) line_ += '\r';
  carriageReturn_ = false;
  // Text still held as a possible error start is released as output.
  out.output += line_;
  line_.clear();
  out.ended = true;
}

}  // namespace kelpmoor
