/*
 * Presents a farm's wool and velvet prices as a single grid and writes edits straight back to the
 * farm. Refresh finds the farm behind the selection and keeps a pointer to its prices; GetDataCell
 * reads through that pointer and AfterEdit writes through it. The two methods share one fixed row
 * layout: a heading in row 0, nine wool prices in rows 1 to 9, a second heading in row 10 and
 * three velvet prices in rows 11 to 13. A change to that layout has to be made in both.
 */
#include "frames/pages/frame_wool_prices.h"

#include "controls/base/custom_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_object.h"
#include "model/finance/local_prices.h"

namespace {

int WoolPricesSelGroup = 0;  // the report group last selected on a page of this class
constexpr TColour kWoolPricesWhite = 0xFFFFFF;

}  // namespace

TFrameWoolPrices::TFrameWoolPrices(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().SetPageName("Wool and Velvet Prices");
  Title().SetHelpPage("woolprice");
  Title().UID = 396;

  TQuorReport& grid = *QuorReport;
  grid.SetBorder(false);
  grid.SetGroupCount(1);
  grid.SetSelGroup(WoolPricesSelGroup);
  grid.SetMaxColWidth(100);
  TQuorReportGroup& group = grid.GetGroups(0);
  for (TQuorReportBand* band : {&group.GroupHeader(), &group.ColHeader(), &group.Total(), &group.FootNote()})
    band->SetRowCount(0);
  group.Data().SetColCount(3);
  group.Data().SetRowCount(14);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { AfterEdit(ACell); };
  Loaded();
}

TFrameWoolPrices::~TFrameWoolPrices() { WoolPricesSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameWoolPrices::FrameWoolPricesClass() {
  static const TViewFrameClass kClass{"TFrameWoolPrices",
                                      [](QWidget* AOwner) { return new TFrameWoolPrices(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameWoolPrices::GetFrameClass() const { return FrameWoolPricesClass(); }

void TFrameWoolPrices::Refresh() {
  TFrameReport::Refresh();
  show();
  EnableOutputs(true, true);
  // The selection may be any object that belongs to a farm. If no farm is found, FPrices is null,
  // the price cells get no value and AfterEdit stores nothing.
  auto* farm = dynamic_cast<TFarm*>(TFarmObject::FindFarm(GetSelObject()));
  FPrices = farm ? &farm->GetPrices() : nullptr;
  FDollarSign = farm ? farm->GetContext().GetDollarSign() : "$";
  const TColour face = Palette().Properties().Face();
  pnlDisplayBack->SetColor(face);
  QuorReport->SetBackColor1(face);
  QuorReport->SetBackColor2(face);
  Title().SetPageName("Wool and Velvet Prices");
  FMaxRow = 13;
  QuorReport->GetGroups(0).Data().SetRowCount(FMaxRow + 1);
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameWoolPrices::FrameResize() { QuorReport->GetGroups(0).Data().ResetSpanInfo(); }

void TFrameWoolPrices::GetDataCell(TReportCell& ACell) {
  const int row = ACell.Row();
  const int col = ACell.Col();
  InitDataCell(ACell, rfEdit);
  if (row == FMaxRow) ACell.Frame().Bottom().Shadow();
  if (col == 1) ACell.SetColWidth(0.7);
  if (col == 2) ACell.SetColWidth(1);
  if (row == 0 || row == 10) {
    // The heading in column 0 spans all three columns, so the other two need no content.
    if (col != 0) return;
    ACell.SetText(row == 0 ? "Wool Prices (" + FDollarSign + "/kg Greasy)" : "Velvet Prices (" + FDollarSign + "/kg)");
    ACell.SetColSpan(3);
    ACell.SetAlignment(caCenter);
    ACell.SetBold(true);
    ACell.Frame().Right().Shadow();
    return;
  }
  const bool velvet = row >= 11;
  if (col == 0) {
    InitHeader2Cell(ACell, rfEdit);
    ACell.SetAlignment(caCenterLeft);
    if (velvet) {
      static const char* const kAges[] = {"Spiker", "2-year", "Adult"};
      ACell.SetWideStr("2-year");
      // Velvet has no type column, so the age label takes the place of both label columns.
      ACell.SetColSpan(2);
      ACell.SetText(kAges[row - 11]);
    } else {
      static const char* const kTypes[] = {"CrossBred", "Superfine", "Ultrafine"};
      ACell.SetWideStr("Crossbred");
      // Only the first row of each three carries the type name, in a cell that spans them: rows 1,
      // 4 and 7 give names 0, 1 and 2.
      if ((row - 1) % 3 == 0) {
        ACell.SetRowSpan(3);
        ACell.SetText(kTypes[(row - 1) / 3]);
      }
    }
    if (row == FMaxRow) ACell.Frame().Bottom().Shadow();
    return;
  }
  if (col == 1) {
    InitHeader2Cell(ACell, rfEdit);
    ACell.SetAlignment(caCenterLeft);
    ACell.SetWideStr("Hogget");
    if (!velvet) {
      static const char* const kAges[] = {"Lamb", "Hogget", "Adult"};
      ACell.SetText(kAges[(row - 1) % 3]);
    }
    if (row == FMaxRow) ACell.Frame().Bottom().Shadow();
    return;
  }
  ACell.Frame().Right().Shadow();
  ACell.SetDecimals(2);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("00.00");
  // Price cells can be edited, and turn white to show it, only while the page is not locked.
  if (!GetLocked()) {
    ACell.SetColor(kWoolPricesWhite);
    ACell.SetState(csEditable);
  }
  if (!FPrices) return;
  if (velvet)
    ACell.SetAsFloat(FPrices->GetVelvetPrice(row - 10));
  else
    ACell.SetAsFloat(FPrices->GetWoolPrice((row - 1) / 3 + 1, (row - 1) % 3 + 1));
}

// Turns the row back into type and age with the same arithmetic as GetDataCell, so a price is
// stored where it was read. The heading rows 0 and 10 match neither range. The report is made
// active again even when nothing was stored.
void TFrameWoolPrices::AfterEdit(TReportCellEdit& ACell) {
  const int row = ACell.Row();
  if (FPrices && ACell.Col() == 2) {
    const auto value = static_cast<float>(ACell.AsFloat());
    if (row >= 1 && row <= 9)
      FPrices->SetWoolPrice((row - 1) / 3 + 1, (row - 1) % 3 + 1, value);
    else if (row >= 11 && row <= 13)
      FPrices->SetVelvetPrice(row - 10, value);
    // A refused price is left as it was: the cell shows the stored one again.
    QuorReport->Invalidate();
    QuorReport->update();
  }
  MakeActive(QuorReport);
}
