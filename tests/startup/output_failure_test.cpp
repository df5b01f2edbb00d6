// Tests of runs whose output cannot be created, and of inputs that carry their output's name.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/memory_platform.h"
#include "startup/startup.h"
#include "driver/text.h"

namespace kelpmoor {
namespace {

const std::string kRawPcode = "l   3\n lca'Hi  '\n retp\nq\n mst   0\n cup   0   l   3\n stp\nq\n";
const std::string kP4aHeader =
    "\n;       File    prog.p4a created from prog.p4 ( 2024-31-12 17:05:09 )\n";
const std::string kP4bHeader =
    "\n;       File    prog.p4b created from prog.p4a ( 2024-31-12 17:05:09 )\n";
const std::string kListing =
    "\n;       File    prog.lst created from prog.p4b ( 2024-31-12 17:05:09 )\n"
    "0000    byte    04                              link    byte    d1\n";
const std::string kCompilerListing =
    "     1        9 program demo(output);\n     2        9 begin\n";

struct OutputRun {
  int exitCode = 0;
  MemoryPlatform platform;
};

// One run of each stage: the command, its input and the first output it writes.
struct StageCase {
  const char* commandTail;
  const char* input;
  std::string content;
  const char* output;
};

const std::vector<StageCase>& EveryStage() {
  static const std::vector<StageCase> stages = {
      {"prog.p4", "prog.p4", kRawPcode, "prog.p4a"},
      {"prog.p4a", "prog.p4a", kP4aHeader + "main    retp\n", "prog.p4b"},
      {"prog.p4b", "prog.p4b", kP4bHeader + "        retp\n", "prog.lst"},
      {"prog.lst", "prog.lst", kListing, "prog.bin"},
      {"prog.lis /SOURCE", "prog.lis", kCompilerListing, "prog.p4i"},
  };
  return stages;
}

// A run in memory on the given files, with some names that cannot be created.
OutputRun RunWith(std::string_view commandTail, const std::map<std::string, std::string>& files,
                  const std::vector<std::string>& uncreatable = {}) {
  OutputRun run;
  run.platform.files = files;
  run.platform.uncreatable.insert(uncreatable.begin(), uncreatable.end());
  run.exitCode = RunKelpmoor(commandTail, run.platform);
  return run;
}

TEST(OutputFailure, AnOutputThatCannotBeCreatedIsOneMessageAndLeavesEveryFileAlone) {
  for (const StageCase& c : EveryStage()) {
    const std::map<std::string, std::string> files = {
        {c.input, c.content}, {c.output, "old output"}, {"other.txt", "other"}};
    OutputRun run = RunWith(c.commandTail, files, {c.output});
    EXPECT_EQ(run.exitCode, 1) << c.commandTail;
    EXPECT_EQ(run.platform.console, "File '" + std::string(c.output) + "' cannot be created\r\n")
        << c.commandTail;
    EXPECT_TRUE(run.platform.created.empty()) << c.commandTail;
    EXPECT_EQ(run.platform.files, files) << c.commandTail;
  }
}

TEST(OutputFailure, TheImageStageStopsAtTheFirstOutputItCannotCreate) {
  const std::map<std::string, std::string> files = {{"prog.lst", kListing},
                                                    {"template.txt", "old template"}};
  const OutputRun whole = RunWith("prog.lst /TEMPLATE", files);
  ASSERT_EQ(whole.exitCode, 0);
  const std::vector<std::string> outputs = whole.platform.created;
  ASSERT_EQ(outputs, (std::vector<std::string>{"prog.bin", "prog.spi", "Diru-V4.bin", "Diru-V4.spi",
                                               "template.txt"}));
  for (size_t blocked = 0; blocked < outputs.size(); ++blocked) {
    SCOPED_TRACE(outputs[blocked]);
    OutputRun run = RunWith("prog.lst /TEMPLATE", files, {outputs[blocked]});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.platform.console, "File '" + outputs[blocked] + "' cannot be created\r\n");
    // The outputs before it are written in full; it and the outputs after it are not touched.
    EXPECT_EQ(run.platform.created,
              std::vector<std::string>(outputs.begin(), outputs.begin() + blocked));
    for (size_t i = 0; i < blocked; ++i) {
      EXPECT_EQ(run.platform.files.at(outputs[i]), whole.platform.files.at(outputs[i]));
    }
    for (size_t i = blocked; i < outputs.size(); ++i) {
      auto before = files.find(outputs[i]);
      auto after = run.platform.files.find(outputs[i]);
      if (before == files.end()) {
        EXPECT_EQ(after, run.platform.files.end()) << outputs[i];
      } else {
        EXPECT_EQ(after->second, before->second) << outputs[i];
      }
    }
    EXPECT_EQ(run.platform.files.at("prog.lst"), kListing);
  }
}

// A platform that runs out of memory while reading the input, or while writing an output (a
// stage's tables and buffers fill it), or whose outputs fail in some other way.
class StarvedPlatform : public MemoryPlatform {
 public:
  enum class Failure { ReadingOutOfMemory, WritingOutOfMemory, WritingOtherFault };
  explicit StarvedPlatform(Failure failure) : failure_(failure) {}

  // The outputs destroyed before they were closed; the disk platform removes such files.
  std::vector<std::string> abandoned;

  std::string ReadFile(const std::string& name) override {
    if (failure_ == Failure::ReadingOutOfMemory) throw std::bad_alloc();
    return MemoryPlatform::ReadFile(name);
  }

  std::unique_ptr<OutputFile> CreateFile(const std::string& name) override {
    MemoryPlatform::CreateFile(name);
    return std::make_unique<Output>(*this, name);
  }

 private:
  class Output : public OutputFile {
   public:
    Output(StarvedPlatform& platform, std::string name)
        : platform_(platform), name_(std::move(name)) {}
    ~Output() override {
      if (!closed_) platform_.abandoned.push_back(name_);
    }
    void Write(std::string_view) override {
      if (platform_.failure_ == Failure::WritingOtherFault) throw std::runtime_error("no luck");
      throw std::bad_alloc();
    }
    void Close() override { closed_ = true; }

   private:
    StarvedPlatform& platform_;
    std::string name_;
    bool closed_ = false;
  };

  Failure failure_;
};

// Running out of memory is not a platform error, yet it too is one message and exit code 1,
// and the output being written is abandoned, never left half-written.
TEST(OutputFailure, RunningOutOfMemoryIsOneMessageAndLeavesNoUnfinishedOutput) {
  for (const StageCase& c : EveryStage()) {
    SCOPED_TRACE(c.commandTail);
    StarvedPlatform reading(StarvedPlatform::Failure::ReadingOutOfMemory);
    reading.files[c.input] = c.content;
    EXPECT_EQ(RunKelpmoor(c.commandTail, reading), 1);
    EXPECT_EQ(reading.console, "Out of memory reading '" + std::string(c.input) + "'\r\n");
    EXPECT_TRUE(reading.created.empty());

    StarvedPlatform writing(StarvedPlatform::Failure::WritingOutOfMemory);
    writing.files[c.input] = c.content;
    EXPECT_EQ(RunKelpmoor(c.commandTail, writing), 1);
    EXPECT_EQ(writing.console, "Out of memory reading '" + std::string(c.input) + "'\r\n");
    EXPECT_EQ(writing.created, std::vector<std::string>{c.output});
    EXPECT_EQ(writing.abandoned, std::vector<std::string>{c.output});
  }
}

TEST(OutputFailure, AnyOtherFailureIsOneMessageNamingTheInput) {
  StarvedPlatform platform(StarvedPlatform::Failure::WritingOtherFault);
  platform.files["prog.p4"] = kRawPcode;
  EXPECT_EQ(RunKelpmoor("prog.p4", platform), 1);
  EXPECT_EQ(platform.console, "Cannot process 'prog.p4' (no luck)\r\n");
  EXPECT_EQ(platform.abandoned, std::vector<std::string>{"prog.p4a"});
}

// Each stage has read its input whole before it creates its output, so an input that carries
// the output's name gives the same output as one named as usual, and is then replaced by it.
TEST(OutputFailure, AnInputNamedAsItsOutputIsReadWholeFirst) {
  struct Case {
    const char* usualName;
    const char* outputName;
    std::string content;
    const char* options;
  };
  const Case cases[] = {
      {"prog.p4", "prog.p4a", kRawPcode, ""},
      {"prog.p4a", "prog.p4b", kP4aHeader + ";       note\nmain    lca     2 2 'ab'\n", ""},
      {"prog.p4b", "prog.lst", kP4bHeader + "d1      chki    1 10\nl5      ldci    d1\n", ""},
      {"prog.lst", "prog.bin", kListing, ""},
      {"prog.lis", "prog.p4i", kCompilerListing, " /SOURCE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outputName);
    OutputRun usual = RunWith(std::string(c.usualName) + c.options, {{c.usualName, c.content}});
    OutputRun same = RunWith(std::string(c.outputName) + c.options, {{c.outputName, c.content}});
    ASSERT_EQ(usual.exitCode, 0);
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_EQ(same.platform.console, "");
    std::string expected = usual.platform.files.at(c.outputName);
    // Headers name the input: "created from prog.p4" becomes "created from prog.p4a".
    const std::string from = std::string("created from ") + c.usualName + " ";
    size_t at = expected.find(from);
    if (at != std::string::npos) {
      expected.replace(at, from.size(), std::string("created from ") + c.outputName + " ");
    }
    EXPECT_EQ(same.platform.files.at(c.outputName), expected);
  }
}

}  // namespace
}  // namespace kelpmoor
