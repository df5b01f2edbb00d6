// The real platform: files on disk, the standard streams and the system clock.
#pragma once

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
  std::string FailureReason() const override { return reason_; }

 private:
  int descriptor_;
  bool failed_ = false;
  std::string reason_;
};

// A file descriptor written at once, nothing held back, so that a prompt shows before the
// program waits for its answer; the bytes its writer holds are written out when a signal ends
// the process. The descriptor stays open.
class DescriptorSink : public ByteSink {
 public:
  explicit DescriptorSink(int descriptor) : descriptor_(descriptor) {}
  bool Write(std::string_view bytes) override;
  std::string FailureReason() const override { return reason_; }
  bool IsTerminal() const override;
  void Hold(const HeldBytes* held) override;

 private:
  int descriptor_;
  std::string reason_;
};

// FindFile looks in the current directory ignoring letter case, as on MS-DOS. Signals that
// end the process end it cleanly (driver/interrupts.h). The clock is
// local time, or the instant in SOURCE_DATE_EPOCH (seconds, UTC) when that variable is set,
// so that outputs can be reproduced.
class DiskPlatform : public Platform {
 public:
  DiskPlatform();
  ~DiskPlatform() override;

  std::optional<std::string> FindFile(std::string_view name) override;
  bool Exists(const std::string& path) override;
  std::string ReadFile(const std::string& path) override;
  std::unique_ptr<ByteSource> OpenFile(const std::string& path) override;
  std::unique_ptr<OutputFile> CreateFile(const std::string& path) override;
  bool SameOrdinaryFile(const std::string& first, const std::string& second) override;
  ByteSource& StandardInput() override { return standardInput_; }
  ByteSink& StandardOutput() override { return standardOutput_; }
  ByteSink& StandardError() override { return standardError_; }
  bool ConsoleIsUtf8() override;
  DateTime Now() override;

 private:
  DescriptorSource standardInput_;
  DescriptorSink standardOutput_;
  DescriptorSink standardError_;
  std::optional<bool> consoleIsUtf8_;
};

}  // namespace kelpmoor
