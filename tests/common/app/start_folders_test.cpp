/*
 * Runs CreateStartFolders against a faked home folder and checks by the file system that it makes
 * the four start folders, leaves existing files alone on a second run, and returns false when one
 * folder cannot be made.
 */
#include "common/app/start_folders.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/app/product_info.h"
#include "support/fake_folders.h"

namespace fs = std::filesystem;

TEST(StartFolders, CreatesTheFoldersInAnEmptyHomeAndChangesNothingWhenRunAgain) {
  TFakeFolders folders;
  const TProductInfo info;
  ASSERT_TRUE(fs::is_empty(folders.Home()));
  EXPECT_TRUE(CreateStartFolders(info));
  for (const std::string& folder : {info.AppDir(), info.DataDir(), info.BackupDir(), info.PrintDir()})
    EXPECT_TRUE(fs::is_directory(folder)) << folder;

  std::ofstream(info.BackupDir() + "/farm.bak") << "kept";
  std::ofstream(info.DataDir() + "/farm.tvx") << "kept";
  EXPECT_TRUE(CreateStartFolders(info));
  EXPECT_TRUE(fs::exists(info.BackupDir() + "/farm.bak"));
  EXPECT_TRUE(fs::exists(info.DataDir() + "/farm.tvx"));
  EXPECT_FALSE(fs::exists(info.CRSImportDir()));  // the import creates its own folder when it needs it
}

TEST(StartFolders, ReportsAFolderThatCannotBeCreated) {
  TFakeFolders folders;
  const TProductInfo info;
  // The plain file takes the data folder's name, so that one step fails. The application folder
  // must still be there afterwards, so one failure does not cost the others.
  std::ofstream(info.DataDir()) << "a plain file where the data folder should be";
  EXPECT_FALSE(CreateStartFolders(info));
  EXPECT_TRUE(fs::is_directory(info.AppDir()));
}
