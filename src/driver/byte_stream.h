// Streams of bytes: a source read in blocks, a sink written; the standard streams and the files
// that a program reads and writes as it runs are seen so.
#pragma once

#include <cstddef>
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
};

// Where the bytes of an output text go.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all the bytes; false when they cannot be written.
  virtual bool Write(std::string_view bytes) = 0;
  // Why the last write failed, as the system says it; empty when it does not say.
  virtual std::string FailureReason() const { return {}; }
};

}  // namespace kelpmoor
