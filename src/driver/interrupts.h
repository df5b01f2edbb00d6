// What a process of the real platform still does when a signal ends it: it writes out what it
// holds for the standard streams, removes its unfinished outputs and stops its child processes.
#pragma once

#include <memory>
#include <string>

#include "driver/byte_stream.h"

namespace kelpmoor {

// Installs, once, the handlers of the signals that end a process (interrupt, termination,
// hang-up and a broken pipe); the size limit's signal is ignored, so that a file grown to the
// limit is a failed write. A handler writes out the bytes held for the standard streams,
// removes the unfinished outputs and stops the child processes, and then lets the signal end
// the process, whose status is then the conventional 128 + the signal's number. A signal
// ignored when the process started stays ignored (a program started in the background keeps
// running after an interrupt, and one whose broken pipe is ignored sees a failed write).
void EndCleanlyOnSignals();

// The bytes held for a descriptor, written out by the handlers; nullptr when none are held.
// One holder per descriptor: a later one takes its place.
void HoldBytesFor(int descriptor, const HeldBytes* held);

// A file that is removed when a signal ends the process while the object lives: an output
// that is not finished yet.
class UnfinishedFile {
 public:
  explicit UnfinishedFile(std::string path);
  ~UnfinishedFile();
  UnfinishedFile(const UnfinishedFile&) = delete;
  UnfinishedFile& operator=(const UnfinishedFile&) = delete;

 private:
  std::string path_;
  int slot_;
};

// Holds back the signals that end a process while it lives; one that comes meanwhile is
// handled when it ends. A child is started under it, so that the handlers know the child
// before any such signal can reach them.
class EndingSignalsHeldBack {
 public:
  EndingSignalsHeldBack();
  ~EndingSignalsHeldBack();
  EndingSignalsHeldBack(const EndingSignalsHeldBack&) = delete;
  EndingSignalsHeldBack& operator=(const EndingSignalsHeldBack&) = delete;
  // In the child, before it runs another program: the signals at their defaults (but those
  // ignored, which stay ignored) and no longer held back, so that this process's handlers
  // never run in it.
  void InTheChild();

 private:
  struct Mask;
  std::unique_ptr<Mask> previous_;
};

// A child process that a signal ending this process ends too, while the object lives (a
// broken pipe ends it with a termination signal).
class ChildThatEndsWithUs {
 public:
  explicit ChildThatEndsWithUs(int processId);
  ~ChildThatEndsWithUs();
  ChildThatEndsWithUs(const ChildThatEndsWithUs&) = delete;
  ChildThatEndsWithUs& operator=(const ChildThatEndsWithUs&) = delete;

 private:
  int slot_;
};

}  // namespace kelpmoor
