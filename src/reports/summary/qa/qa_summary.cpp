/*
 * Rebuilds the summary's four groups and finds the longest; Build fills them by position, so the
 * caption order and the indexes 0 to 3 must change together.
 */
#include "reports/summary/qa/qa_summary.h"

#include <algorithm>

void TQASummary::Build(TUndoObject* ASelObject, const TFarmContext& AContext) {
  Clear();
  for (const char* caption : {"Prices", "Feeds", "Land", "Animals"})
    FList.push_back(std::make_unique<TQAGroup>(caption));
  FList[0]->BuildPriceRows(ASelObject, AContext);
  FList[1]->BuildFeedRows(ASelObject, AContext);
  FList[2]->BuildLandRows(ASelObject);
  FList[3]->BuildMobRows(ASelObject);
}

int TQASummary::MaxRowCount() const {
  int most = 0;
  for (const auto& group : FList) most = std::max(most, group->RowCount());
  return most;
}
