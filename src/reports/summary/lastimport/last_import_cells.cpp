/*
 * Fills the two tables of the import review one cell at a time, working out from the cell's row
 * and column what to show and taking the values from the review. Outer borders are pieced together
 * from the cells on each edge, so every method first hides the frame and then shows the sides it
 * needs. In the balance table a grid row is first turned into a section and a row within it, and
 * the row count and heading test use the same split.
 */
#include "reports/summary/lastimport/last_import_cells.h"

#include <string>

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "reports/summary/lastimport/last_import_review.h"

namespace {

constexpr int kImportColCount = 6;
constexpr int kBalanceLastCol = 4;
constexpr TColour kImportWhite = 0xFFFFFF;

// Odd rows take the row shading, even rows white.
void ShadeImportRow(TReportCell& ACell) {
  ACell.SetColor(ACell.Row() % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kImportWhite);
}

}  // namespace

void TLastImportCells::EventsHeaderCell(TReportCell& ACell) const {
  const int c = ACell.Col();
  ACell.SetBold(true);
  ACell.Frame().Hide();
  if (c % 2 == 1) ACell.SetColWidth(1.5);
  // The heading text sits in column 0 and spans all six columns; the others get just their top
  // border.
  if (ACell.Row() == 0) {
    ACell.Frame().Top().Show();
    if (c == 0) {
      ACell.SetColSpan(kImportColCount);
      ACell.Frame().Left().Show();
      ACell.Frame().Right().Shadow();
      ACell.SetText(FReview.Heading());
    }
    return;
  }
  ACell.Frame().Bottom().Show();
  // An odd column lies under the span begun by the even column to its left, so it needs no text.
  if (c % 2 == 1) return;
  static const char* const kHeadings[] = {"Added", "Updated", "Deleted"};
  ACell.SetColSpan(2);
  ACell.SetText(kHeadings[c / 2]);
  if (c == 0) ACell.Frame().Left().Show();
  // The last heading starts at column 4 and spans column 5, so it carries the right border for
  // both.
  if (c == kImportColCount - 2) ACell.Frame().Right().Shadow();
}

void TLastImportCells::EventsDataCell(TReportCell& ACell) const {
  const int c = ACell.Col();
  const int r = ACell.Row();
  const TLastImportData& data = FReview.GetData();
  ACell.Frame().Hide();
  if (r == 0) ACell.Frame().Top().Show();
  // RowCount is the length of the longest list, so the bottom edge lies below shorter lists too.
  if (r == data.RowCount() - 1) ACell.Frame().Bottom().Shadow();
  if (c == 0) ACell.Frame().Left().Show();
  if (c == kImportColCount - 1) ACell.Frame().Right().Shadow();
  ShadeImportRow(ACell);
  // Columns 0–1 give 0, 2–3 give 1 and 4–5 give 2, so the enum's values must follow the order of
  // the headings.
  const auto col = static_cast<TLastImportCol>(c / 2);
  const bool caption = c % 2 == 1;
  ACell.SetAlignment(caCenterLeft);
  if (caption) {
    ACell.SetColWidth(1.5);
    ACell.SetWideStr(data.GetLongestCaption(col));
  } else {
    ACell.SetWideStr(data.GetLongestMobName(col));
  }
  // Lists differ in length; cells below the end of a shorter one stay blank but already have their
  // border, shading and width text.
  if (r >= static_cast<int>(data.GetByColumn(col).size())) return;
  ACell.SetText(caption ? data.GetCaption(col, r) : data.GetMobName(col, r));
  ACell.SetItalic(data.GetReinstated(col, r));
}

int TLastImportCells::BalanceRowCount() const {
  return FReview.GetMatched().RowCount() + FReview.GetUnmatched().RowCount();
}

bool TLastImportCells::IsBalanceHeading(int ARow) const {
  const int matched = FReview.GetMatched().RowCount();
  // Three matched mobs take 5 rows, so grid row 5 is the unmatched section's row 0 and a heading,
  // while row 7 is its first mob. With no matched mobs, row 0 already belongs to the unmatched
  // section.
  const int sectionRow = ARow < matched ? ARow : ARow - matched;
  return sectionRow < 2;
}

void TLastImportCells::BalanceCell(TReportCell& ACell) const {
  const int c = ACell.Col();
  const int r = ACell.Row();
  const int matchedRows = FReview.GetMatched().RowCount();
  const TBalanceData& section = r < matchedRows ? FReview.GetMatched() : FReview.GetUnmatched();
  const bool unmatched = section.GetUnmatched();
  const int sr = r < matchedRows ? r : r - matchedRows;

  ACell.Frame().Hide();
  if (r == 0) ACell.Frame().Top().Show();
  if (r == BalanceRowCount() - 1) ACell.Frame().Bottom().Shadow();
  if (c == 0) ACell.Frame().Left().Show();
  if (c == kBalanceLastCol) ACell.Frame().Right().Shadow();
  if (c == 0) ACell.SetColWidth(1.5);
  if (c == 1) ACell.SetColWidth(2.5);

  if (sr < 2) {
    ACell.SetBold(true);
    if (sr == 0) {
      // Drawn for the second section as well, whose first row is not the table's row 0.
      ACell.Frame().Top().Show();
      ACell.Frame().Right().Shadow();
      if (c == 0) {
        ACell.SetColSpan(kBalanceLastCol + 1);
        ACell.SetText(unmatched ? std::string("Tovrel mobs not matched to FarmIQ mobs") : FReview.Heading());
      }
      return;
    }
    ACell.Frame().Bottom().Show();
    switch (c) {
      case 0: ACell.SetText("Enterprise"); break;
      case 1: ACell.SetText("Mob"); break;
      case 2: ACell.SetText(FReview.ImportCountHeading()); break;
      case 3: ACell.SetText(FReview.TovrelCountHeading()); break;
      default: ACell.SetText(unmatched ? std::string() : std::string("Difference")); break;
    }
    return;
  }

  ShadeImportRow(ACell);
  if (sr == 2) ACell.Frame().Top().Show();
  // The two heading rows are taken off: section row 2 is mob 0.
  const TBalanceRow& row = section.GetRow(sr - 2);
  ACell.SetTextColor(row.GetTextColor());
  ACell.SetAlignment(caCenterRight);
  // The width text for the count columns; the two name columns replace it below.
  ACell.SetWideStr("1000");
  switch (c) {
    case 0:
      ACell.SetAlignment(caCenterLeft);
      ACell.SetWideStr(FReview.GetWideEnt());
      ACell.SetText(row.GetEntName());
      break;
    case 1:
      ACell.SetAlignment(caCenterLeft);
      ACell.SetWideStr(FReview.GetWideMob());
      ACell.SetText(row.GetMobName());
      break;
    case 2:
      if (unmatched)
        ACell.SetText("-");
      else
        ACell.SetAsInteger(row.GetImportNum());
      break;
    case 3: ACell.SetAsInteger(row.GetTovrelNum()); break;
    default:
      // A plan count of 120 against an import of 115 shows 5, and the reverse −5. Subtracting in
      // 64 bits keeps two far-apart 32-bit counts from overflowing. Balanced rows stay blank.
      if (!unmatched && !row.GetBalanced())
        ACell.SetText(std::to_string(static_cast<int64_t>(row.GetTovrelNum()) - row.GetImportNum()));
      break;
  }
}
