// kelpmoor-dis: shows what a kelpmoor image holds. The disk and the standard streams are here;
// everything else is RunDisassembler's.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "dis/dis_command.h"

namespace {

class DiskFiles : public kelpmoor::DisFiles {
 public:
  bool Read(const std::string& path, std::string& content, std::string& reason) override {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
      reason = std::strerror(EISDIR);
      return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
      reason = std::strerror(errno);
      return false;
    }
    char buffer[65536];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, count);
    bool failed = std::ferror(file) != 0;
    int readError = errno;
    std::fclose(file);
    if (failed) reason = std::strerror(readError);
    return !failed;
  }
};

// Writes all of the text; false when the stream refuses it (a full disk, a closed pipe).
bool WriteAll(std::FILE* stream, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  DiskFiles files;
  kelpmoor::DisOutput output;
  int status = kelpmoor::RunDisassembler(arguments, files, output);
  if (!WriteAll(stdout, output.out)) {
    output.err +=
        std::string("kelpmoor-dis: cannot write the output: ") + std::strerror(errno) + "\n";
    status = kelpmoor::DisBadInput;
  }
  WriteAll(stderr, output.err);
  return status;
}
