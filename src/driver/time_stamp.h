// The date-and-time text that ends the header line of every intermediate file.
#pragma once

#include <string>

#include "driver/platform.h"

namespace kelpmoor {

// " ( yyyy-dd-mm hh:mm:ss )": year, day of the month, month, then the time of day. The clock
// is read until two consecutive readings agree, so that a date taken just before midnight is
// never joined to a time taken just after it.
std::string TimeStamp(Platform& platform);

// The text of one reading.
std::string FormatTimeStamp(const DateTime& reading);

}  // namespace kelpmoor
