// Tests of the outputs of the real platform: finished, unfinished, replacing the input, through
// links and to devices.
#include "driver/disk_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "driver/text.h"
#include "support/test_support.h"

namespace kelpmoor {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
class DiskPlatformTest : public ::testing::Test {
 protected:
  DiskPlatformTest() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The random number keeps apart runs of the same test that happen at the same time, or a
    // folder left by a run that was cut off.
    folder_ = fs::temp_directory_path() / ("kelpmoor-" + std::string(test->name()) + "-" +
                                           std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
  }
  ~DiskPlatformTest() override {
    // The overload with an error code reports a failed removal there instead of throwing; an
    // exception leaving a destructor would end the whole test program.
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  void Put(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the next step reads it. Binary mode keeps line ends as given on every system.
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
  }

  std::string Get(const std::string& name) const { return testing::ReadFileBytes(PathOf(name)); }

  // Lists the names directly in the folder, without looking into subfolders. Comparing the whole
  // set also finds leftover files that no test names, and a set makes the unspecified order of a
  // directory listing irrelevant.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  fs::path folder_;
  DiskPlatform platform;
};

TEST_F(DiskPlatformTest, AnUnfinishedOutputIsRemoved) {
  Put("prog.p4", "raw");
  platform.ReadFile(PathOf("prog.p4"));
  std::unique_ptr<OutputFile> out = platform.CreateFile(PathOf("prog.p4a"));
  out->Write("half");
  out.reset();  // as when a failure ends the run before Close
  // Neither the output's own name nor a temporary one may be left.
  EXPECT_EQ(Names(), (std::set<std::string>{"prog.p4"}));
}

TEST_F(DiskPlatformTest, AnUnfinishedOutputLeavesTheInputItWouldReplace) {
  Put("prog.p4a", "raw p-code");
  // This is the name under which an unfinished prog.p4a would normally be written. As it is taken,
  // the output has to go elsewhere, and the file must be neither overwritten nor removed.
  Put("prog.p4a.kelpmoor-new", "someone else's");
  EXPECT_EQ(platform.ReadFile(PathOf("prog.p4a")), "raw p-code");
  std::unique_ptr<OutputFile> out = platform.CreateFile(PathOf("prog.p4a"));
  out->Write("half");
  out.reset();
  EXPECT_EQ(Get("prog.p4a"), "raw p-code");
  EXPECT_EQ(Get("prog.p4a.kelpmoor-new"), "someone else's");
  EXPECT_EQ(Names(), (std::set<std::string>{"prog.p4a", "prog.p4a.kelpmoor-new"}));
}

TEST_F(DiskPlatformTest, AFinishedOutputReplacesTheInputAndKeepsItsPermissions) {
  Put("prog.p4a", "raw p-code");
  // These permissions are 0640. A file newly made under the common umask 022 would get 0644, so
  // the check below can tell permissions carried over from those of a fresh file.
  fs::permissions(PathOf("prog.p4a"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  platform.ReadFile(PathOf("prog.p4a"));
  std::unique_ptr<OutputFile> out = platform.CreateFile(PathOf("prog.p4a"));
  out->Write("tidied");
  out->Close();
  EXPECT_EQ(Get("prog.p4a"), "tidied");
  EXPECT_EQ(fs::status(PathOf("prog.p4a")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(), (std::set<std::string>{"prog.p4a"}));
}

TEST_F(DiskPlatformTest, AnOutputAppearsUnderItsNameOnlyOnceItIsComplete) {
  Put("prog.lst", "the listing of an earlier run");
  std::unique_ptr<OutputFile> out = platform.CreateFile(PathOf("prog.lst"));
  // This is more than a usual stream buffer holds, so bytes can reach the disk before Close; the
  // earlier listing must still be what a reader sees.
  out->Write(std::string(100000, 'x'));
  EXPECT_EQ(Get("prog.lst"), "the listing of an earlier run") << "seen half-written";
  out.reset();  // an interrupt, a full disk: the run ends before Close
  EXPECT_EQ(Get("prog.lst"), "the listing of an earlier run");
  EXPECT_EQ(Names(), (std::set<std::string>{"prog.lst"}));

  out = platform.CreateFile(PathOf("prog.bin"));
  out->Write("image");
  // With no earlier file of that name, only the temporary name exists during the writing. Close
  // turns it into prog.bin, and the temporary name is gone.
  EXPECT_EQ(Names(), (std::set<std::string>{"prog.lst", "prog.bin.kelpmoor-new"}));
  out->Close();
  EXPECT_EQ(Get("prog.bin"), "image");
  EXPECT_EQ(Names(), (std::set<std::string>{"prog.lst", "prog.bin"}));
}

TEST_F(DiskPlatformTest, AnOutputThroughALinkReplacesTheFileItLeadsTo) {
  fs::create_directory(PathOf("kept"));
  Put("kept/prog.p4a", "old");
  // If the finished output simply took the place of the name it was given, the link would become
  // an ordinary file and kept/prog.p4a would still hold "old". The checks below rule out both.
  fs::create_symlink(PathOf("kept/prog.p4a"), PathOf("prog.p4a"));
  std::unique_ptr<OutputFile> out = platform.CreateFile(PathOf("prog.p4a"));
  out->Write("new");
  out->Close();
  EXPECT_TRUE(fs::is_symlink(PathOf("prog.p4a")));
  EXPECT_EQ(Get("kept/prog.p4a"), "new");
  EXPECT_EQ(Names(), (std::set<std::string>{"kept", "prog.p4a"}));
}

TEST_F(DiskPlatformTest, ADeviceIsWrittenAsItStandsAndNeverRemoved) {
  if (!fs::is_character_file("/dev/null")) GTEST_SKIP() << "no /dev/null";
  std::unique_ptr<OutputFile> out = platform.CreateFile("/dev/null");
  out->Write("gone");
  // Dropping an ordinary output before Close removes what was written; for a device the same step
  // must leave the device in place.
  out.reset();
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  out = platform.CreateFile("/dev/null");
  out->Write("gone");
  EXPECT_NO_THROW(out->Close());
}

TEST_F(DiskPlatformTest, KnowsOneFileByAnyOfItsNames) {
  Put("prog.bin", "image");
  // The bytes equal those of prog.bin, so a comparison by content would wrongly call the two one
  // file.
  Put("other.bin", "image");
  fs::create_hard_link(PathOf("prog.bin"), PathOf("linked.bin"));
  fs::create_symlink(PathOf("prog.bin"), PathOf("symbolic.bin"));
  // Joining paths does not normalise them, so the "." stays in the text and the two spellings
  // differ as strings.
  const std::string spelt = (folder_ / "." / "prog.bin").string();
  EXPECT_TRUE(platform.SameOrdinaryFile(PathOf("prog.bin"), spelt));
  EXPECT_TRUE(platform.SameOrdinaryFile(PathOf("prog.bin"), PathOf("linked.bin")));
  EXPECT_TRUE(platform.SameOrdinaryFile(PathOf("symbolic.bin"), PathOf("prog.bin")));
  EXPECT_FALSE(platform.SameOrdinaryFile(PathOf("prog.bin"), PathOf("other.bin")));
  EXPECT_FALSE(platform.SameOrdinaryFile(PathOf("none.bin"), PathOf("none.bin")))
      << "a file that is not there is not one";
  // A folder exists and is the same as itself, but it is not an ordinary file, so the answer is
  // still no.
  EXPECT_FALSE(platform.SameOrdinaryFile(PathOf("."), PathOf(".")));
  if (fs::is_character_file("/dev/null")) {
    EXPECT_FALSE(platform.SameOrdinaryFile("/dev/null", "/dev/null"))
        << "reading and writing a device destroys nothing";
  }
}

TEST_F(DiskPlatformTest, AFolderInTheWayIsAnOutputThatCannotBeCreated) {
  fs::create_directory(PathOf("prog.p4a"));
  try {
    // The failure has to come from the creation itself, before anything is written; the line after
    // it is reached only if nothing was thrown.
    platform.CreateFile(PathOf("prog.p4a"));
    ADD_FAILURE() << "the output was created";
  } catch (const PlatformError& error) {
    // The system's reason follows in parentheses ("Is a directory" on Linux).
    EXPECT_TRUE(BeginsWith(error.what(), "File '" + PathOf("prog.p4a") + "' cannot be created ("))
        << error.what();
  }
  EXPECT_TRUE(fs::is_directory(PathOf("prog.p4a")));
}

// The reason of the failure of an operation on a file, or "none" when it does not fail.
template <typename Operation>
std::string ReasonOfFailure(Operation operation) {
  // Only a PlatformError is turned into text; any other exception passes through and fails the
  // test. An operation that succeeds gives "none", so a missing failure shows up as a plain
  // mismatch of strings.
  try {
    operation();
  } catch (const PlatformError& error) {
    return error.Reason();
  }
  return "none";
}

TEST_F(DiskPlatformTest, ReadsAFileWholeOrSaysWhyItCannot) {
  // The length 4 is needed because the third byte is zero: without it the string would end after
  // two bytes.
  const std::string bytes = std::string("\x04\x7D\x00\x1A", 4) + std::string(100000, 'x');
  Put("prog.bin", bytes);
  EXPECT_EQ(platform.ReadFile(PathOf("prog.bin")), bytes);
  fs::create_directory(PathOf("sub"));
  EXPECT_EQ(ReasonOfFailure([&] { platform.ReadFile(PathOf("sub")); }), "Is a directory");
  try {
    platform.ReadFile(PathOf("none.bin"));
    ADD_FAILURE() << "a missing file was read";
  } catch (const PlatformError& error) {
    EXPECT_EQ(std::string(error.what()),
              "File '" + PathOf("none.bin") + "' cannot be read (No such file or directory)");
    // The reason is the part that the full message puts in parentheses.
    EXPECT_EQ(error.Reason(), "No such file or directory");
  }
}

// A file is read into a string of the size it has; one that has no size (an empty file, a pipe)
// or more bytes than it said is read whole all the same.
TEST_F(DiskPlatformTest, ReadsAFileOfNoKnownSizeWhole) {
  Put("empty.p4", "");
  EXPECT_EQ(platform.ReadFile(PathOf("empty.p4")), "");
#if !defined(_WIN32)
  // A pipe on Linux holds 64 KiB by default, so 200000 bytes cannot arrive in one piece, and the
  // reader must go on until the end. The "\r\n" near the end shows that line ends are not
  // converted.
  const std::string bytes = std::string(200000, 'p') + "\r\nq";
  ASSERT_EQ(mkfifo(PathOf("pipe.p4").c_str(), 0600), 0);
  // Opening a pipe waits until its other end is opened as well, so writing and reading on one
  // thread would block for ever. The reader sees the end of the file when Put closes its stream.
  std::thread writer([&] { Put("pipe.p4", bytes); });
  const std::string read = platform.ReadFile(PathOf("pipe.p4"));
  // The thread must be joined before it goes out of scope, or the program is terminated; it also
  // uses bytes by reference.
  writer.join();
  EXPECT_EQ(read, bytes);
#endif
}

TEST_F(DiskPlatformTest, SaysWhetherAFileExists) {
  Put("prog.lis", "listing");
  fs::create_directory(PathOf("sub"));
  EXPECT_TRUE(platform.Exists(PathOf("prog.lis")));
  // A folder counts as existing too, unlike in SameOrdinaryFile.
  EXPECT_TRUE(platform.Exists(PathOf("sub")));
  EXPECT_FALSE(platform.Exists(PathOf("prog.lst")));
}

TEST_F(DiskPlatformTest, OpensAFileToBeReadInBlocks) {
  const std::string bytes = "41 x\n" + std::string(70000, '7');
  Put("prd.txt", bytes);
  std::unique_ptr<ByteSource> source = platform.OpenFile(PathOf("prd.txt"));
  std::string read;
  char block[4096];
  // The text is 5 + 70000 = 70005 bytes: 17 full blocks make 69632 and leave 373 for a shorter
  // one. A read may give less than a block, so the count it returns is appended, and 0 ends the
  // loop.
  for (size_t got = 0; (got = source->Read(block, sizeof block)) > 0;) read.append(block, got);
  EXPECT_EQ(read, bytes);
  // Asked after the loop, so that the 0 that ended it is known to be the end of the file and not
  // an error.
  EXPECT_FALSE(source->Failed());
  // A missing file is reported on opening, not at the first Read.
  EXPECT_EQ(ReasonOfFailure([&] { platform.OpenFile(PathOf("none.txt")); }),
            "No such file or directory");
}

}  // namespace
}  // namespace kelpmoor
