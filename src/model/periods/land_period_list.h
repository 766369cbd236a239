#pragma once

#include <memory>

#include "model/periods/land_period.h"
#include "model/periods/land_period_set.h"
#include "model/periods/typed_period_list.h"

class TUndoObject;

// A list of land periods of one owner and unit.
class TLandPeriodList : public TTypedPeriodList<TLandPeriod, TLandPeriodSet> {
public:
  explicit TLandPeriodList(TUndoObject* AParent);
  ~TLandPeriodList() override;

  // Makes the period boundaries fall on AStartDate and AEndDate + 1 (splitting periods, results shared by days) and
  // returns the periods wholly within the range as one set reused by every call. The search goes on after the
  // previous call unless AFirstTime.
  TLandPeriodSet& FindOrCreateToMatch(int AStartDate, int AEndDate, bool AFirstTime);

  // Mean area (ha) over the days ADate1 to ADate2 that lie in a period: "A" total, "E" effective, "F" farm, "G"
  // pasture. Another code adds 0 but its days count; 0 when no day counts.
  float AvgAreaBetween(char ACode, int ADate1, int ADate2);

private:
  std::unique_ptr<TLandPeriodSet> FTempSet;
};
