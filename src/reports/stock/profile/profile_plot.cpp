/*
 * Works out the data behind a mob's profile plot without drawing it: the weight segments of each
 * series, the days at which the name changes and the legend rows. Segments and name changes are
 * both measured in days from the start of the display range, so they share one horizontal axis.
 */
#include "reports/stock/profile/profile_plot.h"

#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "common/series/monthly_string.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_set.h"

TColour ProfileSeriesColour(TProfileSeries ASeries) {
  switch (ASeries) {
    case psPregBodyWt:
      return kProfileConceptus;
    case psBodyWt:
      return kProfileBody;
    case psLiveWt:
    // The live weight shares the default because its visible part is the fleece.
    default:
      return kProfileFleece;
  }
}

std::vector<TProfileSegment> ProfileSeries(const TMobPeriodSet& ADisplay, TProfileSeries ASeries) {
  std::vector<TProfileSegment> segments;
  // Runs on from period to period: periods of 31 and 28 days give segments from 0 to 31 and from
  // 31 to 59.
  float x = 0;
  for (int i = 0; i < ADisplay.GetCount(); ++i) {
    const TMobPeriod& period = *ADisplay.GetPeriod(i);
    TProfileSegment segment;
    segment.X1 = x;
    x += static_cast<float>(period.GetDays());
    segment.X2 = x;
    if (period.GetAny()) {
      switch (ASeries) {
        case psLiveWt:
          segment.Y1 = period.GetStartLiveWt();
          segment.Y2 = period.GetEndLiveWt();
          break;
        case psPregBodyWt:
          segment.Y1 = period.GetStartPregBodyWt();
          segment.Y2 = period.GetEndPregBodyWt();
          break;
        case psBodyWt:
          segment.Y1 = period.GetStartBodyWt();
          segment.Y2 = period.GetEndBodyWt();
          break;
      }
    }
    // Added for periods without animals too, at weight 0, so segment i always belongs to period i.
    segments.push_back(segment);
  }
  return segments;
}

std::vector<float> ProfileNameChanges(const TMonthlyString& ANames, const TMonthRange& ADisplay) {
  std::vector<float> days;
  const TMonthList& months = ADisplay.GetMonths();
  // The count is tested first because an empty list has no first or last month to dereference.
  if (months.GetCount() == 0 || !ANames.GetHasMultipleValues(months.GetFirst()->GetCode(), months.GetLast()->GetCode()))
    return days;
  const double start = ADisplay.GetStartDate();
  for (int i = 1; i < months.GetCount(); ++i) {
    const TMonth& month = *months.GetMonth(i);
    if (ANames.GetMostRecent(month.GetCode()) != ANames.GetMostRecent(months.GetMonth(i - 1)->GetCode()))
      days.push_back(static_cast<float>(month.GetStartDate() - start));
  }
  return days;
}

// The items are static, so the pointers stay valid and callers must not free them. Without a
// conceptus, "Body" moves up from row 3 to row 2.
const TProfileLegendItem* ProfileLegendItem(int ARow, bool AHasConceptus, bool ASheep) {
  static const TProfileLegendItem kFleece{"Fleece", kProfileFleece};
  static const TProfileLegendItem kConceptus{"Conceptus", kProfileConceptus};
  static const TProfileLegendItem kBody{"Body", kProfileBody};
  if (ARow == 1) return ASheep ? &kFleece : nullptr;
  if (AHasConceptus) return ARow == 2 ? &kConceptus : ARow == 3 ? &kBody : nullptr;
  return ARow == 2 ? &kBody : nullptr;
}
