// The benchmark's floor: reads a file through the tool's own text layer and writes the same
// number of lines and bytes that a stage wrote, doing nothing else. A stage's time is judged
// against this.
//   bench_floor INPUT OUTPUT LINES BYTES
#include <cstdlib>
#include <iostream>
#include <string>

#include "driver/disk_platform.h"
#include "driver/source_text.h"
#include "driver/text_output.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: bench_floor INPUT OUTPUT LINES BYTES\n";
    return 2;
  }
  kelpmoor::DiskPlatform platform;
  const kelpmoor::SourceText source(platform.ReadFile(argv[1]));
  size_t seen = 0;
  kelpmoor::LineReader reader(source.Text());
  std::string_view line;
  while (reader.Next(line)) seen += line.size();

  const size_t lines = std::strtoull(argv[3], nullptr, 10);
  const size_t bytes = std::strtoull(argv[4], nullptr, 10);
  kelpmoor::TextOutput out(platform, argv[2]);
  size_t text = bytes > 2 * lines ? bytes - 2 * lines : 0;
  const std::string filler(lines ? text / lines + 1 : 0, 'x');
  for (size_t i = 0; i < lines; ++i) {
    size_t length = text / lines + (i < text % lines ? 1 : 0);
    out.Line(std::string_view(filler).substr(0, length));
  }
  out.Close();
  return seen == static_cast<size_t>(-1) ? 1 : 0;
}
