// Streams of bytes, the runner's view of its files: a source read in blocks, a sink written.
#pragma once

#include <cstddef>
#include <string_view>

namespace kelpmoor {

// Where the bytes of an input text come from: blocks of any size, 0 at the end.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `size` bytes; returns 0 only at the end. May block until some arrive.
  virtual size_t Read(char* buffer, size_t size) = 0;
};

// Where the bytes of an output text go.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all the bytes; false when they cannot be written.
  virtual bool Write(std::string_view bytes) = 0;
};

}  // namespace kelpmoor
