#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/day_number.h"
#include "common/series/daily_single.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/core/contact.h"
#include "model/core/farm_context.h"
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
#include "model/events/death.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/events/shear.h"
#include "model/events/transfer_out.h"
#include "model/events/remote_mob.h"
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
// hill-country sheep and beef farm of 300 ha near Masterton (region Lower North Island) with the farm defaults, run
// July 2025 to June 2027 (two farming years) and shown July 2025 to June 2026. Farmlets "Home Block" and "Runoff";
// pastoral blocks "River Flats" (45 ha) and "Terraces" (120 ha) in Home Block and "Back Hill" (135 ha) in Runoff,
// with farm cover measurements in September 2025 and March 2026 and cover targets from 1600 kg DM/ha in winter to 2200
// in summer; "Romney" sheep (Ewes, Hoggets, Wethers, Lambs, Ewe Lambs, Lambs 2026, Ewe Lambs 2026) and "Angus" beef
// cattle (Cows, R2 Steers, Heifers, Calves, Calves 2026), both breeding enterprises, with matings, shearings, sales,
// deaths, transfers and planned weights (see AddStock); the 2025-26 season's schedule prices, the schedule both
// enterprises name, and national average market values for the stock; 80 t DM of baleage bought each July at $95 a
// bale and fed on Home Block, where the ewes graze, in July and August. The caller fixes the clock and installs what
// new matings read (the settings store).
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
// ATailPct, the planned young tailed per 100 mated instead of the model's, and with AWeanLoss, the planned share of the
// young tailed that die before weaning (percent).
inline void AddMating(TMob& AMob, int AMateDate, TMob& AFemales, TMob& AMales, float ATailPct = 0,
                      float AWeanLoss = 0) {
  TMating& mating = *AMob.GetMatings()->AddMating();
  mating.SetMateDate(AMateDate);
  if (ATailPct > 0) mating.GetBirth().SetTailPctUser(ATailPct);
  if (AWeanLoss > 0) mating.GetWean().SetWeanLossUser(AWeanLoss);
  mating.GetWean().SetMobFemale(&AFemales);
  mating.GetWean().SetMobMale(&AMales);
}

// A sale of AHead head (all of them when 0, but AKept) of AMob to ADest on ADay.
inline void AddSale(TMob& AMob, int ADay, int AHead, TSaleDest ADest, int AKept = 0) {
  auto& sale = static_cast<TSale&>(*AMob.GetEvents().AddEvent(&TSale::ClassInfo()));
  sale.SetEventDate(ADay);
  sale.SetRuleType(rtRandom);
  sale.GetSell().SetVerb(AHead > 0 ? svNumber : svAll);
  if (AHead > 0) sale.GetSell().SetNumber(AHead);
  if (AHead == 0 && AKept > 0) {
    sale.GetKeep().SetActive(true);
    sale.GetKeep().SetVerb(svNumber);
    sale.GetKeep().SetNumber(AKept);
  }
  sale.SetDest(ADest);
}

inline void AddWorksSale(TMob& AMob, int ADay, int AHead, int AKept = 0) {
  AddSale(AMob, ADay, AHead, sdWorks, AKept);
}

// AHead head of AMob dying on ADay, taken at random (a dam's young at foot go with her).
inline void AddDeaths(TMob& AMob, int ADay, int AHead) {
  auto& death = static_cast<TDeath&>(*AMob.GetEvents().AddEvent(&TDeath::ClassInfo()));
  death.SetEventDate(ADay);
  death.SetRuleType(rtRandom);
  death.GetSell().SetVerb(svNumber);
  death.GetSell().SetNumber(AHead);
}

// The deaths of AMob in each month from AFirstCode (a month code) on, the 15th of the month: AHead[0] in the first
// month, AHead[1] in the next and so on; a month of 0 has none.
inline void AddMonthlyDeaths(TMob& AMob, int AFirstCode, std::initializer_list<int> AHead) {
  int year = AFirstCode / 100, month = AFirstCode % 100;
  for (int head : AHead) {
    if (head > 0) AddDeaths(AMob, Day(year, month, 15), head);
    if (++month > 12) month = 1, ++year;
  }
}

// All the head of AMob moving into the mob ADest of the same enterprise on ADay.
inline void AddTransferAll(TMob& AMob, int ADay, const std::string& ADest) {
  auto& transfer = static_cast<TTransferOut&>(*AMob.GetEvents().AddEvent(&TTransferOut::ClassInfo()));
  transfer.SetEventDate(ADay);
  transfer.SetRuleType(rtRandom);
  transfer.GetSell().SetVerb(svAll);
  transfer.GetDest().SetName(ADest);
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

// The flock and the herd: head at the start, culled, kept and sold each year.
inline constexpr int kEwes = 1100, kHoggets = 250, kWethers = 300, kCullEwes = 200, kReplacements = 270;
inline constexpr int kStoreLambs = 420, kStoreEweLambs = 300, kPrimeLambs = 150;
inline constexpr float kTailPct = 118, kWeanLoss = 1.5f;  // lambs tailed per 100 ewes mated; % of them lost by weaning
inline constexpr int kCows = 100, kSteers = 12, kCullCows = 14;

// The demo's two enterprises with their mobs, matings, shearings, sales, deaths, transfers and planned weights, every
// name ending in ASuffix; both are breeding enterprises priced by the farm's first schedule. Both years follow the
// hill-country calendar. The ewe flock leads: 1100 ewes are mated in April (the first year's mating before the run)
// and lamb in September, 118 lambs tailed per 100 ewes; their lambs are weaned in mid December, the ewe lambs apart,
// and most sold store a few days later; the rest of the male lambs go to works in January and March, at about 36 and
// 40 kg, and the ewe lambs but 270 replacements in March. The replacements run on as hoggets, are shorn in October and
// join the ewes as two-tooths on 1 April, before the mating; the first year's hoggets are on the farm at the start.
// The ewes are shorn in December and 200 cull ewes go to works in January; 300 wethers grow wool on the hill. The cows
// are mated in December (the first year's mating before the run) and calve in September; their calves are weaned in
// autumn, the first year's heifer calves kept as replacements and its steer calves sold as yearlings the next January.
// The R2 steers are finished over the first summer and the cull cows sold each May. Stock dies month by month as on
// such a farm: about 4 % of the ewes a year, most of them around lambing, 2 % of the hoggets, wethers and cows, 1.5 %
// of the lambs tailed before weaning and a few more after it. A mob's age counts from the run's start, so the second
// year's lambs and calves run as mobs of their own, a year younger than the first year's.
inline void AddStock(TPlan& APlan, const std::string& ASuffix) {
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  auto* farm = static_cast<TFarm*>(TFarmObject::FindFarm(&APlan));
  TPrice* schedule = static_cast<TPrice*>(farm->GetSchedules().GetItem(0));
  TEnterprise& romney = *enterprises.FindOrCreateEnterprise1("Romney" + ASuffix, spSheep);
  romney.SetCategory(1);  // "Breeding"
  romney.SetSchedule(schedule);
  TMob& ewes = AddMob(romney, "Ewes" + ASuffix, 0, sxEwe, true, 48, kEwes, 67, 2.5f);
  TMob& hoggets = AddMob(romney, "Hoggets" + ASuffix, 1, sxEwe, false, 10, kHoggets, 38, 1.5f);
  TMob& wethers = AddMob(romney, "Wethers" + ASuffix, 1, sxWether, true, 36, kWethers, 58, 2.8f);
  TMob& lambs = AddMob(romney, "Lambs" + ASuffix, 0, sxMixedSheep, false, 0, 0, 0);
  TMob& eweLambs = AddMob(romney, "Ewe Lambs" + ASuffix, 0, sxEwe, false, 0, 0, 0);
  TMob& lambs2 = AddMob(romney, "Lambs 2026" + ASuffix, 0, sxMixedSheep, false, -12, 0, 0);
  TMob& eweLambs2 = AddMob(romney, "Ewe Lambs 2026" + ASuffix, 0, sxEwe, false, -12, 0, 0);
  AddMating(ewes, Day(2025, 4, 10), eweLambs, lambs, kTailPct, kWeanLoss);
  AddMating(ewes, Day(2026, 4, 10), eweLambs2, lambs2, kTailPct, kWeanLoss);
  AddShearing(hoggets, Day(2025, 10, 15));
  AddShearing(eweLambs, Day(2026, 10, 15));
  for (int year : {2025, 2026}) {
    AddShearing(wethers, Day(year, 11, 20));
    AddShearing(ewes, Day(year, 12, 15));
    AddWorksSale(ewes, Day(year + 1, 1, 20), kCullEwes);
    TMob& crop = year == 2025 ? lambs : lambs2;
    TMob& ewesKept = year == 2025 ? eweLambs : eweLambs2;
    AddSale(crop, Day(year, 12, 20), kStoreLambs, sdStore);
    AddSale(ewesKept, Day(year, 12, 20), kStoreEweLambs, sdStore);
    AddWeighing(crop, Day(year + 1, 1, 25), 36);
    AddWorksSale(crop, Day(year + 1, 1, 28), kPrimeLambs);
    AddWeighing(crop, Day(year + 1, 3, 5), 40);
    AddWorksSale(crop, Day(year + 1, 3, 8), 0);
    AddWeighing(ewesKept, Day(year + 1, 3, 1), 33);
    AddWorksSale(ewesKept, Day(year + 1, 3, 10), 0, kReplacements);
    AddMonthlyDeaths(crop, (year + 1) * 100 + 1, {4, 2});
  }
  AddTransferAll(hoggets, Day(2026, 4, 1), "Ewes" + ASuffix);
  AddTransferAll(eweLambs, Day(2027, 4, 1), "Ewes" + ASuffix);
  AddWeighing(ewes, Day(2026, 3, 10), 67);
  AddWeighing(hoggets, Day(2025, 11, 12), 48);
  AddWeighing(hoggets, Day(2026, 3, 20), 54);
  for (const auto& [day, weight] : {std::pair{Day(2026, 9, 1), 42}, {Day(2027, 3, 20), 54}})
    AddWeighing(eweLambs, day, weight);
  AddWeighing(eweLambs2, Day(2027, 6, 1), 38);
  // Deaths by month from July 2025: the ewes' most around lambing, the rest a few each month.
  AddMonthlyDeaths(ewes, 202507, {3, 5, 8, 6, 4, 3, 3, 3, 3, 3, 3, 4, 3, 5, 8, 6, 4, 3, 3, 3, 3, 3, 3, 4});
  AddMonthlyDeaths(hoggets, 202507, {1, 1, 1, 0, 1, 0, 1, 0, 1});
  AddMonthlyDeaths(eweLambs, 202601, {2, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 1});
  AddMonthlyDeaths(eweLambs2, 202701, {2, 1, 1, 0, 1, 0});
  AddMonthlyDeaths(wethers, 202507, {1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0});

  TEnterprise& angus = *enterprises.FindOrCreateEnterprise1("Angus" + ASuffix, spBeef);
  angus.SetCategory(1);  // "Breeding"
  angus.SetSchedule(schedule);
  TMob& cows = AddMob(angus, "Cows" + ASuffix, 1, sxHeifer, true, 60, kCows, 560);
  TMob& steers = AddMob(angus, "R2 Steers" + ASuffix, 1, sxSteer, false, 22, kSteers, 400);
  TMob& heifers = AddMob(angus, "Heifers" + ASuffix, 1, sxHeifer, false, 0, 0, 0);
  TMob& calves = AddMob(angus, "Calves" + ASuffix, 1, sxMixedBeef, false, 0, 0, 0);
  TMob& calves2 = AddMob(angus, "Calves 2026" + ASuffix, 1, sxMixedBeef, false, -12, 0, 0);
  AddMating(cows, Day(2024, 12, 1), heifers, calves);
  AddMating(cows, Day(2025, 12, 1), calves2, calves2);
  for (int year : {2026, 2027}) AddWorksSale(cows, Day(year, 5, 10), kCullCows);
  for (const auto& [day, weight] : {std::pair{Day(2025, 11, 15), 500}, {Day(2026, 2, 15), 560}})
    AddWeighing(steers, day, weight);
  AddWorksSale(steers, Day(2025, 12, 15), kSteers / 2);
  AddWorksSale(steers, Day(2026, 3, 20), 0);
  for (const auto& [day, weight] : {std::pair{Day(2026, 9, 1), 240}, {Day(2027, 3, 1), 340}, {Day(2027, 6, 1), 360}})
    AddWeighing(heifers, day, weight);
  for (const auto& [day, weight] : {std::pair{Day(2026, 9, 1), 260}, {Day(2027, 1, 10), 380}})
    AddWeighing(calves, day, weight);
  AddWorksSale(calves, Day(2027, 1, 15), 0);
  AddWeighing(calves2, Day(2027, 6, 1), 230);
  for (int year : {2025, 2026}) {
    AddDeaths(cows, Day(year, 8, 20), 1);
    AddDeaths(cows, Day(year, 10, 5), 1);
  }
  AddDeaths(heifers, Day(2026, 8, 10), 1);
  for (TMob* mob :
       {&ewes, &hoggets, &wethers, &lambs, &eweLambs, &lambs2, &eweLambs2, &cows, &steers, &heifers, &calves, &calves2})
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
  AFarm.GetContext().SetRegion(5);  // "Lower North Island"
  AFarm.GetContext().SetDistrict(15);  // "Masterton"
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
