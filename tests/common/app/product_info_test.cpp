/*
 * Checks the product's folder paths and fixed names, and the one-time copy of settings and backups
 * from an older product folder. Constructing a TProductInfo is what triggers the copy, so the
 * tests prepare the fake folders first and then just create an instance. The copy depends on which
 * folders exist: the old one must be there and the new one must not.
 */
#include "common/app/product_info.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/fake_folders.h"
#include "support/text_files.h"

namespace {

namespace fs = std::filesystem;

// Keeps the permission bits alone; a file that can't be read by stat gives 0, because the struct
// starts zeroed.
unsigned Mode(const std::string& APath) {
  struct stat info {};
  stat(APath.c_str(), &info);
  return info.st_mode & 0777;
}

// Counts regular files at any depth and leaves folders out, so Backup and Printing do not add to
// the totals.
size_t FileCount(const std::string& AFolder) {
  size_t count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(AFolder)) count += entry.is_regular_file() ? 1 : 0;
  return count;
}

}  // namespace

TEST(ProductInfo, FoldersComeFromTheUserFoldersAndNoneIsCreated) {
  TFakeFolders folders;
  const TProductInfo info;
  const std::string home = folders.Home();
  EXPECT_EQ(info.AppDir(), home + "/.config/Tovrel/Quenlar");
  EXPECT_EQ(info.BackupDir(), home + "/.config/Tovrel/Quenlar/Backup");
  EXPECT_EQ(info.PrintDir(), home + "/.config/Tovrel/Quenlar/Printing");
  EXPECT_EQ(info.DataDir(), home + "/Tovrel");
  EXPECT_EQ(info.CRSImportDir(), home + "/Documents/Tovrel/Cashmanager Rural");
  EXPECT_EQ(info.ExeDir(), folders.ProgramFolder());
  EXPECT_EQ(info.Product(), 0);
  // Working out the paths must leave the disk untouched.
  EXPECT_TRUE(fs::is_empty(home));
  EXPECT_EQ(GetLocalAppFolder(), home + "/.local/share/Tovrel");
  EXPECT_EQ(GetLocalTempFolder(), folders.Temp());
  EXPECT_EQ(GetShellFolder(sfDocuments), home + "/Documents");
}

TEST(ProductInfo, EditionValues) {
  EXPECT_EQ(TProductInfo::GetName(), "Tovrel Quenlar");
  EXPECT_EQ(TProductInfo::GetCaption(), "Tovrel Quenlar");
  EXPECT_EQ(TProductInfo::GetShortName(), "Quenlar");
  EXPECT_EQ(TProductInfo::GetFileCode(), 0);
  EXPECT_EQ(TProductInfo::GetCacheCode(), 'S');
  EXPECT_EQ(TProductInfo::FileTypeName(0), "Tovrel Quenlar");
  for (const int code : {17, 18, 42}) EXPECT_FALSE(TProductInfo::FileTypeName(code).empty()) << code;
  // Unknown codes give an empty name, not an error.
  for (const int code : {1, -1, 16, 43, 255}) EXPECT_EQ(TProductInfo::FileTypeName(code), "") << code;
}

TEST(ProductInfo, AccessorNeedsAnInstalledInstance) {
  // Holds only while no instance is installed; constructing one does not install it.
  EXPECT_THROW(GetProductInfo(), std::logic_error);
  TFakeFolders folders;
  TProductInfo info;
  SetProductInfo(&info);
  EXPECT_EQ(&GetProductInfo(), &info);
  // Clears the pointer before the local instance goes away, so later code can't reach a dead
  // object.
  SetProductInfo(nullptr);
}

class FolderMoveTest : public ::testing::Test {
protected:
  void SetUp() override {
    fs::create_directories(FOld + "/Backup");
    WriteText(FOld + "/settings.ini", "[GENERAL]\nkg=0.5\n");
    WriteText(FOld + "/forms.ini", "[GENERAL]\ntoken1=secret\n");
    // Starts wider than 0600, so the mode checked after the copy can't simply have come from the
    // source file.
    chmod((FOld + "/forms.ini").c_str(), 0644);
    WriteText(FOld + "/Backup/farm1.bak", "one");
    WriteText(FOld + "/Backup/farm2.BAK", "two");
    WriteText(FOld + "/Backup/notes.txt", "not a backup");
  }

  TFakeFolders FFolders;
  std::string FOld = FFolders.RoamingAppData() + "/Tovrel/Caddow";
  std::string FNew = FFolders.RoamingAppData() + "/Tovrel/Quenlar";
};

TEST_F(FolderMoveTest, FirstStartCopiesSettingsAndBackupsOnce) {
  const TProductInfo first;
  EXPECT_TRUE(fs::is_directory(FNew + "/Backup"));
  EXPECT_TRUE(fs::is_directory(FNew + "/Printing"));
  // Two ini files and two backups, with the extension matched in either case; notes.txt is left
  // behind.
  EXPECT_EQ(FileCount(FNew), 4u);
  EXPECT_EQ(ReadText(FNew + "/settings.ini"), "[GENERAL]\nkg=0.5\n");
  EXPECT_EQ(ReadText(FNew + "/forms.ini"), "[GENERAL]\ntoken1=secret\n");
  EXPECT_EQ(ReadText(FNew + "/Backup/farm1.bak"), "one");
  EXPECT_EQ(ReadText(FNew + "/Backup/farm2.BAK"), "two");
  EXPECT_EQ(Mode(FNew + "/forms.ini"), 0600u);  // may hold halves of a password
  EXPECT_EQ(FileCount(FOld), 5u);               // the old folder stays as it was

  // Changes both sides so that a repeated copy would show: it would bring farm1.bak back and turn
  // kg into 0.7.
  fs::remove(FNew + "/Backup/farm1.bak");
  WriteText(FOld + "/settings.ini", "[GENERAL]\nkg=0.7\n");
  const TProductInfo second;
  EXPECT_FALSE(fs::exists(FNew + "/Backup/farm1.bak"));
  EXPECT_EQ(ReadText(FNew + "/settings.ini"), "[GENERAL]\nkg=0.5\n");
}

TEST_F(FolderMoveTest, NothingIsCopiedWhenBothFoldersExist) {
  // Even an empty new folder counts as already moved.
  fs::create_directory(FNew);
  const TProductInfo info;
  EXPECT_TRUE(fs::is_empty(FNew));
}

TEST(FolderMove, NothingHappensWithoutTheOldFolder) {
  TFakeFolders folders;
  const TProductInfo info;
  EXPECT_FALSE(fs::exists(info.AppDir()));
}
