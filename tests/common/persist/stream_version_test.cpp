/*
 * Checks that the stream version and the legacy layout flags are overridden only while a guard
 * lives. Each test throws inside the guard's scope, so the old values must come back through its
 * destructor during unwinding.
 */
#include "common/persist/stream_version.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(StreamVersion, IsTheProgramVersionOutsideAReadAndComesBackAfterAFailure) {
  EXPECT_EQ(ProgramVersion, 8002);
  EXPECT_EQ(GetStreamVersion(), ProgramVersion);
  try {
    TStreamVersionGuard guard(6500);
    EXPECT_EQ(GetStreamVersion(), 6500);
    throw std::runtime_error("read failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(GetStreamVersion(), ProgramVersion);
}

TEST(StreamVersion, LegacyLayoutFlagsComeBackAfterAFailedSave) {
  EXPECT_FALSE(GetLegacyLayout6371() || GetLegacyLayout645() || GetLegacyLayout646());
  try {
    // The arguments set the 6371, 645 and 646 flags in that order.
    TLegacyLayoutGuard guard(true, false, true);
    EXPECT_TRUE(GetLegacyLayout6371());
    EXPECT_FALSE(GetLegacyLayout645());
    EXPECT_TRUE(GetLegacyLayout646());
    throw std::runtime_error("write failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(GetLegacyLayout6371() || GetLegacyLayout645() || GetLegacyLayout646());
}

}  // namespace
