// Helpers shared by the unit tests.
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "startup/startup.h"

namespace kelpmoor::testing {

// Gives the tests their fixtures, converts between line lists and CR LF text, and runs the tool on
// files held in memory. RunInMemory returns the platform itself, so a test can look at the console
// and files the run left behind.
std::string FixturesDir() { return KELPMOOR_FIXTURES_DIR; }

std::string ReadFileBytes(const std::string& path) {
  // Binary mode keeps CR LF pairs as they are on platforms that translate line ends.
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file.good()) << "cannot read " << path;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::vector<std::string> FixturePrograms() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(FixturesDir() + "/pcom", error)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string WithCrLf(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    // A CR already there is not noticed, so "a\r\n" becomes "a\r\r\n".
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

std::vector<std::string> Rows(const std::string& text) {
  std::vector<std::string> rows;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    rows.push_back(text.substr(start, end - start));
  }
  // Text that ends with CR LF therefore yields a last empty row: "a\r\n" gives "a" and "".
  rows.push_back(text.substr(start));
  return rows;
}

std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\r\n");
  return text;
}

std::string RunResult::File(const std::string& name) const {
  auto found = platform.files.find(name);
  EXPECT_NE(found, platform.files.end()) << "no file " << name;
  // EXPECT_NE does not leave the function, so the missing file must be handled again before the
  // iterator is read.
  return found == platform.files.end() ? std::string() : found->second;
}

RunResult RunInMemory(std::string_view commandTail,
                      const std::map<std::string, std::string>& files) {
  RunResult result;
  result.platform.files = files;
  result.exitCode = RunKelpmoor(commandTail, result.platform);
  return result;
}

}  // namespace kelpmoor::testing
