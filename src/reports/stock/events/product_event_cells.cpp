/*
 * Formats the cells of one harvest table whose wording and some of its looks follow the kind held
 * by the list. The header, data and total methods each call SetColumn early, since it hides the
 * frame before they show their own sides. Data cells take their figures from Values and the total
 * row from Totals, and both are worked out again for each cell that asks. The column number ties
 * together the sub-headings, samples, decimals and values, so a changed column has to be changed
 * in each of those arrays.
 */
#include "reports/stock/events/product_event_cells.h"

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/events/mob_event.h"
#include "model/stock/mob.h"
#include "reports/stock/events/product_event_list.h"

namespace {

constexpr int kProductLastCol = 9;

}  // namespace

void TProductEventCells::SetColumn(TReportCell& ACell) const {
  const int col = ACell.Col();
  // Only the mob column gets a width here. Code E gives 1.5, F and P give 2, M gives 0, and a
  // group (G) falls through to 1.
  if (col == 1) ACell.SetColWidth(FCode == 'M' ? 0 : FCode == 'E' ? 1.5 : FCode == 'F' || FCode == 'P' ? 2 : 1);
  ACell.Frame().SetVisible(false);
  // Rules between the column groups: date, mob and head; product; income; cost.
  if (col == 0 || col == 3 || col == 5 || col == 8) ACell.Frame().Left().Show();
  if (col == 2 || col == 4 || col == 7) ACell.Frame().Right().Show();
  if (col == kProductLastCol) ACell.Frame().Right().Shadow();
}

// Row 0 holds the group captions and row 1 the sub-headings beneath them. The early return at the
// end of the row 0 branch keeps the two apart.
void TProductEventCells::HeaderCell(TReportCell& ACell) const {
  const bool shearing = FList.GetKind() == pkShearing;
  const int row = ACell.Row();
  const int col = ACell.Col();
  ACell.SetColor(kHeaderCellColor);
  SetColumn(ACell);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == 1) ACell.Frame().Bottom().Show();
  if (row == 0) {
    switch (col) {
      case 0:
      case 1:
        ACell.SetText(col == 0 ? "Date" : "Mob");
        ACell.SetRowSpan(2);
        // The date and mob captions span both header rows, so the rule that closes the header must
        // come from row 0 for these two columns.
        ACell.Frame().Bottom().Show();
        break;
      case 2:
        ACell.SetText("Number");
        break;
      case 3:
        ACell.SetText(shearing ? "Fleece Wt kg" : "Velvet Wt kg");
        // Covers columns 3 and 4. The income caption likewise covers 5 to 7 and the cost caption 8
        // and 9, so the columns they span have no case of their own.
        ACell.SetColSpan(2);
        break;
      case 5:
        ACell.SetText((shearing ? "Wool Income " : "Velvet Income ") + FCurrency);
        ACell.SetColSpan(3);
        break;
      case 8:
        ACell.SetText((shearing ? "Shear Cost " : "Velveting Cost ") + FCurrency);
        ACell.SetColSpan(2);
        break;
      default:
        break;
    }
    return;
  }
  // The three empty entries keep the index equal to the column number. Column 2 takes its word
  // from the kind instead.
  static const char* const kRow1[] = {"", "", "", "per head", "Total", "per kg", "per Head", "Total", "per Head",
                                      "Total"};
  if (col == 2)
    ACell.SetText(shearing ? "Shorn" : "Velveted");
  else if (col >= 3 && col <= kProductLastCol)
    ACell.SetText(kRow1[col]);
}

void TProductEventCells::DataCell(TReportCell& ACell) const {
  const bool shearing = FList.GetKind() == pkShearing;
  const int row = ACell.Row();
  const int col = ACell.Col();
  SetColumn(ACell);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == FList.GetCount() - 1) ACell.Frame().Bottom().Show();
  ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  static const char* const kSamples[] = {"", "", "", "0000", "0000", "000.00", "000.00", "00000", "000.00", "00000"};
  // Figures per head or per kg show two decimals, while whole amounts such as total weight, income
  // and cost show none.
  static const int kDecimals[] = {0, 0, 0, 2, 0, 2, 2, 0, 2, 0};
  if (col >= 3) {
    ACell.SetWideStr(kSamples[col]);
    ACell.SetAlignment(caCenterRight);
  }
  ACell.SetDecimals(kDecimals[col]);
  if (col == 0 && !shearing) ACell.SetShaded(true);
  if (col == 1) {
    ACell.SetShrinkText(false);
    if (shearing) ACell.SetAlignment(caLeft);
  }
  // The look set above does not need a harvest, but GetItem and Values do: both throw for a row
  // outside the list.
  if (row < 0 || row >= FList.GetCount()) return;
  const TProductEventList::TItem& item = FList.GetItem(row);
  const TProductEventList::TValues v = FList.Values(row);
  switch (col) {
    case 0:
      ACell.SetText(item.Event->DateYearAsString());
      break;
    case 1:
      if (FCode == 'E') ACell.SetText(item.Mob->GetName());
      if (FCode == 'F' || FCode == 'P') ACell.SetText(item.Mob->LongName());
      break;
    case 2:
      ACell.SetAsInteger(v.Number);
      break;
    default: {
      // Columns 3 to 9 arrive here. The leading zeros align the array with the column number, so
      // column 6, for example, reads PricePerHead.
      const double values[] = {0, 0, 0, v.PerHead, v.Total, v.PricePerKg, v.PricePerHead, v.Income, v.CostPerHead,
                               v.Cost};
      ACell.SetAsFloat(values[col]);
      break;
    }
  }
}

void TProductEventCells::TotalCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  SetColumn(ACell);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Shadow();
  ACell.SetAlignment(caCenter);
  // The total row takes the colour of the row that would follow the last shearing; the velvet total stays white.
  const bool shaded = FList.GetKind() == pkShearing && FList.GetCount() % 2 == 1;
  // Three shearings fill rows 0 to 2, so the total stands where row 3 would and is shaded; after
  // two it stays plain.
  ACell.SetColor(shaded ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  ACell.SetDecimals(0);
  const TProductEventList::TValues sum = FList.Totals();
  // The per-head and per-kg columns stay without a figure, as Totals does not sum them.
  switch (col) {
    case 0:
      ACell.SetText("Total");
      break;
    case 2:
      ACell.SetAsInteger(sum.Number);
      break;
    case 4:
      ACell.SetAsFloat(sum.Total);
      break;
    case 7:
      ACell.SetAsFloat(sum.Income);
      break;
    case 9:
      ACell.SetAsFloat(sum.Cost);
      break;
    default:
      break;
  }
}
