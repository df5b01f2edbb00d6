// Reads the pool labels of a .p4b file.
#include "support/pool_labels.h"

#include "driver/source_text.h"
#include "driver/text.h"

namespace kelpmoor::testing {

// Collects pool labels in one pass, split by the "Program Code" heading: before it, lines
// beginning with "d" define labels; after it, first operands of "d" and a digit use them.
PoolLabels PoolLabelsOf(std::string_view p4b) {
  PoolLabels labels;
  LineReader reader(p4b);
  std::string_view line;
  bool inCode = false;
  while (reader.Next(line)) {
    // The heading is itself a ";" line, so it must be tested before such lines are skipped.
    if (BeginsWith(line, ";       Program Code")) inCode = true;
    if (line.empty() || line.front() == ';') continue;
    if (!inCode && line.front() == 'd' && !BeginsWith(line, "define ")) {
      labels.defined.insert(std::string(line.substr(0, line.find(Blank))));
    }
    OperandSplitter operands;
    operands.OperandText = TrimLeadingBlanks(line.size() > 16 ? line.substr(16) : "");
    operands.NextOperandToken();
    std::string_view first = operands.OperandToken;
    if (inCode && BeginsWith(first, "d") && first.size() > 1 && first[1] >= '0' &&
        first[1] <= '9') {
      labels.used.insert(std::string(first));
    }
  }
  return labels;
}

}  // namespace kelpmoor::testing
