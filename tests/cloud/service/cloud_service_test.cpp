#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "cloud/cloud_farm.h"
#include "cloud/cloud_farm_link.h"
#include "model/links/cloud_info.h"
#include "cloud/cloud_file.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_price.h"
#include "cloud/cloud_price_list.h"
#include "cloud/cloud_record_list.h"
#include "cloud/cloud_sign_in.h"
#include "cloud/cloud_text.h"
#include "cloud/service/cloud_service.h"
#include "cloud/service/cloud_store.h"
#include "cloud/service/embedded_cloud.h"
#include "common/persist/memory_stream.h"
#include "model/core/open_farm_list.h"
#include "model/finance/price_list.h"
#include "support/cloud_manifest_tree.h"
#include "support/embedded_cloud_scene.h"

namespace fs = std::filesystem;

namespace {

const std::string kRoot = "https://tovrel.local/cloud/production/api/";

// The listing of the scene's farms, as the cloud dialog reads it.
TCloudRecordList Listing(TEmbeddedCloudScene& AScene) {
  TCloudRecordList list(false);
  list.Connect = AScene.Data.GetConnect();
  EXPECT_TRUE(list.LoadFromServer());
  for (const auto& shown : AScene.Dialog.Shown) ADD_FAILURE() << shown.URL << " " << shown.Error;
  return list;
}

TCloudService::THeaders Signed(int32_t AUser, const std::string& AToken) {
  return {{"Authorization", "Basic " + EncodeBase64(std::to_string(AUser) + ":" + AToken)}};
}

// Run for each SQLite connection opened while registered: the connection may not grow the database beyond the
// pages it has (SQLite keeps the limit at least at the file's size), so a change that needs more fails as on a full
// disk.
int NoRoomLeft(sqlite3* ADB, char**, const sqlite3_api_routines*) {
  return sqlite3_exec(ADB, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr);
}

}  // namespace

// The cloud layer's own requests, replies and readers, unchanged, against the embedded service: a new farm, a model
// in a folder, a saved version, the listing, the download, a lock, a rename, a delete.
TEST(EmbeddedCloudService, TheCloudLayerKeepsAFarmThroughEveryCall) {
  TEmbeddedCloudScene s;
  TCloudFarm& farm = cloud_tree::AddFarm(s.Data, 0, "Test Farm");
  farm.SetEstArea(250);
  farm.SetRegionID(3);
  ASSERT_TRUE(farm.CreateOnServer());
  ASSERT_GT(farm.GetID(), 0);
  TCloudModel& model = cloud_tree::AddModel(farm, "Plans", 0, "Test Farm 2");
  ASSERT_TRUE(model.CreateOnServer());
  ASSERT_GT(model.GetID(), 0);
  model.SetMoved(true);
  ASSERT_TRUE(model.UploadMetadata());

  TFarmData scratch(nullptr);
  TFarm& plan = TEmbeddedCloudScene::DemoFarm(scratch, "Test Farm");
  TCloudFile& file = *model.GetFiles().GetCurrent();
  ASSERT_TRUE(file.UploadToServer(plan));

  {
    TCloudRecordList list = Listing(s);
    ASSERT_EQ(list.Count(), 1);
    const TFarmRecord& listed = list.GetFarm(0);
    EXPECT_EQ(listed.ID, farm.GetID());
    EXPECT_EQ(listed.Name, "Test Farm");
    EXPECT_FLOAT_EQ(listed.EstArea, 250);
    EXPECT_EQ(listed.RegionCode, farm.GetRegionCode());
    EXPECT_EQ(listed.UserRole, 2) << "the creator is the consultant, as the cloud layer has it from the start";
    EXPECT_EQ(list.UserName, "ann");
    ASSERT_EQ(listed.Count(), 1);
    const TModelRecord& m = listed.GetModel(0);
    EXPECT_EQ(m.ID, model.GetID());
    EXPECT_EQ(m.Name, "Test Farm 2");
    EXPECT_EQ(m.GetFolderName(), "Plans");
    EXPECT_FALSE(m.ModDate.IsZero());
    EXPECT_EQ(m.ModName, "ann");
    EXPECT_FALSE(m.Locked);
  }

  TFarm& back = scratch.AddFarm();
  ASSERT_TRUE(model.DownloadFile(back));
  EXPECT_EQ(back.GetName(), "Test Farm");
  EXPECT_TRUE(back.GetCloud().GetIsCloud());
  EXPECT_EQ(back.GetCloud().GetModelID(), model.GetID());

  model.Lock();
  {
    const TCloudRecordList list = Listing(s);
    const TModelRecord& m = list.GetFarm(0).GetModel(0);
    EXPECT_TRUE(m.Locked);
    EXPECT_EQ(m.LockID, s.Data.GetConnect()->GetUserID());
    EXPECT_EQ(m.GetLockName(), "ann");
  }
  model.Unlock();
  EXPECT_FALSE(Listing(s).GetFarm(0).GetModel(0).Locked);

  farm.Rename("Home Block Farm");
  EXPECT_EQ(Listing(s).GetFarm(0).Name, "Home Block Farm");
  ASSERT_TRUE(model.DeleteFromServer());
  EXPECT_EQ(Listing(s).GetFarm(0).Count(), 0);
  farm.Deactivate();
  ASSERT_TRUE(farm.DeactivateOnServer());
  EXPECT_FALSE(Listing(s).GetFarm(0).Active);
  EXPECT_TRUE(s.Dialog.Shown.empty());
}

// Two windows on one stored farm: the first opens a model and holds its lock; the second, a read-only session of the
// same account, reads the lock from the first's manifest as another holder's, named, opens the model read-only and
// leaves the lock; a model it opens that nobody holds it does not lock, since it edits nothing. The first's close
// releases its lock.
TEST(EmbeddedCloudService, ASecondWindowSeesTheLockTheFirstHoldsAndLeavesIt) {
  struct TSessionReset {
    ~TSessionReset() { TFarm::SetReadOnlySession(false); }
  } reset;
  TEmbeddedCloudScene s;
  TCloudFarm& created = cloud_tree::AddFarm(s.Data, 0, "Test Farm");
  ASSERT_TRUE(created.CreateOnServer());
  TFarmData scratch(nullptr);
  std::vector<int32_t> ids;
  for (const char* name : {"Plan", "Plan B"}) {
    TCloudModel& made = cloud_tree::AddModel(created, "Plans", 0, name);
    ASSERT_TRUE(made.CreateOnServer());
    ASSERT_TRUE(made.GetFiles().GetCurrent()->UploadToServer(TEmbeddedCloudScene::DemoFarm(scratch, "Test Farm")));
    ids.push_back(made.GetID());
  }
  const auto lockedInStore = [&](int32_t AID) { return s.Store().Model(AID).value().Locked; };

  TFarmData first(nullptr);
  TCloudFarmLink firstLink(s.Data);
  ASSERT_EQ(firstLink.ReopenModel(ids[0], first), TCloudReopen::Opened);
  TFarm& firstFarm = *first.GetFarms().GetFarm(0);
  EXPECT_FALSE(firstFarm.GetReadOnly());
  EXPECT_TRUE(lockedInStore(ids[0]));
  EXPECT_EQ(s.Store().Model(ids[0])->LockUser, s.Data.GetConnect()->GetUserID());
  // The first window's next synchronisation writes its manifest, where a second window reads the farms from.
  s.Data.Synchronise(false, false, false);

  TFarm::SetReadOnlySession(true);
  TCloudData second{nullptr, false};
  second.GetConnect()->SignIn(s.Data.GetConnect()->GetUserID(), s.Data.GetConnect()->Token);
  second.SetUserName("ann");
  TFarmData secondFarms(nullptr);
  TCloudFarmLink secondLink(second);
  ASSERT_EQ(secondLink.ReopenModel(ids[0], secondFarms), TCloudReopen::Opened);
  const TCloudModel* seen = second.GetFarms().GetModelByID(ids[0]);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->GetLockCaption(), "Locked by ann");
  EXPECT_TRUE(seen->GetLockedByOther());
  TFarm& secondFarm = *secondFarms.GetFarms().GetFarm(0);
  EXPECT_TRUE(secondFarm.GetReadOnly());
  secondLink.Unlock(secondFarm);
  EXPECT_TRUE(lockedInStore(ids[0])) << "the read-only window let go of the first window's lock";
  ASSERT_EQ(secondLink.ReopenModel(ids[1], secondFarms), TCloudReopen::Opened);
  EXPECT_FALSE(lockedInStore(ids[1])) << "the read-only window locked a model it cannot save";
  EXPECT_EQ(second.GetFarms().GetModelByID(ids[1])->GetLockCaption(), "Unlocked");
  secondFarms.CloseAll();
  TFarm::SetReadOnlySession(false);

  firstLink.Unlock(firstFarm);
  EXPECT_FALSE(lockedInStore(ids[0]));
  EXPECT_TRUE(s.Dialog.Shown.empty());
}

// What the service answers for each kind of request, signed and not, including the services no stand-in can answer.
TEST(EmbeddedCloudService, AnswersEachRequestAsTheServiceWould) {
  TEmbeddedCloudScene s;
  const auto [user, token] = s.Cloud.Service().IssueToken("ann");
  const auto [other, otherToken] = s.Cloud.Service().IssueToken("bob");
  TCloudStore::TFarm bobs;
  bobs.Owner = other;
  bobs.Name = "Bob's";
  const int32_t bobsFarm = s.Store().AddFarm(bobs);
  const std::string farmBody = "<Farm><EstArea>12.5</EstArea><FarmName>x'); DROP TABLE farms; --</FarmName>"
                               "<IsDairy>0</IsDairy><IsReal>1</IsReal><RegionID>301</RegionID></Farm>";
  const struct {
    const char* name;
    std::string method;
    std::string url;
    TCloudService::THeaders headers;
    std::optional<std::string> body;
    int status;
    const char* bodyPart;  // nullptr: not checked
  } kCases[] = {
      {"unsigned", "GET", kRoot + "users", {}, std::nullopt, 401, nullptr},
      {"a token not issued", "GET", kRoot + "users", Signed(user, "nope"), std::nullopt, 401, nullptr},
      {"another user's token", "GET", kRoot + "users", Signed(other, token), std::nullopt, 401, nullptr},
      {"the user", "GET", kRoot + "users", Signed(user, token), std::nullopt, 200, "<FullName>ann</FullName>"},
      {"a name that is text, never SQL", "POST", kRoot + "farms", Signed(user, token), farmBody, 201, nullptr},
      {"a body that is no farm", "POST", kRoot + "farms", Signed(user, token), std::string("<Farm"), 400, nullptr},
      {"another account's farm", "DELETE", kRoot + "farms/" + std::to_string(bobsFarm), Signed(user, token),
       std::nullopt, 404, nullptr},
      {"a model of another account's farm", "POST", kRoot + "models/create-model/" + std::to_string(bobsFarm),
       Signed(user, token), std::string("<Model><ModelName>M</ModelName></Model>"), 404, nullptr},
      {"no price file", "GET", kRoot + "files/updated-time/1", Signed(user, token), std::nullopt, 200,
       "<UpdatedDate i:nil=\"true\"/>"},
      {"no newer program", "GET", kRoot + "updates/status/0/800211", Signed(user, token), std::nullopt, 200, "0"},
      {"the shipped help is current", "GET", kRoot + "help/version/1", Signed(user, token), std::nullopt, 200, "0"},
      {"no relayed paddocks", "GET", kRoot + "paddocks/paddocks/5/20240101000000", Signed(user, token),
       std::nullopt, 200, "ArrayOfPaddock"},
      {"an unknown path", "GET", kRoot + "farms/../../etc/passwd", Signed(user, token), std::nullopt, 404, nullptr},
      {"another root", "GET", "https://tovrel.local/other", Signed(user, token), std::nullopt, 404, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto reply = s.Cloud.Service().Answer(c.method, c.url, c.headers, c.body);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->Completed);
    EXPECT_EQ(reply->StatusCode, c.status);
    if (c.bodyPart) {
      EXPECT_NE(reply->Body.find(c.bodyPart), std::string::npos) << reply->Body;
    }
  }
  const auto farms = s.Store().AllFarmsOf(user);
  ASSERT_EQ(farms.size(), 1u);
  EXPECT_EQ(farms[0].Name, "x'); DROP TABLE farms; --");
  EXPECT_EQ(farms[0].RegionID, 301);

  const auto farmiq = s.Cloud.Service().Answer("PUT", kRoot + "farmiq/farm/5/token", Signed(user, token), "<x/>");
  ASSERT_TRUE(farmiq);
  EXPECT_FALSE(farmiq->Completed);
  EXPECT_EQ(farmiq->ErrorKind, "ESocketError");
  // Another host is not the service's: the client sends it on over the network.
  EXPECT_FALSE(s.Cloud.Service().Answer("GET", "https://pasturemap.tovrel.example/x", {}, std::nullopt));
  // The banner service has nothing to show.
  const auto banner = s.Cloud.Service().Answer(
      "GET", GetPersist().GetAsString("BannerProdURL") + "/banners/latest?userid=1&isdairy=0", {}, std::nullopt);
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->StatusCode, 200);
  EXPECT_TRUE(banner->Body.empty());
}

// The first start signs the local account in through the credential store; a later start keeps that sign-in; a
// sign-in the service never issued is replaced.
// A price file is made from the program's source farm at its first request and kept in the store: the cloud layer
// reads its date and downloads it as a farm; a later change of the source changes neither, so a farm takes those
// prices once.
TEST(EmbeddedCloudService, ServesThePriceFileItKeepsFromTheShippedFarm) {
  TEmbeddedCloudScene s;
  const std::string source = s.Env.Root() + "/data/demo-farm.tvx";
  fs::create_directories(fs::path(source).parent_path());
  {
    TFarmData shipped(nullptr);
    TEmbeddedCloudScene::DemoFarm(shipped, "Price File").SaveToZipFile2(source);
  }
  s.Cloud.Service().SetPriceFileSource(source);
  TCloudPrice& price = *s.Data.GetPrices().FindOrCreateByCode(1);
  const std::string date = price.GetUpdatedTime();
  EXPECT_FALSE(date.empty());
  TFarmData scratch(nullptr);
  TFarm& farm = scratch.AddFarm();
  ASSERT_TRUE(price.DownloadPriceFile(farm));
  EXPECT_EQ(farm.GetName(), "Price File");
  EXPECT_GT(farm.GetSchedules().GetCount(), 0);

  std::ofstream(source, std::ios::binary | std::ios::trunc) << "not the same file";
  EXPECT_EQ(price.GetUpdatedTime(), date);
  TFarm& again = scratch.AddFarm();
  ASSERT_TRUE(price.DownloadPriceFile(again));
  EXPECT_EQ(again.GetName(), "Price File");
  for (const auto& shown : s.Dialog.Shown) ADD_FAILURE() << shown.URL << " " << shown.Error;
}

TEST(EmbeddedCloudService, ProvidesTheLocalAccountsSignIn) {
  TEmbeddedCloudScene s;
  ASSERT_FALSE(TCloudSignIn::Load(0));
  EXPECT_EQ(s.Cloud.ProvideSignIn(0), "");
  const auto first = TCloudSignIn::Load(0);
  ASSERT_TRUE(first);
  EXPECT_TRUE(s.Cloud.Service().TokenValid(first->UserID, first->Token));
  EXPECT_EQ(s.Store().User(first->UserID)->Login, TCloudService::LocalLogin());
  EXPECT_EQ(s.Cloud.ProvideSignIn(0), "");
  EXPECT_EQ(TCloudSignIn::Load(0)->Token, first->Token);
  TCloudSignIn::Store(0, first->UserID, "planted");
  EXPECT_EQ(s.Cloud.ProvideSignIn(0), "");
  EXPECT_NE(TCloudSignIn::Load(0)->Token, "planted");
  // A remote service signs in as before, through the dialog.
  TCloudSignIn::Forget(0);
  GetPersist().SetAsString("CloudHost", "cloud.example.org");
  EXPECT_EQ(s.Cloud.ProvideSignIn(0), "");
  EXPECT_FALSE(TCloudSignIn::Load(0));
}

// The store carries its schema version from the start and refuses one written by a later version unchanged.
TEST(EmbeddedCloudStore, KeepsItsSchemaVersion) {
  TFarmSetEnv env;
  const std::string path = env.Root() + "/versions/farms.sqlite";
  { TCloudStore store(path); }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* read = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &read, nullptr);
  ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(read, 0), TCloudStore::kSchemaVersion);
  sqlite3_finalize(read);
  sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  try {
    TCloudStore later(path);
    FAIL() << "a later store opened";
  } catch (const TCloudStoreError& e) {
    EXPECT_NE(std::string(e.what()).find("written by a later version"), std::string::npos) << e.what();
  }
}

// A store the service cannot use answers each request with a message that names the file and says what to do; what
// the store already held is still there once the fault is gone.
TEST(EmbeddedCloudStore, ItsOwnFailuresSayWhatToDo) {
  TEmbeddedCloudScene s;
  const auto [user, token] = s.Cloud.Service().IssueToken("ann");
  TCloudStore::TFarm farm;
  farm.Owner = user;
  farm.Name = "Kept";
  s.Store().AddFarm(farm);
  const std::string path = s.StorePath();

  // Locked by another process: a writer that holds the store.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  TCloudStore::TFarm more = farm;
  more.Name = "More";
  try {
    TCloudStore second(path);
    second.AddFarm(more);
    FAIL() << "a locked store took a change";
  } catch (const TCloudStoreError& e) {
    EXPECT_NE(std::string(e.what()).find("\"" + path + "\" is in use by another program"), std::string::npos)
        << e.what();
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // Read-only: the listing still reads, a change is refused with its message.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
  if (::access(path.c_str(), W_OK) != 0) {
    TCloudStore readOnly(path);
    EXPECT_EQ(readOnly.AllFarmsOf(user).size(), 1u);
    try {
      readOnly.AddFarm(more);
      FAIL() << "a read-only store took a change";
    } catch (const TCloudStoreError& e) {
      EXPECT_NE(std::string(e.what()).find("\"" + path + "\" cannot be written"), std::string::npos) << e.what();
    }
  }
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);

  // A full disk: every connection the process opens from here on may not grow the file past the pages it holds, as
  // a disk with no room left would refuse them. A new version is refused with the message; the last one stays.
  TCloudStore::TModel record;
  record.Farm = s.Store().AllFarmsOf(user)[0].ID;
  record.Name = "Plan";
  const int32_t model = s.Store().AddModel(record);
  TCloudStore::TFileRecord version;
  version.Model = model;
  ASSERT_TRUE(s.Store().SetFileContent(s.Store().AddFile(version), "before", "2026-12-01T09:00:00"));
  const int32_t next = s.Store().AddFile(version);
  ASSERT_EQ(sqlite3_auto_extension(reinterpret_cast<void (*)()>(&NoRoomLeft)), SQLITE_OK);
  {
    TCloudService full(path);
    const auto refused = full.Answer("POST", kRoot + "files/update-file/" + std::to_string(next),
                                     Signed(user, token), std::string(1 << 20, 'z'));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->StatusCode, 503);
    EXPECT_NE(refused->StatusLine.find("The disk holding the farm store \"" + path + "\" is full"), std::string::npos)
        << refused->StatusLine;
  }
  sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&NoRoomLeft));
  EXPECT_EQ(s.Store().CurrentContent(model).value_or(""), "before");

  // Not a database: every request answers 503 with the message; the file is left as it was.
  const std::string junk = s.Env.Root() + "/junk/farms.sqlite";
  fs::create_directories(fs::path(junk).parent_path());
  std::ofstream(junk, std::ios::binary) << std::string(4096, 'x');
  TCloudService broken(junk);
  const auto reply = broken.Answer("GET", kRoot + "users", Signed(user, token), std::nullopt);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->StatusCode, 503);
  EXPECT_NE(reply->StatusLine.find("\"" + junk + "\" is not a database"), std::string::npos) << reply->StatusLine;
  EXPECT_EQ(fs::file_size(junk), 4096u);

  EXPECT_EQ(s.Store().AllFarmsOf(user).size(), 1u);
  EXPECT_EQ(s.Store().AllFarmsOf(user)[0].Name, "Kept");
}
