/*
 * Gives each row of the planning grid its figure for a month, takes entries back into the plan,
 * and tells the grid how captions and frames lie over the rows. A row stores no figures: it climbs
 * from its sub-group to the group, the grid data and the plan, and RowType picks the source there.
 * GetMonthData and SetMonthData have to agree on the unit of each row type that takes entries. A
 * missing plan, mob or period reads as 0, and an entry without its target is dropped.
 */
#include "frames/properties/corvith/model/grid_row.h"

#include <algorithm>

#include "common/number_format.h"
#include "common/series/daily_single.h"
#include "frames/properties/corvith/model/grid_data.h"
#include "frames/properties/corvith/model/grid_group.h"
#include "frames/properties/corvith/model/grid_sub_group.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/feed/supplement.h"
#include "model/land/cover_log.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/target.h"
#include "model/periods/area_data.h"
#include "model/periods/diet_field.h"
#include "model/periods/feed_data.h"
#include "model/periods/growth_data.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"

namespace {

const TLandData* LandData(TPlan& APlan, int ACode) {
  // None when there is no period set for the month; the callers test for that and show 0.
  const TLandPeriodSet* set = APlan.GetLandPeriods()->GetAllUnits()->GetMonthByCode(ACode, 0);
  return set ? &set->GetData() : nullptr;
}

const TModelData* ModelData(TPlan& APlan, int ACode) {
  const TModelPeriodSet* set = APlan.GetModelPeriods()->GetAllUnits()->GetMonthByCode(ACode, 0);
  return set ? &set->GetData() : nullptr;
}

// The stock of the farm (or an enterprise) on the farm, as eaten: daily dry matter per grazed hectare.
float DemandEaten(TStockPeriodListSet& APeriods, int ACode, bool ASupplementOnly) {
  const TStockPeriodSet* set = APeriods.GetAllUnits()->GetMonthByCode(ACode, 0);
  if (!set) return 0;
  const TDietField& diet = set->GetData().GetOnFarm().GetDemandInclShed();
  // Both parts come from the same on-farm demand, so the supplement supply row and the total
  // demand row can be compared directly.
  const TIntakeField& eaten = ASupplementOnly ? diet.GetSupplement() : diet.GetTotal();
  return eaten.GetEaten().GetDM().GetDailyPerGrazeHa();
}

// One source for the net growth row, the pasture supply row and the pasture part of total supply,
// so that the three agree.
float PastureSupply(TPlan& APlan, int ACode) {
  const TModelData* model = ModelData(APlan, ACode);
  return model ? model->GetFeed().GetNetGrowth1().GetDM().GetDailyPerGrazeHa() : 0;
}

// A month without nitrogen has no area or amount to divide by and reads 0.
float Ratio(float ANumerator, float ADenominator) { return ADenominator > 0 ? ANumerator / ADenominator : 0; }

// A head count of the mob's events of a month; 0 without them.
template <class TCount>
float EventCount(const TEventSet* ASet, TCount ACount) {
  return ASet ? static_cast<float>(ACount(*ASet)) : 0;
}

// May be null for a month in which the mob has no period set, so callers check it.
TMobPeriodSet* MobMonth(TMob& AMob, int ACode) { return AMob.GetMobPeriods().GetAllUnits()->GetMonthByCode(ACode, 0); }

}  // namespace

TGridRow::TGridRow(TGridSubGroup* AParent, int AIndex) : FParent(AParent), FIndex(AIndex) {}

TGridGroup* TGridRow::Group() const { return FParent ? FParent->Parent() : nullptr; }

TPlan* TGridRow::Plan() const {
  const TGridGroup* group = Group();
  // None as soon as one link on the way up is missing, which is why the readers and writers test
  // the plan first.
  return group && group->Parent() ? group->Parent()->ThePlan : nullptr;
}

TMob* TGridRow::Mob() const { return FParent ? FParent->Mob : nullptr; }
TCrop* TGridRow::Crop() const { return FParent ? FParent->Crop : nullptr; }
TSupplement* TGridRow::Supp() const { return FParent ? FParent->Supp : nullptr; }

float TGridRow::GetMonthData(int AMonthCode) {
  TPlan* plan = Plan();
  const TCalendar* cal = plan ? plan->GetCal() : nullptr;
  // Months outside the plan's run read 0 before any period is looked up.
  if (!cal || !cal->GetRun().GetMonthCodeInRange(AMonthCode)) return 0;
  const int m = AMonthCode;
  TMob* mob = Mob();
  // Looked up when called, so rows that show no events do not search for them.
  const auto events = [mob, m]() { return mob ? mob->GetEvents().GetMonthByCode(m, 0) : nullptr; };
  switch (RowType) {
    case rtArea: {
      const TLandData* land = LandData(*plan, m);
      return land ? land->GetArea().GetPasture() : 0;
    }
    case rtGrowth: {
      const TModelData* model = ModelData(*plan, m);
      return model ? model->GetPasture().GetGrowth().GetDailyPerFarmHa(pgrPot2) : 0;
    }
    case rtNetGrowth:
    case rtPastSupply: return PastureSupply(*plan, m);
    case rtCrop: return 0;
    case rtNRate: {
      const TLandData* land = LandData(*plan, m);
      // The month's totals are divided, not the blocks' rates averaged: an amount of 300 on an
      // area of 20 gives 15.
      return land ? Ratio(land->GetNAmount().GetTotal(), land->GetNArea().GetTotal()) : 0;
    }
    case rtNArea: {
      const TLandData* land = LandData(*plan, m);
      return land ? land->GetNArea().GetTotal() : 0;
    }
    case rtNResp: {
      const TLandData* land = LandData(*plan, m);
      return land ? Ratio(land->GetNResponse().GetTotal(), land->GetNAmount().GetTotal()) : 0;
    }
    case rtMobOpen: {
      const TMobPeriodSet* set = mob ? MobMonth(*mob, m) : nullptr;
      return set ? static_cast<float>(set->StartNumber()) : 0;
    }
    case rtMobSales: return EventCount(events(), [](const TEventSet& A) { return A.SaleNumber(saMain); });
    case rtMobPurchases: return EventCount(events(), [](const TEventSet& A) { return A.PurchaseNumber(saMain); });
    case rtMobWeans: return EventCount(events(), [](const TEventSet& A) { return A.WeanNumber(); });
    case rtMobDeaths: return EventCount(events(), [](const TEventSet& A) { return A.DeathNumber2(saMain); });
    case rtTransferIn: return EventCount(events(), [](const TEventSet& A) { return A.TransferInNumber1(saMain); });
    case rtTransferOut: return EventCount(events(), [](const TEventSet& A) { return A.TransferOutNumber1(saMain); });
    case rtLostFound:
      // A net figure that can be negative: 2 found and 5 lost give -3.
      return EventCount(events(), [](const TEventSet& A) { return A.FoundNumber(saMain) - A.LostNumber(saMain); });
    case rtMobNum: return mob ? static_cast<float>(mob->GetMonthlyEndNumber(m, 0)) : 0;
    case rtMobLwt: return mob ? mob->GetMonthlyEndWeight(m, 0) : 0;
    case rtMobLwg: {
      if (!mob) return 0;
      const float gain = mob->GetBwg(m, 0);
      // Beef gains are shown as stored, those of other species a thousandfold: 0.15 shows as 150.
      // SetMonthData divides by the same 1000, so the two must change together.
      return mob->GetSpecies() == spBeef ? gain : static_cast<float>(static_cast<double>(gain) * 1000);
    }
    case rtMobIntake: {
      const TMobPeriodSet* set = mob ? MobMonth(*mob, m) : nullptr;
      return set ? set->GetAvgDailyDMPerHead(efTotal) : 0;
    }
    case rtMobOffspring: {
      const TMobPeriodSet* set = mob ? MobMonth(*mob, m) : nullptr;
      return set ? static_cast<float>(set->EndNumberOffspring()) : 0;
    }
    case rtTargetCover: {
      const TFarm* farm = plan->GetOwnerFarm();
      return farm ? farm->GetTarget().GetTargetCover(m) : 0;
    }
    case rtCover: return plan->GetPastoralBlocks().GetDisplayEndCover(m, 0);
    case rtFeed: {
      TSupplement* supp = Supp();
      // The cell shows the feed's whole use, to mobs and to the farm; SetMonthData relies on this
      // when it splits an entry.
      return supp ? supp->GetFedToMobs(m, 0, false) + supp->GetFedToFarm(m, 0, false) : 0;
    }
    case rtDemand: return FEnterprise ? DemandEaten(FEnterprise->GetStockPeriods(), m, false) : 0;
    case rtTotDemand: return DemandEaten(*plan->GetStockPeriods(), m, false);
    case rtSuppSupply: return DemandEaten(*plan->GetStockPeriods(), m, true);
    case rtTotSupply:
      // Adds the same two figures that the pasture and supplement supply rows show, so the total
      // matches the rows above it.
      return static_cast<float>(static_cast<double>(PastureSupply(*plan, m)) +
                                DemandEaten(*plan->GetStockPeriods(), m, true));
  }
  return 0;
}

void TGridRow::SetMonthData(int AMonthCode, float AValue) {
  TPlan* plan = Plan();
  if (!plan) return;
  const int m = AMonthCode;
  switch (RowType) {
    case rtGrowth: {
      // The land's own growth figure is scaled; the row shows the model's, which follows once the model runs.
      const TLandData* land = LandData(*plan, m);
      const float current = land ? land->GetPGRSimple().GetDailyPerFarmHa() : 0;
      const TCalendar* cal = plan->GetCal();
      const TMonth* month = cal ? cal->GetRun().GetMonthByCode(m) : nullptr;
      // A growth of 0 cannot be scaled up to the entry, so the entry changes nothing then.
      if (current <= 0 || !month) return;
      // With 40 now and 50 entered the factor is 1.25. It goes to the daily figures of every block
      // from the month's first to its last day, so the proportions between days and between blocks
      // are kept.
      const auto scale = static_cast<float>(static_cast<double>(AValue) / current);
      TPastoralBlockList& blocks = plan->GetPastoralBlocks();
      for (int b = 0; b < blocks.GetCount(); ++b)
        blocks.GetBlock(b)->GetPGRDaily().ScaleBetween(month->GetStartDateInt(), month->GetEndDateInt(), scale);
      return;
    }
    case rtNRate: plan->GetPastoralBlocks().SetMonthlyNRate(m, AValue); return;
    case rtNArea: plan->GetPastoralBlocks().SetMonthlyNArea(m, AValue); return;
    case rtNResp: plan->GetPastoralBlocks().SetMonthlyNResp(m, AValue); return;
    case rtMobNum:
      // A mob without an event set for the month takes no entry.
      if (TMob* mob = Mob())
        if (TEventSet* set = mob->GetEvents().GetMonthByCode(m, 0)) set->SetCloseNumber(saMain, TruncToInt32(AValue));
      return;
    case rtMobLwt:
      if (TMob* mob = Mob()) mob->SetMonthlyEndWeight(m, 0, AValue);
      return;
    case rtMobLwg:
      // The reverse of the reading: 150 entered for a species other than beef is stored as 0.15.
      if (TMob* mob = Mob())
        mob->SetBwg(m, 0, mob->GetSpecies() == spBeef ? AValue : static_cast<float>(static_cast<double>(AValue) / 1000));
      return;
    case rtCover: {
      const float shown = plan->GetPastoralBlocks().GetDisplayEndCover(m, 0);
      // Compared as whole numbers so that confirming a cell unchanged does not record a cover:
      // 2134 entered over a shown 2134.4 is no change, while 2140 is written.
      if (RoundHalfEven(AValue) != RoundHalfEven(shown)) plan->GetCovers().SetCoverByEndMonth(m, 0, AValue);
      return;
    }
    case rtFeed: {
      TSupplement* supp = Supp();
      if (!supp) return;
      // The entry is the total fed, but the mobs' share is not altered here, so the farm takes the
      // rest: 100 entered with 70 fed to mobs gives the farm 30. An entry of 50 gives the farm 0,
      // not a negative amount.
      const float toFarm = std::max(0.0f, AValue - supp->GetFedToMobs(m, 0, false));
      supp->SetFedToFarm(m, 0, false, toFarm);
      // An entry takes off the mark that AddSupplement puts on a new supplement.
      supp->SetMarked(false);
      return;
    }
    // The remaining row types, such as opening numbers, sales and demand, take no entry and drop
    // it silently.
    default: return;
  }
}

bool TGridRow::GetHasTransactions(int AMonthCode) const {
  const TMob* mob = Mob();
  const TEventSet* set = mob ? mob->GetEvents().GetMonthByCode(AMonthCode, 0) : nullptr;
  if (!set) return false;
  for (const TMobEvent* event : set->GetEvents()) {
    switch (event->GetEventType()) {
      // Births and the opening and closing events of a month or part of one do not count as
      // transactions; the first event of another type settles the answer.
      case etBirth:
      case etMonthInitial:
      case etMonthFinal:
      case etSubMonthInitial:
      case etSubMonthFinal: break;
      default: return true;
    }
  }
  return false;
}

bool TGridRow::GetHasCovers(int AMonthCode) const {
  const TPlan* plan = Plan();
  return plan && plan->GetCovers().GetAnyByMonth(AMonthCode, 0);
}

bool TGridRow::GetMobHasPeriod(int AMonthCode) const {
  TMob* mob = Mob();
  // A row without a mob is not bound to a mob's time on the farm, so each month counts as present.
  if (!mob) return true;
  const TMobPeriodSet* set = MobMonth(*mob, AMonthCode);
  return set && set->Any();
}

std::string TGridRow::SubGroupCaption() const {
  // The sub-group's name stands on its first row and the unit on a later one. Demand rows share
  // one type, so the unit is tied to the second row and those below it stay blank.
  if (FIndex == 0) return FParent ? FParent->Caption : std::string();
  switch (RowType) {
    case rtNetGrowth:
    case rtSuppSupply: return "(kgDM/ha/d)";
    case rtCover: return "(kgDM/ha)";
    case rtDemand: return FIndex == 1 ? "(kgDM/ha/d)" : std::string();
    default: return std::string();
  }
}

int TGridRow::RowSpanGroup() const {
  const TGridGroup* group = Group();
  // The first row of the group carries the span over all its rows and the others return 0. Row 0
  // is taken from the group's index, so when the first sub-group is suppressed the span moves to
  // the first row that is left.
  return group && group->GetRow(0) == this ? group->RowCount() : 0;
}

int TGridRow::RowSpanSubGroup() const {
  switch (RowType) {
    case rtArea:
    case rtGrowth:
    case rtNetGrowth:
    case rtCrop: return 0;
    default: break;
  }
  // Relies on the order of TRowType: types from rtTargetCover on have no span, so where a new type
  // is inserted in the enumeration decides whether its caption spans.
  if (RowType >= rtTargetCover) return 0;
  // For a mob of nine rows the first returns 9 and the other eight return 0.
  return FIndex == 0 && FParent ? FParent->Count() : 0;
}

bool TGridRow::FrameTopSubGroup() const { return FIndex == 0; }

// In a sub-group of one row this and FrameTopSubGroup are both true, so that row is framed above
// and below.
bool TGridRow::FrameBottomSubGroup() const { return FParent && FIndex == FParent->Count() - 1; }
