/*
 * Draws the gross margin table from the rows of a farm report: three caption columns, then the
 * total, the value per unit of area and the cents per kg of dry matter. Update supplies the rows,
 * signs and area, after which the grid asks for one cell at a time. The two ratios are worked out
 * as their cells are drawn, so nothing calculated has to be kept in step with the rows.
 */
#include "reports/finance/grossmargin/gross_margin_cells.h"

#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "reports/finance/statements/statement_cells.h"
#include "reports/summary/rows/report_farm.h"

namespace {

constexpr int kMarginCategory = 16;  // the gross margin row and the blank row under it
constexpr int kLastCol = TGrossMarginCells::kColCount - 1;

}  // namespace

void TGrossMarginCells::Update(const TReportFarm* ARows, const std::string& ADollarSign, const std::string& ACentSign,
                               const std::string& ADenomCaption, float ADenomArea) {
  // Only the pointer is kept, so the rows must live as long as cells are drawn from them or until
  // the next Update. Null gives an empty table.
  FRows = ARows;
  FDollarSign = ADollarSign;
  FCentSign = ACentSign;
  FDenomCaption = ADenomCaption;
  FDenomArea = ADenomArea;
}

int TGrossMarginCells::RowCount() const { return FRows ? FRows->Count() : 0; }

std::string TGrossMarginCells::FootNoteText() {
  const std::string word = "farmlet";
  return "Stock and feed costs are divided between " + word + "s in proportion to feed demand.";
}

// Serves both the column header and the heading rows within the data; the caption columns get an
// empty text.
std::string TGrossMarginCells::ValueHeader(int ACol) const {
  switch (ACol) {
    case 3:
      return FDollarSign + " Total";
    case 4:
      return FDollarSign + FDenomCaption;
    case 5:
      return FCentSign + "/kg DM";
    default:
      return std::string();
  }
}

void TGrossMarginCells::HeaderCell(TReportCell& ACell) const {
  const int c = ACell.Col();
  ACell.SetColor(kHeaderCellColor);
  ACell.Frame().Hide();
  if (c == 0) ACell.Frame().Left().Show();
  if (c == kLastCol) ACell.Frame().Right().Shadow();
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Show();
  // The first cell covers all three caption columns. The widths of columns 0 and 2 repeat those in
  // DataCell and have to be changed together with them.
  if (c == 0) {
    ACell.SetColSpan(3);
    ACell.SetColWidth(0.8);
  } else if (c == 2) {
    ACell.SetColWidth(1.5);
  }
  ACell.SetText(ValueHeader(c));
}

void TGrossMarginCells::DataCell(TReportCell& ACell) const {
  const int r = ACell.Row();
  // A row outside the report leaves the cell untouched.
  if (!FRows || r < 0 || r >= FRows->Count()) return;
  const TReportRow& row = FRows->GetRow(r);
  const int c = ACell.Col();
  const int last = FRows->Count() - 1;
  TCellFrame& frame = ACell.Frame();

  frame.Hide();
  if (c == 0) frame.Left().Show();
  if (c == kLastCol) frame.Right().Shadow();
  if (r == 0) frame.Top().Show();
  // The closing line belongs to the last row but one, because a gross margin row at the end spans
  // the blank row under it. With 10 rows it is drawn at row 8, whose cells cover 8 and 9.
  if (r == last - 1) frame.Bottom().Shadow();
  statement_cells::SetCategoryBorders(ACell, *FRows, r);

  const bool heading = row.GetIsHeader();
  if (row.GetIsTotal()) {
    ACell.SetBold(true);
    ACell.SetAlignment(caLeft);
  }
  // A heading loses its inner vertical lines here; the caption columns put theirs back further
  // down.
  if (heading) {
    ACell.SetBold(true);
    frame.Left().SetVisible(c == 0);
    frame.Right().SetVisible(c == kLastCol);
  }
  // Only the first row of the category spans two; testing r == 0 first keeps the look at the
  // previous row from going below the list.
  if (row.GetCategory() == kMarginCategory && (r == 0 || FRows->GetRow(r - 1).GetCategory() != kMarginCategory))
    ACell.SetRowSpan(2);

  const bool total = row.GetIsTotal();
  switch (c) {
    case 0:
      ACell.SetColWidth(0.8);
      ACell.SetAlignment(total || heading ? caLeft : caCenter);
      statement_cells::SetCaption(ACell, row, 1, false);
      // A heading's caption keeps to its own column: spanning the captions beside it would hide those of the rows
      // it heads.
      if (heading) ACell.SetColSpan(1);
      frame.Left().Show();
      frame.Right().Show();
      break;
    case 1:
      ACell.SetColWidth(1.0);
      // The caption comes before the alignment, which depends on whether the caption has been
      // spread over more than one column.
      statement_cells::SetCaption(ACell, row, 2, false);
      ACell.SetAlignment(total || ACell.ColSpan() > 1 ? caLeft : caCenter);
      frame.Left().Show();
      frame.Right().Show();
      break;
    case 2:
      ACell.SetAlignment(caLeft);
      ACell.SetColWidth(1.5);
      statement_cells::SetCaption(ACell, row, 3, false);
      frame.Left().Show();
      frame.Right().Show();
      break;
    default:
      // Heading rows repeat the column titles in place of figures, and the break leaves only the
      // switch, so they are still shaded below.
      if (heading) {
        ACell.SetBold(true);
        ACell.SetText(ValueHeader(c));
        break;
      }
      ACell.SetAlignment(caCenterRight);
      ACell.SetBlankZero(true);
      if (c == 3) {
        ACell.SetWideStr("0000000");
        ACell.SetAsFloat(row.GetValue());
      } else if (c == 4) {
        ACell.SetWideStr("0000");
        // A value of 12000 over an area of 150 shows 80. With no area the cell gets no figure,
        // which avoids dividing by zero.
        if (FDenomArea > 0) ACell.SetAsFloat(row.GetValue() / FDenomArea);
      } else {
        ACell.SetWideStr("00.0");
        ACell.SetDecimals(1);
        const float dm = row.GetDM() / 100;  // hundreds of kg DM: the value in cents per kg
        // A value of 600 dollars on 5000 kg gives dm = 50 and 600 / 50 = 12.0 cents per kg, the
        // same as 60000 cents / 5000 kg. Without dry matter no figure is set.
        if (dm > 0) ACell.SetAsFloat(row.GetValue() / dm);
      }
      break;
  }
  statement_cells::SetShading(ACell, r % 2 == 1, c < 3);
}

void TGrossMarginCells::FootNoteCell(TReportCell& ACell) const {
  ACell.Frame().SetVisible(false);
  ACell.SetColor(kFootNoteColor);
  // In a preview the text keeps the size it already has.
  if (!ACell.Preview()) ACell.SetSize(6);
  ACell.SetAlignment(caLeft);
  ACell.SetText(FootNoteText());
}
