// The signal handlers of the real platform: the last writes, removals and stops of a process
// that a signal ends, with nothing but what a handler may call.
#include "driver/interrupts.h"

#include <atomic>
#include <cerrno>
#include <csignal>

#if !defined(_WIN32)
#include <signal.h>
#include <unistd.h>
#endif

namespace kelpmoor {

namespace {

// The tables the handlers read. A slot is taken with an atomic exchange, so that a handler
// sees each entry whole or not at all; the tables are small, as a program has few outputs
// open at once (a table that is full leaves an entry out: its output is still never seen
// half-written under its own name, only its temporary file may stay behind).
constexpr int kStandardStreams = 3;
constexpr int kUnfinishedSlots = 32;
constexpr int kChildSlots = 8;
std::atomic<const HeldBytes*> heldFor[kStandardStreams];
std::atomic<const char*> unfinished[kUnfinishedSlots];
std::atomic<int> children[kChildSlots];

template <typename T, int N>
int TakeSlot(std::atomic<T> (&table)[N], T value) {
  for (int slot = 0; slot < N; ++slot) {
    T empty{};
    if (table[slot].compare_exchange_strong(empty, value)) return slot;
  }
  return -1;
}

template <typename T, int N>
void FreeSlot(std::atomic<T> (&table)[N], int slot) {
  if (slot >= 0) table[slot].store(T{});
}

#if !defined(_WIN32)

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

void WriteWhole(int descriptor, const char* bytes, size_t count) {
  while (count > 0) {
    const ssize_t wrote = write(descriptor, bytes, count);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return;
    bytes += wrote;
    count -= static_cast<size_t>(wrote);
  }
}

extern "C" void EndOnSignal(int signal) {
  for (int descriptor = 1; descriptor < kStandardStreams; ++descriptor) {
    const HeldBytes* held = heldFor[descriptor].load();
    if (held && !held->handing.load()) WriteWhole(descriptor, held->bytes, held->count.load());
  }
  for (std::atomic<const char*>& path : unfinished) {
    if (const char* name = path.load()) unlink(name);
  }
  for (std::atomic<int>& child : children) {
    if (const int id = child.load(); id > 0) kill(id, signal == SIGPIPE ? SIGTERM : signal);
  }
  // The signal is blocked while its handler runs: raised again at its default, it ends the
  // process as the handler returns.
  std::signal(signal, SIG_DFL);
  raise(signal);
}

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kEndingSignals) sigaddset(&set, signal);
  return set;
}

// What the size limit's signal did before it was ignored, for the children.
void (*sizeLimitSignal)(int) = SIG_DFL;

void InstallHandlers() {
  struct sigaction action {};
  action.sa_handler = EndOnSignal;
  action.sa_mask = EndingSignalSet();
  for (int signal : kEndingSignals) {
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
#ifdef SIGXFSZ
  sizeLimitSignal = std::signal(SIGXFSZ, SIG_IGN);
#endif
}

#else

void InstallHandlers() {}

#endif

}  // namespace

#if !defined(_WIN32)

struct EndingSignalsHeldBack::Mask {
  sigset_t set;
};

EndingSignalsHeldBack::EndingSignalsHeldBack() : previous_(std::make_unique<Mask>()) {
  const sigset_t ending = EndingSignalSet();
  sigprocmask(SIG_BLOCK, &ending, &previous_->set);
}

EndingSignalsHeldBack::~EndingSignalsHeldBack() {
  sigprocmask(SIG_SETMASK, &previous_->set, nullptr);
}

void EndingSignalsHeldBack::InTheChild() {
  for (int signal : kEndingSignals) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) {
      std::signal(signal, SIG_DFL);
    }
  }
#ifdef SIGXFSZ
  if (sizeLimitSignal != SIG_ERR) std::signal(SIGXFSZ, sizeLimitSignal);
#endif
  sigprocmask(SIG_SETMASK, &previous_->set, nullptr);
}

#else

struct EndingSignalsHeldBack::Mask {};
EndingSignalsHeldBack::EndingSignalsHeldBack() = default;
EndingSignalsHeldBack::~EndingSignalsHeldBack() = default;
void EndingSignalsHeldBack::InTheChild() {}

#endif

void EndCleanlyOnSignals() {
  static const bool installed = (InstallHandlers(), true);
  (void)installed;
}

void HoldBytesFor(int descriptor, const HeldBytes* held) {
  if (descriptor >= 0 && descriptor < kStandardStreams) heldFor[descriptor].store(held);
}

UnfinishedFile::UnfinishedFile(std::string path)
    : path_(std::move(path)), slot_(TakeSlot(unfinished, path_.c_str())) {}

UnfinishedFile::~UnfinishedFile() { FreeSlot(unfinished, slot_); }

ChildThatEndsWithUs::ChildThatEndsWithUs(int processId) : slot_(TakeSlot(children, processId)) {}

ChildThatEndsWithUs::~ChildThatEndsWithUs() { FreeSlot(children, slot_); }

}  // namespace kelpmoor
