// Byte streams of the host, for the runner's text files.
#include "driver/byte_streams.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#define KELPMOOR_READ _read
#define KELPMOOR_FILENO _fileno
#else
#include <unistd.h>
#define KELPMOOR_READ ::read
#define KELPMOOR_FILENO fileno
#endif

namespace kelpmoor {

namespace {

// Callers set errno to 0 before the call they report on, so that 0 here means the system gave no
// reason, not that an old one is left over.
std::string ErrorText() { return errno != 0 ? std::strerror(errno) : "unknown error"; }

}  // namespace

size_t DescriptorSource::Read(char* buffer, size_t size) {
  for (;;) {
    errno = 0;
    auto got = KELPMOOR_READ(descriptor_, buffer, static_cast<unsigned>(size));
    if (got >= 0) return static_cast<size_t>(got);
    // A signal arrived before any byte did; the read is tried again, since returning 0 would look
    // like the end of the input.
    if (errno == EINTR) continue;
    // The caller gets 0 here just as at the end; failed_ is what tells the two apart.
    failed_ = true;
    return 0;
  }
}

bool StreamSink::Write(std::string_view bytes) {
  // The flush hands the bytes on at once, so an error that buffering would put off shows in this
  // result.
  return std::fwrite(bytes.data(), 1, bytes.size(), stream_) == bytes.size() &&
         std::fflush(stream_) == 0;
}

HostFile::~HostFile() {
  if (stream_) std::fclose(stream_);
}

bool HostFile::OpenForReading(const std::string& path, std::string& reason) {
  errno = 0;
  stream_ = std::fopen(path.c_str(), "rb");
  if (!stream_) reason = ErrorText();
  return stream_ != nullptr;
}

bool HostFile::OpenForWriting(const std::string& path, std::string& reason) {
  errno = 0;
  stream_ = std::fopen(path.c_str(), "wb");
  if (!stream_) reason = ErrorText();
  return stream_ != nullptr;
}

bool HostFile::Close(std::string& reason) {
  if (!stream_) return true;
  errno = 0;
  bool closed = std::fclose(stream_) == 0;
  // Cleared even when fclose fails, because the stream may not be used after it; the destructor
  // then has nothing to close a second time.
  stream_ = nullptr;
  if (!closed) reason = ErrorText();
  return closed;
}

// Needs an open stream; stream_ is not checked for null.
int HostFile::Descriptor() const { return KELPMOOR_FILENO(stream_); }

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& reason) {
  std::error_code error;
  // On Linux fopen opens a directory for reading and only the read fails, so it is refused first.
  // If the check itself fails it yields false, and fopen then finds the reason.
  if (std::filesystem::is_directory(path, error)) {
    reason = "Is a directory";
    return std::nullopt;
  }
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    reason = ErrorText();
    return std::nullopt;
  }
  std::string bytes;
  char block[1 << 16];
  size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
  // fread gives 0 at the end and on an error alike. The reason is taken before fclose, which may
  // change errno.
  const bool failed = std::ferror(file) != 0;
  if (failed) reason = ErrorText();
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

}  // namespace kelpmoor
