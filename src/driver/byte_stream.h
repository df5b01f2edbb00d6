// Streams of bytes: a source read in blocks, a sink written; the standard streams and the files
// that a program reads and writes as it runs are seen so.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelpmoor {

// Where the bytes of an input text come from: blocks of any size, 0 at the end.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `size` bytes; returns 0 only at the end. May block until some arrive.
  virtual size_t Read(char* buffer, size_t size) = 0;
  // Whether a read failed, rather than met the end.
  virtual bool Failed() const { return false; }
  // Why the read failed, as the system says it; empty when it does not say.
  virtual std::string FailureReason() const { return {}; }
};

// A text held in memory, handed out in blocks of at most `blockSize` bytes, so that a reader
// meets the boundaries between blocks where a test or a fuzz target wants them.
class TextSource : public ByteSource {
 public:
  explicit TextSource(std::string text, size_t blockSize = SIZE_MAX)
      : text_(std::move(text)), blockSize_(blockSize) {}
  size_t Read(char* buffer, size_t size) override {
    ++reads;
    const size_t count = std::min({size, blockSize_, text_.size() - position_});
    std::copy_n(text_.data() + position_, count, buffer);
    position_ += count;
    return count;
  }
  // How many blocks were asked for.
  int reads = 0;

 private:
  std::string text_;
  size_t blockSize_;
  size_t position_ = 0;
};

// Bytes a writer has taken but not yet handed to its sink, laid out so that a signal handler
// can still write them out: each byte is in place before the count that covers it, and
// `handing` is set while the writer hands them on (the handler then leaves them to it).
struct HeldBytes {
  static constexpr size_t kCapacity = size_t{1} << 16;
  std::atomic<size_t> count{0};
  std::atomic<bool> handing{false};
  char bytes[kCapacity];
};
static_assert(std::atomic<size_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "a signal handler reads the count and the flag");

// Where the bytes of an output text go.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all the bytes; false when they cannot be written.
  virtual bool Write(std::string_view bytes) = 0;
  // Why the last write failed, as the system says it; empty when it does not say.
  virtual std::string FailureReason() const { return {}; }
  // Whether a person reads it as it comes (a terminal), so that it is written line by line.
  virtual bool IsTerminal() const { return false; }
  // Learns where its writer holds bytes not yet written (nullptr: nowhere any more), so that a
  // signal that ends the process still writes them out; a sink of the real platform's
  // standard streams does that.
  virtual void Hold(const HeldBytes* held) { (void)held; }
};

}  // namespace kelpmoor
