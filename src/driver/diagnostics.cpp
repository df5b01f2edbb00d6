// The run's error reports.
#include "driver/diagnostics.h"

#include <string>

#include "driver/text.h"

namespace kelpmoor {

void Diagnostics::ReportError(std::string_view message) {
  WriteLine(message);
  errorFlag_ = true;
  ++reportCount_;
}

void Diagnostics::WriteLine(std::string_view text) {
  std::string line;
  line.reserve(text.size() + LineBreak.size());
  // Text and line break go out in a single WriteConsole call, so the platform receives each line
  // whole.
  line.append(text).append(LineBreak);
  platform_.WriteConsole(line);
}

}  // namespace kelpmoor
