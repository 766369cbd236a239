/*
 * Fills the cells of a fifteen-column grid straight from a borrowed event dump. Both cell methods
 * clear the cell's frame first and show just the edges that lie on the outside of the table, so
 * the cells together draw one outline. Nothing is cached: the row count and the items are read
 * from the dump at each call, so a refill shows at the next paint once the grid has been given the
 * new row count.
 */
#include "reports/analysis/event_dump_cells.h"

#include "analysis/event_dump.h"
#include "analysis/event_item.h"
#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"

int TEventDumpCells::RowCount() const { return FDump ? FDump->GetCount() : 0; }

void TEventDumpCells::HeaderCell(TReportCell& ACell) const {
  // A heading's position is the column number that the switch in DataCell uses, so a column added
  // or moved here must change there too.
  static const char* const kHeadings[kMaxCol + 1] = {"Date", "Type", "Ent",  "Mob",  "SC",  "Num",     "Lwt",    "Cwt",
                                                     "Prod", "Income", "Cost", "BCS", "Dest", "NumProg", "Comment"};
  const int col = ACell.Col();
  if (col < 0 || col > kMaxCol) return;
  ACell.SetColor(kHeaderCellColor);
  ACell.Frame().SetVisible(false);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Show();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  ACell.SetText(kHeadings[col]);
}

void TEventDumpCells::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  // A cell outside the dump is left as the caller prepared it.
  if (!FDump || row < 0 || row >= FDump->GetCount() || col < 0 || col > kMaxCol) return;
  ACell.Frame().SetVisible(false);
  if (row == 0) ACell.Frame().Top().Show();
  // In a dump of one row both tests hold, and the row gets the top and the bottom line.
  if (row == FDump->GetCount() - 1) ACell.Frame().Bottom().Show();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  const TEventItem& item = FDump->GetEvent(row);
  switch (col) {
    case 0: ACell.SetText(item.GetEventDateAsString()); break;
    case 1: ACell.SetText(item.GetCode()); break;
    case 2: ACell.SetText(item.EntName); break;
    case 3: ACell.SetText(item.MobName); break;
    case 4: ACell.SetAsInteger(item.StockClassID); break;
    case 5: ACell.SetAsFloat(item.Number); break;
    case 6: ACell.SetAsFloat(item.TotLiveWt); break;
    case 7: ACell.SetAsFloat(item.TotCarcWt); break;
    case 8: ACell.SetAsFloat(item.TotProdWt); break;
    case 9: ACell.SetAsFloat(item.TotIncome); break;
    case 10: ACell.SetAsFloat(item.TotCost); break;
    case 11: ACell.SetAsFloat(item.TotBCS); break;
    case 12: ACell.SetText(item.Destination); break;
    case 13: ACell.SetAsFloat(item.NumProgeny); break;
    case 14: ACell.SetText(item.Comment); break;
    default: break;
  }
}
