// Byte streams of the host: standard input and output, and files, for the runner's text files.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "driver/byte_stream.h"

namespace kelpmoor {

// Reads a file descriptor in whatever blocks arrive, so that a terminal gives each line as it
// is typed.
class DescriptorSource : public ByteSource {
 public:
  explicit DescriptorSource(int descriptor) : descriptor_(descriptor) {}
  size_t Read(char* buffer, size_t size) override;
  // Whether a read failed (rather than met the end).
  bool Failed() const { return failed_; }

 private:
  int descriptor_;
  bool failed_ = false;
};

// Writes to a C stream; the stream stays open.
class StreamSink : public ByteSink {
 public:
  explicit StreamSink(std::FILE* stream) : stream_(stream) {}
  bool Write(std::string_view bytes) override;

 private:
  std::FILE* stream_;
};

// A file opened for the runner; the reason is set when it cannot be opened.
class HostFile {
 public:
  HostFile() = default;
  ~HostFile();
  HostFile(const HostFile&) = delete;
  HostFile& operator=(const HostFile&) = delete;

  bool OpenForReading(const std::string& path, std::string& reason);
  bool OpenForWriting(const std::string& path, std::string& reason);
  // Finishes a file written; false (with the reason) when it cannot be completed.
  bool Close(std::string& reason);
  int Descriptor() const;
  std::FILE* Stream() const { return stream_; }

 private:
  std::FILE* stream_ = nullptr;
};

// The whole content of a file, or nothing with the reason.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& reason);

}  // namespace kelpmoor
