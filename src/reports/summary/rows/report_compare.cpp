/*
 * Lines up row sets by index and derives a total and a difference from them. The first set
 * supplies the layout, and a row missing from another set counts as zero. FillTotal and
 * FillDifference skip the set they are filling, since it may already stand in the list they read.
 */
#include "reports/summary/rows/report_compare.h"

#include <algorithm>

TReportFarm& TReportCompare::AddReportFarm(std::unique_ptr<TReportFarm> AReport) {
  return *FList.emplace_back(std::move(AReport));
}

void TReportCompare::Delete(int AIndex) {
  if (AIndex >= 0 && AIndex < Count()) FList.erase(FList.begin() + AIndex);
}

int TReportCompare::CategoryCount(int ACategory) const {
  return FList.empty() ? 0 : FList.front()->CategoryCount(ACategory);
}

void TReportCompare::RemoveEmptyRows() {
  if (FList.empty()) return;
  TReportFarm& first = *FList.front();
  int i = 0;
  while (i < first.Count()) {
    const bool empty = std::all_of(FList.begin(), FList.end(), [i](const auto& ASet) {
      const TReportRow* row = ASet->FindRow(i);
      return !row || row->Empty();
    });
    if (!empty) {
      ++i;
      continue;
    }
    // The same index goes from each set so that rows stay aligned. i is not advanced, because the
    // next row has just moved into this place and still has to be tested.
    for (const auto& set : FList) set->Delete(i);
  }
}

void TReportCompare::FillDifference(TReportFarm& ADiff) const {
  ADiff.Clear();
  ADiff.SetName1("Difference");
  ADiff.SetName2("");
  ADiff.SetIsDifference(true);
  // The first two sets other than ADiff, which may already be appended.
  std::vector<const TReportFarm*> sources;
  for (const auto& set : FList)
    if (set.get() != &ADiff && sources.size() < 2) sources.push_back(set.get());
  if (sources.size() < 2) return;
  const TReportFarm& a = *sources[0];
  const TReportFarm& b = *sources[1];
  for (int i = 0; i < a.Count(); ++i) {
    const TReportRow& from = a.GetRow(i);
    const TReportRow* to = b.FindRow(i);
    // Second less first: 120 against 100 gives 20, and a row the second set lacks gives 0 − 100 =
    // −100.
    const float value = (to ? to->GetValue() : 0.0f) - from.GetValue();
    TReportRow& row = ADiff.AddRow(from.GetCategory(), from.GetCaption(1), value, from.GetDecimals(),
                                   from.GetNA() || (to && to->GetNA()));
    row.SetIsTotal(from.GetIsTotal());
    row.SetIsHeader(from.GetIsHeader());
  }
}

void TReportCompare::FillTotal(TReportFarm& ATot) const {
  ATot.Clear();
  ATot.SetName1("Total");
  ATot.SetName2("");
  ATot.SetIsTotal(true);
  const auto layout =
      std::find_if(FList.begin(), FList.end(), [&ATot](const auto& ASet) { return ASet.get() != &ATot; });
  if (layout == FList.end()) return;
  const TReportFarm& first = **layout;
  for (int i = 0; i < first.Count(); ++i) {
    const TReportRow& from = first.GetRow(i);
    // Layout and NA flag come from the first other set even if it is disabled; only the sum
    // respects GetEnabled. Sets of 100, 50 (disabled) and 30 total 130.
    TReportRow& row = ATot.AddRow(from.GetCategory(), from.GetCaption(1), 0, from.GetDecimals(), from.GetNA());
    row.SetIsTotal(from.GetIsTotal());
    row.SetIsHeader(from.GetIsHeader());
    for (const auto& set : FList)
      if (set.get() != &ATot && set->GetEnabled())
        if (const TReportRow* source = set->FindRow(i)) row.Inc(source->GetValue());
  }
}

int TReportCompare::DataCount() const {
  return static_cast<int>(std::count_if(FList.begin(), FList.end(), [](const auto& ASet) { return ASet->IsData(); }));
}
