/*
 * Fills a report grid with live weights by column for a list of trees and their total. Update
 * stores borrowed pointers and the widest name, and the cell methods read them on each call, so
 * the list and the total must stay alive until the next Update. HeaderCell, DataCell and TotalCell
 * get the width and side borders of a column from SetColumn; the latter two also share SetValue,
 * which takes its numbers from Value.
 */
#include "reports/stock/rec/weight_rec_cells.h"

#include "analysis/prod_data.h"
#include "analysis/prod_data_list.h"
#include "analysis/prod_field.h"
#include "analysis/prod_period.h"
#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"

void TWeightRecCells::Update(const TProdDataList* ARows, const TProdData* ATotal) {
  FRows = ARows;
  FTotal = ATotal;
  FWideName = ARows ? ARows->LongestName() : std::string();
}

int TWeightRecCells::RowCount() const { return FRows ? FRows->GetCount() : 0; }

float TWeightRecCells::Value(const TProdData& AData, int ACol) {
  const TProdField& weight = AData.GetDisplay().GetLiveWt();
  switch (ACol) {
    case 1:
      return weight.GetInitial().GetValue();
    case 2:
      return weight.GetWeanIn().GetValue();
    case 3:
      return weight.GetWeanOut().GetValue();
    case 4:
      // A find offsets a loss: 300 kg died, 100 kg lost and 50 kg found show as 350.
      return weight.GetDied().GetValue() + weight.GetLost().GetValue() - weight.GetFound().GetValue();
    case 5:
      return weight.GetBought().GetValue();
    case 6:
      return weight.GetSold().GetValue();
    case 7:
      return weight.GetShear().GetValue();
    case 8:
      return weight.GetTrIn().GetValue();
    case 9:
      return weight.GetTrOut().GetValue();
    case 10:
      return weight.GetFinal().GetValue();
    case 11:
      return weight.GetGain();
    default:
      return 0;
  }
}

void TWeightRecCells::SetColumn(TReportCell& ACell) const {
  const int col = ACell.Col();
  ACell.Frame().SetVisible(false);
  ACell.SetColWidth(col == 0 ? 2 : col == kColCount - 1 ? 1.2 : 1);
  if (col == 0) ACell.Frame().Left().Show();
  if (col == kColCount - 1) ACell.Frame().Right().Shadow();
  if (col == 4) ACell.SetTextColor(kDieColour);
}

void TWeightRecCells::SetValue(TReportCell& ACell, const TProdData& AData) const {
  ACell.SetBlankZero(true);
  ACell.SetDecimals(0);
  if (ACell.Col() == 0) {
    ACell.SetAlignment(caCenterLeft);
    ACell.SetShrinkText(false);
    // This is the longest name of the list, the same in each row; the caller sets the cell's own
    // text afterwards.
    ACell.SetWideStr(FWideName);
    return;
  }
  ACell.SetAlignment(caCenterRight);
  ACell.SetAsFloat(Value(AData, ACell.Col()));
}

void TWeightRecCells::HeaderCell(TReportCell& ACell) const {
  static const char* const kTitles[kColCount] = {"Total Live Wt (kg)", "Open", "Wean In", "Wean Out",
                                                 "Die",  "Buy",  "Sell",    "Shear",  "Tr. In",
                                                 "Tr. Out", "Close", "Net Produced"};
  SetColumn(ACell);
  ACell.SetColor(kHeaderCellColor);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Show();
  ACell.SetText(kTitles[ACell.Col()]);
}

void TWeightRecCells::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  SetColumn(ACell);
  // With a single row both tests hold, so that row gets the top and the bottom line.
  if (row == 0) ACell.Frame().Top().Show();
  if (row == RowCount() - 1) ACell.Frame().Bottom().Show();
  ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  // A row outside the list keeps its frame and shading but gets no value.
  const TProdData* data = row >= 0 && row < RowCount() ? FRows->GetItem(row) : nullptr;
  if (!data) return;
  SetValue(ACell, *data);
  if (ACell.Col() == 0) ACell.SetText(data->Name);
}

void TWeightRecCells::TotalCell(TReportCell& ACell) const {
  SetColumn(ACell);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Shadow();
  ACell.SetBold(true);
  // The total carries on the stripes of the data: after three rows, 0 to 2, it stands at index 3,
  // which is odd and so shaded.
  ACell.SetColor(RowCount() % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  if (!FTotal) return;
  SetValue(ACell, *FTotal);
  if (ACell.Col() == 0) ACell.SetText("Total");
}
