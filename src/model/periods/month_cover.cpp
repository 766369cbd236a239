/*
 * Gathers a period set's cover figures into one record, mostly from the summed pasture results; a
 * null set gives the record's defaults.
 */
#include "model/periods/month_cover.h"

#include "model/periods/cover_field.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"

TMonthCover MonthCover(const TModelPeriodSet* ASet) {
  TMonthCover cover;
  if (!ASet) return cover;
  const TPastureData& pasture = ASet->GetData().GetPasture();
  cover.MinimumStart = pasture.GetMinCover().GetStartPerGrazeHa();
  cover.MinimumFinish = pasture.GetMinCover().GetFinishPerGrazeHa();
  cover.Start = pasture.GetStartCover();
  cover.Finish = pasture.GetFinishCover();
  // Weighted over the periods by area and days, so it can differ from the midpoint of Start and
  // Finish.
  cover.Average = ASet->AvgCover();
  return cover;
}
