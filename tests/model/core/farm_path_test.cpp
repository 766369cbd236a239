/*
 * Checks three string helpers for farm file paths against tables of input and expected result,
 * with the path as trace so that a failing row names itself.
 */
#include "model/core/farm_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The old extension is matched in any case but written back in lower case: North.TVD becomes
// North.tvx.
TEST(FarmPath, OnlyATrailingOldExtensionIsMended) {
  const struct {
    const char* path;
    const char* want;
  } kCases[] = {
      {"North.TVD", "North.tvx"},
      {"C:\\Farms\\north.tvd", "C:\\Farms\\north.tvx"},
      {"/farms/a.Tvd", "/farms/a.tvx"},
      {"/old.tvd/north.tvx", "/old.tvd/north.tvx"},
      {"/old.tvd/north", "/old.tvd/north"},
      {"north.tvdx", "north.tvdx"},
      {".tvd", ".tvx"},
      {"tvd", "tvd"},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(MendOldFarmExtension(c.path), c.want);
  }
}

// The delimiter or colon stays in the result, so C:North.tvx gives C:.
TEST(FarmPath, PathPartEndsAtTheLastDelimiterOrDriveColon) {
  const struct {
    const char* path;
    const char* want;
  } kCases[] = {
      {"C:\\Farms\\North.tvx", "C:\\Farms\\"},
      {"/home/u/Tovrel/North.tvx", "/home/u/Tovrel/"},
      {"C:North.tvx", "C:"},
      {"C:\\Farms/sub\\North.tvx", "C:\\Farms/sub\\"},
      {"North.tvx", ""},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(PathPart(c.path), c.want);
  }
}

// A dot in a folder name does not count, and just the last extension goes: North.2024.tvx gives
// North.2024.
TEST(FarmPath, ExtensionRemovalStopsAtTheFileName) {
  const struct {
    const char* path;
    const char* want;
  } kCases[] = {
      {"C:\\Farms\\North.tvx", "C:\\Farms\\North"},
      {"/a.b/North", "/a.b/North"},
      {"C:\\a.b\\North", "C:\\a.b\\North"},
      {"North.2024.tvx", "North.2024"},
      {"North", "North"},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(RemoveExtension(c.path), c.want);
  }
}

}  // namespace
