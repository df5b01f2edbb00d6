// The real platform: files on disk, the standard streams and the system clock.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "driver/platform.h"

namespace kelpmoor {

// A file descriptor read in whatever blocks arrive, so that a terminal gives each line as it
// is typed.
class DescriptorSource : public ByteSource {
 public:
  explicit DescriptorSource(int descriptor) : descriptor_(descriptor) {}
  size_t Read(char* buffer, size_t size) override;
  bool Failed() const override { return failed_; }

 private:
  int descriptor_;
  bool failed_ = false;
};

// A C stream written and flushed at each write, so that a prompt shows before the program
// waits for its answer; the stream stays open.
class StreamSink : public ByteSink {
 public:
  explicit StreamSink(std::FILE* stream) : stream_(stream) {}
  bool Write(std::string_view bytes) override;
  std::string FailureReason() const override { return reason_; }

 private:
  std::FILE* stream_;
  std::string reason_;
};

// FindFile looks in the current directory ignoring letter case, as on MS-DOS. The clock is
// local time, or the instant in SOURCE_DATE_EPOCH (seconds, UTC) when that variable is set,
// so that outputs can be reproduced.
class DiskPlatform : public Platform {
 public:
  DiskPlatform();
  ~DiskPlatform() override;

  std::optional<std::string> FindFile(std::string_view name) override;
  std::string ReadFile(const std::string& path) override;
  std::unique_ptr<ByteSource> OpenFile(const std::string& path) override;
  std::unique_ptr<OutputFile> CreateFile(const std::string& path) override;
  ByteSource& StandardInput() override { return standardInput_; }
  ByteSink& StandardOutput() override { return standardOutput_; }
  ByteSink& StandardError() override { return standardError_; }
  bool ConsoleIsUtf8() override;
  DateTime Now() override;

 private:
  DescriptorSource standardInput_;
  StreamSink standardOutput_;
  StreamSink standardError_;
  std::optional<bool> consoleIsUtf8_;
  // The file last read, which an output of the same name must not destroy half-way.
  std::string input_;
};

}  // namespace kelpmoor
