/*
 * Builds standard enterprises from tables and fills a farm with a standard set-up.
 * AddStandardEnterprise has TStandardBuilder write a kind's mobs, gains, events and matings at the
 * tables' own size, then scales the result to the wanted count and resolves its transfers.
 * FillStandardFarm clears a farm and gives it a July to June year, defaults, two contracts and one
 * block. Mob rows look up contracts by name in the farm, so the contracts have to be there before
 * an enterprise that uses them is added.
 */
#include "analysis/plantools/farm_generator.h"

#include <array>
#include <cmath>
#include <string>

#include "analysis/plantools/standard_enterprise_kinds.h"
#include "analysis/plantools/standard_enterprise_tables.h"
#include "common/day_number.h"
#include "common/number_format.h"
#include "common/persist/suspend_guard.h"
#include "common/persist/undo_object_pointer.h"
#include "common/series/daily_single.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_defaults.h"
#include "model/core/general.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/events/transfer_out.h"
#include "model/finance/contract.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/finance/monthly_contract.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/breed_object.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/ownership.h"
#include "model/stock/sex_object.h"
#include "model/stock/sheep.h"

namespace farm_generator {

// The standard block's daily pasture growth of the months July to June, kg DM/ha/day.
constexpr std::array<float, 12> kStandardGrowth = {15, 30, 60, 65, 51, 53, 51, 46, 38, 31, 26, 18};

// SetMob finds contracts by exact name, so a changed name here must also be changed in the mob
// rows that refer to it.
struct THeiferContract {
  const char* Name;
  float Fee;  // each month
};
constexpr THeiferContract kHeiferContracts[] = {{"Heifers by month (Calves)", 5}, {"Heifers by month (Yearlings)", 8}};

// The nine groups a death can draw from, each scaled on its own.
constexpr TSaleSource kDeathSources[] = {dpsAll, dpsDry, dpsLact, dpsAdult, dpsOffspringAll,
                                         dpsPreg, dpsEmpty, dpsOffspringFemale, dpsOffspringMale};

// The day of the table's year: July to December in AStartYear, January to June in the year after.
double TableDate(int AStartYear, int AMonth, int ADay) {
  // With a start year of 2023, month 7 falls in July 2023 and month 6 in June 2024.
  return EncodeDate(AMonth >= 7 ? AStartYear : AStartYear + 1, AMonth, ADay);
}

// Month code of the i-th month (0 July) of the table's year.
int TableMonthCode(int AStartYear, int AIndex) {
  // Index 0 gives month 7, index 5 gives 12 and index 6 wraps round to 1; for a start year of 2023
  // those are 202307, 202312 and 202401.
  const int month = (AIndex + 6) % 12 + 1;
  return (month >= 7 ? AStartYear : AStartYear + 1) * 100 + month;
}

// Builds one standard enterprise into AEnterprise from its kind's tables.
class TStandardBuilder {
public:
  // The two starts serve different ends: AStartCode is the month under which mob names are stored
  // and looked up, while AStartYear dates the gains, events and matings.
  TStandardBuilder(TFarm& AFarm, TEnterprise& AEnterprise, int AStartCode, int AStartYear)
      : FFarm(AFarm), FEnterprise(AEnterprise), FStartCode(AStartCode), FStartYear(AStartYear) {}

  // The order matters: the species is set before AddMob reads it, and all mobs exist by name
  // before any row is applied that refers to one.
  void Build(const TStandardEnterpriseKind& AKind, const TStandardEnterpriseTables& ATables) {
    FEnterprise.SetSpecies(AKind.Species);
    NameNewEnterprise(AKind.Name);
    for (std::span<const TStandardMobRow> part : ATables.Mobs)
      for (const TStandardMobRow& row : part) AddMob(row);
    // A second pass over the same rows, because AgedFrom may name a mob that is listed further
    // down.
    for (std::span<const TStandardMobRow> part : ATables.Mobs)
      for (const TStandardMobRow& row : part) SetMob(row);
    for (std::span<const TStandardGainRow> part : ATables.Gains)
      for (const TStandardGainRow& row : part) SetGains(row);
    for (std::span<const TStandardEventRow> part : ATables.Events)
      for (const TStandardEventRow& row : part) AddEvents(row);
    for (std::span<const TStandardMatingRow> part : ATables.Matings)
      for (const TStandardMatingRow& row : part) AddMating(row);
  }

private:
  // Named as a new enterprise is named: no transfer can break, so the set of open farms is not asked to resolve its
  // transfers again (the generator resolves the enterprise's own at the end).
  void NameNewEnterprise(const char* AName) {
    // The destructor lowers the loading flag even if SetName throws, so the enterprise is not left
    // in its loading state.
    struct TLoading {
      TEnterprise& Enterprise;
      explicit TLoading(TEnterprise& AEnterprise) : Enterprise(AEnterprise) { Enterprise.SetLoading(true); }
      ~TLoading() { Enterprise.SetLoading(false); }
    } loading(FEnterprise);
    FEnterprise.SetName(AName);
  }

  // The mob of that name under StartCode; the tables name only mobs they make.
  TMob& Mob(const char* AName) const {
    TMobList& mobs = FEnterprise.GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m)
      if (mobs.GetMob(m)->GetNames().GetByCode(FStartCode) == AName) return *mobs.GetMob(m);
    // A name not found is a mistake in the tables, so it stops the build instead of dropping the
    // row. If two mobs share a name, the first one is found.
    throw std::logic_error(std::string("The standard enterprise has no mob ") + AName + ".");
  }

  void AddMob(const TStandardMobRow& ARow) {
    TMob& mob = *FEnterprise.GetMobs().AddSpeciesItem(FEnterprise.GetSpecies());
    // The name has to go under FStartCode, since that is the month Mob searches by.
    mob.GetNames().SetByCode(FStartCode, ARow.Name);
  }

  void SetMob(const TStandardMobRow& ARow) {
    TMob& mob = Mob(ARow.Name);
    mob.SetMixedAge(ARow.MixedAge);
    if (ARow.StartAge != kUnset) mob.SetStartAge(ARow.StartAge);
    if (ARow.Sex != kUnset) mob.GetMobClass().GetSex().SetSex(static_cast<TSexType>(ARow.Sex));
    if (ARow.Sire != kUnset) mob.GetMobClass().GetSireBreed().SetBreed(static_cast<TBreedType>(ARow.Sire));
    if (ARow.Dam != kUnset) mob.GetMobClass().GetDamBreed().SetBreed(static_cast<TBreedType>(ARow.Dam));
    TAcquireAge& opening = mob.GetEvents().GetInitialEvent().GetAdult();
    // Numbers, weights and wool count as not given when zero or less, unlike the fields compared
    // with kUnset, where zero is a value like any other.
    if (ARow.Number > 0) opening.SetNumber(ARow.Number);
    if (ARow.LiveWt > 0) opening.SetLiveWt(ARow.LiveWt);
    // The cast is to a reference and throws std::bad_cast for a mob that is not a sheep, so only
    // rows for sheep may give a wool adjustment.
    if (ARow.AdjustWool > 0) dynamic_cast<TSheep&>(mob).SetAdjustWool(ARow.AdjustWool);
    if (ARow.AgedFrom) {
      mob.SetOpenState(osAged);
      mob.SetOtherMob(&Mob(ARow.AgedFrom));
    }
    // The ownership clears the contract: it goes first.
    if (ARow.GrazedOn) mob.SetOwnership(osGrazedOn);
    // A contract name the farm does not hold leaves the mob without a contract and raises no
    // error.
    if (ARow.Contract)
      if (TContract* contract = FFarm.GetContracts().FindByName(ARow.Contract)) {
        mob.SetContractType(contract->GetContractType());
        mob.BindContract(contract->GetContractType());
        mob.GetContractPointer().SetObject(contract);
      }
    if (ARow.Excluded) {
      mob.SetExcludeRepro(true);
      mob.SetExcludeHealth(true);
    }
  }

  // The gains are written straight into the mob's daily table: the mob runs once, when the plan reads it, not after
  // every month.
  void SetGains(const TStandardGainRow& ARow) {
    TMob& mob = Mob(ARow.Mob);
    // NaN marks a month without a gain, which leaves the mob's table untouched there, while 0 is
    // written as a real gain. NaN is unequal even to itself, so the test has to be isnan and not a
    // comparison.
    for (int i = 0; i < 12; ++i)
      if (!std::isnan(ARow.Gains[static_cast<size_t>(i)]))
        mob.GetBWG().SetDailyByMonth(TableMonthCode(FStartYear, i), 0, ARow.Gains[static_cast<size_t>(i)]);
  }

  TMobEvent& AddEvent(TMob& AMob, int AType, int AMonth, int ADay) const {
    TMobEvent* event = AMob.GetEvents().AddByType(AType);
    if (!event) throw std::logic_error("The event list makes no event of type " + std::to_string(AType) + ".");
    event->SetEventDate(TableDate(FStartYear, AMonth, ADay));
    return *event;
  }

  void AddEvents(const TStandardEventRow& ARow) {
    TMob& mob = Mob(ARow.Mob);
    // This type stands for a year of deaths and not for one event: each month with a count gets
    // its own death on the 16th, and the row's Month and Day are not read. Index 0 is July, and
    // index 7 gives 13 % 12 + 1 = 2, February.
    if (ARow.Type == kMonthlyDeaths) {
      for (int i = 0; i < 12; ++i) {
        const int32_t count = ARow.Monthly[static_cast<size_t>(i)];
        if (count == 0) continue;
        auto& death = static_cast<TDisposeEvent&>(AddEvent(mob, etDeath, (i + 6) % 12 + 1, 16));
        if (ARow.SellVerb != kUnset) death.GetSell().SetVerb(static_cast<TSaleVerb>(ARow.SellVerb));
        death.GetSell().SetNumber(count);
      }
      return;
    }
    TMobEvent& event = AddEvent(mob, ARow.Type, ARow.Month, ARow.Day);
    // The event's real class decides which fields of the row are used. An event that is neither a
    // disposal nor an acquisition gets only its date.
    if (auto* disposal = dynamic_cast<TDisposeEvent*>(&event)) SetDisposal(*disposal, ARow);
    if (auto* acquisition = dynamic_cast<TAcquire*>(&event)) {
      TAcquireAge& adult = acquisition->GetAdult();
      if (ARow.Number > 0) adult.SetNumber(ARow.Number);
      if (ARow.LiveWt > 0) adult.SetLiveWt(ARow.LiveWt);
      if (ARow.WoolWt > 0) adult.SetWoolWt(ARow.WoolWt);
      if (ARow.PricePerHead > 0) adult.SetActualPricePerHead(ARow.PricePerHead);
    }
  }

  // The rule type first: changing it may change the Sell verb, which the row then sets.
  static void SetDisposal(TDisposeEvent& AEvent, const TStandardEventRow& ARow) {
    if (ARow.RuleType != kUnset) AEvent.SetRuleType(static_cast<TSaleRuleType>(ARow.RuleType));
    TSaleRule& sell = AEvent.GetSell();
    if (ARow.SellVerb != kUnset) sell.SetVerb(static_cast<TSaleVerb>(ARow.SellVerb));
    if (ARow.Sell != kUnset) sell.SetNumber(ARow.Sell);
    if (ARow.CutOff != kUnset) sell.SetCutOff(ARow.CutOff);
    if (ARow.Percent != kUnset) sell.SetPercent(ARow.Percent);
    // A keep figure makes a second rule beside the Sell rule; it is always a plain number and has
    // to be switched on.
    if (ARow.Keep != kUnset) {
      TSaleRule& keep = AEvent.GetKeep();
      keep.SetVerb(svNumber);
      keep.SetNumber(ARow.Keep);
      keep.SetActive(true);
    }
    if (ARow.Dest != kUnset)
      if (auto* sale = dynamic_cast<TSale*>(&AEvent)) sale->SetDest(static_cast<TSaleDest>(ARow.Dest));
    // Only the destination's name is stored here. It is tied to a mob later, when
    // AddStandardEnterprise calls ResolveTransfers.
    if (ARow.ToMob)
      if (auto* transfer = dynamic_cast<TTransferOut*>(&AEvent)) transfer->GetDest().GetMobPart().SetName(ARow.ToMob);
  }

  void AddMating(const TStandardMatingRow& ARow) {
    TMob& dam = Mob(ARow.Dam);
    TMating* mating = dam.GetMatings()->AddMating();
    if (!mating) throw std::logic_error(std::string("The mob ") + ARow.Dam + " cannot be mated.");
    mating->SetMateDate(TableDate(FStartYear, ARow.Month, ARow.Day));
    // Each unset field is skipped, so the new mating keeps the value it was created with.
    if (ARow.LactDays != kUnset) mating->SetLactDays(ARow.LactDays);
    if (ARow.Sire != kUnset) mating->GetMate().GetSireBreed().SetBreed(static_cast<TBreedType>(ARow.Sire));
    if (ARow.PregPct != kUnset) mating->GetMate().SetPregPctUser(ARow.PregPct);
    if (ARow.TailLoss != kUnset) mating->GetBirth().SetTailLossUser(ARow.TailLoss);
    // Weaned offspring are linked to the mob itself and not by name as transfers are, so an
    // unknown name throws here at once.
    if (ARow.MalesTo) mating->GetWean().SetMobMale(&Mob(ARow.MalesTo));
    if (ARow.FemalesTo) mating->GetWean().SetMobFemale(&Mob(ARow.FemalesTo));
  }

  TFarm& FFarm;
  TEnterprise& FEnterprise;
  int FStartCode;
  int FStartYear;
};

}  // namespace farm_generator

TEnterprise& TFarmGenerator::AddStandardEnterprise(TFarm& AFarm, int AKind, int ACount, int AStartYear) {
  FStartCode = AFarm.GetCalendar().GetRun().GetStart1Code();
  TPlan& plan = *AFarm.GetPlan();
  auto& enterprise = *static_cast<TEnterprise*>(plan.GetEnterprises().AddItem());
  // The guard lasts until the function returns, so building, scaling and resolving all happen
  // under the one suspension.
  TSuspendGuard suspended(&enterprise);
  const TStandardEnterpriseKind* kind = FindStandardEnterpriseKind(AKind);
  const TStandardEnterpriseTables* tables = StandardEnterpriseTables(AKind);
  // A kind without an entry or without tables builds nothing, yet the enterprise has already been
  // added to the plan and is still returned.
  if (kind && tables) farm_generator::TStandardBuilder(AFarm, enterprise, FStartCode, AStartYear).Build(*kind, *tables);
  // The cast keeps the fraction: 1500 wanted on a base of 1000 gives 1.5, where whole-number
  // division would give 1. The base count must not be zero.
  const double factor = static_cast<double>(ACount) / StandardBaseCount(AKind);
  ScaleEnterprise(enterprise, static_cast<float>(factor));
  enterprise.ResolveTransfers();
  return enterprise;
}

void TFarmGenerator::ScaleEnterprise(TEnterprise& AEnterprise, float AFactor) {
  TMobList& mobs = AEnterprise.GetMobs();
  for (int m = 0; m < mobs.GetCount(); ++m) ScaleMob(*mobs.GetMob(m), AFactor);
}

void TFarmGenerator::ScaleMob(TMob& AMob, float AFactor) {
  TEventList& events = AMob.GetEvents();
  // The death totals below are read from the sets, so these are refreshed first to take in the
  // events just added.
  events.RefreshSets();
  using farm_generator::kDeathSources;
  std::array<int32_t, std::size(kDeathSources)> deaths{};
  // The totals are noted before anything is scaled, because the last loop has to start from the
  // unscaled figures. Each total is then rounded once: 7 deaths at 1.2 give 8.4 and so 8, whereas
  // seven single deaths rounded one by one would stay at 7.
  for (size_t i = 0; i < deaths.size(); ++i) deaths[i] = events.GetAll().DeathsBySource(kDeathSources[i]);
  AMob.GetMatings()->Scale(AFactor);
  events.Scale(AFactor);
  for (size_t i = 0; i < deaths.size(); ++i)
    events.GetAll().SetDeathsBySource(kDeathSources[i], RoundToInt32(static_cast<double>(AFactor) * deaths[i]));
}

void TFarmGenerator::FillStandardFarm(TFarm& AFarm, int AStartYear) {
  using farm_generator::TableMonthCode;
  TSuspendGuard suspended(&AFarm);
  AFarm.Clear();
  // Run and display get the same twelve months from July, which is the year that TableMonthCode
  // and the growth table assume.
  for (TMonthRange* range : {&AFarm.GetCalendar().GetRun(), &AFarm.GetCalendar().GetDisplay()}) {
    range->SetStart1Month(7);
    range->SetStart1Year(AStartYear);
    range->SetCount(12);
  }
  AFarm.GetGeneral().SetLongTerm(true);
  AFarm.SetName("Farm");
  AFarm.SetHasDefaultName(true);
  FillFarmDefaults(AFarm);
  AFarm.GetGeneral().SetLastUsedFileName("");
  AFarm.SetConverted(false);
  AFarm.SetSaved(false);

  // The new farm's default contracts include "Cows by month", which the standard farm does not hold: its contracts
  // are the two the dairy grazers look up.
  AFarm.GetContracts().Clear();
  // These are added after FillFarmDefaults and the Clear above; put in any earlier, they would be
  // removed again. The same fee goes into all twelve months.
  for (const farm_generator::THeiferContract& item : farm_generator::kHeiferContracts) {
    auto& contract = *static_cast<TMonthlyContract*>(AFarm.GetContracts().GetByMonth().AddItem());
    contract.SetName(item.Name);
    for (int month = 1; month <= 12; ++month) contract.SetMonthlyFee(month, item.Fee);
  }

  auto& block = *static_cast<TPastoralBlock*>(AFarm.GetPlan()->GetPastoralBlocks().AddItem());
  // Green and dead are shares of one whole, so the two must add up to 100.
  block.SetInitialPctGreen(85);
  block.SetInitialPctDead(15);
  block.SetArea(100);
  // The table starts in July: for a start year of 2023 its first value, 15, goes to 202307 and its
  // last, 18, to 202406.
  for (int i = 0; i < 12; ++i)
    block.GetPGRDaily().SetDailyByMonth(TableMonthCode(AStartYear, i), 0, farm_generator::kStandardGrowth[static_cast<size_t>(i)]);
}
