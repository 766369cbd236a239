// The seed corpus of the farm-file fuzz target: a farm file in every form the file layer accepts, each written by the
// program. Run the disabled test once to write them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='FarmFileSeedCorpus.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/series/missing_integer.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/events/birth_spread.h"
#include "model/events/birth_spread_list.h"
#include "model/core/farm_data.h"
#include "model/core/farm_defaults.h"
#include "model/calendar/month_range.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/stock/mob_system.h"
#include "model/stock/mob_system_list.h"
#include "model/core/plan_list.h"
#include "model/finance/contract_lists.h"
#include "model/finance/dairy_share.h"
#include "model/finance/dairy_share_list.h"
#include "model/finance/share_item.h"
#include "model/finance/milk_contract.h"
#include "model/finance/milk_contract_list.h"
#include "model/finance/milk_price_year_list.h"
#include "model/finance/simple_milk_price_year.h"
#include "model/finance/dressing_out.h"
#include "model/finance/local_prices.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/land/note.h"
#include "model/land/note_list.h"
#include "model/land/overseer_plan_fields.h"
#include "model/land/pasture_list.h"
#include "model/land/pasture_site.h"
#include "model/land/pasture_site_list.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/land/target.h"
#include "model/land/utilisation_list.h"
#include "model/stock/exclusions.h"
#include "model/stock/farm_settings.h"
#include "model/stock/stock_exclusions.h"
#include "model/stock/tax_value_group.h"
#include "model/stock/tax_year.h"
#include "model/stock/tax_year_list.h"
#include "support/expense_plans_fill.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/feed_records.h"
#include "support/legacy_bytes.h"
#include "support/pvl_seeds.h"
#include "support/legacy_farm_6212.h"
#include "platform/zip/zip_container.h"
#include "support/plan_land.h"
#include "support/plan_enterprises.h"
#include "support/plan_mob_systems.h"
#include "support/plan_accounts.h"
#include "support/farm_import_records.h"
#include "support/plan_supplements.h"

namespace fs = std::filesystem;

namespace {

fs::path FarmFileCorpus() { return fs::path(TOVREL_TEST_DATA) / ".." / ".." / "fuzz" / "corpus" / "farm_file"; }

// A note of 4 MiB of stock lines: enough for the zip writer to deflate the entry in blocks on several cores, while the
// file stays a few kilobytes.
std::string LongNote() {
  std::string text;
  while (text.size() < (std::size_t(4) << 20)) text += "Paddock 12: 340 ewes, 2 rams\r\n";
  return text;
}

// "Dale" with a scenario, an edited dressing-out table, a note (after a long one with ALongNote), the two default
// profiles, two price sets, edited local prices, a contract, a sharing scheme besides the default, the default milk
// contracts with an edited simple season, two calving spreads, two expense plans, an Overseer region, the land of tests/support/plan_land.h
// the mob systems of tests/support/plan_mob_systems.h and the enterprises of tests/support/plan_enterprises.h in each
// plan, two tax years, an exclusion, a model switch
// turned on, two pasture types (also in the older list), a marked pasture curve, a target, the two feeds of AddTestFeeds with the whole farm
// fed one of them, the cloud link, import accounts, exceptions and imported groups of tests/support/farm_import_records.h
// and, with ATwoPlans, a planned and an actual plan, as an older file holds them.
void Fill(TFarm& AFarm, bool ATwoPlans, bool ALongNote) {
  AFarm.SetName("Dale");
  AFarm.SetScenarioName("Base");
  AFarm.SetFarmClass(3);
  AFarm.GetDressingOut().GetBull().SetPct(5, 53.5f);
  if (ALongNote) static_cast<TNote*>(AFarm.GetNotes().AddItem())->SetContent(LongNote());
  auto* note = static_cast<TNote*>(AFarm.GetNotes().AddItem());
  note->SetAuthor("Ann");
  note->SetContent("Weaned");
  AddDefaultUtilisations(AFarm);
  AddDefaultSchedule(AFarm);
  static_cast<TPrice*>(AFarm.GetSchedules().AddItem())->SetName("Store");
  AFarm.GetPrices().SetWoolPrice(1, 2, 4.5f);
  AFarm.GetContracts().FindOrCreateFixedPriceGrazingContract(6);
  AFarm.GetTaxYears().Add2017Year();
  AFarm.GetTaxYears().FindOrAddYear(2024)->GetBeef().SetByIndex(2, 1500);
  AFarm.GetExclusions().GetSheep().SetWeanByYear(2024, true);
  AFarm.GetSettings().SetGrazeOnValue(true);
  AFarm.GetDairyShares().GetShare(0);
  static_cast<TDairyShare*>(AFarm.GetDairyShares().AddItem())->GetItem(siMilkIncome).SetMilker(50);
  AFarm.GetMilkContracts().AddDefaultContracts();
  static_cast<TSimpleMilkPriceYear*>(AFarm.GetMilkContracts().GetContract(1)->GetYears()->GetSeason(0))->SetStandard(6);
  if (ATwoPlans) {
    AFarm.GetPlans().AddPlan()->SetName("Plan");
    AFarm.GetPlans().AddPlan()->SetName("Actual");
  }
  expense_plans_fill::Fill(AFarm.GetExpensePlans());
  AFarm.GetBirthSpreads().AddDefaultSpread();
  static_cast<TBirthSpread*>(AFarm.GetBirthSpreads().AddItem())->SetPctByWeek(1, 40);
  AFarm.GetPastureTypes().AddItem();
  static_cast<TPastureType*>(AFarm.GetPastureTypes().AddItem())->SetName("Kikuyu");
  AFarm.GetPastureTypes().CopyTo(AFarm.GetPastures());  // JSON writes the older list as it is
  auto* curve = static_cast<TPastureSite*>(AFarm.GetPastureCurves().AddItem());
  curve->SetName("Ruakura");
  curve->SetByMonth(3, 0, 45);
  curve->SetMarked(true);
  const int start = AFarm.GetCalendar().GetRun().GetStart1Code();
  AFarm.GetTarget().SetTargetCover(start, 2100);
  AFarm.GetTarget().SetRangeAbove(start, 250);
  AFarm.GetPlan();
  for (int i = 0; i < AFarm.GetPlans().GetCount(); ++i) {
    AFarm.GetPlans().GetPlan(i)->GetOverseer().GetRegion().SetValue(7);
    plan_land::Fill(*AFarm.GetPlans().GetPlan(i));
    plan_mob_systems::Fill(*AFarm.GetPlans().GetPlan(i));
    plan_enterprises::Fill(*AFarm.GetPlans().GetPlan(i));
  }
  const int runStart = AFarm.GetCalendar().GetRun().GetStartDateInt();
  AddTestFeeds(AFarm.GetFeeds(), runStart, runStart + 92);
  AddTestFeeding(AFarm, 202405);
  for (int i = 0; i < AFarm.GetPlans().GetCount(); ++i) {
    plan_supplements::Fill(*AFarm.GetPlans().GetPlan(i));
    plan_accounts::Fill(*AFarm.GetPlans().GetPlan(i));
  }
  farm_import_records::Fill(AFarm);
}

const struct {
  const char* FFile;
  bool FTwoPlans;
  bool FLongNote;
  std::function<void(TFarm&, const std::string&)> FSave;
  bool FReadable;  // padded files (without their padding) and Parvolin 4 files (without a converter) are refused
} kSeeds[] = {
    {"zipped_tagged.tvx", false, false, [](TFarm& f, const std::string& p) { f.SaveToFile(p); }, true},
    {"two_plans.tvx", true, false, [](TFarm& f, const std::string& p) { f.SaveToFile(p); }, true},
    {"deflated_in_blocks.tvx", false, true, [](TFarm& f, const std::string& p) { f.SaveToFile(p); }, true},
    {"padded.tvx", false, false, [](TFarm& f, const std::string& p) { f.SaveToFileWithPadding(p, 1); }, false},
    {"tagged.bin",
     false,
     false,
     [](TFarm& f, const std::string& p) {
       TMemoryStream s;
       s.Write("\x54\x45\x04\x03", 4);
       f.WriteStream2(s);
       std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(s.Bytes().data()),
                                                static_cast<std::streamsize>(s.Size()));
     },
     true},
    {"farm.json", false, false, [](TFarm& f, const std::string& p) { f.SaveToJSONFile(p, ""); }, true},
    {"zipped_json.tvx", false, false, [](TFarm& f, const std::string& p) { f.SaveToZippedJSONFile(p, ""); }, true},
    {"zipped_legacy.tvx", false, false, [](TFarm& f, const std::string& p) { f.SaveToZipFile(p); }, true},
    {"legacy.bin", true, false, [](TFarm& f, const std::string& p) { f.TFarmObject::SaveToFile(p); }, true},
    {"parvolin4.bin",
     false,
     false,
     [](TFarm&, const std::string& p) {
       const std::string s = PvlBytes(PvlHillFarm());
       std::ofstream(p, std::ios::binary).write(s.data(), static_cast<std::streamsize>(s.size()));
     },
     false},
};

constexpr const char* kLegacy6212Seed = "legacy_6212.tvx";

}  // namespace

TEST(FarmFileSeedCorpus, HoldsOneSmallSeedPerFormOpenedAsTheConsoleDoes) {
  TFakeClock clock;
  TFarmSetEnv env;
  for (const auto& seed : kSeeds) {
    SCOPED_TRACE(seed.FFile);
    const fs::path path = FarmFileCorpus() / seed.FFile;
    ASSERT_TRUE(fs::exists(path));
    // Small but for the two price sets, whose JSON takes some 50 KB each.
    EXPECT_LT(fs::file_size(path), 256u * 1024);
    TFarmData& set = env.Set();
    set.CloseAll();
    TFarm& farm = set.AddFarm();
    if (!seed.FReadable) {
      EXPECT_THROW(farm.LoadFromFile(path.string()), TReadError);
      continue;
    }
    farm.LoadFromFile(path.string());
    farm.SetReadOnly(true);
    EXPECT_EQ(set.SplitPlans(false), seed.FTwoPlans);
    set.ResolveAllTransfers();
    ASSERT_EQ(set.GetFarms().GetCount(), seed.FTwoPlans ? 2 : 1);
    EXPECT_EQ(set.GetFarms().GetFarm(0)->GetName(), "Dale");
    EXPECT_EQ(set.GetFarms().GetFarm(0)->GetFarmClass(), 3);
    EXPECT_EQ(set.GetFarms().GetFarm(0)->GetDressingOut().GetBull().GetPct(5), 53.5f);
    // The older binary form holds less (no land of the plan's own, mob systems or settings, for one): its own
    // checks.
    const bool legacy = std::string(seed.FFile).find("legacy") != std::string::npos;
    if (!seed.FTwoPlans) farm_import_records::Expect(*set.GetFarms().GetFarm(0), legacy);
    for (int i = 0; i < set.GetFarms().GetCount() && legacy; ++i) {
      TFarm& farm = *set.GetFarms().GetFarm(i);
      EXPECT_EQ(farm.GetNotes().LastNote(), "Weaned");
      EXPECT_EQ(farm.GetSchedules().GetCount(), 3);
      EXPECT_EQ(farm.GetCloud().GetFarmID(), 6538);
      EXPECT_EQ(farm.GetPlan()->GetEnterprises().GetCount(), 3);
      EXPECT_EQ(farm.GetPlan()->GetQA().GetExceptions().GetCount(), seed.FTwoPlans && i == 0 ? 0 : 2);
    }
    for (int i = 0; i < set.GetFarms().GetCount() && !legacy; ++i) {
      TFarm& farm = *set.GetFarms().GetFarm(i);
      EXPECT_EQ(farm.GetNotes().LastNote(), "Weaned");
      if (seed.FLongNote) {
        EXPECT_EQ(farm.GetNotes().GetNote(0)->GetContent(), LongNote());
      }
      EXPECT_EQ(farm.GetUtilisations().GetCount(), 2);
      // The monitoring link brings the automatic price set.
      EXPECT_EQ(farm.GetSchedules().GetCount(), 3);
      EXPECT_EQ(farm.GetPrices().GetWoolPrice(1, 2), 4.5f);
      EXPECT_NE(farm.GetContracts().FindByName("Fixed $6.00 / week"), nullptr);
      EXPECT_EQ(farm.GetPlan()->GetOverseer().GetRegionAsString(), "Taranaki");
      EXPECT_EQ(farm.GetPlan()->GetPaddocks2().GetCount(), 2);
      EXPECT_EQ(farm.GetPlan()->GetCovers().GetCount(), 3);
      EXPECT_EQ(farm.GetPlan()->GetBlocks().GetAreaTotal(-1), 175);
      EXPECT_EQ(farm.GetPlan()->GetPastoralBlocks().GetCount(), 2);
      ASSERT_EQ(farm.GetPlan()->GetMobSystems().GetCount(), 2);
      EXPECT_EQ(farm.GetPlan()->GetMobSystems().GetSystem(0)->GetArea(), 120);
      const TEnterpriseList& enterprises = farm.GetPlan()->GetEnterprises();
      ASSERT_EQ(enterprises.GetCount(), 3);
      EXPECT_EQ(enterprises.GetEnterprise(0)->GetName(), "Flock");
      EXPECT_EQ(enterprises.GetEnterprise(1)->GetSpecies(), spBeef);
      EXPECT_EQ(enterprises.GetEnterprise(2)->GetSpecies(), spDeer);
      ASSERT_EQ(enterprises.GetMobCount(), 4);
      EXPECT_EQ(enterprises.GetMob(1)->GetOtherMobObject(), enterprises.GetMob(0));
      EXPECT_EQ(enterprises.GetMob(3)->GetSpecies(), spDeer);
      EXPECT_EQ(enterprises.GetMob(3)->GetEvents().GetCount(), 1);
      ASSERT_EQ(farm.GetTaxYears().GetCount(), 2);
      EXPECT_EQ(farm.GetTaxYears().GetYear(1)->GetBeef().GetByIndex(2), 1500);
      EXPECT_TRUE(farm.GetExclusions().GetByIndexAndYear(5, 2024));
      // JSON does not carry the milk contracts.
      EXPECT_EQ(farm.GetMilkContracts().GetCount(), std::string(seed.FFile).find("json") == std::string::npos ? 2 : 0);
      ASSERT_EQ(farm.GetDairyShares().GetCount(), 2);
      EXPECT_EQ(farm.GetDairyShares().GetShare(1)->GetItem(siMilkIncome).GetMilker(), 50);
      // Only the tagged form stores the switches.
      const std::string file = seed.FFile;
      EXPECT_EQ(farm.GetSettings().GetStoredGrazeOnValue(), file.find("json") == std::string::npos);
      ASSERT_EQ(farm.GetPastureTypes().GetCount(), 2);
      EXPECT_EQ(farm.GetPastureTypes().GetPastureType(1)->GetName(), "Kikuyu");
      ASSERT_EQ(farm.GetPastureCurves().GetCount(), 1);
      EXPECT_EQ(farm.GetPastureCurves().GetSite(0)->GetName(), "Ruakura");
      EXPECT_FLOAT_EQ(farm.GetPastureCurves().GetSite(0)->GetByMonth(3, 0), 45);
      EXPECT_EQ(farm.GetTarget().GetMaxCover(farm.GetCalendar().GetRun().GetStart1Code()), 2350);
      ASSERT_EQ(farm.GetFeeds().GetCount(), 2);
      EXPECT_EQ(farm.GetFeeds().GetFeed(0)->GetName(), "Hay Big");
      EXPECT_TRUE(HoldsTestFeeding(farm, 202405));
      // JSON does not carry the calving spreads.
      EXPECT_EQ(farm.GetBirthSpreads().GetCount(), std::string(seed.FFile).find("json") == std::string::npos ? 2 : 0);
      // JSON leaves out the plan's accounts.
      EXPECT_EQ(plan_accounts::Holds(*farm.GetPlan()), file.find("json") == std::string::npos);
    }
  }
}

// The older binary form of 6212, zipped: a plan with a pastoral block, an enterprise with a mob and a supplement.
TEST(FarmFileSeedCorpus, HoldsAZippedFileOf6212ReadWhole) {
  TFakeClock clock;
  TFarmSetEnv env;
  const fs::path path = FarmFileCorpus() / kLegacy6212Seed;
  ASSERT_TRUE(fs::exists(path));
  TFarm& farm = env.Set().AddFarm();
  farm.LoadFromFile(path.string());
  legacy_farm_6212::Expect(farm);
}

TEST(FarmFileSeedCorpus, DISABLED_Write) {
  TFakeClock clock;
  TFarmSetEnv env;
  fs::create_directories(FarmFileCorpus());
  for (const auto& seed : kSeeds) {
    TFarm& farm = env.Set().AddFarm();
    Fill(farm, seed.FTwoPlans, seed.FLongNote);
    seed.FSave(farm, (FarmFileCorpus() / seed.FFile).string());
  }
  const TMemoryStream legacy = legacy_farm_6212::Bytes();
  const std::vector<uint8_t> zipped = GetZipContainer().Write("data", legacy.Bytes());
  std::ofstream((FarmFileCorpus() / kLegacy6212Seed).string(), std::ios::binary)
      .write(reinterpret_cast<const char*>(zipped.data()), static_cast<std::streamsize>(zipped.size()));
}
