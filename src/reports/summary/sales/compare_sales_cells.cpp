/*
 * Turns the sales of several farms into the texts, spans and borders of a comparison grid. The
 * data is kept as a pointer, so it must outlive its use here. The All list only says which class,
 * species and field a line stands for; Value looks the figure up in each farm by those keys. From
 * column 2 on, even columns are store and odd ones works, a rule that headers, borders and values
 * share.
 */
#include "reports/summary/sales/compare_sales_cells.h"

#include <cmath>

#include "common/draw/color_utils.h"
#include "common/number_format.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "reports/summary/sales/sales_data.h"

void TCompareSalesCells::Update(const TSalesData* AData, std::vector<std::pair<std::string, std::string>> ANames,
                                const std::string& AWorksLabel) {
  FData = AData;
  FNames = std::move(ANames);
  FWorksLabel = AWorksLabel;
}

int TCompareSalesCells::ColCount() const {
  const int farms = FData ? FData->GetCount() : 0;
  // Two farms give 2 + 2 * 2 columns and 2 more for the difference. Three farms also come to 8, so
  // the difference pair is recognised by the farm count and not by the column count.
  return farms == 2 ? 8 : 2 + 2 * farms;
}

int TCompareSalesCells::RowCount() const { return FData ? FData->All().GetCount() : 0; }

void TCompareSalesCells::HeaderCell(TReportCell& ACell) const {
  const int r = ACell.Row();
  const int c = ACell.Col();
  const int last = ColCount() - 1;
  ACell.SetColor(kHeaderCellColor);
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  if (r == 0) frame.Top().Show();
  if (r == 1 || r == 2) frame.Bottom().Show();
  if (c == 0 || (c >= 2 && c % 2 == 0)) frame.Left().Show();
  if (c >= 3 && c % 2 == 1) frame.Right().Show();
  if (c == last) frame.Right().Shadow();
  if (c == last && !ACell.Preview()) frame.Right().Show();
  if (c <= 1) {
    if (r == 0 && c == 0) {
      ACell.SetText("Stock Class");
      ACell.SetColSpan(2);
      ACell.SetRowSpan(3);
    } else if (c == 1) {
      ACell.SetText("Field");
    }
    return;
  }
  // Columns 2 and 3 give pair 0, columns 4 and 5 pair 1, columns 6 and 7 pair 2.
  const int pair = (c - 2) / 2;
  const bool works = c % 2 == 1;
  const bool difference = FData && FData->GetCount() == 2 && pair == 2;
  if (r == 2) {
    ACell.SetText(works ? FWorksLabel : "Store");
    return;
  }
  // In the two name rows the store cell spans the whole pair, so the works cell gets no text.
  if (works) return;
  if (difference) {
    if (r == 0) {
      ACell.SetText("Difference");
      ACell.SetColSpan(2);
      ACell.SetRowSpan(2);
    }
    return;
  }
  if (pair < static_cast<int>(FNames.size())) {
    ACell.SetText(r == 0 ? FNames[static_cast<size_t>(pair)].first : FNames[static_cast<size_t>(pair)].second);
    ACell.SetColSpan(2);
  }
}

float TCompareSalesCells::Value(int ARow, int AFarm, bool AWorks) const {
  if (!FData) return 0;
  // Needs at least two farms, since GetFarm throws outside its range. For weight and price this is
  // the difference of two averages per head.
  if (AFarm < 0) return Value(ARow, 1, AWorks) - Value(ARow, 0, AWorks);
  const TSalesRow& row = FData->All().GetRow(ARow);
  const TSalesFarm& farm = FData->GetFarm(AFarm);
  // The list's rows carry no figures, and a total has no stock class to look up, so it is summed
  // again from the farm's own rows of that species.
  return row.IsTotal ? farm.ReportValTot(row.Species, row.FieldCode, AWorks)
                     : farm.ReportVal(row.StockClass, row.Species, AWorks, row.FieldCode);
}

void TCompareSalesCells::DataCell(TReportCell& ACell) const {
  const int r = ACell.Row();
  if (!FData || r < 0 || r >= RowCount()) return;
  const int c = ACell.Col();
  const int last = ColCount() - 1;
  const TSalesRow& row = FData->All().GetRow(r);
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  if (r == 0) frame.Top().Show();
  if (r == RowCount() - 1) frame.Bottom().Shadow();
  if (c == 0 || (c >= 2 && c % 2 == 0)) frame.Left().Show();
  if (c >= 3 && c % 2 == 1) frame.Right().Show();
  if (c == last) frame.Right().Shadow();
  // The three lines of a class are boxed together; a total's block closes with a line.
  if (row.FieldCode == fcNum) frame.Top().Show();
  if (row.FieldCode == fcPrice) frame.Bottom().Show();
  ACell.SetColor(r % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  if (c == 0) {
    frame.Show();
    ACell.SetBold(row.IsTotal);
    // The caption sits on the number line and covers the weight and price lines too, so the three
    // must follow each other in that order.
    if (row.FieldCode == fcNum) {
      ACell.SetText(row.Caption());
      ACell.SetRowSpan(3);
    }
    return;
  }
  if (c == 1) {
    ACell.SetBold(row.IsTotal);
    ACell.SetText(row.FieldAsString());
    frame.Right().Show();
    return;
  }
  ACell.SetBlankZero(true);
  ACell.SetAlignment(caCenter);
  const int pair = (c - 2) / 2;
  const bool works = c % 2 == 1;
  const bool difference = FData->GetCount() == 2 && pair == 2;
  const float value = Value(r, difference ? -1 : pair, works);
  if (value == 0) return;
  switch (row.FieldCode) {
    case fcNum:
      ACell.SetText(FormatPattern(value, "0"));
      break;
    case fcWt: {
      // The size is judged without the sign because a difference can be negative: -120 gets no
      // decimal, -95.5 gets one.
      std::string text = FormatPattern(value, std::fabs(value) < 100 ? "0.0" : "0");
      if (works && value > 0) text += " (cw)";
      ACell.SetText(text);
      break;
    }
    default:
      ACell.SetText(FormatPattern(value, "0.00"));
      break;
  }
}
