/*
 * Checks how the version texts are put together from a product number and an optional four-part
 * file version, first with made-up sources installed by SetVersionSource and then with the build's
 * own.
 */
#include "common/app/version_info.h"

#include <gtest/gtest.h>

TEST(VersionInfo, VersionTexts) {
  const struct {
    const char* name;
    TVersionSource source;
    const char* fileVersion;
    const char* version;
    const char* shortVersion;
    const char* number;
    const char* code;
  } kCases[] = {
      {"two-digit build", {8002, TFileVersion{8, 0, 2, 11}}, "8.0.2.11", "8.0.2.11", "8.0.2.11", "800211", "800280211"},
      {"one-digit build", {8002, TFileVersion{8, 0, 2, 5}}, "8.0.2.5", "8.0.2.05", "8.0.2.5", "800205", "80028025"},
      {"third digit not 0", {8012, TFileVersion{8, 0, 2, 5}}, "8.0.2.5", "8.0.12.05", "8.0.12.5", "801205", "80128025"},
      {"three-digit build", {8002, TFileVersion{8, 1, 0, 123}}, "8.1.0.123", "8.0.2.123", "8.0.2.123", "8002123", "8002810123"},
      {"no version information", {8002, std::nullopt}, "0.0.0.0", "8.0.2.00", "8.0.2.0", "800200", "80020000"},
      {"the update check's", {8002, TFileVersion{7, 1, 0, 12}}, "7.1.0.12", "8.0.2.12", "8.0.2.12", "800212",
       "800271012"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SetVersionSource(&c.source);
    EXPECT_EQ(GetFileVersionText(), c.fileVersion);
    EXPECT_EQ(GetVersionString(), c.version);
    EXPECT_EQ(GetVersionStringShort(), c.shortVersion);
    EXPECT_EQ(GetVersionNumber(), c.number);
    EXPECT_EQ(GetVersionCode(), c.code);
    EXPECT_EQ(GetNameAndVersion(), std::string("Tovrel Quenlar ") + c.version);
  }
  // The installed source points into the local table, so it must be taken out before the table
  // goes. The build's own source then applies again, which the next test relies on.
  SetVersionSource(nullptr);
}

TEST(VersionInfo, TheBuildGivesItsOwnFileVersion) {
  const TVersionSource build = BuildVersionSource();
  EXPECT_EQ(build.ProductNumber, 8002);
  ASSERT_TRUE(build.FileVersion.has_value());
  EXPECT_EQ(build.FileVersion->Major, 8);
  EXPECT_EQ(GetFileVersionText(), std::to_string(build.FileVersion->Major) + "." +
                                      std::to_string(build.FileVersion->Minor) + "." +
                                      std::to_string(build.FileVersion->Release) + "." +
                                      std::to_string(build.FileVersion->Build));
}
