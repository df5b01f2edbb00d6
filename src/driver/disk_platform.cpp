// The real platform: files on disk, the standard streams and the system clock.
#include "driver/disk_platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#if defined(_WIN32)
#include <io.h>
#define KELPMOOR_ISATTY(fd) _isatty(fd)
#define KELPMOOR_READ _read
#define KELPMOOR_WRITE _write
#define KELPMOOR_FILENO _fileno
#else
#include <langinfo.h>
#include <unistd.h>
#define KELPMOOR_ISATTY(fd) isatty(fd)
#define KELPMOOR_READ ::read
#define KELPMOOR_WRITE ::write
#define KELPMOOR_FILENO fileno
#endif
#include <clocale>

#include "driver/interrupts.h"
#include "driver/text.h"

namespace kelpmoor {

namespace fs = std::filesystem;

namespace {

// How much more a read makes room for when a file's size is not known or it has grown.
constexpr size_t kReadBlock = size_t{1} << 16;

bool IsOrdinaryFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::string Quoted(const std::string& name) { return "'" + name + "'"; }

// What errno says, or nothing when it says nothing.
std::string SystemReason() { return errno != 0 ? std::strerror(errno) : ""; }

// A failed operation on a file, in kelpmoor's words: "File 'prog.p4a' cannot be created
// (Permission denied)".
PlatformError FileError(const std::string& name, std::string_view failed, std::string reason) {
  std::string message = "File " + Quoted(name) + " " + std::string(failed);
  if (!reason.empty()) message += " (" + reason + ")";
  return PlatformError(message, std::move(reason));
}

// Writes through C stdio under a temporary name beside the file, which takes the file's place
// only once it is complete: an interrupt, a full disk or a failed write leaves the file as it
// was (or none), never a part, and an output that replaces the run's own input leaves the input
// whole until then. A file that is not finished is removed, also by the handler of a signal
// that ends the process. The file replaced keeps its permissions; through a symbolic link, the
// file it leads to is replaced. A device or a pipe is written as it stands.
class DiskOutputFile : public OutputFile {
 public:
  explicit DiskOutputFile(std::string name) : name_(std::move(name)) {
    std::error_code error;
    const fs::file_status status = fs::status(name_, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
      OpenAsItStands();
    } else {
      if (fs::exists(status)) RefuseUnwritableFile();
      target_ = fs::is_symlink(fs::symlink_status(name_, error))
                    ? fs::weakly_canonical(name_, error).string()
                    : name_;
      if (error) target_ = name_;
      OpenBesideTheFile();
    }
    if (!file_) throw FileError(name_, "cannot be created", SystemReason());
  }

  ~DiskOutputFile() override {
    if (!file_) return;
    std::fclose(file_);
    RemoveTheUnfinishedFile();
  }

  void Write(std::string_view bytes) override {
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
      throw FileError(name_, "cannot be written", SystemReason());
    }
  }

  void Close() override {
    errno = 0;
    bool flushed = std::fflush(file_) == 0;
    bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (flushed && closed && TakeTheFilesPlace()) return;
    std::string reason = SystemReason();
    RemoveTheUnfinishedFile();
    throw FileError(name_, "cannot be written", reason);
  }

 private:
  // A device or a pipe has no place to take; a folder fails to open with its reason.
  void OpenAsItStands() {
    errno = 0;
    file_ = std::fopen(name_.c_str(), "wb");
  }

  // A file that could not be opened for writing is not replaced either.
  void RefuseUnwritableFile() {
    errno = 0;
    std::FILE* probe = std::fopen(name_.c_str(), "r+b");
    if (!probe) throw FileError(name_, "cannot be created", SystemReason());
    std::fclose(probe);
  }

  // Creates a new file next to the one it replaces, never one that exists already. No signal
  // comes between its creation and the moment the handlers know it.
  void OpenBesideTheFile() {
    const EndingSignalsHeldBack heldBack;
    for (int attempt = 0; attempt < 100 && !file_; ++attempt) {
      beside_ = target_ + ".kelpmoor-new" + (attempt > 0 ? std::to_string(attempt) : "");
      errno = 0;
      file_ = std::fopen(beside_.c_str(), "wbx");
      if (!file_ && errno != EEXIST) break;
    }
    if (file_) {
      unfinished_.emplace(beside_);
    } else {
      beside_.clear();
    }
  }

  // Puts the finished file in place of the one it replaces, keeping that file's permissions.
  bool TakeTheFilesPlace() {
    if (beside_.empty()) return true;
    std::error_code error;
    const fs::file_status replaced = fs::status(target_, error);
    if (!error) fs::permissions(beside_, replaced.permissions(), error);
    fs::rename(beside_, target_, error);
    if (error) {
      errno = error.value();
      return false;
    }
    unfinished_.reset();
    beside_.clear();
    return true;
  }

  // Only the temporary file is ever removed: a device or a pipe written as it stands stays.
  void RemoveTheUnfinishedFile() {
    if (beside_.empty()) return;
    std::remove(beside_.c_str());
    unfinished_.reset();
    beside_.clear();
  }

  std::string name_;
  std::string target_;
  std::string beside_;
  std::optional<UnfinishedFile> unfinished_;
  std::FILE* file_ = nullptr;
};

// A file read in blocks; it is closed with the source.
class FileSource : public DescriptorSource {
 public:
  explicit FileSource(std::FILE* file) : DescriptorSource(KELPMOOR_FILENO(file)), file_(file) {}
  ~FileSource() override { std::fclose(file_); }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

 private:
  std::FILE* file_;
};

// Opens a file for reading; a folder cannot be read as one.
std::FILE* OpenForReading(const std::string& name, std::string_view failed) {
  std::error_code error;
  if (fs::is_directory(name, error)) throw FileError(name, failed, std::strerror(EISDIR));
  errno = 0;
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (!file) throw FileError(name, failed, SystemReason());
  return file;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ToUpper(a) == ToUpper(b);
}

bool TerminalShowsUtf8() {
#if defined(_WIN32)
  return false;
#else
  if (!KELPMOOR_ISATTY(1)) return false;
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  bool utf8 = codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
  std::setlocale(LC_CTYPE, "C");
  return utf8;
#endif
}

// SOURCE_DATE_EPOCH, when it is set to a whole number of seconds.
std::optional<std::time_t> FixedInstant() {
  const char* text = std::getenv("SOURCE_DATE_EPOCH");
  if (!text || !*text) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  long long seconds = std::strtoll(text, &end, 10);
  if (errno != 0 || *end != '\0' || seconds < 0) return std::nullopt;
  return static_cast<std::time_t>(seconds);
}

}  // namespace

size_t DescriptorSource::Read(char* buffer, size_t size) {
  for (;;) {
    errno = 0;
    auto got = KELPMOOR_READ(descriptor_, buffer, static_cast<unsigned>(size));
    if (got >= 0) return static_cast<size_t>(got);
    if (errno == EINTR) continue;
    failed_ = true;
    reason_ = errno != 0 ? std::strerror(errno) : "";
    return 0;
  }
}

bool DescriptorSink::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    errno = 0;
    const auto wrote = KELPMOOR_WRITE(descriptor_, bytes.data(), static_cast<unsigned>(bytes.size()));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      reason_ = errno != 0 ? std::strerror(errno) : "unknown error";
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(wrote));
  }
  return true;
}

bool DescriptorSink::IsTerminal() const { return KELPMOOR_ISATTY(descriptor_) != 0; }

void DescriptorSink::Hold(const HeldBytes* held) { HoldBytesFor(descriptor_, held); }

DiskPlatform::DiskPlatform() : standardInput_(0), standardOutput_(1), standardError_(2) {
  EndCleanlyOnSignals();
}

DiskPlatform::~DiskPlatform() = default;

std::optional<std::string> DiskPlatform::FindFile(std::string_view name) {
  if (name.empty()) return std::nullopt;
  std::string exact(name);
  if (IsOrdinaryFile(exact)) return exact;
  std::error_code error;
  std::vector<std::string> matches;
  for (fs::directory_iterator entry(".", error), end; !error && entry != end;
       entry.increment(error)) {
    std::string candidate = entry->path().filename().string();
    if (EqualIgnoringCase(candidate, name) && IsOrdinaryFile(entry->path())) {
      matches.push_back(candidate);
    }
  }
  if (matches.empty()) return std::nullopt;
  // Several names may differ only in case on Linux; take one that does not depend on the
  // order of the directory.
  return *std::min_element(matches.begin(), matches.end());
}

bool DiskPlatform::Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// The bytes go straight from the file into their string: no stream buffer, and no block on
// the stack, whose pages a tiny run would pay for.
std::string DiskPlatform::ReadFile(const std::string& path) {
  std::FILE* file = OpenForReading(path, "cannot be read");
  std::setvbuf(file, nullptr, _IONBF, 0);
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  // One byte more than the file holds, so that the first read already meets its end.
  std::string bytes(error ? kReadBlock : static_cast<size_t>(size) + 1, '\0');
  size_t filled = 0;
  errno = 0;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() + kReadBlock);
    const size_t got = std::fread(bytes.data() + filled, 1, bytes.size() - filled, file);
    filled += got;
    if (got == 0 || std::feof(file)) break;
  }
  bytes.resize(filled);
  const bool failed = std::ferror(file) != 0;
  const std::string reason = SystemReason();
  std::fclose(file);
  if (failed) throw FileError(path, "cannot be read", reason);
  return bytes;
}

std::unique_ptr<ByteSource> DiskPlatform::OpenFile(const std::string& path) {
  return std::make_unique<FileSource>(OpenForReading(path, "cannot be opened"));
}

std::unique_ptr<OutputFile> DiskPlatform::CreateFile(const std::string& path) {
  return std::make_unique<DiskOutputFile>(path);
}

bool DiskPlatform::SameOrdinaryFile(const std::string& first, const std::string& second) {
  std::error_code error;
  if (!IsOrdinaryFile(first) || !IsOrdinaryFile(second)) return false;
  return fs::equivalent(first, second, error) && !error;
}

bool DiskPlatform::ConsoleIsUtf8() {
  if (!consoleIsUtf8_) consoleIsUtf8_ = TerminalShowsUtf8();
  return *consoleIsUtf8_;
}

DateTime DiskPlatform::Now() {
  std::optional<std::time_t> fixed = FixedInstant();
  std::time_t now = fixed ? *fixed : std::time(nullptr);
  std::tm parts{};
#if defined(_WIN32)
  if (fixed) gmtime_s(&parts, &now); else localtime_s(&parts, &now);
#else
  if (fixed) gmtime_r(&now, &parts); else localtime_r(&now, &parts);
#endif
  return DateTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                  parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace kelpmoor
