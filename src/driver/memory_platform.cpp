// A platform held in memory, for tests and fuzzing.
#include "driver/memory_platform.h"

#include "driver/text.h"

namespace kelpmoor {

namespace {

class MemoryOutputFile : public OutputFile {
 public:
  explicit MemoryOutputFile(std::string& target) : target_(target) {}
  void Write(std::string_view bytes) override { target_.append(bytes); }
  void Close() override {}

 private:
  std::string& target_;
};

}  // namespace

std::optional<std::string> MemoryPlatform::FindFile(std::string_view name) {
  if (files.count(std::string(name))) return std::string(name);
  std::string upper = ToUpper(name);
  for (const auto& [candidate, bytes] : files) {
    if (ToUpper(candidate) == upper) return candidate;
  }
  return std::nullopt;
}

std::string MemoryPlatform::ReadFile(const std::string& name) {
  auto found = files.find(name);
  if (found == files.end() || unreadable.count(name)) {
    throw PlatformError("File '" + name + "' cannot be read");
  }
  return found->second;
}

std::unique_ptr<OutputFile> MemoryPlatform::CreateFile(const std::string& name) {
  if (uncreatable.count(name)) throw PlatformError("File '" + name + "' cannot be created");
  created.push_back(name);
  std::string& target = files[name];
  target.clear();
  return std::make_unique<MemoryOutputFile>(target);
}

DateTime MemoryPlatform::Now() {
  size_t index = clockReadings_ < clock.size() ? clockReadings_ : clock.size() - 1;
  ++clockReadings_;
  return clock[index];
}

}  // namespace kelpmoor
