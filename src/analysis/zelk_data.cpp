/*
 * Holds the card groups and finds them by grid position; filling from a plan gathers all figures
 * first, so an exception there comes before the groups are touched.
 */
#include "analysis/zelk_data.h"

#include "analysis/zelk_figures.h"
#include "common/draw/color_utils.h"

TZelkGroup& TZelkData::AddGroup() {
  TZelkGroup& group = *FGroups.emplace_back(std::make_unique<TZelkGroup>());
  group.Color = GetRowShadingColor(true);
  return group;
}

void TZelkData::Clear() {
  while (!FGroups.empty()) FGroups.pop_back();
}

TZelkGroup* TZelkData::GetGroupByRow(int ARow) const {
  // MinRow is not tested, so the groups must stand in ascending row order for the first match to
  // be the right one.
  for (const auto& group : FGroups)
    if (group->MaxRow >= ARow) return group.get();
  return nullptr;
}

TZelkKpi* TZelkData::GetByPos(int ACol, int ARow) const {
  const auto col = static_cast<unsigned>(ACol);
  if (col >= 16 || col % 3 != 2) return nullptr;
  for (const auto& group : FGroups)
    for (int i = 0; i < group->Count(); ++i) {
      TZelkKpi& kpi = group->GetKPI(i);
      if (kpi.Col == ACol && kpi.Row == ARow) return &kpi;
    }
  return nullptr;
}

void TZelkData::Fill(TPlan& APlan, bool /*ADiagnostic*/) { Fill(TZelkFigures::Gather(APlan)); }
