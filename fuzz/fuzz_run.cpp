// Fuzz target: the runner, on any image, with a small store and a step limit, so that every
// run ends; input comes from a fixed text, prd and prr are given.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bytecode/image_decoder.h"
#include "run/machine.h"
#include "run/program.h"
#include "run/text_files.h"

namespace {

class TextSource : public kelpmoor::ByteSource {
 public:
  explicit TextSource(std::string_view text) : text_(text) {}
  size_t Read(char* buffer, size_t size) override {
    size_t count = std::min({size, text_.size(), size_t{7}});
    std::copy_n(text_.data(), count, buffer);
    text_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view text_;
};

// Takes a megabyte, then fails, as a full disk does: a program may ask for fields of any
// width, and a run must end soon all the same.
class SmallSink : public kelpmoor::ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    written_ += bytes.size();
    return written_ <= (size_t{1} << 20);
  }

 private:
  size_t written_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelpmoor;
  DecodeResult decoded = DecodeImage(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!decoded.image) return 0;
  std::string error;
  std::optional<Program> program = BuildProgram(*decoded.image, error);
  if (!program) return 0;
  TextSource inputText("12 -7\r\nabc\n\n x");
  TextSource prdText("3 4\n");
  SmallSink outputSink;
  SmallSink prrSink;
  InputText input(inputText, nullptr, nullptr);
  InputText prd(prdText, nullptr, nullptr);
  OutputText output(outputSink);
  OutputText prr(prrSink);
  MachineOptions options;
  options.storeCells = 4096;
  options.maxSteps = 20000;
  MachineFiles files{&input, &output, &prd, &prr};
  RunProgram(*program, options, files);
  return 0;
}
