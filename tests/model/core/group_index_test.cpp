// The group index reader: which keys of the section "Farms" it reads and how it resolves their paths.
#include "model/core/group_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/persist/read_error.h"
#include "support/farm_set_env.h"

namespace fs = std::filesystem;

// Only the ending of the last path part counts: a folder named x.pvg.d or x.tvxi does not make
// hill.tvx an index, and a bare "pvg" without a dot has no extension.
TEST(GroupIndex, FileKindsGoByTheExtensionInAnyCase) {
  const struct {
    const char* path;
    bool index;
    bool group;
  } kCases[] = {
      {"/farms/HILLTOP.PVG", true, false},   {"/farms/hill.tvxi", true, false}, {"/farms/hill.TvXg", false, true},
      {"/farms/x.pvg.d/hill.tvx", false, false}, {"C:\\x.tvxi\\hill.tvx", false, false},
      {"hill.tvx", false, false},            {"pvg", false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(IsGroupIndexFile(c.path), c.index);
    EXPECT_EQ(IsGroupFile(c.path), c.group);
  }
}

// The number of non-blank, non-comment lines in the section decides how many keys are read,
// counting from Farm0. With Farm0 and Farm2 there are two lines, so Farm0 and Farm1 are read:
// Farm1 is missing and gives an empty text, and Farm2 is not reached.
TEST(GroupIndex, MembersAreTheLineCountOfKeysResolvedAgainstTheIndexFolder) {
  TFarmSetEnv env(false);
  const fs::path folder = fs::path(env.Root()) / "group";
  fs::create_directories(folder);
  const std::string f = folder.string();
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> want;
  } kCases[] = {
      {"a gap: only as many keys as lines", "[Farms]\nFarm0=hill.tvx\nFarm2=flat.tvx\n", {f + "/hill.tvx", ""}},
      {"blank and comment lines not counted", "[Farms]\n\n; note\nFarm0=a.tvx\n\nFarm1=b.tvx\n",
       {f + "/a.tvx", f + "/b.tvx"}},
      {"backslashes separate folders", "[Farms]\r\nFarm0=sub\\hill.tvx\r\nFarm1=sub/flat.tvx\r\n",
       {f + "/sub/hill.tvx", f + "/sub/flat.tvx"}},
      {"absolute member", "[Farms]\nFarm0=/data/hill.tvx\n", {"/data/hill.tvx"}},
      {"dot-dot kept as written", "[Farms]\nFarm0=..\\other\\hill.tvx\n", {f + "/../other/hill.tvx"}},
      {"empty value kept empty", "[Farms]\nFarm0=\nFarm1=b.tvx\n", {"", f + "/b.tvx"}},
      {"other sections ignored", "[Notes]\nFarm0=x.tvx\n[farms]\nfarm0=a.tvx\n", {f + "/a.tvx"}},
      {"missing section", "[Other]\nFarm0=a.tvx\n", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const fs::path index = folder / "group.tvxi";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // read, and each case replaces the one before. Binary mode keeps the line ends as written.
    std::ofstream(index, std::ios::binary) << c.text;
    EXPECT_EQ(ReadGroupIndex(index.string()), c.want);
  }
}

TEST(GroupIndex, AnIndexThatCannotBeReadRaisesTheReadError) {
  TFarmSetEnv env(false);
  const std::string missing = (fs::path(env.Root()) / "none.pvg").string();
  try {
    ReadGroupIndex(missing);
    // Fails the test if the read returns without an error.
    FAIL() << "no error";
  } catch (const TReadError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to read \"" + missing + "\": The file could not be opened.");
  }
  // A folder exists but cannot be read as an index, and must raise the same kind of error, not
  // give an empty list.
  EXPECT_THROW(ReadGroupIndex(env.Root()), TReadError);
}
