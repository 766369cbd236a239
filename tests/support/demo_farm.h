#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "common/day_number.h"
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
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/events/weight.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/feed/unit_feed.h"
#include "model/feed/unit_intake.h"
#include "model/feed/unit_sub_feed.h"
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

// The demo farm that ./run.sh shows through the console and data/demo-farm.tvx holds: "Kowhai Downs", a hill-country
// sheep and beef farm of 300 ha with the farm defaults, run July 2025 to June 2027 and shown July 2025 to June 2026.
// Farmlets "Home Block" and "Runoff"; pastoral blocks "River Flats" (45 ha) and "Terraces" (120 ha) in Home Block and
// "Back Hill" (135 ha) in Runoff, with farm cover measurements in September 2025 and March 2026 and cover targets
// from 1600 kg DM/ha in winter to 2200 in summer; "Romney" sheep (Ewes, Hoggets, Lambs) and "Angus" beef cattle
// (Cows, R2 Steers, Calves) with matings, sales and weighings; 50 t DM of baleage bought and fed on Home Block, where
// the ewes graze, in July and August 2025. The caller fixes the clock and installs what new matings read (the settings
// store).
namespace demo_farm {

inline int Day(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

// A mob of AEnterprise named AName from the run's first month, in farmlet AUnit, of ASex, with ANumber head of
// ALiveWt kg at the start (none: empty until something moves in).
inline TMob& AddMob(TEnterprise& AEnterprise, const std::string& AName, int AUnit, TSexType ASex, bool AMixedAge,
                    int AStartAge, int ANumber, float ALiveWt) {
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
  }
  return mob;
}

// A mating of AMob on AMateDate whose young of both sexes are weaned into AYoung.
inline void AddMating(TMob& AMob, int AMateDate, TMob& AYoung) {
  TMating& mating = *AMob.GetMatings()->AddMating();
  mating.SetMateDate(AMateDate);
  mating.GetWean().SetMobFemale(&AYoung);
  mating.GetWean().SetMobMale(&AYoung);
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

// The demo's two enterprises with their mobs, matings, sales and weighings, every name ending in ASuffix.
inline void AddStock(TPlan& APlan, const std::string& ASuffix) {
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  TEnterprise& romney = *enterprises.FindOrCreateEnterprise1("Romney" + ASuffix, spSheep);
  TMob& ewes = AddMob(romney, "Ewes" + ASuffix, 0, sxEwe, true, 48, 1450, 62);
  TMob& hoggets = AddMob(romney, "Hoggets" + ASuffix, 1, sxEwe, false, 14, 350, 38);
  TMob& lambs = AddMob(romney, "Lambs" + ASuffix, 0, sxMixedSheep, false, 0, 0, 0);
  AddMating(ewes, Day(2026, 4, 10), lambs);
  AddWorksSale(ewes, Day(2026, 1, 20), 250);
  AddWeighing(ewes, Day(2026, 3, 10), 64);
  AddWeighing(hoggets, Day(2025, 11, 12), 46);

  TEnterprise& angus = *enterprises.FindOrCreateEnterprise1("Angus" + ASuffix, spBeef);
  TMob& cows = AddMob(angus, "Cows" + ASuffix, 1, sxHeifer, true, 60, 80, 520);
  TMob& steers = AddMob(angus, "R2 Steers" + ASuffix, 1, sxSteer, false, 16, 220, 360);
  TMob& calves = AddMob(angus, "Calves" + ASuffix, 1, sxMixedBeef, false, 0, 0, 0);
  AddMating(cows, Day(2025, 12, 1), calves);
  AddWeighing(steers, Day(2025, 10, 15), 420);
  AddWorksSale(steers, Day(2026, 4, 20), 0);
  for (TMob* mob : {&ewes, &hoggets, &lambs, &cows, &steers, &calves}) mob->GetEvents().RefreshSets();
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

  demo_farm::AddStock(plan, "");

  // 50 t DM of baleage: bought in July 2025's first part, fed on Home Block over July and August 2025.
  TFeed* baleage = AFarm.GetFeeds().FindByNameAndClass("Baleage", fcConserved);
  TSupplement& supplement = plan.GetSupps().FindOrCreateByFeed(baleage);
  TUnitFeed& fed = farmlets.GetUnit(0)->GetIntake().AddFeed();
  fed.SetFeed(baleage);
  const double bale = double{baleage->GetUnitSize()} * baleage->GetDM() / 100;  // kg DM
  supplement.SetBought(202507, 1, static_cast<float>(50000 / bale));
  for (int code : {202507, 202508})
    for (int part = 1; part <= 3; ++part) fed.GetField().SetDMFed(code, part, 50000.0f / 6);

  // The farm tree opens on the mob Ewes, whose page then shows.
  AFarm.SetLastSelectedID(plan.GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0)->GetIDString());
}
