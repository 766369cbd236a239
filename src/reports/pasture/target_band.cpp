/*
 * Converts the land periods of a display range into the pieces of a plot's target band. The plan
 * version only finds the list for all units and hands it to the list version, which does the work.
 */
#include "reports/pasture/target_band.h"

#include "model/calendar/month_list.h"
#include "model/core/plan.h"
#include "model/periods/cover_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"

std::vector<TTargetBandPiece> TargetBand(TPlan& APlan, const TMonthList& AMonths) {
  TLandPeriodListSet* sets = APlan.GetLandPeriods();
  TLandPeriodList* list = sets ? sets->GetAllUnits() : nullptr;
  // With no months there is no scale to place a day on, so the result is empty.
  if (!list || AMonths.GetCount() == 0) return {};
  return TargetBand(*list, &AMonths);
}

std::vector<TTargetBandPiece> TargetBand(TLandPeriodList& AList, const TMonthList* AMonths) {
  std::vector<TTargetBandPiece> pieces;
  const auto place = [AMonths](int ADay) {
    return AMonths ? static_cast<float>(AMonths->GetWidthByDay(ADay)) : static_cast<float>(ADay);
  };
  TLandPeriodSet& shown = AList.GetDisplay();
  pieces.reserve(static_cast<size_t>(shown.GetCount()));
  int day = 0;
  for (int i = 0; i < shown.GetCount(); ++i) {
    const TLandPeriod& period = *shown.GetPeriod(i);
    const TLandData& data = period.GetData();
    TTargetBandPiece piece;
    // X0 is taken before the period's days are added and X1 after, so neighbours meet exactly:
    // without AMonths, periods of 10 and 5 days run from 0 to 10 and from 10 to 15.
    piece.X0 = place(day);
    day += period.GetDays();
    piece.X1 = place(day);
    piece.Low0 = data.GetTargetCoverMin().GetStartPerGrazeHa();
    piece.Low1 = data.GetTargetCoverMin().GetFinishPerGrazeHa();
    piece.High0 = data.GetTargetCoverMax().GetStartPerGrazeHa();
    piece.High1 = data.GetTargetCoverMax().GetFinishPerGrazeHa();
    piece.Target0 = data.GetTargetCover().GetStartPerGrazeHa();
    piece.Target1 = data.GetTargetCover().GetFinishPerGrazeHa();
    pieces.push_back(piece);
  }
  return pieces;
}
