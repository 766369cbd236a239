/*
 * Turns the model's stock periods into a table of feed intake with one row per display period and
 * one entry per member. Each fill gathers the members in FMobs and, in step with them, a local
 * vector of their period lists, which AddPeriods then reads for each display period. Member i,
 * list i and entry i of a period therefore belong together, and everything downstream relies on
 * that shared index. The cumulative figures and the visible list are derived last, once all
 * entries exist.
 */
#include "reports/stock/allocation/allocation_data.h"

#include "common/draw/color_utils.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"

namespace {

// The on-farm daily intake of standard dry matter eaten in the field by the period of AList holding ADate, per the
// denominator of ACode; 0 without a list or a period there.
float AllocationIntake(TStockPeriodList* AList, int ADate, char ACode) {
  // A missing list ends up as a null period, so one check covers both cases.
  TStockPeriod* period = AList ? AList->GetByDate(ADate) : nullptr;
  if (!period) return 0;
  return period->GetData().GetOnFarm().GetDemandField().GetTotal().GetEaten().GetStdDM().GetDailyByCode(ACode);
}

}  // namespace

void TAllocationData::Clear() {
  FMobs.Clear();
  FPeriods.Clear();
}

void TAllocationData::AddPeriods(TStockPeriodList& AList, const std::vector<TStockPeriodList*>& AMemberLists,
                                 char ACode) {
  // AList supplies only the period boundaries and lengths; the intakes come from the member lists.
  // A member is looked up by the start date alone, so its own periods need not line up. For a
  // display period of 10 days from day 100, the member's period holding day 100 gives the value
  // for all 10 days, even if it ends on day 104.
  TStockPeriodSet& display = AList.GetDisplay();
  for (int p = 0; p < display.GetCount(); ++p) {
    const TStockPeriod& source = *display.GetPeriod(p);
    TAllocationPeriod& period = FPeriods.Add();
    period.Days = source.GetDays();
    // A null member list still gets an entry, with DM 0. Leaving it out would shift the entries of
    // later members to the wrong index.
    for (TStockPeriodList* member : AMemberLists)
      period.Add().DM = AllocationIntake(member, source.GetStartDateInt(), ACode);
  }
}

void TAllocationData::FillFromEnterprise(TEnterprise& AEnterprise, int AUnit, char ACode) {
  Clear();
  std::vector<TStockPeriodList*> lists;
  TMobList& mobs = AEnterprise.GetMobs();
  for (int i = 0; i < mobs.GetCount(); ++i) {
    TMob& mob = *mobs.GetMob(i);
    // Skipped before both the Add and the push_back, so that FMobs and lists stay the same length.
    if (mob.GetOwnership() == osGrazedOff) continue;
    TAllocationMob& member = FMobs.Add();
    member.Name = mob.GetName();
    // A plain pointer into the model, so it holds only while the mob exists; refill after mobs are
    // removed.
    member.Source = &mob;
    lists.push_back(mob.GetStockPeriods().GetByUnit(AUnit));
  }
  // Without a list of the unit there are no periods, and UpdateVisible then leaves every member
  // hidden.
  if (TStockPeriodList* own = AEnterprise.GetStockPeriods().GetByUnit(AUnit)) AddPeriods(*own, lists, ACode);
  FPeriods.Update();
  UpdateVisible(true);
}

void TAllocationData::FillFromGroup(TSpeciesGroup& AGroup, int AUnit, char ACode) {
  Clear();
  // The lists of all enterprises are gathered before any period is added, because each period
  // needs an entry for every mob of the group. With 2 mobs in one enterprise and 3 in another,
  // every period holds 5 entries, whichever enterprise's display set it came from.
  std::vector<TStockPeriodList*> lists;
  for (int e = 0; e < AGroup.GetCount(); ++e) {
    TMobList& mobs = AGroup.GetEnterprise(e)->GetMobs();
    for (int i = 0; i < mobs.GetCount(); ++i) {
      TMob& mob = *mobs.GetMob(i);
      if (mob.GetOwnership() == osGrazedOff) continue;
      TAllocationMob& member = FMobs.Add();
      member.Name = mob.GetName();
      member.Source = &mob;
      lists.push_back(mob.GetStockPeriods().GetByUnit(AUnit));
    }
  }
  // Each enterprise's display set in turn: the periods of a later enterprise cover the display range again.
  for (int e = 0; e < AGroup.GetCount(); ++e)
    if (TStockPeriodList* own = AGroup.GetEnterprise(e)->GetStockPeriods().GetByUnit(AUnit))
      AddPeriods(*own, lists, ACode);
  FPeriods.Update();
  UpdateVisible(true);
}

void TAllocationData::FillFromPlanByEnterprise(TPlan& APlan, int AUnit, char ACode) {
  Clear();
  std::vector<TStockPeriodList*> lists;
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i) {
    TEnterprise& enterprise = *enterprises.GetEnterprise(i);
    TAllocationMob& member = FMobs.Add();
    member.Name = enterprise.GetName();
    member.Source = &enterprise;
    // Intake is read from the enterprise's own periods, not summed over its mobs here, so the
    // ownership test of the mob fills has no counterpart.
    lists.push_back(enterprise.GetStockPeriods().GetByUnit(AUnit));
  }
  // The plan may have no list set; the members are then still listed, but without periods.
  TStockPeriodListSet* own = APlan.GetStockPeriods();
  if (TStockPeriodList* list = own ? own->GetByUnit(AUnit) : nullptr) AddPeriods(*list, lists, ACode);
  FPeriods.Update();
  UpdateVisible(true);
}

void TAllocationData::FillFromPlanByFarmlet(TPlan& APlan, char ACode) {
  Clear();
  std::vector<TStockPeriodList*> lists;
  TFarmletData& farmlets = APlan.GetFarmlets();
  TStockPeriodListSet* own = APlan.GetStockPeriods();
  for (int i = 0; i < farmlets.Count(); ++i) {
    TFarmlet& farmlet = *farmlets.GetUnit(i);
    TAllocationMob& member = FMobs.Add();
    member.Name = farmlet.GetName();
    member.Source = &farmlet;
    member.Color = farmlet.GetColor();
    // The farmlet's index doubles as its unit number, so the order of the farmlets must match the
    // units of the plan's lists.
    lists.push_back(own ? own->GetByUnit(i) : nullptr);
  }
  if (TStockPeriodList* all = own ? own->GetAllUnits() : nullptr) AddPeriods(*all, lists, ACode);
  FPeriods.Update();
  // False keeps the farmlet colours set above; true would replace them with series colours.
  UpdateVisible(false);
}

void TAllocationData::FillFromPlan(TPlan& APlan, int AUnit, char ACode) {
  if (APlan.GetShowFarmlets())
    FillFromPlanByFarmlet(APlan, ACode);
  else
    FillFromPlanByEnterprise(APlan, AUnit, ACode);
}

// Needs the periods already filled, since it reads DM from every entry. GetMob is bounds-checked
// and throws if a period has fewer entries than there are members.
void TAllocationData::UpdateVisible(bool AAssignColors) {
  for (int i = 0; i < FMobs.Count(); ++i) {
    TAllocationMob& member = FMobs.GetMob(i);
    // The colour follows the index among all members, hidden ones included, so a member keeps its
    // colour when another one before it drops out of view.
    if (AAssignColors) member.Color = IndexToSeriesColor(i);
    member.Visible = false;
    for (int p = 0; p < FPeriods.Count(); ++p) {
      TAllocationPeriodMob& entry = FPeriods.GetPeriod(p).GetMob(i);
      entry.Color = member.Color;
      // One period above 0 is enough: intakes of 0, 0 and 1.5 make the member visible.
      if (entry.DM > 0) member.Visible = true;
    }
  }
  // Comes after the loop because it picks members by the flags just set.
  FMobs.BuildVisibleList();
}
