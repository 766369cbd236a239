/*
 * Collects opening and closing capital values from the model into labelled lines with a total.
 * Each Fill method clears the old lines first, so the object shows one selection at a time. The
 * farm set, plan and group totals are summed from the lines, while an enterprise's total comes
 * from its mob list. Values are copied, so a change in the model shows only after another fill.
 */
#include "reports/finance/statements/cap_value_rows.h"

#include "common/period_pos.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/livestock_group.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/finance/stock_financial_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"

namespace {

// The month set of a farm's plan for a compared month code, when the code lies in the farm's run and the set holds
// a period.
TPlanFinancialPeriodSet* FarmMonth(TFarm& AFarm, TPlanFinancialPeriodList* AList, int ACode) {
  // The run is tested before the list is searched, and a set without a period counts as missing,
  // so callers need only test for null.
  if (!AList || !AFarm.GetCalendar().GetRun().GetMonthCodeInRangeOffset(ACode, true)) return nullptr;
  TPlanFinancialPeriodSet* set = AList->GetMonthByCodeOffset(ACode, 0, true);
  return set && set->GetAny() ? set : nullptr;
}

// The three Has flags keep their default of true; a caller with missing values must clear them
// itself.
TCapValueLine MakeLine(std::string ALabel, float AOpen, float AClose) {
  return TCapValueLine{std::move(ALabel), AOpen, AClose, AClose - AOpen};
}

}  // namespace

void TCapValueRows::Clear() {
  FLines.clear();
  FTotal = MakeLine("Total", 0, 0);
}

// Change is added up on its own, not taken as Close less Open. With one farm going from 100 to 150
// and another having only an opening 40, the total shows 140, 150 and a change of 50, not 10.
void TCapValueRows::SumLines() {
  FTotal = MakeLine("Total", 0, 0);
  for (const TCapValueLine& line : FLines) {
    if (line.HasOpen) FTotal.Open += line.Open;
    if (line.HasClose) FTotal.Close += line.Close;
    if (line.HasChange) FTotal.Change += line.Change;
  }
}

// A farm without a plan, or without a period list for the unit, still gets a line with its name,
// but with all three values marked missing.
void TCapValueRows::FillFarmSet(TFarmData& ASet, int AUnit) {
  Clear();
  const TMonthList& months = ASet.GetCal().GetDisplay().GetMonths();
  const TMonth* first = months.GetFirst();
  const TMonth* last = months.GetLast();
  TOpenFarmList& farms = ASet.GetFarms();
  for (int i = 0; i < farms.GetCount(); ++i) {
    TFarm& farm = *farms.GetFarm(i);
    TCapValueLine line = MakeLine(farm.GetName(), 0, 0);
    TPlan* plan = farm.FindPlan();
    TPlanFinancialPeriodListSet* lists = plan ? plan->GetFinancialPeriods() : nullptr;
    TPlanFinancialPeriodList* list = lists ? lists->GetByUnit(AUnit) : nullptr;
    // With a single display month, first and last are the same month, and the line runs from that
    // month's start value to its end value.
    const TPlanFinancialPeriodSet* open = first ? FarmMonth(farm, list, first->GetCode()) : nullptr;
    const TPlanFinancialPeriodSet* close = last ? FarmMonth(farm, list, last->GetCode()) : nullptr;
    line.HasOpen = open != nullptr;
    line.HasClose = close != nullptr;
    line.HasChange = open && close;
    if (open) {
      const TPlanFinancialData& data = open->GetData();
      line.Open = data.GetStock().GetCapValStart().GetDollars() + data.GetFeed().GetCapValStartAll();
    }
    if (close) {
      const TPlanFinancialData& data = close->GetData();
      line.Close = data.GetStock().GetCapValEnd().GetDollars() + data.GetFeed().GetCapValEndAll();
    }
    // Worked out again here because MakeLine set it from two zeros. It stays 0 unless both ends
    // exist.
    line.Change = line.HasChange ? line.Close - line.Open : 0;
    FLines.push_back(std::move(line));
  }
  SumLines();
}

void TCapValueRows::FillEnterprise(TEnterprise& AEnterprise, int AUnit) {
  Clear();
  TAuxMobList& visible = AEnterprise.GetMobs().GetVisible();
  for (int i = 0; i < visible.GetCount(); ++i) {
    TMob& mob = *visible.GetMob(i);
    TMobPeriodList* list = mob.GetMobPeriods().GetAllUnits();
    // A mob without a period list shows as 0 rather than as missing, since its Has flags stay
    // true.
    const float open = list ? list->GetDisplay().GetCapitalValue(ppStart) : 0;
    const float close = list ? list->GetDisplay().GetCapitalValue(ppFinish) : 0;
    FLines.push_back(MakeLine(mob.GetName(), open, close));
  }
  const TMobList& mobs = AEnterprise.GetMobs();
  // SumLines would be wrong here: the lines leave out hidden mobs and cover all farmlets, whereas
  // the total follows AUnit. The lines therefore need not add up to it.
  FTotal = MakeLine("Total", mobs.GetCapitalValue(ppStart, AUnit), mobs.GetCapitalValue(ppFinish, AUnit));
}

// Only appends a line; the caller clears beforehand and calls SumLines afterwards.
void TCapValueRows::AddEnterprise(TEnterprise& AEnterprise, int AUnit) {
  const TMobList& mobs = AEnterprise.GetMobs();
  FLines.push_back(
      MakeLine(AEnterprise.GetName(), mobs.GetCapitalValue(ppStart, AUnit), mobs.GetCapitalValue(ppFinish, AUnit)));
}

void TCapValueRows::FillPlan(TPlan& APlan, int AUnit) {
  Clear();
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i) AddEnterprise(*enterprises.GetEnterprise(i), AUnit);
  const TFarmContext* context = APlan.GetContext();
  // The supplement line starts at zero and is added even when the plan has no period list for the
  // unit, so a plan always has one line more than it has enterprises.
  TCapValueLine feed = MakeLine(context ? context->GetLabelSupplement(true) : "Supplements", 0, 0);
  TPlanFinancialPeriodListSet* lists = APlan.GetFinancialPeriods();
  if (TPlanFinancialPeriodList* list = lists ? lists->GetByUnit(AUnit) : nullptr) {
    const TFeedFinancialData& data = list->GetDisplay().GetData().GetFeed();
    feed.Open = data.GetCapValStartAll();
    feed.Close = data.GetCapValEndAll();
    // The change is read from the feed data instead of being derived from the two values above,
    // and replaces the one MakeLine computed.
    feed.Change = data.GetCapValChangeAll().GetDollars();
  }
  FLines.push_back(std::move(feed));
  // Must come after the feed line is added, or the total would leave out the supplements.
  SumLines();
}

void TCapValueRows::FillGroup(TSpeciesGroup& AGroup, int AUnit) {
  Clear();
  for (int i = 0; i < AGroup.GetCount(); ++i) AddEnterprise(*AGroup.GetEnterprise(i), AUnit);
  // A group has no supplement line, so its total covers livestock only.
  SumLines();
}

std::string TCapValueRows::GetWideStr() const {
  // Stays empty when there are no lines; the total's label is not considered.
  std::string wide;
  for (const TCapValueLine& line : FLines)
    if (line.Label.size() > wide.size()) wide = line.Label;
  return wide;
}
