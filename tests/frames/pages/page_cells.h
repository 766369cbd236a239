#pragma once

#include <memory>
#include <string>

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"

// What the page tests ask of a report grid: one cell of a band, as the grid asks for it before painting (on screen
// unless APreview is false), and an edit committed in a cell as the in-cell editor or a list popup commits it.
namespace page_cells {

inline TQuorReportBand& Band(TQuorReport& AReport, int AGroup, TBandType AType) {
  TQuorReportBand* band = AReport.GetBand(AGroup, AType);
  return band ? *band : AReport.GlobalBand(AType);
}

inline std::unique_ptr<TReportCell> Ask(TQuorReport& AReport, int AGroup, TBandType AType, int ACol, int ARow,
                                        bool APreview = true) {
  auto cell = std::make_unique<TReportCell>(&AReport);
  cell->SetPreview(APreview);
  cell->SetBandType(AType);
  cell->SetGroup(AGroup);
  cell->SetCol(ACol);
  cell->SetRow(ARow);
  if (const TCellEvent& get = Band(AReport, AGroup, AType).Resolved(&TCellEvents::OnGetCell)) get(AReport, *cell);
  return cell;
}

// The data cell is asked first; only an editable cell takes the text (and, for a list, the item's index) and reports
// the edit. Returns whether it was editable.
inline bool Edit(TQuorReport& AReport, int AGroup, int ACol, int ARow, const std::string& AText, int AItemIndex = -1) {
  std::unique_ptr<TReportCell> cell = Ask(AReport, AGroup, btData, ACol, ARow);
  if (cell->State() != csEditable) return false;
  cell->SetText(AText);
  cell->SetItemIndex(AItemIndex);
  if (const TCellEditEvent& after = Band(AReport, AGroup, btData).Resolved(&TCellEvents::OnAfterEdit))
    after(AReport, *cell);
  return true;
}

}  // namespace page_cells
