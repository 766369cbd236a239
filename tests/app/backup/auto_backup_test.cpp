// The automatic backup step: when it writes, what it holds while writing, and what a failed write leaves.
#include "app/backup/auto_backup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/backup/recovery.h"
#include "common/app/app_log.h"
#include "common/app/tovrel_persist.h"
#include "common/persist/write_error.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/model_lock.h"
#include "model/core/open_farm_list.h"
#include "model/core/saving_backup.h"
#include "platform/timer/periodic_timer.h"
#include "support/fake_application_state.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"

namespace fs = std::filesystem;

namespace {

// The backup folder is named but not created here, so the first tick that writes has to make it.
// One test puts a plain file at that path to make the write fail.
class AutoBackupTest : public ::testing::Test {
protected:
  AutoBackupTest() : FFolder(fs::path(FEnv.Root()) / "backups"), FRecovery(FFolder.string()) {}

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    std::error_code error;
    // The error code overloads make a missing folder read as an empty list instead of throwing,
    // which the checks before the first backup need.
    for (fs::directory_iterator it(FFolder, error), end; !error && it != end; it.increment(error))
      names.push_back(it->path().filename().string());
    return names;
  }
  std::string LastLog() const { return FEnv.Set().GetAppLog().GetRecentLogItem(1); }
  TFarm& AddFarm(const std::string& AName) {
    TFarm& farm = FEnv.Set().AddFarm();
    farm.SetName(AName);
    return farm;
  }

  // The order of the members matters: the folder comes from the environment's root, the recovery
  // list from the folder, and the backup step holds on to the objects above it, so it is built
  // last and destroyed first.
  TFarmSetEnv FEnv;
  TFakeClock FClock{46086.5};
  fs::path FFolder;
  TRecovery FRecovery;
  TFakeApplicationState FState;
  TAutoBackup FBackup{FRecovery, FState, FEnv.Set()};
};

}  // namespace

TEST_F(AutoBackupTest, ABackupOfAllFarmsReadsBackWithTheFarmList) {
  AddFarm("Hill");
  AddFarm("Flat");
  FBackup.Tick();
  ASSERT_EQ(Files().size(), 1u);
  EXPECT_EQ(FRecovery.GetCount(), 1);
  EXPECT_TRUE(FBackup.GetBackedUp());
  EXPECT_NE(LastLog().find("Auto Backup"), std::string::npos);

  // The backup is read into a separate farm set, marked temporary before loading, so the farms
  // checked are those from the file and not the open ones.
  TFarmData restored(nullptr);
  restored.SetTemporary(true);
  restored.GetFarms().LoadFromFile(FRecovery.GetFile(0).GetFileNameWithDir());
  ASSERT_EQ(restored.GetFarms().GetCount(), 2);
  EXPECT_EQ(restored.GetFarms().GetFarm(0)->GetName(), "Hill");
  EXPECT_EQ(restored.GetFarms().GetFarm(1)->GetName(), "Flat");
}

TEST_F(AutoBackupTest, NothingIsWrittenWhenNotDue) {
  // No farm open.
  FBackup.Tick();
  EXPECT_TRUE(Files().empty());
  // A tick with nothing to back up still writes its log line; only an inactive program leaves the
  // log alone, as checked further down.
  EXPECT_NE(LastLog().find("Auto Backup"), std::string::npos);

  AddFarm("Hill");
  GetPersist().SetAsBool("AutoBackup", false);
  FBackup.Tick();
  EXPECT_TRUE(Files().empty());
  GetPersist().SetAsBool("AutoBackup", true);

  FBackup.Tick();
  ASSERT_EQ(Files().size(), 1u);
  // A whole day passes without a second file: a change makes a backup due, not elapsed time.
  FClock.AdvanceDays(1);
  FBackup.Tick();  // no change since
  EXPECT_EQ(Files().size(), 1u);
  FBackup.Changed();
  EXPECT_FALSE(FBackup.GetBackedUp());
  // Start is not called in this test, yet the timer has to be running by now, because the last
  // step relies on it to tick.
  EXPECT_TRUE(FBackup.GetTimer().IsActive());

  // Another program is active: nothing, not even the log line.
  FState.Active = false;
  // If the marker is still the latest line after the tick, the tick logged nothing.
  FEnv.Set().GetAppLog().LogToFile("Marker");
  FBackup.Tick();
  EXPECT_EQ(Files().size(), 1u);
  EXPECT_NE(LastLog().find("Marker"), std::string::npos);

  FState.Active = true;
  FEnv.Timers().AdvanceAll(TAutoBackup::kInterval);  // the timer's own tick
  EXPECT_EQ(Files().size(), 2u);
}

TEST_F(AutoBackupTest, NothingIsWrittenWhileASearchHoldsTheModel) {
  AddFarm("Hill");
  std::promise<void> held;
  std::promise<void> release;
  // The lock is held by another thread, as a running search would hold it. The first promise makes
  // sure that it is taken before the tick, the second keeps it until the checks are done.
  std::thread search([&] {
    const std::lock_guard<TModelLock> lock(FEnv.Set().GetModelLock());
    held.set_value();
    release.get_future().wait();
  });
  held.get_future().wait();
  // The tick must give up at once rather than wait: the lock is released further down on this same
  // thread, so a waiting tick would hang the test.
  FBackup.Tick();
  // These checks do not abort the test, because returning before the join would destroy a running
  // thread and end the program.
  EXPECT_TRUE(Files().empty());
  EXPECT_FALSE(FBackup.GetBackedUp());
  release.set_value();
  search.join();

  FBackup.Tick();  // the search is over
  EXPECT_EQ(Files().size(), 1u);
  EXPECT_TRUE(FBackup.GetBackedUp());
}

TEST_F(AutoBackupTest, TheWriteHoldsNoticesAndTheFlagAndRestoresThemWhenItFails) {
  AddFarm("Hill");
  struct TSeen {
    bool Saving;
    bool Suppressed;
    bool TimerActive;
  };
  std::vector<TSeen> seen;
  bool fail = true;
  FBackup.SetWriter([&](TOpenFarmList& AList, const std::string& AFileName) {
    // The state is recorded from inside the write, the one moment when the flags are raised and
    // the timer is stopped.
    seen.push_back({GetSavingBackup(), FEnv.Set().GetSuppressed(), FBackup.GetTimer().IsActive()});
    if (fail) throw TWriteError(AFileName, "The disk is full.");
    AList.SaveToZipFile2(AFileName);
  });
  // The timer runs before the tick, so finding it stopped during the write shows that the tick
  // stopped it.
  FBackup.Start();
  EXPECT_THROW(FBackup.Tick(), TWriteError);
  EXPECT_FALSE(GetSavingBackup());
  EXPECT_FALSE(FEnv.Set().GetSuppressed());
  EXPECT_TRUE(FBackup.GetTimer().IsActive());
  EXPECT_FALSE(FBackup.GetBackedUp());
  // The entry made for the failed backup has to leave the list again, or the list would name a
  // file that does not exist.
  EXPECT_EQ(FRecovery.GetCount(), 0);
  EXPECT_TRUE(Files().empty());

  fail = false;
  FBackup.Tick();  // the next tick tries again
  ASSERT_EQ(seen.size(), 2u);
  for (const TSeen& s : seen) {
    EXPECT_TRUE(s.Saving);
    EXPECT_TRUE(s.Suppressed);
    EXPECT_FALSE(s.TimerActive);
  }
  EXPECT_FALSE(GetSavingBackup());
  EXPECT_FALSE(FEnv.Set().GetSuppressed());
  EXPECT_TRUE(FBackup.GetTimer().IsActive());
  EXPECT_EQ(FRecovery.GetCount(), 1);
  EXPECT_EQ(Files().size(), 1u);
}

TEST_F(AutoBackupTest, AFolderThatCannotTakeTheFileLeavesNoBackupBehind) {
  AddFarm("Hill");
  // The unnamed stream is closed at the end of this statement, so the file is in place before the
  // tick.
  std::ofstream(FFolder.string()) << "not a folder";  // the backup folder's path is a file
  EXPECT_ANY_THROW(FBackup.Tick());
  EXPECT_EQ(FRecovery.GetCount(), 0);
  EXPECT_FALSE(GetSavingBackup());
  EXPECT_FALSE(FBackup.GetBackedUp());
  fs::remove(FFolder);
  // The failed backup is still due, so once the path is free the next tick creates the folder and
  // writes the file without a new change.
  FBackup.Tick();
  EXPECT_EQ(Files().size(), 1u);
}
