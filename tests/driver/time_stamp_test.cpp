// Tests of the header time stamp.
#include "driver/time_stamp.h"

#include <gtest/gtest.h>

#include "driver/memory_platform.h"

namespace kelpmoor {
namespace {

TEST(TimeStamp, PutsTheDayBeforeTheMonth) {
  MemoryPlatform platform;
  platform.clock = {DateTime{2024, 12, 31, 17, 5, 9}};
  EXPECT_EQ(TimeStamp(platform), " ( 2024-31-12 17:05:09 )");
  EXPECT_EQ(TimeStamp(platform).size(), 24u);
}

TEST(TimeStamp, PadsEveryFieldWithZeros) {
  EXPECT_EQ(FormatTimeStamp(DateTime{2025, 1, 2, 3, 4, 5}), " ( 2025-02-01 03:04:05 )");
}

TEST(TimeStamp, ReadsTheClockUntilTwoReadingsAgree) {
  MemoryPlatform platform;
  // Date read just before midnight, time just after: the readings differ until they settle.
  platform.clock = {DateTime{2024, 12, 31, 23, 59, 59}, DateTime{2025, 1, 1, 0, 0, 0},
                    DateTime{2025, 1, 1, 0, 0, 1}, DateTime{2025, 1, 1, 0, 0, 1}};
  EXPECT_EQ(TimeStamp(platform), " ( 2025-01-01 00:00:01 )");
}

}  // namespace
}  // namespace kelpmoor
