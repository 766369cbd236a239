#pragma once

#include <functional>
#include <memory>

#include "controls/grid/report_cell.h"

// A cell as a report's cell callback is asked for it, without a grid: band, column and row set, on screen unless
// APreview is false, then handed to the cell rule.
inline std::unique_ptr<TReportCell> AskCell(const std::function<void(TReportCell&)>& ARule, TBandType ABand, int ACol,
                                            int ARow, bool APreview = true) {
  auto cell = std::make_unique<TReportCell>(nullptr);
  cell->SetPreview(APreview);
  cell->SetBandType(ABand);
  cell->SetCol(ACol);
  cell->SetRow(ARow);
  ARule(*cell);
  return cell;
}

// A cell of a table's cell rules (HeaderCell, DataCell and, where the table has one, TotalCell) by band.
template <typename TCells>
std::unique_ptr<TReportCell> AskTableCell(const TCells& ACells, TBandType ABand, int ACol, int ARow) {
  const auto rule = [&ACells, ABand](TReportCell& ACell) {
    if (ABand == btColHeader) {
      ACells.HeaderCell(ACell);
    } else if (ABand == btData) {
      ACells.DataCell(ACell);
    } else if constexpr (requires { ACells.TotalCell(ACell); }) {
      ACells.TotalCell(ACell);
    }
  };
  return AskCell(rule, ABand, ACol, ARow);
}
