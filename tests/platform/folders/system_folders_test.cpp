/*
 * Checks how TSystemFolders turns environment variables into folder paths. Most tests pass it a
 * lookup over a map instead of the process's environment, so each case states exactly which
 * variables exist. The configuration folder found that way also decides where user-dirs.dirs is
 * read, and DocumentsFromUserDirs is tested apart on that file's text. The last tests use the
 * running program's own path and the installed folders.
 */
#include "platform/folders/system_folders.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "support/fake_folders.h"

namespace {

// The closure owns the map, so it can outlive this call. A name missing from the map gives
// nullopt, which stays distinct from a variable that is set but empty.
TSystemFolders::TEnvironment Environment(std::map<std::string, std::string> AValues) {
  return [values = std::move(AValues)](const std::string& AName) -> std::optional<std::string> {
    const auto it = values.find(AName);
    return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
}

}  // namespace

TEST(SystemFolders, FollowTheXdgVariables) {
  const TSystemFolders folders(Environment({{"HOME", "/home/ann"},
                                            {"XDG_CONFIG_HOME", "/cfg/"},
                                            {"XDG_DATA_HOME", "/data"},
                                            {"TMPDIR", "/scratch"}}));
  EXPECT_EQ(folders.Home(), "/home/ann");
  EXPECT_EQ(folders.RoamingAppData(), "/cfg");
  EXPECT_EQ(folders.LocalAppData(), "/data");
  EXPECT_EQ(folders.Documents(), "/home/ann/Documents");
  EXPECT_EQ(folders.Temp(), "/scratch");
}

TEST(SystemFolders, UnsetEmptyOrRelativeVariablesFallBackUnderHomeNotTheRoot) {
  // An empty value taken literally would put "/.config"-like paths at the root, and a relative one
  // would depend on the current directory. Both must therefore count as unset.
  for (const char* bad : {"", "relative/dir"}) {
    SCOPED_TRACE(bad);
    const TSystemFolders folders(Environment(
        {{"HOME", "/home/ann/"}, {"XDG_CONFIG_HOME", bad}, {"XDG_DATA_HOME", bad}, {"TMPDIR", bad}}));
    EXPECT_EQ(folders.Home(), "/home/ann");
    EXPECT_EQ(folders.RoamingAppData(), "/home/ann/.config");
    EXPECT_EQ(folders.LocalAppData(), "/home/ann/.local/share");
    EXPECT_EQ(folders.Temp(), "/tmp");
  }
}

TEST(SystemFolders, WithoutHomeVariableUsesThePasswordDatabase) {
  const TSystemFolders folders(Environment({}));
  const std::string home = folders.Home();
  ASSERT_FALSE(home.empty());
  EXPECT_EQ(home.front(), '/');
  // A home of "/" is joined as an empty prefix, so the expected path is "/.config" and not
  // "//.config".
  EXPECT_EQ(folders.RoamingAppData(), (home == "/" ? "" : home) + "/.config");
}

TEST(SystemFolders, DocumentsFolderComesFromUserDirs) {
  TFakeFolders root;
  const std::string config = root.Root() + "/config";
  std::filesystem::create_directory(config);
  std::ofstream(config + "/user-dirs.dirs") << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                               "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  const TSystemFolders folders(Environment({{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", config}}));
  EXPECT_EQ(folders.Documents(), "/home/ann/Dokumente");
}

TEST(SystemFolders, UserDirsLines) {
  // Accepted values are quoted and either absolute or under $HOME/; a closing slash, leading
  // blanks and a CR are dropped, and \" becomes a plain quote. $HOME alone, $HOMEx, a relative
  // path, a missing opening quote or an unclosed one give nullopt.
  const struct {
    const char* text;
    std::optional<std::string> want;
  } kCases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", "/home/ann/Docs"},
      {"  XDG_DOCUMENTS_DIR=\"/srv/docs/\"\r\n", "/srv/docs"},
      {"XDG_DOCUMENTS_DIR=\"/srv/my \\\"docs\\\"\"", "/srv/my \"docs\""},
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"", std::nullopt},  // turned off
      {"XDG_DOCUMENTS_DIR=\"$HOMEx/d\"", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"docs\"", std::nullopt},
      {"XDG_DOCUMENTS_DIR=$HOME/Docs", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DocumentsFromUserDirs(c.text, "/home/ann"), c.want);
  }
}

TEST(SystemFolders, ProgramFolderHoldsTheRunningProgram) {
  const std::string folder = TSystemFolders().ProgramFolder();
  // On Linux this link names the running executable, whatever the current directory or the way it
  // was started.
  EXPECT_EQ(folder, std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
}

TEST(Folders, InstalledFoldersReplaceTheSystemOnes) {
  {
    // The fake is in force only for this block; its destruction brings the system folders back,
    // which the check after the block relies on.
    TFakeFolders fake;
    EXPECT_EQ(GetFolders().Home(), fake.Root() + "/home");
  }
  EXPECT_NE(dynamic_cast<TSystemFolders*>(&GetFolders()), nullptr);
}
