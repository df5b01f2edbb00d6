// Helpers of the runner's tests: images made from raw p-code in memory, and runs of them with
// their input and output held in strings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/machine.h"
#include "run/text_files.h"

namespace kelpmoor::testing {

// The image the chain makes of raw p-code (tidy, link, assembly, image, all in memory); fails
// the test when a stage reports an error.
std::string ImageFromPcode(const std::string& rawPcode);

// Raw p-code of a main program whose body is `body` (instruction lines, labels from l10 on),
// with `globals` cells of globals after the four file variables.
std::string MainProgram(std::string_view body, int globals = 4);

// Gives its text in blocks of `blockSize` bytes, so that tests cross block boundaries.
class StringSource : public TextSource {
 public:
  explicit StringSource(std::string text, size_t blockSize = 1 << 14)
      : TextSource(std::move(text), blockSize) {}
};

class StringSink : public ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    text.append(bytes);
    return true;
  }
  std::string text;
};

// What a run of an image printed, and how it ended.
struct ImageRun {
  // Set when the image could not be decoded or built.
  std::optional<std::string> startError;
  std::optional<RunError> error;
  std::string output;
  std::string prr;
  // How often each instruction ran, where the run counted them.
  std::vector<uint64_t> counts;
};

struct ImageRunOptions {
  std::string input;
  std::optional<std::string> prd;
  bool withPrr = false;
  uint32_t storeCells = DefaultStoreCells;
  uint64_t maxSteps = 0;
  bool joinSteps = true;
  // Count how often each instruction runs (which runs every one as a step of its own).
  bool countSteps = false;
};

ImageRun RunImage(const std::string& image, const ImageRunOptions& options = {});

// The folders of the real programs that have pint's output (NAME.pint.out): the fixtures' and
// tests/programs', sorted.
std::vector<std::filesystem::path> ProgramsWithPintOutput();

// The image of a program's raw p-code, or nothing when the chain stops before it (a Missing
// Opcode).
std::optional<std::string> ImageOfProgram(const std::string& rawPcode);

// A program folder's file, or "" where it has none.
std::string ReadIfPresent(const std::filesystem::path& path);

}  // namespace kelpmoor::testing
