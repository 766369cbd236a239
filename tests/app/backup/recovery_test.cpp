// The backup files: names, captions, the rotation digits and the rotation that keeps at most 40.
#include "app/backup/recovery.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/fake_clock.h"
#include "support/farm_set_env.h"

namespace fs = std::filesystem;

namespace {

class RecoveryTest : public ::testing::Test {
protected:
  RecoveryTest() : FFolder(fs::path(FEnv.Root()) / "backups") { fs::create_directories(FFolder); }

  // The name of a backup file of digit ADigit taken AMinutes minutes before now.
  static std::string BackupName(int ADigit, int AMinutes) {
    std::string name = std::to_string(ADigit);
    name += std::to_string(1000000000 + AMinutes);
    name += ".bak";
    return name;
  }
  // A backup file named ADigit and a moment, last written AMinutes minutes before now.
  void WriteBackup(int ADigit, int AMinutes) {
    const std::string name = BackupName(ADigit, AMinutes);
    std::ofstream(FFolder / name) << "x";
    fs::last_write_time(FFolder / name, fs::file_time_type::clock::now() - std::chrono::minutes(AMinutes));
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(FFolder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TFarmSetEnv FEnv;
  fs::path FFolder;
};

}  // namespace

TEST_F(RecoveryTest, DigitsRunFromZeroToThreeAndRoundAgain) {
  TFakeClock clock(46086.588541667);  // 2026-03-05 14:07
  TRecovery recovery(FFolder.string());
  std::vector<int> digits;
  std::vector<std::string> names;
  std::vector<const TRecoveryFile*> files;
  for (int i = 0; i < 6; ++i) {
    TRecoveryFile& file = recovery.AddFile();
    files.push_back(&file);
    digits.push_back(file.GetIndex());
    names.push_back(file.GetFileName());
    clock.AdvanceSeconds(10);  // several backups within one minute
  }
  EXPECT_EQ(digits, (std::vector<int>{0, 1, 2, 3, 0, 1}));
  EXPECT_EQ(names[0], "00503261407.bak");
  EXPECT_EQ(names[2], "20503261407.bak");
  EXPECT_NE(names[0], names[1]);
  EXPECT_EQ(files[2]->GetCaption(), "Thu 05 Mar 26 02:07 pm");
  EXPECT_EQ(files[2]->GetFileNameWithDir(), (FFolder / "20503261407.bak").string());
}

TEST_F(RecoveryTest, LoadingListsBackupFilesNewestFirstAndSkipsOthers) {
  WriteBackup(1, 30);
  WriteBackup(3, 10);
  WriteBackup(0, 20);
  std::ofstream(FFolder / "notes.bak") << "x";
  std::ofstream(FFolder / "71234567890.bak") << "x";
  std::ofstream(FFolder / "21234567890.txt") << "x";
  TRecovery recovery(FFolder.string());
  recovery.LoadFiles();
  recovery.Sort();
  ASSERT_EQ(recovery.GetCount(), 3);
  EXPECT_EQ(recovery.GetFile(0).GetIndex(), 3);
  EXPECT_EQ(recovery.GetFile(1).GetIndex(), 0);
  EXPECT_EQ(recovery.GetFile(2).GetIndex(), 1);
  // The next digit follows the newest file's.
  EXPECT_EQ(recovery.AddFile().GetIndex(), 0);

  TRecovery missing((FFolder / "none").string());
  missing.LoadFiles();
  EXPECT_EQ(missing.GetCount(), 0);
}

TEST_F(RecoveryTest, RotationThinsOutOldFilesToDigitThreeAndKeepsTheFiveNewest) {
  // 41 files: the three oldest with digits 3, 3, 2 (oldest first); the third oldest goes.
  for (int i = 0; i < 38; ++i) WriteBackup(i % 3, i);
  WriteBackup(2, 100);
  WriteBackup(3, 101);
  WriteBackup(3, 102);
  TRecovery recovery(FFolder.string());
  recovery.LoadFiles();
  recovery.Update();
  EXPECT_EQ(recovery.GetCount(), 40);
  EXPECT_EQ(Names().size(), 40u);
  EXPECT_FALSE(fs::exists(FFolder / "21000000100.bak"));
  EXPECT_TRUE(fs::exists(FFolder / "31000000101.bak"));
  EXPECT_TRUE(fs::exists(FFolder / "31000000102.bak"));
}

TEST_F(RecoveryTest, RotationOfFilesAllOfDigitThreeDeletesTheOldest) {
  for (int i = 0; i < 45; ++i) WriteBackup(3, i);
  TRecovery recovery(FFolder.string());
  recovery.LoadFiles();
  recovery.Update();
  EXPECT_EQ(recovery.GetCount(), 40);
  for (int i = 40; i < 45; ++i) EXPECT_FALSE(fs::exists(FFolder / BackupName(3, i)));
}

TEST_F(RecoveryTest, RotationNeverDeletesTheFiveNewest) {
  // 50 files: the five newest of digits 0-2, the five oldest of digit 3. The thinning deletes ten files between
  // them and keeps both ends.
  for (int i = 0; i < 45; ++i) WriteBackup(i % 3, i);
  for (int i = 45; i < 50; ++i) WriteBackup(3, i);
  TRecovery recovery(FFolder.string());
  recovery.LoadFiles();
  recovery.Update();
  EXPECT_EQ(recovery.GetCount(), 40);
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(fs::exists(FFolder / BackupName(i % 3, i))) << i;
  for (int i = 45; i < 50; ++i) EXPECT_TRUE(fs::exists(FFolder / BackupName(3, i)));
}

TEST_F(RecoveryTest, DeletingAFileThatIsGoneIsNoError) {
  WriteBackup(0, 1);
  TRecovery recovery(FFolder.string());
  recovery.LoadFiles();
  fs::remove(FFolder / "01000000001.bak");
  EXPECT_NO_THROW(recovery.Delete(0));
  EXPECT_EQ(recovery.GetCount(), 0);
}
