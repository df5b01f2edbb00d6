// Start-up: the command line, the help screen, the name checks and the dispatch to one stage.
#include "startup/startup.h"

#include <exception>
#include <new>
#include <optional>
#include <stdexcept>

#include "assembler/assembler.h"
#include "driver/source_text.h"
#include "driver/text.h"
#include "image/image.h"
#include "link/link.h"
#include "listing_check/listing_check.h"
#include "tidy/tidy.h"

namespace kelpmoor {

std::string CommandTailFromArguments(const std::vector<std::string_view>& arguments) {
  std::string tail;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) tail += Blank;
    tail += arguments[i];
  }
  return std::string(TrimLeadingBlanks(tail));
}

RunNames NamesFromCommandTail(std::string_view commandTail) {
  RunNames names;
  names.CommandTail = std::string(TrimLeadingBlanks(commandTail));
  std::string_view tail = names.CommandTail;
  names.SourceName = std::string(TrimTrailingBlanks(tail.substr(0, tail.find_first_of(";/"))));
  std::string_view source = names.SourceName;
  names.BaseName = std::string(source.substr(0, source.find('.')));
  return names;
}

bool AsksForHelp(std::string_view commandTail) {
  std::string upper = ToUpper(commandTail);
  return upper.empty() || Contains(upper, "/?") || BeginsWith(upper, "-H") ||
         BeginsWith(upper, "--H");
}

std::string HelpScreen(bool zoltabExists, bool utf8Console) {
  const std::string halfBlock = utf8Console ? "\xE2\x96\x8C" : "\xDD";
  const std::string rule(76, '-');
  const char* const toolkit[2][2] = {
      {"No 'Zoltab.bat' file exists in the current directory so the full Compilation",
       "Toolkit may not have been completely installed."},
      {"Please use 'ZOLTAB /?' to obtain further information on using the Orvandale",
       "Compilation Toolkit."}};
  const std::string lines[] = {
      "",
      "." + rule + ".",
      halfBlock + " Tamsor Industries Orvandale Formatter, Linker and Assembler - Version 1.00 " +
          halfBlock,
      "`" + rule + "'",
      "",
      "Usage : KELPMOOR filename.ext {/?} {-h} {-H}",
      "",
      "Tamsor Industries Orvandale Formatter, Linker and Assembler is a component",
      "part of the Orvandale Compilation Toolkit for the Propeller and would not",
      "normally be used except when invoked by the Compilation Toolkit.",
      "",
      toolkit[zoltabExists][0],
      toolkit[zoltabExists][1],
  };
  std::string screen;
  for (const std::string& line : lines) screen.append(line).append(LineBreak);
  return screen;
}

std::optional<std::string> NameCheckFailure(std::string_view sourceName) {
  std::string quoted = "'";
  quoted.append(sourceName).append("'");
  size_t dot = sourceName.find('.');
  if (dot != std::string_view::npos && dot >= 8) {
    return "Filename " + quoted + " too long - Long filenames are not supported";
  }
  bool secondDot = dot != std::string_view::npos &&
                   sourceName.find('.', dot + 1) != std::string_view::npos;
  // A double quote, like a blank, has no place in a short name; the Spin wrapper could not
  // hold it in its name string either.
  if (secondDot || sourceName.find_first_of(" \"") != std::string_view::npos) {
    return "Invalid filename " + quoted + " - Long filenames are not supported";
  }
  if (sourceName.find_first_of("*?") != std::string_view::npos) {
    return "Invalid filename " + quoted + " - Wildcard filenames are not supported";
  }
  return std::nullopt;
}

namespace {

bool IsImageHeader(std::string_view line) {
  return BeginsWith(line, ";") && Contains(line, ".lst ");
}
bool IsAssemblyHeader(std::string_view line) {
  return BeginsWith(line, ";") && Contains(line, ".p4b ");
}
bool IsLinkHeader(std::string_view line) { return BeginsWith(line, ";"); }
bool IsCompilerListing(std::string_view line) { return BeginsWith(TrimLeadingBlanks(line), "1 "); }
bool IsAnything(std::string_view) { return true; }

// The recognisers, tried in order; the first that accepts the dispatch line chooses the stage.
struct StageChoice {
  bool (*recognises)(std::string_view line);
  StageFunction stage;
};
constexpr StageChoice kStages[] = {
    {IsImageHeader, ImageStage},         {IsAssemblyHeader, AssemblyStage},
    {IsLinkHeader, LinkStage},           {IsCompilerListing, ListingCheck},
    {IsAnything, TidyStage},
};

// The first non-blank line of the text and the offset after it, or nothing.
std::optional<StageInput> FindDispatchLine(std::string_view text) {
  LineReader reader(text);
  std::string_view line;
  while (reader.Next(line)) {
    std::string_view trimmed = TrimTrailingBlanks(line);
    if (!trimmed.empty()) return StageInput{text, reader.Position(), trimmed};
  }
  return std::nullopt;
}

// Checks the name and finds the file; reports the first problem. The file's name on disk.
std::optional<std::string> CheckSourceName(const RunNames& names, Platform& platform,
                                           Diagnostics& diagnostics) {
  if (std::optional<std::string> failure = NameCheckFailure(names.SourceName)) {
    diagnostics.ReportError(*failure);
    return std::nullopt;
  }
  std::optional<std::string> found = platform.FindFile(names.SourceName);
  if (!found) diagnostics.ReportError("File '" + names.SourceName + "' does not exist");
  return found;
}

std::string OutOfMemoryMessage(const RunNames& names) {
  return "Out of memory reading '" + names.SourceName + "'";
}

}  // namespace

StageFunction ChooseStage(std::string_view line) {
  for (const StageChoice& choice : kStages) {
    if (choice.recognises(line)) return choice.stage;
  }
  return TidyStage;
}

int RunKelpmoor(std::string_view commandTail, Platform& platform) {
  const RunNames names = NamesFromCommandTail(commandTail);
  Diagnostics diagnostics(platform);
  if (AsksForHelp(names.CommandTail)) {
    platform.WriteConsole(HelpScreen(platform.FindFile("ZOLTAB.BAT").has_value(),
                                     platform.ConsoleIsUtf8()));
    return 1;
  }
  try {
    std::optional<std::string> file = CheckSourceName(names, platform, diagnostics);
    if (!file) return diagnostics.ExitCode();
    const SourceText source(platform.ReadFile(*file));
    std::optional<StageInput> input = FindDispatchLine(source.Text());
    if (!input) return 0;
    StageContext context{names, diagnostics, platform};
    ChooseStage(input->CurrentLine)(context, *input);
  } catch (const PlatformError& failure) {
    diagnostics.ReportError(failure.what());
  } catch (const std::bad_alloc&) {
    diagnostics.ReportError(OutOfMemoryMessage(names));
  } catch (const std::length_error&) {
    // A text longer than a string can hold would not fit in memory either.
    diagnostics.ReportError(OutOfMemoryMessage(names));
  } catch (const std::exception& failure) {
    // The last resort: no failure may end a run without its message.
    diagnostics.ReportError("Cannot process '" + names.SourceName + "' (" + failure.what() + ")");
  }
  // Unwinding has destroyed the outputs that were not finished, and the platform removes them.
  return diagnostics.ExitCode();
}

}  // namespace kelpmoor
