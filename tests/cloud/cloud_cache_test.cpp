/*
 * Checks how a cache picks its folder, moves it aside, purges its archive and decides whether a
 * stored cache still belongs to it. A fake owner supplies the connection, whose user, database and
 * training state form the folder name, and the diagnostic switch that marks a stored cache as
 * portable. The tests work on real folders under the local application folder, with a fixed clock
 * behind the dated names and ages. The connection must be set up before the folder is first asked
 * for, because that answer is kept.
 */
#include "cloud/cloud_cache.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "cloud/cloud_cache_owner.h"
#include "cloud/cloud_connect.h"
#include "common/app/product_info.h"
#include "common/persist/memory_stream.h"
#include "support/fake_clock.h"
#include "support/fake_http_client.h"
#include "support/farm_set_env.h"

namespace fs = std::filesystem;

namespace {

// The manifest root as the cache sees it: a connection and the Diagnostic switch.
class TFakeCacheOwner : public TUndoObject, public TCloudCacheOwner {
public:
  // Both members are handed this object as their owner while it is still being built. Diagnostic
  // is declared after Cache, so it has no value yet when the cache's constructor runs.
  TFakeCacheOwner() : TUndoObject(nullptr), Connect(this), Cache(this) {}
  TCloudConnect* GetConnect() const override { return const_cast<TCloudConnect*>(&Connect); }
  bool GetDiagnostic() const override { return Diagnostic; }

  TCloudConnect Connect;
  TCloudCache Cache;
  bool Diagnostic = false;
};

class CloudCacheTest : public ::testing::Test {
protected:
  std::string Caches() const { return GetLocalAppFolder() + "/Caches/"; }

  TFarmSetEnv FEnv;
  TFakeHttpFactory FHttp;
  TFakeClock FClock{45356.588194444445};  // 5 March 2024 14:07
};

TEST_F(CloudCacheTest, TheNameFollowsUserDatabaseAndTraining) {
  // The name is the user number, "S" and a database letter: P for 0 and 1, T for 2 and 3, none for
  // 4. Training gives a fixed name without the user number.
  const struct {
    int database;
    bool training;
    const char* name;
  } kCases[] = {{0, false, "1234SP"}, {1, false, "1234SP"}, {2, false, "1234ST"},
                {3, false, "1234ST"}, {4, false, "1234S"},  {0, true, "LOCALS"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFakeCacheOwner owner;
    owner.Connect.SetUserID(1234);
    owner.Connect.SetTargetDB(c.database);
    owner.Connect.SetTraining(c.training);
    EXPECT_EQ(owner.Cache.CacheName(), c.name);
  }
}

TEST_F(CloudCacheTest, DirIsWorkedOutOnceMovesTheOlderFolderAndExists) {
  // The name without a database letter is the older form. It has to exist before the first Dir()
  // call, since that call does the move.
  ASSERT_TRUE(fs::create_directories(Caches() + "1234S"));
  std::ofstream(Caches() + "1234S/index.dat") << "x";
  TFakeCacheOwner owner;
  owner.Connect.SetUserID(1234);
  const std::string dir = owner.Cache.Dir();
  EXPECT_EQ(dir, GetLocalAppFolder() + "/Caches/1234SP");
  EXPECT_NE(dir.find("/Tovrel/Caches/1234SP"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_TRUE(fs::exists(dir + "/index.dat"));
  EXPECT_FALSE(fs::exists(Caches() + "1234S"));
  // A later change of user must not move the cache, so Dir() still returns the folder worked out
  // for 1234.
  owner.Connect.SetUserID(99);
  EXPECT_EQ(owner.Cache.Dir(), dir);
  EXPECT_TRUE(fs::is_directory(owner.Cache.ArchiveDir()));
}

TEST_F(CloudCacheTest, ResetMovesTheFolderAsideUnderAFreeDatedName) {
  TFakeCacheOwner owner;
  owner.Connect.SetUserID(1234);
  const std::string dir = owner.Cache.Dir();
  std::ofstream(dir + "/index.dat") << "x";
  // The clock stands still, so all three resets get the same stamp and the second and third need
  // the letters A and B. The first takes index.dat with it; the others move the empty folder that
  // the reset before them created.
  owner.Cache.Reset();
  owner.Cache.Reset();
  owner.Cache.Reset();
  for (const char* suffix : {"-05Mar24-1407", "-05Mar24-1407A", "-05Mar24-1407B"})
    EXPECT_TRUE(fs::is_directory(dir + suffix)) << suffix;
  EXPECT_TRUE(fs::exists(dir + "-05Mar24-1407/index.dat"));
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_TRUE(fs::is_empty(dir));
  EXPECT_EQ(owner.Cache.Dir(), dir);
}

TEST_F(CloudCacheTest, PurgeDeletesEntriesOfSevenAverageMonthsOrMore) {
  TFakeCacheOwner owner;
  const std::string archive = owner.Cache.ArchiveDir();
  // Turns an age in days into a file time. Day 25569 is 1 January 1970 in this day count, so the
  // fixed clock's 45356.588 lies 19787.588 days after it.
  const auto stamp = [this](double ADaysAgo) {
    const double day = FClock.NowUTC() - ADaysAgo;
    const auto ms = std::chrono::milliseconds(std::llround((day - 25569) * 86400000.0));
    return std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::milliseconds>(ms));
  };
  // An average month is 365.25 / 12 = 30.4375 days, and seven make 213.0625. An entry of exactly
  // that age goes, while one of 213.06 days, under four minutes younger, stays. Folders follow the
  // same rule as files.
  const struct {
    const char* name;
    double days;
    bool folder;
    bool kept;
  } kCases[] = {{"kept.updated", 213.06, false, true},
                {"old.updated", 213.0625, false, false},
                {"young", 10, true, true},
                {"old-folder", 300, true, false}};
  for (const auto& c : kCases) {
    const std::string path = archive + "/" + c.name;
    if (c.folder) fs::create_directory(path);
    else std::ofstream(path) << "x";
    // Set after the file is written and closed, as writing would bring the time back to the
    // present.
    fs::last_write_time(path, stamp(c.days));
  }
  owner.Cache.PurgeArchive();
  for (const auto& c : kCases) EXPECT_EQ(fs::exists(archive + "/" + c.name), c.kept) << c.name;
}

TEST_F(CloudCacheTest, WritingStampsTheFolderAndValidChecksIt) {
  TFakeCacheOwner owner;
  owner.Connect.SetUserID(1234);
  // The first stream is written with the switch on and the second with it off, so they differ in
  // the portable mark while naming the same folder.
  owner.Diagnostic = true;
  TMemoryStream legacy;
  owner.Cache.WriteStream(legacy);
  EXPECT_EQ(owner.Cache.GetSavedDir(), owner.Cache.Dir());
  EXPECT_TRUE(owner.Cache.GetPortable());
  owner.Diagnostic = false;
  TMemoryStream tagged;
  owner.Cache.WriteStream2(tagged);
  EXPECT_FALSE(owner.Cache.GetPortable());
  EXPECT_TRUE(owner.Cache.Valid());

  TFakeCacheOwner other;
  other.Connect.SetUserID(55);
  // Writing left the position at the end, so the stream is rewound before it is read.
  tagged.SetPosition(0);
  other.Cache.ReadStream2(tagged);
  EXPECT_FALSE(other.Cache.Valid()) << "another folder";
  legacy.SetPosition(0);
  other.Cache.ReadStream(legacy);
  EXPECT_TRUE(other.Cache.Valid()) << "another folder, but portable";
  EXPECT_EQ(other.Cache.GetChildName(0), "SavedDir");
  EXPECT_EQ(other.Cache.GetChildName(1), "Portable");
}

}  // namespace
