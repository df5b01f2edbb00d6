// The real platform: files of the current directory, standard output and the system clock.
#include "driver/disk_platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#if defined(_WIN32)
#include <io.h>
#define KELPMOOR_ISATTY(fd) _isatty(fd)
#else
#include <langinfo.h>
#include <unistd.h>
#define KELPMOOR_ISATTY(fd) isatty(fd)
#endif
#include <clocale>

#include "driver/text.h"

namespace kelpmoor {

namespace fs = std::filesystem;

namespace {

bool IsOrdinaryFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::string Quoted(const std::string& name) { return "'" + name + "'"; }

std::string Reason() { return errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : ""; }

// Writes through C stdio; a file that is not finished is removed, so that no half-written
// output is left behind after a failure. An output that replaces the run's own input is
// written beside it under a name of its own and takes the input's place only once it is
// complete: a failure part of the way then leaves the input as it was.
class DiskOutputFile : public OutputFile {
 public:
  DiskOutputFile(std::string name, bool replacesInput) : name_(std::move(name)) {
    if (replacesInput) {
      RefuseUnwritableFile();
      OpenBesideTheFile();
    } else {
      errno = 0;
      file_ = std::fopen(name_.c_str(), "wb");
    }
    if (!file_) throw PlatformError("File " + Quoted(name_) + " cannot be created" + Reason());
  }

  ~DiskOutputFile() override {
    if (!file_) return;
    std::fclose(file_);
    std::remove(WrittenName().c_str());
  }

  void Write(std::string_view bytes) override {
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
      throw PlatformError("File " + Quoted(name_) + " cannot be written" + Reason());
    }
  }

  void Close() override {
    errno = 0;
    bool flushed = std::fflush(file_) == 0;
    bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (flushed && closed && TakeTheFilesPlace()) return;
    std::string reason = Reason();
    std::remove(WrittenName().c_str());
    throw PlatformError("File " + Quoted(name_) + " cannot be written" + reason);
  }

 private:
  const std::string& WrittenName() const { return beside_.empty() ? name_ : beside_; }

  // A file that could not be opened for writing is not replaced either.
  void RefuseUnwritableFile() {
    errno = 0;
    std::FILE* probe = std::fopen(name_.c_str(), "r+b");
    if (!probe) throw PlatformError("File " + Quoted(name_) + " cannot be created" + Reason());
    std::fclose(probe);
  }

  // Creates a new file next to the one it replaces, never one that exists already.
  void OpenBesideTheFile() {
    for (int attempt = 0; attempt < 100 && !file_; ++attempt) {
      beside_ = name_ + ".kelpmoor-new" + (attempt > 0 ? std::to_string(attempt) : "");
      errno = 0;
      file_ = std::fopen(beside_.c_str(), "wbx");
      if (!file_ && errno != EEXIST) break;
    }
  }

  // Puts the finished file in place of the one it replaces, keeping that file's permissions.
  bool TakeTheFilesPlace() {
    if (beside_.empty()) return true;
    std::error_code error;
    fs::perms permissions = fs::status(name_, error).permissions();
    if (!error) fs::permissions(beside_, permissions, error);
    fs::rename(beside_, name_, error);
    if (error) errno = error.value();
    return !error;
  }

  std::string name_;
  std::string beside_;
  std::FILE* file_ = nullptr;
};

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

DiskPlatform::DiskPlatform() : consoleIsUtf8_(TerminalShowsUtf8()) {}

DiskPlatform::~DiskPlatform() { std::fflush(stdout); }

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

std::string DiskPlatform::ReadFile(const std::string& name) {
  input_ = name;
  errno = 0;
  std::ifstream file(name, std::ios::binary);
  std::string bytes;
  if (file) {
    file.seekg(0, std::ios::end);
    std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    if (size > 0) bytes.resize(static_cast<size_t>(size));
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.gcount() == static_cast<std::streamsize>(bytes.size()) && !file.bad()) return bytes;
  }
  throw PlatformError("File " + Quoted(name) + " cannot be read" + Reason());
}

std::unique_ptr<OutputFile> DiskPlatform::CreateFile(const std::string& name) {
  std::error_code error;
  bool replacesInput = !input_.empty() && fs::equivalent(name, input_, error) && !error;
  return std::make_unique<DiskOutputFile>(name, replacesInput);
}

void DiskPlatform::WriteConsole(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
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
