// The seed corpus of the farm fuzz target: a small farm in each stored form, behind the byte that picks the form
// (0 legacy, 1 tagged, 2 JSON), and older legacy streams ("legacy-<version>"). Run the disabled test once to write
// them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='FarmSeedCorpus.DISABLED_Write'
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_guid.h"
#include "common/series/missing_integer.h"
#include "model/calendar/calendar.h"
#include "model/core/contact.h"
#include "model/core/contact_list.h"
#include "model/core/farm.h"
#include "model/events/birth_spread.h"
#include "model/events/birth_spread_list.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/events/shear.h"
#include "model/core/farm_defaults.h"
#include "model/core/lifetime_id.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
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
#include "model/land/cover_event_list1.h"
#include "model/land/master_paddock_list.h"
#include "model/land/note.h"
#include "model/land/note_list.h"
#include "model/land/old_cover_data.h"
#include "model/land/overseer_plan_fields.h"
#include "model/land/pasture_list.h"
#include "model/land/pasture_target.h"
#include "model/land/pasture_site.h"
#include "model/land/pasture_site_list.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/land/target.h"
#include "model/land/utilisation_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/exclusions.h"
#include "model/stock/farm_settings.h"
#include "model/stock/persist_mob.h"
#include "model/stock/stock_exclusions.h"
#include "model/stock/tax_value_group.h"
#include "model/stock/tax_year.h"
#include "model/stock/tax_year_list.h"
#include "model/stock/velvet.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "support/expense_plans_fill.h"
#include "support/fake_clock.h"
#include "support/feed_records.h"
#include "support/form_seeds.h"
#include "support/plan_land.h"
#include "support/plan_enterprises.h"
#include "support/plan_mob_systems.h"
#include "support/plan_accounts.h"
#include "support/farm_import_records.h"
#include "support/plan_supplements.h"
#include "support/old_stock_farm.h"
#include "support/temp_settings_store.h"

namespace {

// "Dale" with a scenario, a contact, an edited dressing-out table, two notes, the two default profiles, two price sets,
// edited local prices, a contract, a sharing scheme besides the default, the default milk contracts with an edited
// simple season, two tax years, set exclusions, two model switches turned on, two plans, the first with an Overseer
// region, the enterprises of tests/support/plan_enterprises.h, two mob systems and paddocks, covers, cover events and forestry and other blocks, two calving spreads, two
// pasture types, also in the older list, a marked pasture curve, a target with its opening month, two expense plans,
// and the two feeds of AddTestFeeds with the whole farm fed one of them; saved by a fixed version.
std::vector<uint8_t> FarmSeed(uint8_t AForm) {
  TFakeClock clock;
  TTempSettingsStore settings;
  TFarm farm(nullptr);
  farm.SetName("Dale");
  farm.SetScenarioName("Base");
  farm.SetFarmClass(3);
  farm.SetFileName("Dale.tvx");
  static_cast<TContact*>(farm.GetContacts().AddItem())->SetFirstName("Ann");
  farm.GetDressingOut().GetBull().SetPct(5, 53.5f);
  for (const char* content : {"Weaned", "Rain\r\n45 mm"}) {
    auto* note = static_cast<TNote*>(farm.GetNotes().AddItem());
    note->SetAuthor("Ann");
    note->SetContent(content);
  }
  AddDefaultUtilisations(farm);
  AddDefaultSchedule(farm);
  static_cast<TPrice*>(farm.GetSchedules().AddItem())->SetName("Store");
  farm.GetPrices().SetWoolPrice(1, 2, 4.5f);
  farm.GetContracts().FindOrCreateFixedPriceGrazingContract(6);
  farm.GetPlans().AddPlan()->SetName("Plan");
  farm.GetPlans().AddPlan()->SetName("Actual");
  farm.GetPlans().GetPlan(0)->GetOverseer().GetRegion().SetValue(7);
  farm.GetTaxYears().Add2017Year();
  farm.GetTaxYears().FindOrAddYear(2024)->GetSheep().SetByIndex(5, 95);
  for (int i = 0; i < farm.GetTaxYears().GetCount(); ++i)
    farm.GetTaxYears().GetYear(i)->GetLifetimeID().GetGUID()->SetAsString("00000000-0000-0000-0000-00000000005" +
                                                                        std::to_string(i));
  farm.GetExclusions().SetDemand(202401, true);
  farm.GetExclusions().GetBeef().SetPregByYear(2024, true);
  farm.GetSettings().SetFifteenDay(true);
  farm.GetSettings().SetGrazeOnValue(true);
  farm.GetDairyShares().GetShare(0);
  static_cast<TDairyShare*>(farm.GetDairyShares().AddItem())->GetItem(siMilkIncome).SetMilker(50);
  farm.GetMilkContracts().AddDefaultContracts();
  static_cast<TSimpleMilkPriceYear*>(farm.GetMilkContracts().GetContract(1)->GetYears()->GetSeason(0))->SetStandard(6);
  expense_plans_fill::Fill(farm.GetExpensePlans());
  farm.GetBirthSpreads().AddDefaultSpread();
  static_cast<TBirthSpread*>(farm.GetBirthSpreads().AddItem())->SetPctByWeek(1, 40);
  plan_land::Fill(*farm.GetPlans().GetPlan(0));
  plan_mob_systems::Fill(*farm.GetPlans().GetPlan(0));
  plan_enterprises::Fill(*farm.GetPlans().GetPlan(0));
  farm.GetPastureTypes().AddItem();
  static_cast<TPastureType*>(farm.GetPastureTypes().AddItem())->GetControlled().SetStem(1, 2, 12);
  farm.GetPastureTypes().GetPastureType(0)->GetLifetimeID().GetGUID()->SetAsString(
      "00000000-0000-0000-0000-000000000061");
  farm.GetPastureTypes().GetPastureType(1)->GetLifetimeID().GetGUID()->SetAsString(
      "00000000-0000-0000-0000-000000000062");
  farm.GetPastureTypes().CopyTo(farm.GetPastures());  // so that JSON, which writes the older list as it is, holds it
  auto* curve = static_cast<TPastureSite*>(farm.GetPastureCurves().AddItem());
  curve->SetName("Ruakura");
  curve->SetByMonth(3, 0, 45);
  curve->SetMarked(true);
  const int start = farm.GetCalendar().GetRun().GetStart1Code();
  farm.GetTarget().SetTargetCover(PrevMonthCode(start), 1800);  // the opening target
  farm.GetTarget().SetTargetCover(start, 2100);
  farm.GetTarget().SetRangeAbove(start, 250);
  const int runStart = farm.GetCalendar().GetRun().GetStartDateInt();
  AddTestFeeds(farm.GetFeeds(), runStart, runStart + 92);
  AddTestFeeding(farm, 202405);
  plan_supplements::Fill(*farm.GetPlans().GetPlan(0));
  plan_accounts::Fill(*farm.GetPlans().GetPlan(0));
  farm_import_records::Fill(farm);
  farm.SetSavedBy("8.0.2.11");
  return WriteFormSeed(farm, AForm);
}

// The older legacy streams the farm target also starts from: a farm with a monitoring link (from 6502) and an import
// record of the version's form (from 7004).
constexpr uint16_t kOlderLegacySeeds[] = {6502, 7002, 7004, 7006, 7007};

std::string OlderLegacySeedName(uint16_t AVersion) { return "legacy-" + std::to_string(AVersion); }

std::vector<uint8_t> OlderLegacySeed(uint16_t AVersion) {
  TFakeClock clock;
  TFarm farm(nullptr);
  farm.SetName("Dale");
  farm.GetPlan();
  farm.GetCloud().SetFarmID(6538);
  farm.GetCloud().SetIsMonitoring(true);
  const TMemoryStream stream = farm_import_records::LegacyFarmOf(farm, AVersion);
  std::vector<uint8_t> bytes(stream.Bytes().size() + 1, 0);
  std::copy(stream.Bytes().begin(), stream.Bytes().end(), bytes.begin() + 1);
  return bytes;
}

// A farm of 6100 made by hand whose plan holds a sheep and a deer enterprise of that version's mob records, with
// the sheep's two old shearings and the deer's old velvet, and whose second plan is empty; both plans carry the
// farm's feed "Hay", as plans of that age did. The mobs' matings read the model settings: the caller installs a
// settings store.
constexpr char kOldStockSeed[] = "legacy-6100-stock";

std::vector<uint8_t> OldStockSeed() {
  TLegacyBytes bytes = OldFarmHead(6100);
  bytes.Append(OldPlanBytes(OldStockEnterprises(6100), OldFeeds()).Stream())
      .Append(OldPlanBytes(NoOldEnterprises(), OldFeeds()).Stream());
  std::vector<uint8_t> seed{0};
  const TMemoryStream stream = bytes.Stream();
  seed.insert(seed.end(), stream.Bytes().begin(), stream.Bytes().end());
  return seed;
}

template <class TEvent>
std::vector<double> EventDates(const TMob& AMob) {
  std::vector<double> dates;
  for (int i = 0; i < AMob.GetEvents().GetCount(); ++i)
    if (AMob.GetEvents().GetEvent(i)->InheritsFrom(TEvent::ClassInfo()))
      dates.push_back(AMob.GetEvents().GetEvent(i)->GetEventDate());
  return dates;
}

}  // namespace

TEST(FarmSeedCorpus, HoldsOneSmallReadableSeedPerForm) {
  TFakeClock clock;
  TTempSettingsStore settings;
  for (const auto& seed : kFormSeeds) {
    SCOPED_TRACE(seed.FFile);
    const std::vector<uint8_t> bytes = ReadSeedFile(FuzzCorpusFolder("farm") / seed.FFile);
    ASSERT_GE(bytes.size(), 2u);
    // Small but for the two price sets, whose JSON takes some 50 KB each.
    EXPECT_LT(bytes.size(), 256u * 1024);
    EXPECT_EQ(bytes[0], seed.FForm);
    TMemoryStream s(std::string(bytes.begin() + 1, bytes.end()));
    TFarm farm(nullptr);
    farm.SetFileName("FarmSeed.tvx");
    ReadFormSeed(farm, s, seed.FForm);
    if (seed.FForm != 2) {
      EXPECT_EQ(s.Remaining(), 0u);
    }
    EXPECT_EQ(farm.GetScenarioName(), "Base");
    farm_import_records::Expect(farm, seed.FForm == 0);
    EXPECT_EQ(farm.GetFarmClass(), 3);
    EXPECT_EQ(farm.GetDressingOut().GetBull().GetPct(5), 53.5f);
    EXPECT_EQ(farm.GetPlans().GetCount(), seed.FForm == 2 ? 1 : 2);
    EXPECT_EQ(farm.GetNotes().GetCount(), 2);
    EXPECT_EQ(farm.GetUtilisations().GetCount(), 2);
    // The monitoring link brings the automatic price set.
    EXPECT_EQ(farm.GetSchedules().GetCount(), 3);
    EXPECT_EQ(farm.GetPrices().GetWoolPrice(1, 2), 4.5f);
    EXPECT_NE(farm.GetContracts().FindByName("Fixed $6.00 / week"), nullptr);
    EXPECT_EQ(farm.GetPlans().GetPlan(0)->GetOverseer().GetRegionAsString(), "Taranaki");
    ASSERT_EQ(farm.GetTaxYears().GetCount(), 2);
    EXPECT_EQ(farm.GetTaxYears().GetYear(1)->GetSheep().GetByIndex(5), 95);
    EXPECT_TRUE(farm.GetExclusions().GetDemand(202401));
    EXPECT_TRUE(farm.GetExclusions().GetByIndexAndYear(7, 2024));
    // Legacy reads turn every switch on; only the tagged form stores them; JSON leaves them off.
    EXPECT_EQ(farm.GetSettings().GetStoredGrazeOnValue(), seed.FForm != 2);
    EXPECT_EQ(farm.GetSettings().GetStoredOverFeed(), seed.FForm != 2);
    // The plan's land lives in the tagged stream and JSON only; the legacy stream holds the older covers, which the
    // legacy read converts into the own paddocks and the farm log (with the farm cover of 1 October the legacy
    // write added to them), and which the JSON write does not refresh.
    const TPlan& land = *farm.GetPlans().GetPlan(0);
    EXPECT_EQ(land.GetPaddocks2().GetCount(), 2);
    EXPECT_EQ(land.GetCovers().GetCount(), 3);
    EXPECT_EQ(land.GetCoverEventList().GetCount(), seed.FForm == 0 ? 3 : 2);
    EXPECT_EQ(land.GetOldCovers().GetPaddocks().GetCount(), 2);
    EXPECT_EQ(land.GetOldCovers().GetEvents().GetCount(), seed.FForm == 2 ? 2 : 3);
    // The legacy stream holds the pastoral blocks (150 ha, shared by their legacy paddocks) alone of the blocks.
    EXPECT_NEAR(land.GetBlocks().GetAreaTotal(-1), seed.FForm == 0 ? 150 : 175, 1e-3);
    ASSERT_EQ(land.GetPastoralBlocks().GetCount(), 2);
    EXPECT_EQ(land.GetPastoralBlocks().GetBlock(0)->GetCrops().GetCount(), 1);
    EXPECT_EQ(land.GetPastoralBlocks().GetBlock(0)->GetNitrogen().GetCount(), 1);
    EXPECT_EQ(land.GetPastoralBlocks().GetBlock(0)->GetIrrigation().GetCount(), 1);
    EXPECT_EQ(land.GetPastoralBlocks().GetBlock(1)->GetDecay().GetDecayPct(202402, 3), seed.FForm == 0 ? -1 : 9);
    // The legacy plan record holds no mob systems.
    ASSERT_EQ(land.GetMobSystems().GetCount(), seed.FForm == 0 ? 0 : 2);
    if (seed.FForm != 0) {
      EXPECT_EQ(land.GetMobSystems().GetSystem(1)->GetName(), "Finishing");
      EXPECT_EQ(land.GetMobSystems().GetSystem(1)->GetArea(), 45.5f);
      ASSERT_EQ(land.GetMobSystems().GetSystem(1)->GetMobs().GetCount(), 1);
      EXPECT_EQ(land.GetMobSystems().GetSystem(1)->GetMobs().GetItem(0)->GetEntIndex(), -1);
    }
    const TEnterpriseList& enterprises = land.GetEnterprises();
    ASSERT_EQ(enterprises.GetCount(), 3);
    EXPECT_EQ(enterprises.GetEnterprise(0)->GetName(), "Flock");
    EXPECT_EQ(enterprises.GetEnterprise(1)->GetCategory(), 2);
    EXPECT_EQ(enterprises.GetEnterprise(2)->GetSpecies(), spDeer);
    ASSERT_EQ(enterprises.GetMobCount(), 4);
    EXPECT_EQ(enterprises.GetMob(1)->GetOtherMobObject(), enterprises.GetMob(0));
    EXPECT_EQ(enterprises.GetMob(3)->GetSpecies(), spDeer);
    ASSERT_EQ(farm.GetPastureTypes().GetCount(), 2);
    EXPECT_EQ(farm.GetPastureTypes().GetPastureType(1)->GetName(), "Pasture 2");
    // The older list holds whole months: the legacy form brings back January's mean.
    EXPECT_NEAR(farm.GetPastureTypes().GetPastureType(1)->GetControlled().GetStem(1, 2),
                seed.FForm == 0 ? (10 * 10 + 12 * 10 + 10 * 11) / 31.0 : 12, 1e-4);
    // The legacy form rebuilds the types from the older list and empties it; the others keep both.
    EXPECT_EQ(farm.GetPastures().GetCount(), seed.FForm == 0 ? 0 : 2);
    // The legacy form holds no pasture curves.
    ASSERT_EQ(farm.GetPastureCurves().GetCount(), seed.FForm == 0 ? 0 : 1);
    if (seed.FForm != 0) {
      EXPECT_EQ(farm.GetPastureCurves().GetSite(0)->GetName(), "Ruakura");
      EXPECT_TRUE(farm.GetPastureCurves().GetSite(0)->GetMarked());
    }
    // The legacy form holds no sharing schemes: the default alone.
    ASSERT_EQ(farm.GetDairyShares().GetCount(), seed.FForm == 0 ? 1 : 2);
    EXPECT_EQ(farm.GetDairyShares().GetShare(seed.FForm == 0 ? 0 : 1)->GetItem(siMilkIncome).GetMilker(),
              seed.FForm == 0 ? 0 : 50);
    // Only the tagged form carries the milk contracts.
    ASSERT_EQ(farm.GetMilkContracts().GetCount(), seed.FForm == 1 ? 2 : 0);
    if (seed.FForm == 1) {
      EXPECT_EQ(static_cast<TSimpleMilkPriceYear*>(farm.GetMilkContracts().GetContract(1)->GetYears()->GetSeason(0))
                    ->GetStandard(),
                6);
    }
    // JSON leaves out the plan's accounts; the legacy form keeps no account name.
    EXPECT_EQ(plan_accounts::Holds(land), seed.FForm != 2);
    if (seed.FForm == 1) {
      EXPECT_EQ(land.GetAccounts().GetAccount(0)->GetName(), "Account");
    }
    // Only the tagged form carries the calving spreads.
    EXPECT_EQ(farm.GetBirthSpreads().GetCount(), seed.FForm == 1 ? 2 : 0);
    const int start = farm.GetCalendar().GetRun().GetStart1Code();
    EXPECT_EQ(farm.GetTarget().GetTargetCover(PrevMonthCode(start)), 1800);
    EXPECT_EQ(farm.GetTarget().GetMaxCover(start), 2350);
    ASSERT_EQ(farm.GetFeeds().GetCount(), 2);
    EXPECT_EQ(farm.GetFeeds().GetFeed(0)->GetName(), "Hay Big");
    EXPECT_EQ(farm.GetFeeds().GetFeed(1)->GetME2().GetMean(), 11.5f);
    EXPECT_EQ(farm.GetFeeds().GetDefaultFeed(), seed.FForm == 2 ? 0 : 1);
    // The legacy form holds a farmlet's name only.
    EXPECT_EQ(HoldsTestFeeding(farm, 202405), seed.FForm != 0);
  }
}

TEST(FarmSeedCorpus, OlderLegacySeedsReadWhole) {
  TFakeClock clock;
  for (const uint16_t version : kOlderLegacySeeds) {
    SCOPED_TRACE(version);
    const std::vector<uint8_t> bytes = ReadSeedFile(FuzzCorpusFolder("farm") / OlderLegacySeedName(version));
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes, OlderLegacySeed(version));
    TMemoryStream s(std::string(bytes.begin() + 1, bytes.end()));
    TFarm farm(nullptr);
    ReadFormSeed(farm, s, 0);
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_EQ(farm.GetName(), "Dale");
    EXPECT_EQ(farm.GetCloud().GetFarmID(), 6538);
    EXPECT_TRUE(farm.GetCloudMonitoring());
    EXPECT_EQ(farm.GetImport().GetUserIDs().GetCount(), version >= 7004 ? 1 : 0);
  }
}

TEST(FarmSeedCorpus, TheOldStockSeedReadsWhole) {
  TFakeClock clock;
  TTempSettingsStore settings;
  const std::vector<uint8_t> bytes = ReadSeedFile(FuzzCorpusFolder("farm") / kOldStockSeed);
  EXPECT_EQ(bytes, OldStockSeed());
  ASSERT_GE(bytes.size(), 2u);
  TMemoryStream s(std::string(bytes.begin() + 1, bytes.end()));
  TFarm farm(nullptr);
  ReadFormSeed(farm, s, 0);
  EXPECT_EQ(s.Remaining(), 0u);
  // The first plan is kept for its enterprises.
  ASSERT_EQ(farm.GetPlans().GetCount(), 2);
  const TEnterpriseList& enterprises = farm.GetPlans().GetPlan(0)->GetEnterprises();
  ASSERT_EQ(enterprises.GetCount(), 2);
  EXPECT_EQ(enterprises.GetEnterprise(0)->GetSpecies(), spSheep);
  EXPECT_EQ(enterprises.GetEnterprise(1)->GetSpecies(), spDeer);
  ASSERT_EQ(enterprises.GetMobCount(), 2);
  EXPECT_EQ(EventDates<TShear>(*enterprises.GetMob(0)),
            (std::vector<double>{EncodeDate(2024, 4, 1), EncodeDate(2023, 10, 16)}));
  EXPECT_EQ(EventDates<TVelvet>(*enterprises.GetMob(1)), std::vector<double>{EncodeDate(2024, 4, 16)});
  ASSERT_EQ(farm.GetFeeds().GetCount(), 1);
  EXPECT_EQ(farm.GetFeeds().GetFeed(0)->GetName(), "Hay");
}

TEST(FarmSeedCorpus, DISABLED_Write) {
  WriteFormSeeds("farm", FarmSeed);
  for (const uint16_t version : kOlderLegacySeeds) {
    const std::vector<uint8_t> bytes = OlderLegacySeed(version);
    std::ofstream out(FuzzCorpusFolder("farm") / OlderLegacySeedName(version), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const TTempSettingsStore settings;
  const std::vector<uint8_t> stock = OldStockSeed();
  std::ofstream(FuzzCorpusFolder("farm") / kOldStockSeed, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(stock.data()), static_cast<std::streamsize>(stock.size()));
}
