#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "common/day_number.h"
#include "common/series/daily_single.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/core/contact.h"
#include "model/core/contact_list.h"
#include "model/core/farm.h"
#include "model/core/farm_defaults.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/acquire_age.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/events/shear.h"
#include "model/events/weight.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/feed/unit_feed.h"
#include "model/feed/unit_intake.h"
#include "model/feed/unit_sub_feed.h"
#include "model/finance/bull_prices.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/finance/prime_prices.h"
#include "model/finance/sheep_prices.h"
#include "model/finance/stock_prices.h"
#include "model/land/cover_log.h"
#include "model/land/pg_region.h"
#include "model/land/pg_region_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_library.h"
#include "model/land/pasture_site.h"
#include "model/land/pasture_type_list.h"
#include "model/land/target.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/sex_object.h"
#include "model/stock/tax_value_group.h"
#include "model/stock/tax_year.h"
#include "model/stock/tax_year_list.h"

// The demo farm that ./run.sh shows through the console and data/demo-farm.tvx holds: "Kowhai Downs", a North Island
// hill-country sheep and beef farm of 300 ha with the farm defaults, run July 2025 to June 2027 (two farming years)
// and shown July 2025 to June 2026. Farmlets "Home Block" and "Runoff"; pastoral blocks "River Flats" (45 ha) and
// "Terraces" (120 ha) in Home Block and "Back Hill" (135 ha) in Runoff, with farm cover measurements in September 2025
// and March 2026 and cover targets from 1600 kg DM/ha in winter to 2200 in summer; "Romney" sheep (Ewes, Hoggets,
// Wethers, Lambs, Ewe Lambs, Lambs 2026) and "Angus" beef cattle (Cows, R2 Steers, Heifers, Calves, Calves 2026) with
// matings, shearings, sales and planned weights (see AddStock); the 2025-26 season's schedule prices and national
// average market values for the stock; 80 t DM of baleage bought each July at $95 a bale and fed on Home Block, where
// the ewes graze, in July and August. The caller fixes the clock and installs what new matings read (the settings
// store).
namespace demo_farm {

inline int Day(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

// A mob of AEnterprise named AName from the run's first month, in farmlet AUnit, of ASex, with ANumber head of
// ALiveWt kg carrying AWoolWt kg of fleece at the start (none: empty until something moves in).
inline TMob& AddMob(TEnterprise& AEnterprise, const std::string& AName, int AUnit, TSexType ASex, bool AMixedAge,
                    int AStartAge, int ANumber, float ALiveWt, float AWoolWt = 0) {
  TMob& mob = *AEnterprise.GetMobs().AddSpeciesItem(AEnterprise.GetSpecies());
  mob.GetNames().SetByCode(AEnterprise.GetCal()->GetRun().GetStart1Code(), AName);
  mob.SetInitialUnit(AUnit);
  mob.GetMobClass().GetSex().SetSex(ASex);
  mob.SetMixedAge(AMixedAge);
  mob.SetStartAge(AStartAge);
  if (ANumber > 0) {
    TAcquireAge& adult = mob.GetEvents().GetInitialEvent().GetAdult();
    adult.SetNumber(ANumber);
    adult.SetLiveWt(ALiveWt);
    adult.SetLiveCV(0.1f);
    adult.SetWoolWt(AWoolWt);
  }
  return mob;
}

// A mating of AMob on AMateDate whose female young are weaned into AFemales and male young into AMales; with
// ATailPct, the planned young tailed per 100 mated instead of the model's.
inline void AddMating(TMob& AMob, int AMateDate, TMob& AFemales, TMob& AMales, float ATailPct = 0) {
  TMating& mating = *AMob.GetMatings()->AddMating();
  mating.SetMateDate(AMateDate);
  if (ATailPct > 0) mating.GetBirth().SetTailPctUser(ATailPct);
  mating.GetWean().SetMobFemale(&AFemales);
  mating.GetWean().SetMobMale(&AMales);
}

// A sale of AHead head (all of them when 0) of AMob to works on ADay.
inline void AddWorksSale(TMob& AMob, int ADay, int AHead) {
  auto& sale = static_cast<TSale&>(*AMob.GetEvents().AddEvent(&TSale::ClassInfo()));
  sale.SetEventDate(ADay);
  sale.SetRuleType(rtRandom);
  sale.GetSell().SetVerb(AHead > 0 ? svNumber : svAll);
  if (AHead > 0) sale.GetSell().SetNumber(AHead);
  sale.SetDest(sdWorks);
}

// A shearing of every head of AMob on ADay, the wool sold at the farm's prices.
inline void AddShearing(TMob& AMob, int ADay) {
  AMob.GetEvents().AddEvent(&TShear::ClassInfo())->SetEventDate(ADay);
}

inline void AddWeighing(TMob& AMob, int ADay, float ALiveWt) {
  auto& weighing = static_cast<TWeight&>(*AMob.GetEvents().AddEvent(&TWeight::ClassInfo()));
  weighing.SetEventDate(ADay);
  weighing.SetLiveWeight(ALiveWt);
  weighing.SetOperative(true);
}

// The site ASite of region ARegion of the growth library's New Zealand table.
inline const TPastureSite& LibrarySite(TPastureLibrary& ALibrary, std::string_view ARegion, std::string_view ASite) {
  ALibrary.FillRegions();
  const TPGRegionList& regions = ALibrary.GetRegions();
  for (int r = 0; r < regions.GetCount(); ++r) {
    const TPGRegion& region = *regions.GetRegion(r);
    if (region.GetName() != ARegion) continue;
    for (int i = 0; i < region.GetCount(); ++i)
      if (region.GetSite(i)->GetName() == ASite) return *region.GetSite(i);
  }
  throw std::logic_error("The growth library has no site " + std::string(ASite) + ".");
}

// A pastoral block with the default pasture type of a new block, growing as the library's site ASite of the southern
// North Island.
inline void AddBlock(TFarm& AFarm, TPastureLibrary& ALibrary, const std::string& AName, float AArea, int AUnit,
                     float AInitialCover, std::string_view ASite) {
  auto& block = static_cast<TPastoralBlock&>(*AFarm.GetPlan()->GetPastoralBlocks().AddItem());
  block.SetName(AName);
  block.SetArea(AArea);
  block.SetInitialUnit(AUnit);
  block.SetInitialCover(AInitialCover);
  block.ApplySite(LibrarySite(ALibrary, "Southern NI", ASite));
}

// The demo's three pastoral blocks, their names ending in ASuffix: the flats grow as the Wairarapa's fertile country,
// the terraces and the hill as its dry country.
inline void AddBlocks(TFarm& AFarm, TPastureLibrary& ALibrary, const std::string& ASuffix) {
  AddBlock(AFarm, ALibrary, "River Flats" + ASuffix, 45, 0, 2200, "Wairarapa (fertile)");
  AddBlock(AFarm, ALibrary, "Terraces" + ASuffix, 120, 0, 1900, "Wairarapa (dry)");
  AddBlock(AFarm, ALibrary, "Back Hill" + ASuffix, 135, 1, 1700, "Wairarapa (dry)");
}

// The demo's two enterprises with their mobs, matings, shearings, sales and planned weights, every name ending in
// ASuffix. Both years follow the hill-country calendar. The ewes are mated in April (the first year's mating before
// the run) and lamb in September; their lambs are weaned in December and sold to works in two drafts, in January and
// March, at about 39 and 43 kg; the first year's ewe lambs are weaned apart, some sold in March and the rest kept as
// replacements. The ewes and the wethers are shorn in early summer and the hoggets in October, and cull ewes go to
// works in January. The cows are mated in December (the first year's mating before the run) and calve in September;
// their calves are weaned in autumn, the first year's heifer calves kept as replacements and its steer calves sold as
// yearlings the next January. The R2 steers are finished over the first summer and the cull cows sold each May. A
// mob's age counts from the run's start, so the second year's lambs and calves run as mobs of their own, a year
// younger than the first year's.
inline void AddStock(TPlan& APlan, const std::string& ASuffix) {
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  TEnterprise& romney = *enterprises.FindOrCreateEnterprise1("Romney" + ASuffix, spSheep);
  TMob& ewes = AddMob(romney, "Ewes" + ASuffix, 0, sxEwe, true, 48, 560, 68, 2.5f);
  TMob& hoggets = AddMob(romney, "Hoggets" + ASuffix, 1, sxEwe, false, 10, 200, 38, 1.5f);
  TMob& wethers = AddMob(romney, "Wethers" + ASuffix, 0, sxWether, true, 36, 1000, 58, 2.8f);
  TMob& lambs = AddMob(romney, "Lambs" + ASuffix, 0, sxMixedSheep, false, 0, 0, 0);
  TMob& eweLambs = AddMob(romney, "Ewe Lambs" + ASuffix, 0, sxEwe, false, 0, 0, 0);
  TMob& lambs2 = AddMob(romney, "Lambs 2026" + ASuffix, 0, sxMixedSheep, false, -12, 0, 0);
  AddMating(ewes, Day(2025, 4, 10), eweLambs, lambs, 125);
  AddMating(ewes, Day(2026, 4, 10), lambs2, lambs2, 125);
  for (int year : {2025, 2026}) {
    AddShearing(hoggets, Day(year, 10, 15));
    AddShearing(wethers, Day(year, 11, 20));
    AddShearing(ewes, Day(year, 12, 15));
    AddWorksSale(ewes, Day(year + 1, 1, 20), 110);
    TMob& crop = year == 2025 ? lambs : lambs2;
    AddWeighing(crop, Day(year + 1, 1, 25), 39);
    AddWorksSale(crop, Day(year + 1, 1, 28), 250);
    AddWeighing(crop, Day(year + 1, 3, 5), 43);
    AddWorksSale(crop, Day(year + 1, 3, 8), 0);
  }
  AddWeighing(ewes, Day(2026, 3, 10), 70);
  for (const auto& [day, weight] : {std::pair{Day(2025, 11, 12), 48}, {Day(2026, 5, 1), 54}, {Day(2027, 3, 1), 60}})
    AddWeighing(hoggets, day, weight);
  for (const auto& [day, weight] : {std::pair{Day(2026, 3, 1), 33}, {Day(2026, 9, 1), 42}, {Day(2027, 3, 1), 52}})
    AddWeighing(eweLambs, day, weight);
  AddWorksSale(eweLambs, Day(2026, 3, 10), 120);

  TEnterprise& angus = *enterprises.FindOrCreateEnterprise1("Angus" + ASuffix, spBeef);
  TMob& cows = AddMob(angus, "Cows" + ASuffix, 1, sxHeifer, true, 60, 110, 560);
  TMob& steers = AddMob(angus, "R2 Steers" + ASuffix, 1, sxSteer, false, 22, 30, 400);
  TMob& heifers = AddMob(angus, "Heifers" + ASuffix, 1, sxHeifer, false, 0, 0, 0);
  TMob& calves = AddMob(angus, "Calves" + ASuffix, 1, sxMixedBeef, false, 0, 0, 0);
  TMob& calves2 = AddMob(angus, "Calves 2026" + ASuffix, 1, sxMixedBeef, false, -12, 0, 0);
  AddMating(cows, Day(2024, 12, 1), heifers, calves);
  AddMating(cows, Day(2025, 12, 1), calves2, calves2);
  for (int year : {2026, 2027}) AddWorksSale(cows, Day(year, 5, 10), 15);
  for (const auto& [day, weight] : {std::pair{Day(2025, 11, 15), 500}, {Day(2026, 2, 15), 560}})
    AddWeighing(steers, day, weight);
  AddWorksSale(steers, Day(2025, 12, 15), 15);
  AddWorksSale(steers, Day(2026, 3, 20), 0);
  for (const auto& [day, weight] : {std::pair{Day(2026, 9, 1), 240}, {Day(2027, 3, 1), 340}, {Day(2027, 6, 1), 360}})
    AddWeighing(heifers, day, weight);
  for (const auto& [day, weight] : {std::pair{Day(2026, 9, 1), 260}, {Day(2027, 1, 10), 380}})
    AddWeighing(calves, day, weight);
  AddWorksSale(calves, Day(2027, 1, 15), 0);
  AddWeighing(calves2, Day(2027, 6, 1), 230);
  for (TMob* mob : {&ewes, &hoggets, &wethers, &lambs, &eweLambs, &lambs2, &cows, &steers, &heifers, &calves, &calves2})
    mob->GetEvents().RefreshSets();
}

}  // namespace demo_farm

// Builds the demo farm into AFarm, a new empty farm.
inline void BuildDemoFarm(TFarm& AFarm) {
  using demo_farm::Day;
  AFarm.SetName("Kowhai Downs");
  AFarm.SetFarmClass(4);
  auto* contact = static_cast<TContact*>(AFarm.GetContacts().AddItem());
  contact->SetFirstName("Aroha");
  contact->SetLastName("Ngata");
  contact->SetPosition("Farm manager");
  FillFarmDefaults(AFarm);
  TCalendar& cal = AFarm.GetCalendar();
  cal.GetRun().SetStart1Code(202507);
  cal.GetRun().SetCount(24);
  cal.GetDisplay().SetStart1Code(202507);
  cal.GetDisplay().SetCount(12);

  TPlan& plan = *AFarm.GetPlan();
  TFarmletData& farmlets = plan.GetFarmlets();
  farmlets.GetUnit(0)->SetName("Home Block");
  static_cast<TFarmlet*>(farmlets.GetList().AddItem())->SetName("Runoff");

  TPastureLibrary library;
  demo_farm::AddBlocks(AFarm, library, "");
  plan.GetCovers().SetMassOn(Day(2025, 9, 15), 1750);
  plan.GetCovers().SetMassOn(Day(2026, 3, 15), 2250);

  // The target of each calendar month, January first: 2200 in summer down to 1600 in winter, from the opening month
  // (June 2025) to the run's last.
  static const float kTargets[] = {2200, 2100, 2000, 1900, 1700, 1600, 1600, 1700, 1800, 2000, 2100, 2200};
  TTarget& target = AFarm.GetTarget();
  for (int code = 202506; code <= 202706; code = code % 100 == 12 ? code + 89 : code + 1) {
    target.SetTargetCover(code, kTargets[code % 100 - 1]);
    target.SetRangeBelow(code, 200);
    target.SetRangeAbove(code, 300);
  }

  // Prices of the 2025-26 season: the schedules' indicators per kg of carcass.
  TPrice& prices = *static_cast<TPrice*>(AFarm.GetSchedules().GetItem(0));
  prices.GetStockPrices().GetSheep().SetBaseIndicator(10.0f);
  prices.GetStockPrices().GetPrime().SetBaseIndicator(7.5f);
  prices.GetStockPrices().GetBull().SetBaseIndicator(7.2f);
  demo_farm::AddStock(plan, "");
  // The stock valued at national average market values per head (the tax values, as the farm's plan values it).
  auto& taxYear = static_cast<TTaxYear&>(*AFarm.GetTaxYears().AddItem());
  taxYear.SetName("2025");
  static const float kSheepValues[] = {140, 125, 190, 165, 120, 110, 450};
  static const float kBeefValues[] = {900, 1350, 1600, 1000, 1450, 1800, 3200};
  for (int i = 0; i < TTaxValueGroup::kValues; ++i) {
    taxYear.GetSheep().SetByIndex(i, kSheepValues[i]);
    taxYear.GetBeef().SetByIndex(i, kBeefValues[i]);
  }

  // 80 t DM of baleage each winter: bought in July's first part at $95 a bale, fed on Home Block over July and August.
  TFeed* baleage = AFarm.GetFeeds().FindByNameAndClass("Baleage", fcConserved);
  TSupplement& supplement = plan.GetSupps().FindOrCreateByFeed(baleage);
  TUnitFeed& fed = farmlets.GetUnit(0)->GetIntake().AddFeed();
  fed.SetFeed(baleage);
  const double bale = double{baleage->GetUnitSize()} * baleage->GetDM() / 100;  // kg DM
  for (int code : {202507, 202607}) supplement.SetBought(code, 1, static_cast<float>(80000 / bale));
  baleage->GetCashPrices().SetDailyBetween(cal.GetRun().GetStartDateInt(), cal.GetRun().GetEndDateInt(), 95);
  for (int code : {202507, 202508, 202607, 202608})
    for (int part = 1; part <= 3; ++part) fed.GetField().SetDMFed(code, part, 80000.0f / 6);

  // The farm tree opens on the mob Ewes, whose page then shows.
  AFarm.SetLastSelectedID(plan.GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0)->GetIDString());
}
