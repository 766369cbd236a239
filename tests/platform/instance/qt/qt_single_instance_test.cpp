/*
 * Checks that of several TQtSingleInstance objects with one name only one can hold the claim, that
 * the others see it until Release, and that a leftover file does not block a new claim.
 */
#include "platform/instance/qt/qt_single_instance.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/fake_folders.h"

TEST(QtSingleInstance, SecondCheckSeesTheFirstUntilItCloses) {
  TFakeFolders folders;
  const std::string name = folders.Temp() + "/tovrel-quenlar.instance";
  TQtSingleInstance first(name);
  TQtSingleInstance second(name);
  EXPECT_FALSE(second.OtherInstanceRunning());
  ASSERT_TRUE(first.Claim());
  EXPECT_TRUE(first.Claimed());
  EXPECT_FALSE(first.OtherInstanceRunning());
  EXPECT_TRUE(second.OtherInstanceRunning());
  EXPECT_FALSE(second.Claim());
  first.Release();
  EXPECT_FALSE(second.OtherInstanceRunning());
  // A socket file nobody answers on is taken over.
  std::ofstream(name) << "";
  EXPECT_TRUE(second.Claim());
}

TEST(QtSingleInstance, NamePerUserRuntimeFolder) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // Must stop the test here, as building a std::string from a null pointer is undefined.
  ASSERT_NE(runtime, nullptr);
  EXPECT_EQ(DefaultInstanceName(), std::string(runtime) + "/tovrel-quenlar.instance");
}
