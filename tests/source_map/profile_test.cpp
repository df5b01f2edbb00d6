// The profile of a run: its tables add up to the instructions the machine executed, also when
// the run stops at a run-time error or at the limit of steps.
#include <gtest/gtest.h>

#include <sstream>

#include "bytecode/image_decoder.h"
#include "run/program.h"
#include "run/source_lines.h"
#include "source_map/profile.h"
#include "support/run_support.h"
#include "support/source_map_support.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

namespace fs = std::filesystem;

// Counts every instruction the machine executes, and passes it on to the source watcher.
class CountingWatcher : public StepWatcher {
 public:
  // Keeps a reference to the next watcher, so that watcher must outlive this one.
  explicit CountingWatcher(StepWatcher& next) : next_(next) {}
  // The count is taken here, apart from the source watcher's own counts. The report can then be
  // checked against a number that the profile code had no part in.
  void Executing(size_t step) override {
    ++executed;
    next_.Executing(step);
  }
  uint64_t executed = 0;

 private:
  StepWatcher& next_;
};

// What the tests need of a run once its machine and its watchers are gone. `failed` records a
// run-time error instead of reporting it, since a run that stops early is still a valid profile.
struct ProfiledRun {
  std::string report;
  uint64_t executed = 0;
  bool failed = false;
};

// Runs the program in memory on `input` and makes its report. The program must hold a map and an
// image that decodes, as both are dereferenced here. With a `maxSteps` of 0, rterr still runs its
// 165 instructions up to its own error.
ProfiledRun RunProfiled(const testing::MappedProgram& program, const std::string& input,
                        uint64_t maxSteps) {
  DecodeResult decoded = DecodeImage(program.assembled.image);
  std::string error;
  std::optional<Program> built = BuildProgram(*decoded.image, error);
  EXPECT_TRUE(built) << error;
  SourceWatcher watcher(*program.map, *built, nullptr, true);
  // The steps go from the machine to `counting` and from there to `watcher`, so `watcher` has to
  // be declared first.
  CountingWatcher counting(watcher);
  testing::StringSource source(input);
  testing::StringSink sink;
  InputText in(source, nullptr, nullptr);
  OutputText out(sink);
  MachineOptions options;
  options.maxSteps = maxSteps;
  options.watcher = &counting;
  MachineFiles files{&in, &out, nullptr, nullptr};
  ProfiledRun run;
  run.failed = RunProgram(*built, options, files).error.has_value();
  run.executed = counting.executed;
  // The counts are read only after the run has ended; "prog.bin" is just the name shown in the
  // report's first line.
  run.report = ProfileReport(*program.map, watcher.Counts(), "prog.bin");
  return run;
}

// The total the report's first line gives, and the sums of its two tables.
struct ReportSums {
  uint64_t total = 0;
  uint64_t lines = 0;
  uint64_t procedures = 0;
};

// Reads the figures back out of the report's text. In "Profile of prog.bin: 165 instructions
// executed" the part after ": " starts with the total, and `stoull` stops at the blank after 165.
ReportSums SumsOf(const std::string& report) {
  ReportSums sums;
  std::istringstream in(report);
  std::string row;
  std::getline(in, row);
  sums.total = std::stoull(row.substr(row.find(": ") + 2));
  // No table is open until a heading is met, so the blank line under the total adds nothing.
  uint64_t* table = nullptr;
  while (std::getline(in, row)) {
    if (row.rfind("Instructions per source line", 0) == 0) table = &sums.lines;
    if (row.rfind("Instructions per procedure", 0) == 0) table = &sums.procedures;
    // The headings end in ':' and are passed over. In every other row the count comes first: "
    // 78   47.3% ..." adds 78.
    if (table && !row.empty() && row.back() != ':') *table += std::stoull(row);
  }
  return sums;
}

TEST(Profile, AddsUpToTheInstructionsExecutedOfEveryProgram) {
  constexpr uint64_t kLimit = 200000;
  int limited = 0;
  for (const fs::path& folder : testing::ProgramFolders()) {
    SCOPED_TRACE(folder.filename().string());
    const testing::MappedProgram program = testing::MapProgram(folder);
    // A program without an image has nothing to run.
    if (program.assembled.image.empty()) continue;
    ASSERT_TRUE(program.map) << program.reason;
    const fs::path in = folder / (folder.filename().string() + ".in");
    const ProfiledRun run =
        RunProfiled(program, fs::exists(in) ? testing::ReadFileBytes(in.string()) : "", kLimit);
    const ReportSums sums = SumsOf(run.report);
    EXPECT_EQ(sums.total, run.executed);
    EXPECT_EQ(sums.lines, run.executed);
    EXPECT_EQ(sums.procedures, run.executed);
    // Counts the runs cut off by the limit; the check after the loop makes sure that this case
    // really occurred.
    if (run.executed == kLimit) ++limited;
  }
  EXPECT_GT(limited, 0) << "no program reached the limit of steps";
}

TEST(Profile, ListsLinesAndProceduresHottestFirst) {
  const testing::MappedProgram program =
      testing::MapProgram(std::string(KELPMOOR_SOURCE_DIR) + "/tests/programs/rterr");
  ASSERT_TRUE(program.map) << program.reason;
  const ProfiledRun run = RunProfiled(program, "", 0);
  EXPECT_TRUE(run.failed);
  EXPECT_EQ(run.report,
            "Profile of prog.bin: 165 instructions executed\n"
            "\n"
            "Instructions per source line (prog.pas), hottest first:\n"
            "   78   47.3%     19 |   for i := 1 to 5 do put(i, i * i);\n"
            "   38   23.0%     13 |     a[k] := v\n"
            "   16    9.7%     20 |   writeln('filled', a[5]:4);\n"
            "   12    7.3%     12 |   begin\n"
            "    5    3.0%     14 |   end;\n"
            "    4    2.4%     18 |   p^ := 77;\n"
            "    4    2.4%     21 |   put(6, 36);\n"
            "    3    1.8%     17 |   new(p);\n"
            "    3    1.8%  (start-up code: the entry jump, mst, cup, stp)\n"
            "    2    1.2%     16 | begin\n"
            "\n"
            "Instructions per procedure, hottest first:\n"
            "  107   64.8%  rterr (program, line 1)\n"
            "   55   33.3%  put (procedure, line 11)\n"
            "    3    1.8%  (start-up code: the entry jump, mst, cup, stp)\n");
}

}  // namespace
}  // namespace kelpmoor
