/*
 * Turns a mob's periods, weighings and names into plot coordinates for the calendar's display
 * range. Each list builder counts days from the start of that range and passes the count through
 * XOfDay, so spans, handles, markers and name changes share one axis whichever unit is in use.
 * Nothing is cached between calls, so lists fetched before a model edit must be fetched again.
 * Without a mob or a calendar the list builders return empty lists, except the legend, which needs
 * only the mob.
 */
#include "reports/stock/lwt/live_weight_plot_model.h"

#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/events/event_list.h"
#include "model/events/weight.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"

namespace {

constexpr float kHeadroom = 1.1f;  // the left axis reaches a tenth above the mature weight
constexpr float kNoMobMaxLwt = 100;

TMobPeriodList* AllUnits(TMob* AMob) { return AMob ? AMob->GetMobPeriods().GetByUnit(-1) : nullptr; }

}  // namespace

float TLiveWeightPlotModel::GetMaxLwt() const { return FMob ? FMob->GetMatureLwt() * kHeadroom : kNoMobMaxLwt; }

// In month-width mode the day is cut to a whole number before the lookup, so day 14.5 is placed
// where day 14 is. By day, or without a calendar, the value passes through unchanged and keeps its
// fraction.
double TLiveWeightPlotModel::XOfDay(double ADay) const {
  if (FByDay || !FCal) return ADay;
  return FCal->GetDisplay().GetSubMonths().GetWidthByDay(static_cast<int>(ADay));
}

// Must use the same unit as XOfDay, or the plotted positions would not fit the axis.
double TLiveWeightPlotModel::GetMaxX() const {
  if (!FCal) return 0;
  const TMonthRange& display = FCal->GetDisplay();
  return FByDay ? display.GetDays() : display.GetSubMonths().GetTotalWidth();
}

std::vector<TLiveWeightSpan> TLiveWeightPlotModel::Spans() const {
  std::vector<TLiveWeightSpan> spans;
  TMobPeriodList* periods = AllUnits(FMob);
  if (!periods || !FCal) return spans;
  TMobPeriodSet& shown = periods->GetDisplay();
  spans.reserve(static_cast<size_t>(shown.GetCount()));
  int day = 0;
  bool anyBefore = false;
  for (int i = 0; i < shown.GetCount(); ++i) {
    const TMobPeriod& period = *shown.GetPeriod(i);
    TLiveWeightSpan& span = spans.emplace_back();
    // The running total before and after adding the period's length gives the two edges, so a
    // span's X1 equals the next one's X0 and no gap can open between them.
    span.X0 = XOfDay(day);
    day += period.GetDays();
    span.X1 = XOfDay(day);
    span.Body0 = period.GetStartBodyWt();
    span.Preg0 = period.GetStartPregBodyWt();
    span.Live0 = period.GetStartLiveWt();
    span.Body1 = period.GetEndBodyWt();
    span.Preg1 = period.GetEndPregBodyWt();
    span.Live1 = period.GetEndLiveWt();
    span.Any = period.GetAny();
    span.AnyPrev = anyBefore;
    anyBefore = span.Any;
    // Only now is the next period known, so the previous span's provisional step target is
    // replaced. If one period closes at 420 kg and the next opens at 430, the first span's
    // StepLive changes from 420 to 430.
    if (i > 0) {
      TLiveWeightSpan& before = spans[spans.size() - 2];
      before.StepBody = span.Body0;
      before.StepPreg = span.Preg0;
      before.StepLive = span.Live0;
    }
    // Provisional target: the span's own closing weights. The last span keeps them, so its lines
    // do not step at the right edge of the plot.
    span.StepBody = span.Body1;
    span.StepPreg = span.Preg1;
    span.StepLive = span.Live1;
  }
  return spans;
}

bool TLiveWeightPlotModel::GetCanEditInitial() const {
  if (!FMob || !FCal) return false;
  // Either range may have no first month, so both pointers are tested before their codes are
  // compared; an empty range means no editing.
  const TMonth* first = FCal->GetDisplay().GetMonths().GetFirst();
  const TMonth* runFirst = FCal->GetRun().GetMonths().GetFirst();
  return FMob->GetOpenState() == osNone && first && runFirst && first->GetCode() == runFirst->GetCode();
}

std::vector<TLiveWeightHandle> TLiveWeightPlotModel::Handles() const {
  std::vector<TLiveWeightHandle> handles;
  TMobPeriodList* periods = AllUnits(FMob);
  if (!periods || !FCal) return handles;
  const bool canEditInitial = GetCanEditInitial();
  const TMonthList& months = FCal->GetDisplay().GetMonths();
  int day = 0;
  for (int i = 0; i < months.GetCount(); ++i) {
    const TMonth& month = *months.GetMonth(i);
    const int code = month.GetCode();
    // Handles belong to whole months, so sub-code 0 is asked for even where the calendar shows the
    // month in parts.
    const TMobPeriodSet* set = periods->GetMonthByCode(code, 0);
    const bool stocked = set && (FByDay ? set->InitialNumber() > 0 : set->StartNumber() > 0);
    if ((i > 0 || canEditInitial) && stocked)
      handles.push_back({code, XOfDay(day), set->StartLiveWt(), FMob->GetFixedStartLwt(code)});
    // Counted for months without a handle too; otherwise the handles after a skipped month would
    // sit too far left.
    day += month.GetDays();
  }
  return handles;
}

std::vector<TLiveWeightMarker> TLiveWeightPlotModel::Markers() const {
  std::vector<TLiveWeightMarker> markers;
  if (!FMob || !FCal) return markers;
  const TMonthRange& display = FCal->GetDisplay();
  const double start = display.GetStartDate();
  const TEventList& events = FMob->GetEvents();
  for (int i = 0; i < events.GetCount(); ++i) {
    // The cast gives null for other kinds of event, which are then skipped together with empty and
    // null weighings.
    const auto* weighing = dynamic_cast<const TWeight*>(events.GetEvent(i));
    if (!weighing || weighing->GetEmpty() || weighing->GetIsNull()) continue;
    const double date = weighing->GetEventDate();
    if (!display.GetDateInRange(date)) continue;
    // The range test above ensures the difference counts from the first display day, as XOfDay
    // expects.
    markers.push_back({XOfDay(date - start), weighing->GetLiveWeight()});
  }
  return markers;
}

std::vector<double> TLiveWeightPlotModel::NameChanges() const {
  std::vector<double> changes;
  if (!FMob || !FCal) return changes;
  const TMonthList& months = FCal->GetDisplay().GetMonths();
  const TMonthlyString& names = FMob->GetNames();
  // The empty test must come first, because the name test dereferences the first and last months.
  // A mob with one name throughout leaves here without the month-by-month comparison.
  if (months.GetCount() == 0 ||
      !names.GetHasMultipleValues(months.GetFirst()->GetCode(), months.GetLast()->GetCode()))
    return changes;
  // The loop starts at the second month, so the count starts at the first month's length: after a
  // 30-day month, a change in the second month lies at day 30.
  int day = months.GetFirst()->GetDays();
  for (int i = 1; i < months.GetCount(); ++i) {
    const TMonth& month = *months.GetMonth(i);
    if (names.GetMostRecent(month.GetCode()) != names.GetMostRecent(months.GetMonth(i - 1)->GetCode()))
      changes.push_back(XOfDay(day));
    day += month.GetDays();
  }
  return changes;
}

std::vector<std::string> TLiveWeightPlotModel::LegendCaptions() const {
  std::vector<std::string> captions;
  if (!FMob) return captions;
  if (FMob->GetSpecies() == spSheep) captions.emplace_back("Fleece");
  if (FMob->HasConceptus()) captions.emplace_back("Conceptus");
  return captions;
}
