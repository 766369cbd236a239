/*
 * Builds, merges and prunes the ordered rows of a table report. New rows pass through AddRow,
 * which makes this set their parent so that a row can find its neighbours when it works out its
 * spans. AddFrom matches two sets by position and not by caption, so both must be laid out in the
 * same order and rows should be removed only after merging. The indexes behind a removed row shift
 * down.
 */
#include "reports/summary/rows/report_farm.h"

#include <algorithm>
#include <utility>

#include "common/text/text_utils.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"

TReportRow& TReportFarm::AddRow(int ACategory, const std::string& ACaption, float AValue, int ADecimals, bool ANA) {
  // The row lives on the heap, so the reference returned stays valid while the vector grows, until
  // the row is deleted or the set cleared.
  auto& row = *FList.emplace_back(std::make_unique<TReportRow>(this));
  row.SetCategory(ACategory);
  row.SetCaption(1, ACaption);
  row.SetValue(AValue);
  row.SetDecimals(ADecimals);
  row.SetNA(ANA);
  return row;
}

TReportRow& TReportFarm::AddRow2(int ACategory, const std::string& ACaption1, const std::string& ACaption2,
                                 const std::string& ACaption3, float AValue, int ADecimals, bool ANA) {
  TReportRow& row = AddRow(ACategory, ACaption1, AValue, ADecimals, ANA);
  row.SetCaption(2, ACaption2);
  row.SetCaption(3, ACaption3);
  return row;
}

TReportRow& TReportFarm::IncOrCreateRow(int ACategory, const std::string& ACaption, float AValue, int ADecimals,
                                        bool ANA) {
  // Searched from the end, so a repeated caption adds to its latest row; on a match the category,
  // decimals and NA arguments are ignored.
  for (auto it = FList.rbegin(); it != FList.rend(); ++it)
    if ((*it)->GetCaption(1) == ACaption) {
      (*it)->Inc(AValue);
      return **it;
    }
  return AddRow(ACategory, ACaption, AValue, ADecimals, ANA);
}

void TReportFarm::AddFrom(const TReportFarm& AReport) {
  // Count() grows with each append and so names the next row to copy: with 3 rows here and 5
  // there, rows 3 and 4 are copied. Their value starts at 0 because the loop below adds it.
  while (Count() < AReport.Count()) {
    const TReportRow& other = AReport.GetRow(Count());
    AddRow2(other.GetCategory(), other.GetCaption(1), other.GetCaption(2), other.GetCaption(3), 0, other.GetDecimals(),
            other.GetNA());
  }
  const int common = std::min(Count(), AReport.Count());
  for (int i = 0; i < common; ++i) {
    TReportRow& row = GetRow(i);
    const TReportRow& other = AReport.GetRow(i);
    row.Inc(other.GetValue());
    row.IncDM(other.GetDM());
    // The tag is replaced, not summed, so the last set merged decides it.
    row.SetTag(other.GetTag());
    if (other.GetIsHeader()) row.SetIsHeader(true);
    if (other.GetCanDelete()) row.SetCanDelete(true);
    if (other.GetIsTotal()) row.SetIsTotal(true);
  }
}

void TReportFarm::Delete(int AIndex) {
  if (AIndex >= 0 && AIndex < Count()) FList.erase(FList.begin() + AIndex);
}

int TReportFarm::CategoryCount(int ACategory) const {
  return static_cast<int>(std::count_if(FList.begin(), FList.end(),
                                        [ACategory](const auto& ARow) { return ARow->GetCategory() == ACategory; }));
}

void TReportFarm::RemoveEmptyRows() {
  std::erase_if(FList, [](const auto& ARow) { return ARow->Empty(); });
}

TReportRow* TReportFarm::FindRow(int AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? FList[static_cast<size_t>(AIndex)].get() : nullptr;
}

int TReportFarm::IndexOf(const TReportRow* ARow) const {
  for (int i = 0; i < Count(); ++i)
    if (FList[static_cast<size_t>(i)].get() == ARow) return i;
  return -1;
}

void TReportFarm::NameAfter(TPlan& APlan, int AUnit) {
  if (AUnit < 0) {
    if (TFarm* farm = APlan.GetOwnerFarm()) {
      SetName1(farm->GetCompareName().GetFarmName());
      SetName2(farm->GetCompareName().GetScenarioName());
    }
  } else if (TFarmlet* unit = APlan.GetFarmlets().GetUnit(AUnit)) {
    auto [line1, line2] = SplitInTwoLines(unit->GetName());
    SetName1(std::move(line1));
    SetName2(std::move(line2));
  }
}
