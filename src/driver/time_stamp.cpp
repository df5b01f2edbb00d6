// The date-and-time text that ends the header line of every intermediate file.
#include "driver/time_stamp.h"

#include <cstdio>

namespace kelpmoor {

std::string FormatTimeStamp(const DateTime& t) {
  char text[64];
  std::snprintf(text, sizeof text, " ( %04d-%02d-%02d %02d:%02d:%02d )", t.year, t.day, t.month,
                t.hour, t.minute, t.second);
  return text;
}

std::string TimeStamp(Platform& platform) {
  DateTime reading = platform.Now();
  for (;;) {
    DateTime again = platform.Now();
    if (again == reading) return FormatTimeStamp(reading);
    reading = again;
  }
}

}  // namespace kelpmoor
