/*
 * Maps grid coordinates onto a module's own cells and draws modules into grid cells as the view
 * asks for them.
 */
#include "reports/summary/modules/report_module.h"

#include "controls/grid/report_cell.h"

void TReportModule::Clear() {
  FList.clear();
  FX1 = 0;
  FY1 = 0;
}

TRMCell* TReportModule::GetCell(int AC, int AR) const {
  // With the origin at (3, 2), grid cell (4, 2) is local (1, 0).
  const int c = AC - FX1;
  const int r = AR - FY1;
  if (c < 0 || c >= ColCount() || r < 0 || r >= RowCount()) return nullptr;
  return &Local(c, r);
}

void TReportModule::MakeCells(int AColCount, int ARowCount) {
  Clear();
  for (int c = 0; c < AColCount; ++c) {
    TRMCol& col = Add();
    for (int r = 0; r < ARowCount; ++r) col.Add();
  }
}

void ApplyModules(TReportCell& ACell, int AC, int AR, const std::vector<const TReportModule*>& AModules) {
  for (const TReportModule* module : AModules) {
    if (!module) continue;
    // Apply sets all four sides, so a later module's cell can hide a side an earlier neighbour had
    // shown: the order of the modules counts.
    if (const TRMCell* cell = module->GetCell(AC, AR)) cell->Apply(ACell);
    if (module->GetJustLeft(AC, AR)) ACell.Frame().Right().SetVisible(true);
    if (module->GetJustRight(AC, AR)) ACell.Frame().Left().SetVisible(true);
    if (module->GetJustAbove(AC, AR)) ACell.Frame().Bottom().SetVisible(true);
    if (module->GetJustBelow(AC, AR)) ACell.Frame().Top().SetVisible(true);
  }
}
