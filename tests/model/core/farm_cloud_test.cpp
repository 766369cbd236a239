// The farm's stored cloud link and import record: the questions the farm answers from them, their clearing, and
// their place in the farm's stored forms.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/links/cloud_info.h"
#include "cloud/proxy.h"
#include "model/links/import_farm_id.h"
#include "model/links/import_user_id.h"
#include "model/links/import_user_id_list.h"
#include "common/app/cloud_status.h"
#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_date13.h"
#include "model/links/import_event.h"
#include "model/links/import_event_list.h"
#include "model/links/import_flags.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "support/fake_credential_store.h"
#include "model/core/forecast.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/events/mate_scan.h"
#include "model/events/mob_event.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_status.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_message_prompt.h"
#include "support/farm_import_records.h"
#include "support/farm_set_env.h"
#include "support/legacy_bytes.h"
#include "support/plan_enterprises.h"
#include "support/temp_settings_store.h"
#include "support/zip_builder.h"

namespace {

// gtest builds a new fixture for each test, so the clock at 45000.5 and the temporary settings
// store start afresh every time.
class FarmCloudTest : public ::testing::Test {
protected:
  TFakeClock FClock{45000.5};
  TTempSettingsStore FSettings;  // new matings read the settings
};

// Reads AFarm's stored form AForm ("legacy 6502", "legacy", "tagged", "json") into ACopy.
void ReadThrough(const TFarm& AFarm, const std::string& AForm, TFarm& ACopy) {
  TMemoryStream stream;
  // This branch does not rewind, as the helper hands over its stream ready to read. The other
  // three write the farm themselves and must go back to position 0, or the read would start at the
  // end.
  if (AForm == "legacy 6502") {
    stream = farm_import_records::LegacyFarmOf(AFarm, 6502);
    ACopy.ReadStream(stream);
  } else if (AForm == "legacy") {
    AFarm.WriteStream(stream);
    stream.SetPosition(0);
    ACopy.ReadStream(stream);
  } else if (AForm == "tagged") {
    AFarm.WriteStream2(stream);
    stream.SetPosition(0);
    ACopy.ReadStream2(stream);
  } else {
    // Reached by every other form name, so a misspelt one is read as JSON too.
    AFarm.WriteJSON(stream, "", "", "", "");
    stream.SetPosition(0);
    ACopy.ReadJSON(stream);
  }
}

// With no live link installed, a farm read from a file whose link monitors answers monitoring: its automatic price
// set is made, its calendar follows and a new mating is scanned.
TEST_F(FarmCloudTest, AFarmReadWithAMonitoringLinkIsMonitoredWithoutALiveLink) {
  // A link left installed by another test could answer in place of the stored data, so the test
  // stops here if there is one.
  ASSERT_EQ(GetFarmCloudLink(), nullptr);
  for (const char* form : {"legacy 6502", "legacy", "tagged", "json"}) {
    for (bool monitoring : {false, true}) {
      SCOPED_TRACE(std::string(form) + (monitoring ? " monitoring" : " not monitoring"));
      TFarm source(nullptr);
      // The result is dropped: the call is there so that the source has a plan to store.
      source.GetPlan();
      source.GetCloud().SetIsMonitoring(monitoring);
      TFarm copy(nullptr);
      // The calendar starts at the opposite value, so the match checked below can come only from
      // the read. For a monitoring source it starts false and must end true.
      copy.GetCalendar().SetMonitoring(!monitoring);
      ReadThrough(source, form, copy);
      EXPECT_EQ(copy.GetCloudMonitoring(), monitoring);
      EXPECT_EQ(FarmCloudIsMonitoring(copy), monitoring);
      EXPECT_EQ(copy.GetCalendar().GetMonitoring(), monitoring);
      // An ASSERT, since GetPrice(0) below needs the list to hold an entry.
      ASSERT_EQ(copy.GetSchedules().GetCount(), monitoring ? 1 : 0);
      if (monitoring) {
        EXPECT_EQ(copy.GetSchedules().GetPrice(0)->GetName(), "Auto-Prices");
      }
      // A new mating's scan module is scanned on a monitored farm.
      const TMateScan scan(copy.GetPlan());
      EXPECT_EQ(scan.GetScanned(), monitoring);
    }
  }
}

TEST_F(FarmCloudTest, TheCloudFlagAndTheCloudFarmIdAreTheStoredOnes) {
  TFarm farm(nullptr);
  // The plan is taken before the link is changed, so its later answers show that it follows the
  // farm's link and not the values of this moment.
  const TFarmObject& plan = *farm.GetPlan();
  EXPECT_FALSE(FarmCloudIsCloud(farm));
  EXPECT_EQ(plan.GetCloudFarmID(), 0);
  farm.GetCloud().SetIsCloud(true);
  farm.GetCloud().SetFarmID(6538);
  EXPECT_TRUE(FarmCloudIsCloud(farm));
  EXPECT_EQ(FarmCloudFarmID(farm), 6538);
  EXPECT_EQ(farm.GetCloudFarmID(), 6538);
  EXPECT_EQ(plan.GetCloudFarmID(), 6538);
  // The cloud flag and the farm ID do not imply monitoring, which is a separate flag.
  EXPECT_FALSE(plan.GetCloudMonitoring());
  farm.GetCloud().SetIsMonitoring(true);
  EXPECT_TRUE(plan.GetCloudMonitoring());
}

// Prices are taken again only for a farm the live link gives a cloud model.
TEST_F(FarmCloudTest, UpdatePricesAsksTheLinkOnlyForAFarmWithACloudModel) {
  TFarm farm(nullptr);
  farm.UpdatePrices();  // no live link: nothing to ask
  // Creating the fake is enough to install it: the calls below reach it with no other step. It
  // starts without a model, so the first UpdatePrices must leave the count at 0.
  TFakeFarmCloudLink link;
  farm.UpdatePrices();
  EXPECT_EQ(link.PriceUpdates, 0);
  link.HasModel = true;
  farm.UpdatePrices();
  EXPECT_EQ(link.PriceUpdates, 1);
}

// Nothing was saved to the cloud without a live link, whatever the stored link says.
TEST_F(FarmCloudTest, TheSplitMessageSpeaksOfTheCloudOnlyWithALiveLink) {
  for (bool live : {false, true}) {
    SCOPED_TRACE(live);
    TFarmSetEnv env;
    TFakeMessagePrompt prompt;
    // Held by a pointer declared outside the if: a local object there would be gone before the
    // split runs. Being declared after env, it is also destroyed before the farm set at the end of
    // each pass.
    std::unique_ptr<TFakeFarmCloudLink> link;
    if (live) link = std::make_unique<TFakeFarmCloudLink>();
    TFarm& farm = env.Set().AddFarm();
    // Set in both passes, so the live link alone can make the wording differ.
    farm.GetCloud().SetIsCloud(true);
    while (farm.GetPlans().GetCount() < 2) farm.GetPlans().AddPlan();
    // The loop above has brought the farm to at least two plans, so there is something to split.
    EXPECT_TRUE(env.Set().SplitPlans(true));
    ASSERT_EQ(prompt.Shown().size(), 1u);
    // Compares two truth values, so the pass without a link also proves that the words are absent.
    EXPECT_EQ(prompt.Shown()[0].Text.find("In the cloud") != std::string::npos, live);
  }
}

TEST_F(FarmCloudTest, ClearMetadataForgetsTheLinksIdentityAndClearKeepsTheLink) {
  TFarm farm(nullptr);
  plan_enterprises::Fill(*farm.GetPlan());
  farm_import_records::Fill(farm);
  // Clear leaves both the link and the import accounts alone; these checks must come before
  // ClearMetadata, which resets the farm ID and the monitoring flag.
  farm.Clear();
  farm.GetPlans().AddPlan();
  EXPECT_EQ(farm.GetCloud().GetFarmID(), 6538);
  EXPECT_TRUE(farm.GetCloud().GetIsMonitoring());
  EXPECT_EQ(farm.GetImport().GetUserIDs().GetCount(), 2);
  farm.ClearMetadata();
  const TCloudInfo& link = farm.GetCloud();
  // The values are copied when the table is built, so it has to stand after ClearMetadata. Flags
  // become 1 or 0 to share one column of doubles. The last two rows are the exceptions: the
  // paddock and cover dates keep what Fill gave them, while the price date goes back to 0.
  const struct {
    const char* name;
    double value;
    double want;
  } kCases[] = {
      {"farm id", static_cast<double>(link.GetFarmID()), 0},
      {"model id", static_cast<double>(link.GetModelID()), 0},
      {"month code", static_cast<double>(link.GetMonthCode()), 0},
      {"status", static_cast<double>(link.GetStatus()), 0},
      {"monitoring", link.GetIsMonitoring() ? 1.0 : 0.0, 0},
      {"calendar monitoring", farm.GetCalendar().GetMonitoring() ? 1.0 : 0.0, 0},
      {"cloud", link.GetIsCloud() ? 1.0 : 0.0, 0},
      {"prices updated", link.GetPricesUpdated().GetValue(), 0},
      {"paddocks updated", link.GetPaddocksUpdated().GetValue(), 45001.25},
      {"covers updated", link.GetCoversUpdated().GetValue(), 45002.75},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.value, c.want) << c.name;
  // The import record is not cleared with the link: its last serial stays.
  EXPECT_EQ(farm.GetImport().GetLastSerial(), "S9");
}

TEST_F(FarmCloudTest, TheLegacyFarmEndsWithTheLinkAndTheImportRecord) {
  TFarm farm(nullptr);
  farm.GetPlan();
  TMemoryStream current;
  farm.WriteStream(current);
  TMemoryStream ends;
  // A link and an import record made on their own, with nothing set, must give the same bytes as
  // those of a new farm.
  TCloudInfo(nullptr).WriteStream(ends);
  TImportFarmID(nullptr).WriteStream(ends);
  // Pins the joint size, because the offsets below use 41 as a plain number.
  ASSERT_EQ(ends.Size(), 41u);
  EXPECT_EQ(current.AsString().substr(current.Size() - 41), ends.AsString());
  TMemoryStream old;
  {
    // The inner braces end the guard's life straight after this write, so the forecast below is
    // written with no guard in place.
    const TLegacyLayoutGuard layout(false, false, true);
    farm.WriteStream(old);
  }
  // Nor does it hold the expense plans (an empty list) or the forecast.
  TMemoryStream forecast;
  farm.GetForecast().WriteStream(forecast);
  // The 4 is the count that an empty expense plan list still writes. With a forecast of 100 bytes,
  // a current form of 1000 bytes needs an old one of 1000 - 41 - 100 - 4 = 855.
  EXPECT_EQ(old.Size() + 4 + forecast.Size() + 41, current.Size());
  const size_t tail = 64;
  // Equal sizes would not show a part in the wrong place, so the 64 bytes before the forecast must
  // match the last 64 of the old form. With the sizes above they start at 795 in the current form
  // and at 791 in the old one; the difference is the 4-byte count, which therefore lies further
  // forward.
  EXPECT_EQ(current.AsString().substr(current.Size() - 41 - forecast.Size() - tail, tail),
            old.AsString().substr(old.Size() - tail));
}

// The link from 6502 on, its date from 6503, the import record from 7004.
TEST_F(FarmCloudTest, LegacyFarmStreamsByVersion) {
  TFarm farm(nullptr);
  farm.GetPlan();
  // Both values are set on the source, so a 0 in the table means that the version does not carry
  // the value. In the 6502 row the ID comes through as 6538 but the price date stays 0.
  farm.GetCloud().SetFarmID(6538);
  farm.GetCloud().GetPricesUpdated().SetValue(45000.5);
  const struct {
    uint16_t version;
    int farmID;
    double prices;
    int accounts;
  } kCases[] = {{6501, 0, 0, 0}, {6502, 6538, 0, 0}, {6503, 6538, 45000.5, 0}, {7003, 6538, 45000.5, 0},
                {7004, 6538, 45000.5, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TMemoryStream stream = farm_import_records::LegacyFarmOf(farm, c.version);
    TFarm copy(nullptr);
    copy.ReadStream(stream);
    // The reader must use up exactly what the version holds; a field skipped, or read where there
    // is none, would leave bytes over or shift what follows.
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(copy.GetCloud().GetFarmID(), c.farmID);
    EXPECT_EQ(copy.GetCloud().GetPricesUpdated().GetValue(), c.prices);
    // No account is added to the source in this test, yet a record of 7004 reads back as one
    // account, with user ID 42, automatic import off and an empty serial.
    ASSERT_EQ(copy.GetImport().GetUserIDs().GetCount(), c.accounts);
    if (c.accounts > 0) {
      EXPECT_EQ(copy.GetImport().GetUserIDs().GetID(0)->GetUserID(), 42);
      EXPECT_FALSE(copy.GetImport().GetUserIDs().GetID(0)->GetAutoImport());
      EXPECT_EQ(copy.GetImport().GetLastSerial(), "");
    }
  }
}

TEST_F(FarmCloudTest, EveryFormKeepsTheLinkTheAccountsTheExceptionsAndTheGroups) {
  TFarm farm(nullptr);
  plan_enterprises::Fill(*farm.GetPlan());
  farm_import_records::Fill(farm);
  for (const char* form : {"legacy", "tagged", "json"}) {
    SCOPED_TRACE(form);
    TFarm copy(nullptr);
    ReadThrough(farm, form, copy);
    // The form is turned into a string because comparing two char pointers would compare
    // addresses. The flag is true for the legacy form alone.
    farm_import_records::Expect(copy, std::string(form) == "legacy");
  }
  TMemoryStream json;
  farm.WriteJSON(json, "", "", "", "");
  // Searched with quotes and colon, so that the same word inside a value does not count as the
  // key.
  for (const char* key : {"\"cloud\":", "\"import\":", "\"qA\":", "\"importMobs\":", "\"offspring\":"})
    EXPECT_NE(json.AsString().find(key), std::string::npos) << key;
}

TEST_F(FarmCloudTest, EveryPlanHasImportFlags) {
  TFarm farm(nullptr);
  TPlan& plan = *farm.GetPlan();
  EXPECT_FALSE(plan.GetImportFlags().GetCovers());
  EXPECT_FALSE(plan.GetImportFlags().GetPaddocks());
  plan.GetImportFlags().SetCovers(true);
  EXPECT_TRUE(plan.GetImportFlags().GetCovers());
  // The flags belong to a single plan: setting covers on the first one must not show on a plan
  // added later.
  EXPECT_FALSE(farm.GetPlans().AddPlan()->GetImportFlags().GetCovers());
}

// Zipped files of the older binary form load whole, at every version that holds the link or the import record.
TEST_F(FarmCloudTest, ZippedOlderBinaryFilesLoadWithEveryValue) {
  TFarmSetEnv env;
  TFarm full(nullptr);
  plan_enterprises::Fill(*full.GetPlan());
  farm_import_records::Fill(full);
  // Holds just a plan and a monitoring link, with no accounts added, so whatever else the loaded
  // farm shows comes from the reader or from the older form.
  TFarm bare(nullptr);
  bare.GetPlan();
  bare.GetCloud().SetIsMonitoring(true);
  bare.GetCloud().SetFarmID(6538);
  // A beef mob holding an adult group with a staged sale, as a file of 7004 holds it: written today, then without
  // what 7004 did not store, the offspring list's count (empty here) after the mob's groups and the null flag that
  // ends the opening event.
  TFarm grouped(nullptr);
  TEnterprise& cattle = *grouped.GetPlan()->GetEnterprises().FindOrCreateEnterprise1("Cattle", spBeef);
  TMob& steers = plan_enterprises::AddNamedMob(cattle, "Steers");
  grouped.GetCloud().SetIsMonitoring(true);
  grouped.GetCloud().SetFarmID(6538);
  TImportMob& adults = *steers.GetImportMobs().GetAdult().Add();
  adults.SetGroupName("2019 Ewes");
  adults.SetBalance(250);
  TImportEvent& sale = *adults.GetEvents().Add();
  sale.SetEventID("T5");
  sale.SetQuantity(-10);
  // Taken out as a string so that bytes can be erased from its middle.
  std::string bytes7004 = farm_import_records::LegacyFarmOf(grouped, 7004).AsString();
  // Cuts the ACount bytes that end the first AUpTo bytes of APart's written form.
  const auto cutTail = [&bytes7004](const TMemoryStream& APart, size_t ACount, size_t AUpTo) {
    // Searches for the part exactly as it is written today, so it has to lie unbroken in the
    // farm's bytes. A miss fails the test but leaves only the lambda, with nothing cut.
    const size_t at = bytes7004.find(APart.AsString());
    ASSERT_NE(at, std::string::npos);
    // For a part found at 100, with ACount 4 and AUpTo 30, the bytes 126 to 129 go.
    bytes7004.erase(at + AUpTo - ACount, ACount);
  };
  // With no further events in the mob, the opening event is the only one that needs its flag cut.
  ASSERT_EQ(steers.GetEvents().GetAll().GetCount(), 0);
  TMemoryStream groupBytes;
  steers.GetImportMobs().WriteStream(groupBytes);
  // The offspring count is the last thing the groups write, so the cut is measured from their full
  // size.
  cutTail(groupBytes, 4, groupBytes.Size());
  const TMobEvent& opening = steers.GetEvents().GetInitialEvent();
  TMemoryStream event;
  TMemoryStream eventBase;
  opening.WriteStream(event);
  // The qualified name bypasses the virtual call and writes the base part alone. Its size tells
  // where that part ends inside the full event: with a base of 50 bytes, the byte at offset 49 is
  // cut and whatever follows it moves up by one.
  opening.TMobEvent::WriteStream(eventBase);
  cutTail(event, 1, eventBase.Size());
  // The full flag picks the check: the farm with all records goes through Expect, the others
  // through the shorter list at the end of the loop.
  const struct {
    const char* name;
    TMemoryStream stream;
    bool full;
  } kCases[] = {
      {"6502, a monitoring link", farm_import_records::LegacyFarmOf(bare, 6502), false},
      {"7004, the import record's oldest form", farm_import_records::LegacyFarmOf(bare, 7004), false},
      {"7004, a mob with groups", TMemoryStream(bytes7004), false},
      {"7011", farm_import_records::LegacyFarmOf(full, 7011), true},
      {"8002", farm_import_records::LegacyFarmOf(full, 8002), true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string path = env.Root() + "/old.tvx";
    TZipBuilder zip;
    zip.AddStored("data", c.stream.Bytes());
    const std::vector<uint8_t> bytes = zip.Build();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // LoadFromFile opens the same path. Truncating matters because every pass reuses the file, and
    // a shorter archive would otherwise keep the end of the last one.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Each case loads into a newly added farm, so no value of the case before can make a check
    // pass.
    TFarm& copy = env.Set().AddFarm();
    copy.LoadFromFile(path);
    // The stream version is shared state: after reading an old file it must be back at the
    // program's own, or later reads and writes would go by the file's version.
    EXPECT_EQ(GetStreamVersion(), ProgramVersion);
    if (c.full) {
      farm_import_records::Expect(copy, true);
      continue;
    }
    EXPECT_EQ(copy.GetCloud().GetFarmID(), 6538);
    EXPECT_TRUE(copy.GetCloudMonitoring());
    // The one price set is the automatic one, made because the stored link monitors.
    EXPECT_EQ(copy.GetSchedules().GetCount(), 1);
    // The first four characters of the case name serve as the version, so a name has to go on
    // starting with it: "7004, a mob with groups" expects one account, "6502, a monitoring link"
    // none.
    EXPECT_EQ(copy.GetImport().GetUserIDs().GetCount(), std::string(c.name).substr(0, 4) == "7004" ? 1 : 0);
    // The word "groups" in the name selects the case with a mob; the other bare farms have none to
    // look at.
    if (std::string(c.name).find("groups") == std::string::npos) continue;
    const TMob& mob = *copy.GetPlan()->GetEnterprises().GetMob(0);
    const TImportMobs& groups = mob.GetImportMobs();
    ASSERT_EQ(groups.GetAdult().GetCount(), 1);
    EXPECT_EQ(groups.GetAdult().GetMob(0)->GetGroupName(), "2019 Ewes");
    EXPECT_EQ(groups.GetAdult().GetMob(0)->GetBalance(), 250);
    ASSERT_EQ(groups.GetAdult().GetMob(0)->GetEvents().GetCount(), 1);
    EXPECT_EQ(groups.GetAdult().GetMob(0)->GetEvents().GetEvent(0)->GetEventID(), "T5");
    EXPECT_EQ(groups.GetAdult().GetMob(0)->GetEvents().GetEvent(0)->GetQuantity(), -10);
    // The count of this list was cut from the file, so the reader has to leave it empty without
    // taking the bytes that follow as a count.
    EXPECT_EQ(groups.GetOffspring().GetCount(), 0);
  }
}

}  // namespace

// The file commands' and main window's cloud calls: with no link installed they answer as a program without a cloud
// layer; an installed link answers them. The online state is the installed cloud connection's.
TEST(FarmCloudLinkCalls, WithoutALinkTheyAnswerAsAProgramWithoutACloudLayer) {
  TFarmSetEnv env;
  // Offline as the program starts while nothing signs in.
  env.Set().GetCloud()->GetConnect()->WorkOffline();
  TFarm& farm = env.Set().AddFarm();
  EXPECT_TRUE(FarmCloudOffline());
  EXPECT_EQ(FarmCloudSuffix(), " (Offline)");
  // The calls without a result are checked by their coming back at all, and by the farm count
  // after the last of them.
  FarmCloudSynchronise(false, false, true);
  EXPECT_FALSE(FarmCloudShowDialog(dtWelcome, env.Set(), nullptr));
  EXPECT_FALSE(FarmCloudShowDialog(dtSave, env.Set(), &farm));
  EXPECT_FALSE(FarmCloudSaveToCache(farm, true));
  EXPECT_EQ(FarmCloudReopenModel(12, env.Set()), TCloudReopen::NotFound);
  EXPECT_EQ(FarmCloudCacheDir(), "");
  EXPECT_EQ(FarmCloudModelID(farm), 0);
  EXPECT_EQ(FarmCloudModelName(farm), "");
  EXPECT_EQ(FarmCloudUpdatedFileCount(), 0);
  FarmCloudUnlock(farm);
  FarmCloudUpdateFromDataLinker(farm);
  FarmCloudGoOffline();
  FarmCloudResetCache();
  FarmCloudSetRetainLock(farm);
  FarmCloudClearRetainLock(farm);
  EXPECT_EQ(env.Set().GetFarms().GetCount(), 1);

  TFakeCloudStatus status;
  // An installed status overrides the connection set offline above, so the answer turns to online
  // at once.
  SetCloudStatus(&status);
  EXPECT_FALSE(FarmCloudOffline());
  EXPECT_EQ(FarmCloudSuffix(), "");
  status.SetOffline(true);
  EXPECT_EQ(FarmCloudSuffix(), " (Offline)");
  // Taken out by hand, because the status is a local object and the installed pointer must not
  // outlive it.
  SetCloudStatus(nullptr);

  TFakeFarmCloudLink link;
  link.HasModel = true;
  link.ModelID = 12;
  link.ModelName = "Base";
  link.UpdatedFiles = 3;
  link.CacheDir = "/cache";
  EXPECT_EQ(FarmCloudModelID(farm), 12);
  EXPECT_EQ(FarmCloudModelName(farm), "Base");
  EXPECT_EQ(FarmCloudUpdatedFileCount(), 3);
  EXPECT_EQ(FarmCloudCacheDir(), "/cache");
  // The fake notes the three arguments as digits, so true, false, false appears below as
  // "Synchronise 100".
  FarmCloudSynchronise(true, false, false);
  FarmCloudUpdateFromDataLinker(farm);
  FarmCloudGoOffline();
  FarmCloudResetCache();
  FarmCloudSetRetainLock(farm);
  // Has to be asked between setting and clearing the lock, as the call list alone would not show
  // the state.
  EXPECT_TRUE(link.GetRetainLock(farm));
  FarmCloudClearRetainLock(farm);
  FarmCloudUnlock(farm);
  // The whole list is compared, so the order counts and a repeated call would fail. Unlock is not
  // in it; the fake counts that one separately.
  EXPECT_EQ(link.Calls, (std::vector<std::string>{"Synchronise 100", "UpdateFarmFromDataLinker", "GoOffline",
                                                  "ResetCache", "SetRetainLock " + farm.GetName(),
                                                  "ClearRetainLock"}));
  EXPECT_EQ(link.Unlocks, 1);
  // A farm without a model is not updated from linked data.
  link.HasModel = false;
  // Still six entries: without a model the call stops before it reaches the link.
  FarmCloudUpdateFromDataLinker(farm);
  EXPECT_EQ(link.Calls.size(), 6u);
}

// The proxy settings through the cloud link: kept by an installed link, or without a cloud layer as plain settings
// with the password in memory for the run only.
namespace {

// A link that keeps the proxy settings itself.
class TProxyKeepingCloudLink : public TFarmCloudLink {
public:
  // The object is the installed link for as long as it lives. The destructor sets the link to null
  // without looking at which one is installed, so two of these must not overlap.
  TProxyKeepingCloudLink() { SetFarmCloudLink(this); }
  ~TProxyKeepingCloudLink() override { SetFarmCloudLink(nullptr); }
  bool GetAllowUnits(const TFarm&) const override { return true; }
  bool GetRetainLock(const TFarm&) const override { return false; }
  void Unlock(TFarm&) override {}
  void SplitActual(TFarm&, TFarm&) override {}
  void SplitPlan(TFarm&, TFarmData&) override {}
  // Load and save share Kept, so a test can look at what arrived; the overrides above give fixed
  // answers or do nothing.
  TProxySettings LoadProxy() override { return Kept; }
  void SaveProxy(const TProxySettings& AProxy) override { Kept = AProxy; }
  TProxySettings Kept;
};

}  // namespace

TEST(FarmCloudProxy, WithoutACloudLayerTheSettingsGoThroughTheSetsProxyAndThePasswordToTheCredentialStore) {
  TFarmSetEnv env;
  TFakeCredentialStore credentials;
  TProxySettings proxy;
  proxy.UseProxy = true;
  proxy.Server = "proxy.local";
  proxy.Port = 3128;
  proxy.Authenticate = true;
  proxy.Username = "shepherd";
  proxy.Password = "pw-Zx81-secret";
  FarmCloudSaveProxy(proxy);

  const TProxySettings read = FarmCloudLoadProxy();
  EXPECT_TRUE(read.UseProxy);
  EXPECT_EQ(read.Server, "proxy.local");
  EXPECT_EQ(read.Port, 3128);
  EXPECT_TRUE(read.Authenticate);
  EXPECT_EQ(read.Username, "shepherd");
  EXPECT_EQ(read.Password, "pw-Zx81-secret");
  // The save must leave the set's own proxy object with the new values too, besides the stored
  // settings.
  ASSERT_NE(env.Set().GetProxy(), nullptr);
  EXPECT_EQ(env.Set().GetProxy()->Server, "proxy.local");
  EXPECT_EQ(credentials.Secrets.at("proxy-password"), "pw-Zx81-secret");
  EXPECT_EQ(GetPersist().GetAsString("ProxyServer"), "proxy.local");
  EXPECT_EQ(GetPersist().GetAsInt("ProxyPort"), 3128);
  for (const char* file : {"settings.ini", "forms.ini"}) {
    std::ifstream in(std::filesystem::path(GetProductInfo().AppDir()) / file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An unopened file would give an empty text, in which no password can be found. Requiring the
    // user name proves that settings.ini was really written and read.
    if (std::string(file) == "settings.ini") EXPECT_NE(text.find("proxyusername=shepherd"), std::string::npos) << text;
    // Only the middle piece of the password is searched for, so a partly written one is caught as
    // well.
    EXPECT_EQ(text.find("Zx81"), std::string::npos) << file << ": the password is never written";
  }
  FarmCloudSaveProxy(TProxySettings{});
  EXPECT_EQ(FarmCloudLoadProxy().Password, "");
  // Counting the key tells an erased entry from one kept with an empty value.
  EXPECT_EQ(credentials.Secrets.count("proxy-password"), 0u) << "an empty password is erased";
}

TEST(FarmCloudProxy, AnInstalledLinkKeepsItsOwnSettings) {
  TFarmSetEnv env;
  // Declared after env, so the link takes itself out before the farm set is destroyed.
  TProxyKeepingCloudLink link;
  TProxySettings proxy;
  proxy.Server = "gateway";
  proxy.Password = "kept-by-the-link";
  FarmCloudSaveProxy(proxy);
  EXPECT_EQ(link.Kept.Server, "gateway");
  EXPECT_EQ(FarmCloudLoadProxy().Password, "kept-by-the-link");
  // The save must go to the link instead of the plain settings, not to both.
  EXPECT_EQ(GetPersist().GetAsString("ProxyServer"), "") << "nothing in the plain settings";
}
