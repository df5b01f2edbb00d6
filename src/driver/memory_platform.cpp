// A platform held in memory, for tests and fuzzing.
#include "driver/memory_platform.h"

#include <algorithm>

#include "driver/text.h"

namespace kelpmoor {

namespace {

// Written apart and put in place when closed, as on the disk: a file that is not closed
// leaves the file of its name as it was.
class MemoryOutputFile : public OutputFile {
 public:
  MemoryOutputFile(std::map<std::string, std::string>& files, std::string path, bool full)
      : files_(files), path_(std::move(path)), full_(full) {}
  void Write(std::string_view bytes) override {
    if (full_) {
      throw PlatformError("File '" + path_ + "' cannot be written (No space left on device)",
                          "No space left on device");
    }
    written_.append(bytes);
  }
  // Puts the content in the map in one step, replacing any earlier entry; a file closed without a
  // write becomes an empty one.
  void Close() override { files_[path_] = std::move(written_); }

 private:
  std::map<std::string, std::string>& files_;
  std::string path_;
  bool full_;
  std::string written_;
};

// A source that reads its own copy of a file's content.
class CopySource : public MemoryPlatform::StringSource {
 public:
  // The base reads through a pointer to this object's own member, so the content must stay where
  // it is while the source is read.
  explicit CopySource(std::string content) : content_(std::move(content)) { text = &content_; }

 private:
  std::string content_;
};

}  // namespace

size_t MemoryPlatform::StringSource::Read(char* buffer, size_t size) {
  // The inner minimum keeps the subtraction from wrapping when the text has become shorter than
  // the position. With 5 bytes, position 3 and size 4, the count is 2; at the end it is 0.
  size_t count = std::min(size, text->size() - std::min(position, text->size()));
  std::copy_n(text->data() + position, count, buffer);
  position += count;
  return count;
}

bool MemoryPlatform::StringSink::Write(std::string_view bytes) {
  if (fails) return false;
  text->append(bytes);
  return true;
}

ByteSource& MemoryPlatform::StandardInput() {
  // Only the pointer is renewed; the position stays, so a later call goes on where reading
  // stopped.
  standardInput_.text = &input;
  return standardInput_;
}

ByteSink& MemoryPlatform::StandardOutput() {
  standardOutput_.text = &console;
  // Copied at each call, so a change of consoleFails takes effect when the stream is next asked
  // for.
  standardOutput_.fails = consoleFails;
  return standardOutput_;
}

ByteSink& MemoryPlatform::StandardError() {
  standardError_.text = &errors;
  return standardError_;
}

std::optional<std::string> MemoryPlatform::FindFile(std::string_view name) {
  if (files.count(std::string(name))) return std::string(name);
  std::string upper = ToUpper(name);
  // The map is sorted, so of names that differ only in case the smallest wins, as on the disk:
  // PROG.PAS finds Prog.pas before prog.pas.
  for (const auto& [candidate, bytes] : files) {
    if (ToUpper(candidate) == upper) return candidate;
  }
  return std::nullopt;
}

const std::string& MemoryPlatform::Readable(const std::string& path,
                                            std::string_view failed) const {
  auto found = files.find(path);
  if (found == files.end()) {
    throw PlatformError("File '" + path + "' " + std::string(failed) +
                            " (No such file or directory)",
                        "No such file or directory");
  }
  // Reached only for names in the map: an unreadable name without an entry is reported as missing.
  if (unreadable.count(path)) throw PlatformError("File '" + path + "' " + std::string(failed));
  return found->second;
}

std::string MemoryPlatform::ReadFile(const std::string& path) {
  return Readable(path, "cannot be read");
}

std::unique_ptr<ByteSource> MemoryPlatform::OpenFile(const std::string& path) {
  return std::make_unique<CopySource>(Readable(path, "cannot be opened"));
}

std::unique_ptr<OutputFile> MemoryPlatform::CreateFile(const std::string& path) {
  if (uncreatable.count(path)) throw PlatformError("File '" + path + "' cannot be created");
  // Recorded before anything is written, so a name stays listed even if its file is never closed,
  // and twice if created twice.
  created.push_back(path);
  return std::make_unique<MemoryOutputFile>(files, path, full.count(path) != 0);
}

DateTime MemoryPlatform::Now() {
  // With two readings, calls use indexes 0, 1, 1 and so on; the clock must hold at least one.
  size_t index = clockReadings_ < clock.size() ? clockReadings_ : clock.size() - 1;
  ++clockReadings_;
  return clock[index];
}

}  // namespace kelpmoor
