/*
 * Checks that a recent list, held oldest first, becomes numbered captions with the newest first,
 * and that a caption's position maps back to its index in that list.
 */
#include "app/shell/reopen_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ReopenEntries, NewestFirstWithCloudTagsAndLongPathsShortened) {
  const std::string longPath = "/home/farmer/" + std::string(83, 'x') + ".tvx";
  ASSERT_EQ(longPath.size(), 100U);
  const std::vector<std::string> recent = {"a.tvx", "12::Hilltop | Base", "::x", "ab::x", longPath};
  const std::vector<TReopenEntry> entries = ReopenEntries(recent);
  ASSERT_EQ(entries.size(), 5U);
  // The 100 characters shrink to 83: the first 3, three dots, then the last 77, from offset 23.
  EXPECT_EQ(entries[0], (TReopenEntry{"&1 /ho..." + longPath.substr(23), 0}));
  EXPECT_EQ(entries[0].Caption.size(), 3U + 3 + 3 + 77);
  EXPECT_EQ(entries[1], (TReopenEntry{"&2 ab::x", 0}));
  EXPECT_EQ(entries[2], (TReopenEntry{"&3 ::x", 0}));
  EXPECT_EQ(entries[3], (TReopenEntry{"&4 Hilltop | Base", 12}));
  EXPECT_EQ(entries[4], (TReopenEntry{"&5 a.tvx", 0}));
  // The third entry of five reopens recent entry 2.
  EXPECT_EQ(ReopenIndex(5, 2), 2);
  // Positions count from the other end: 5 - 1 - 0 = 4.
  EXPECT_EQ(ReopenIndex(5, 0), 4);
}
