/*
 * Turns the periods on display into the pen steps of the minimum cover line. MinCoverSpans lays
 * the periods end to end and takes their end values either straight from the period or from
 * TMinCoverSmoother, which looks up the neighbouring sets and hands their anchors to
 * InterpolateMinCover. MinCoverPath then joins the spans, breaking the line where a value is
 * missing.
 */
#include "reports/pasture/min_cover_line.h"

#include "common/month_code.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/periods/cover_field.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"

std::optional<float> InterpolateMinCover(double ADay, const std::optional<TMinCoverAnchor>& APrevious,
                                         const std::optional<TMinCoverAnchor>& ACurrent,
                                         const std::optional<TMinCoverAnchor>& ANext) {
  if (!ACurrent) return std::nullopt;
  const TMinCoverAnchor& cur = *ACurrent;
  const TMinCoverAnchor* other = nullptr;
  double value = 0;
  // Equal middle dates are refused in both branches because the distance between them is the
  // divisor.
  if (cur.MidDate > ADay && APrevious && cur.MidDate != APrevious->MidDate) {
    other = &*APrevious;
    // Each value is weighted by the distance to the opposite anchor. With 1400 at day 15 and 2000
    // at day 45, day 30 gives (2000 * 15 + 1400 * 15) / 30 = 1700.
    value = (double{cur.Value} * (ADay - other->MidDate) + double{other->Value} * (cur.MidDate - ADay)) /
            (cur.MidDate - other->MidDate);
  } else if (cur.MidDate <= ADay && ANext && ANext->MidDate != cur.MidDate) {
    other = &*ANext;
    value = (double{cur.Value} * (other->MidDate - ADay) + double{other->Value} * (ADay - cur.MidDate)) /
            (other->MidDate - cur.MidDate);
  } else {
    return std::nullopt;
  }
  // A set without a minimum (no stock) would pull the line to the floor: the other end stands for both.
  if (cur.Value == 0) return other->Value;
  // When both values are 0 the test above has already returned 0.
  if (other->Value == 0) return cur.Value;
  return static_cast<float>(value);
}

// The list and the run are kept as references, so both must outlive the smoother.
TMinCoverSmoother::TMinCoverSmoother(TModelPeriodList& AList, const TMonthRange& ARun, TSmoothInterval AInterval,
                                     bool ANeighbourNeedsPeriods)
    : FList(AList), FRun(ARun), FInterval(AInterval), FNeighbourNeedsPeriods(ANeighbourNeedsPeriods) {}

std::optional<TMinCoverAnchor> TMinCoverSmoother::Anchor(int AMonthCode, int APart) const {
  TModelPeriodSet* set = FList.GetMonthByCode(AMonthCode, APart);
  if (!set || (FNeighbourNeedsPeriods && !set->GetAny())) return std::nullopt;
  return TMinCoverAnchor{set->GetMidDate(), set->GetData().GetPasture().GetMinCover().GetDailyPerGrazeHa()};
}

std::optional<float> TMinCoverSmoother::At(int AMonthCode, int APart, double ADay) const {
  if (FInterval != siTenDaily && FInterval != siMonthly) return std::nullopt;
  const TMonthList& months = FRun.GetMonths();
  if (months.GetCount() == 0) return std::nullopt;
  // Neighbouring months are sought only inside the run; at its edges the anchor stays empty and
  // the outer half of that set gets no value.
  const bool afterFirst = AMonthCode > months.GetFirst()->GetCode();
  const bool beforeLast = AMonthCode < months.GetLast()->GetCode();
  std::optional<TMinCoverAnchor> previous, current, next;
  if (FInterval == siTenDaily) {
    // A part below 1, such as the 0 of a whole month, is read as the first third.
    const int part = APart < 1 ? 1 : APart;
    current = Anchor(AMonthCode, part);
    // Thirds chain across months: part 1 looks back to part 3 of the month before, and part 3
    // looks ahead to part 1 of the month after. Neighbours within the same month need no check
    // against the run.
    if (part >= 2)
      previous = Anchor(AMonthCode, part - 1);
    else if (afterFirst)
      previous = Anchor(PrevMonthCode(AMonthCode), 3);
    if (part <= 2)
      next = Anchor(AMonthCode, part + 1);
    else if (beforeLast)
      next = Anchor(NextMonthCode(AMonthCode), 1);
  } else {
    current = Anchor(AMonthCode, 0);
    if (afterFirst) previous = Anchor(PrevMonthCode(AMonthCode), 0);
    if (beforeLast) next = Anchor(NextMonthCode(AMonthCode), 0);
  }
  return InterpolateMinCover(ADay, previous, current, next);
}

std::vector<TLineStep> MinCoverPath(const std::vector<TMinCoverSpan>& ASpans) {
  std::vector<TLineStep> steps;
  bool drawn = false;
  float penX = 0, penY = 0;
  TColour penColour = 0;
  for (const TMinCoverSpan& span : ASpans) {
    // One missing end drops the whole span and lifts the pen, so the next drawable span starts
    // with a move.
    if (!span.V0 || !span.V1) {
      drawn = false;
      continue;
    }
    const TColour colour = span.Colour == 0 ? kMinCoverFeasible : span.Colour;
    if (drawn) {
      // The join is split so that each colour covers half of it. From a pen at (10, 1500) to a
      // start at (10, 1700), the old colour runs to (10, 1600) and the new one takes over from
      // there.
      steps.push_back({(penX + span.X0) / 2, (penY + *span.V0) / 2, penColour, false});
      steps.push_back({span.X0, *span.V0, colour, false});
    } else {
      steps.push_back({span.X0, *span.V0, colour, true});
    }
    steps.push_back({span.X1, *span.V1, colour, false});
    penX = span.X1;
    penY = *span.V1;
    penColour = colour;
    drawn = true;
  }
  return steps;
}

std::vector<TMinCoverSpan> MinCoverSpans(TModelPeriodSet& AShown, const TMinCoverSmoother& ASmoother,
                                         TSmoothInterval AInterval, const std::function<float(int)>& APlace) {
  std::vector<TMinCoverSpan> spans;
  spans.reserve(static_cast<size_t>(AShown.GetCount()));
  const bool smoothed = AInterval == siTenDaily || AInterval == siMonthly;
  // The running count makes each span start exactly where the one before ended.
  int day = 0;
  for (int i = 0; i < AShown.GetCount(); ++i) {
    const TModelPeriod& period = *AShown.GetPeriod(i);
    TMinCoverSpan span;
    span.X0 = APlace(day);
    day += period.GetDays();
    span.X1 = APlace(day);
    span.Colour = period.GetColor();
    if (smoothed) {
      const int code = period.GetMonthCode();
      const int part = period.GetSubCode();
      span.V0 = ASmoother.At(code, part, period.GetStartDateInt());
      // The end is taken one day past the end date. A next period that starts on that day is
      // evaluated at the same point, so the line meets without a jump when both sets have anchors.
      span.V1 = ASmoother.At(code, part, period.GetEndDateInt() + 1);
    } else {
      // Here both ends are filled, so an unsmoothed line has no gaps.
      const TCoverField& minimum = period.GetData().GetPasture().GetMinCover();
      span.V0 = minimum.GetStartPerGrazeHa();
      span.V1 = minimum.GetFinishPerGrazeHa();
    }
    spans.push_back(span);
  }
  return spans;
}
