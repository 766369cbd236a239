/*
 * Keeps a mob's diet as a list of items and answers what is eaten or removed by adding up the
 * items' sub-items for one location, month and part. The supplement and pasture sums share one
 * helper that splits the items by their pasture flag, and the quality and utilisation ratios are
 * built from those sums. Two methods write intakes: one fills the months added to a lengthened
 * run, the other sets pasture to what demand leaves after supplements. Both take their months from
 * the calendar's run and do nothing without a calendar.
 */
#include "model/feed/mob_intake.h"

#include "common/month_code.h"
#include "common/persist/suppressed_notices.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/feed/diet_item.h"
#include "model/feed/diet_sub_item.h"
#include "model/feed/mob_demand_query.h"

namespace {

// The month of ARun with calendar month AMonth: the second-last of several, else the last; 0 when there is none.
int SameCalendarMonth(const TMonthRange& ARun, int AMonth) {
  // Each match pushes the previous one back. In a run of 30 months whose first month matches,
  // positions 0, 12 and 24 match and the month at 12 is returned; with a single match secondLast
  // stays 0, so last is returned.
  int last = 0, secondLast = 0;
  int code = ARun.GetStart1Code();
  for (int i = 0; i < ARun.GetCount(); ++i, code = NextMonthCode(code))
    if (MonthCodeMonth(code) == AMonth) {
      secondLast = last;
      last = code;
    }
  return secondLast ? secondLast : last;
}

}  // namespace

TMobIntake::TMobIntake(TUndoObject* AParent) : TFarmList(AParent, &TDietItem::ClassInfo()) {}

TDietItem& TMobIntake::AddDietItem() { return static_cast<TDietItem&>(*AddItem()); }

TDietItem& TMobIntake::AddPasture() {
  TDietItem& item = AddDietItem();
  item.SetIsPasture(true);
  return item;
}

TDietItem* TMobIntake::GetDietItem(int AIndex) const { return static_cast<TDietItem*>(GetItem(AIndex)); }

TDietItem* TMobIntake::GetPasture() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetDietItem(i)->GetIsPasture()) return GetDietItem(i);
  return nullptr;
}

bool TMobIntake::GetInUse(const TFeed* AFeed) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetDietItem(i)->GetFeed() == AFeed) return true;
  return false;
}

namespace {

// The sum over the items (pasture ones when APasture, else the others) of AValue of the location's sub-item.
template <class TValue>
float SumDiet(const TMobIntake& AIntake, bool APasture, int ALocation, const TValue& AValue) {
  // Added up in double so that the narrowing to float happens once, at the end. An item without a
  // sub-item at the location adds nothing.
  double sum = 0;
  for (int i = 0; i < AIntake.GetCount(); ++i) {
    const TDietItem& item = *AIntake.GetDietItem(i);
    if (item.GetIsPasture() != APasture) continue;
    if (const TDietSubItem* sub = item.GetByLocation(ALocation)) sum += AValue(*sub);
  }
  return static_cast<float>(sum);
}

}  // namespace

float TMobIntake::GetSuppMEEaten(int ALocation, int ACode, int APart) const {
  return SumDiet(*this, false, ALocation, [&](const TDietSubItem& s) { return s.GetMEEaten(ACode, APart); });
}

float TMobIntake::GetSuppDMEaten(int ALocation, int ACode, int APart) const {
  return SumDiet(*this, false, ALocation, [&](const TDietSubItem& s) { return s.GetDMEaten(ACode, APart); });
}

float TMobIntake::GetSuppDMRemoved(int ALocation, int ACode, int APart) const {
  return SumDiet(*this, false, ALocation, [&](const TDietSubItem& s) { return s.GetDMRemoved(ACode, APart); });
}

float TMobIntake::GetPastMEEaten(int ALocation, int ACode, int APart) const {
  return SumDiet(*this, true, ALocation, [&](const TDietSubItem& s) { return s.GetMEEaten(ACode, APart); });
}

float TMobIntake::GetPastDMEaten(int ALocation, int ACode, int APart) const {
  return SumDiet(*this, true, ALocation, [&](const TDietSubItem& s) { return s.GetDMEaten(ACode, APart); });
}

float TMobIntake::GetPastDMRemoved(int ALocation, int ACode, int APart) const {
  return SumDiet(*this, true, ALocation, [&](const TDietSubItem& s) { return s.GetDMRemoved(ACode, APart); });
}

float TMobIntake::GetSuppQuality(int ALocation, int ACode, int APart) const {
  const double dm = GetSuppDMEaten(ALocation, ACode, APart);
  // With no DM eaten the division has no meaning, hence the fixed fallback.
  return dm == 0 ? 10.8f : static_cast<float>(GetSuppMEEaten(ALocation, ACode, APart) / dm);
}

float TMobIntake::GetSuppUtilisation(int ALocation, int ACode, int APart) const {
  const double removed = GetSuppDMRemoved(ALocation, ACode, APart);
  return removed > 0 ? static_cast<float>(GetSuppDMEaten(ALocation, ACode, APart) / removed) : 1.0f;
}

float TMobIntake::GetTotal(int ALocation, int ACode, int APart, int AMeasure, int ABasis) const {
  double sum = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (const TDietSubItem* sub = GetDietItem(i)->GetByLocation(ALocation))
      sum += sub->GetIntake(ACode, APart, AMeasure, ABasis);
  return static_cast<float>(sum);
}

void TMobIntake::Extend(const TMobIntake& ATemplate, int AMonths) {
  const TCalendar* cal = GetCal();
  const TCalendar* templateCal = ATemplate.GetCal();
  if (!cal || !templateCal) return;
  const TMonthRange& run = cal->GetRun();
  int code = run.GetStart1Code();
  for (int i = 0; i < run.GetCount(); ++i, code = NextMonthCode(code)) {
    // The run has already grown, so its last AMonths months are the new ones: with 24 months and
    // AMonths 12, positions 0 to 11 are skipped while the loop still steps code on.
    if (i < run.GetCount() - AMonths) continue;
    // The template only supplies the run in which the source month is looked up. The amounts come
    // from this intake's own items, so they must still hold that month.
    const int source = SameCalendarMonth(templateCal->GetRun(), MonthCodeMonth(code));
    if (source == 0) continue;
    for (int k = 0; k < GetCount(); ++k)
      for (int location = 0; location <= 1; ++location) {
        TDietSubItem& sub = *GetDietItem(k)->GetByLocation(location);
        for (int part = 1; part <= 3; ++part) sub.SetMEEaten(code, part, sub.GetMEEaten(source, part));
      }
  }
}

void TMobIntake::UpdateDemand() {
  TDietItem* pasture = GetPasture();
  TMobDemandQuery* demand = TMobDemandQuery::Find<TUndoObject>(this);
  const TCalendar* cal = GetCal();
  if (!pasture || !demand || !cal) return;
  TUndoObject& mob = GetParent() ? *GetParent() : *this;
  // Lives until the method returns, so it covers every write in the loops below. Without a parent
  // the intake itself stands in for the mob.
  const TSuppressedNotices guard(mob);
  const TMonthRange& run = cal->GetRun();
  int code = run.GetStart1Code();
  for (int i = 0; i < run.GetCount(); ++i, code = NextMonthCode(code))
    for (int part = 1; part <= 3; ++part) {
      const double need = demand->GetDailyMEPerHead(code, part);
      const double supplement = GetSuppMEEaten(0, code, part);
      // With a need of 60 and 15 from field supplements pasture gets 45; with 70 from supplements
      // the difference would be negative, so pasture gets 0.
      pasture->GetField().SetMEEaten(code, part, need > supplement ? static_cast<float>(need - supplement) : 0.0f);
    }
}
