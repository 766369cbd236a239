/*
 * Shows a capital value report as a grid with one row per mob: name, five opening columns, five
 * closing columns and the change. The constructor fixes the grid's shape and hooks up the cell
 * callbacks; Refresh fills FData from the selected enterprise or species group and sets the number
 * of rows. The callbacks then read FData, FWideStr, FMaxRow and FDollarSign, so Refresh must
 * update these before the grid is redrawn. Header, data and total cells share their column borders
 * through ShowColumnSides.
 */
#include "frames/pages/frame_cap_value1.h"

#include "common/draw/color_utils.h"
#include "common/persist/store_object.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_object.h"
#include "model/core/livestock_group.h"
#include "model/stock/enterprise.h"

namespace {

// Shared by the pages of this class: the destructor stores it and the next constructor reads it,
// so the selection outlasts a page but not the program's run.
int CapValue1SelGroup = 0;  // the report group last selected on a page of this class

}  // namespace

TFrameCapValue1::TFrameCapValue1(QWidget* AOwner)
    : TFrameReport(AOwner), FData(std::make_unique<TCapValData>()) {
  Title().SetPageName("Capital Value");
  Title().SetHelpPage("capitalvalue");
  Title().UID = 213;
  FUnitAware = true;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetSelGroup(CapValue1SelGroup);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(70);
  // The last column index, not the count: columns 0 to 11 make twelve, hence the + 1 below. It
  // must be set before the column counts are.
  FMaxCol = 11;
  TQuorReportGroup& group = grid.GetGroups(0);
  group.FootNote().SetRowCount(0);
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(FMaxCol + 1);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetHeaderCell(ACell); };
  group.Data().SetRowCount(1);
  group.Data().SetColCount(FMaxCol + 1);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); };
  group.Total().SetRowCount(1);
  group.Total().SetColCount(FMaxCol + 1);
  group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetTotalCell(ACell); };
  // Comes last, when row counts, column counts and callbacks are in place.
  Loaded();
}

TFrameCapValue1::~TFrameCapValue1() { CapValue1SelGroup = QuorReport->SelGroup(); }

// The record is built at the first call and shared from then on. It pairs the class name with a
// function that makes a page for an owner, and links to the report class it derives from.
const TViewFrameClass& TFrameCapValue1::FrameCapValue1Class() {
  static const TViewFrameClass kClass{"TFrameCapValue1", [](QWidget* AOwner) { return new TFrameCapValue1(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCapValue1::GetFrameClass() const { return FrameCapValue1Class(); }

void TFrameCapValue1::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.FootNote().SetRowCount(0);
  TStoreObject* object = GetStoreObject();
  bool filled = false;
  // The type alone is not enough: the object must also carry the code 'E'. A null object fails
  // both casts, so GetCode is not reached through it.
  if (auto* enterprise = dynamic_cast<TEnterprise*>(object); enterprise && object->GetCode() == 'E') {
    FData->FillFromEnterprise(*enterprise, GetSelUnit());
    filled = true;
  } else if (auto* species = dynamic_cast<TSpeciesGroup*>(object)) {
    FData->FillFromGroup(*species, GetSelUnit());
    filled = true;
  }
  if (filled)
    if (auto* farm = dynamic_cast<TFarm*>(TFarmObject::FindFarm(object))) FDollarSign = farm->GetContext().GetDollarSign();
  // Given to the name cells of header, data and total alike, so they agree on the width of the
  // first column.
  FWideStr = FData->GetLongestName();
  // The last row's index, -1 without rows, which makes the row count below 0.
  FMaxRow = FData->GetCount() - 1;
  group.Data().SetRowCount(FMaxRow + 1);
  QuorReport->Invalidate();
  QuorReport->update();
}

// Draws the lines between the blocks: after the name (0|1), after the opening columns (5|6) and
// after the closing ones (10|11). The cells on both sides of a line show it. Callers hide the
// whole frame first, so this has to follow their SetVisible(false).
void TFrameCapValue1::ShowColumnSides(TReportCell& ACell) const {
  const int col = ACell.Col();
  if (col == 0 || col == 5 || col == 10) ACell.Frame().Right().Show();
  if (col == 1 || col == 6 || col == 11) ACell.Frame().Left().Show();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == FMaxCol) ACell.Frame().Right().Shadow();
}

void TFrameCapValue1::InitNumberCell(TReportCell& ACell) const {
  // One sample per column, indexed by column number; a further column needs a further entry, or
  // the lookup below would run past the end.
  static const char* const kSamples[] = {"", "10,000", "100", "100", "0.00", "100,000",
                                         "10,000", "100", "100", "0.00", "100,000", "100,000"};
  InitDataCell(ACell, rfParchment);
  ACell.SetAlignment(caCenterRight);
  const int col = ACell.Col();
  if (col >= 1 && col <= FMaxCol) ACell.SetWideStr(kSamples[col]);
  // The per-kg columns, whose values are small enough to need the decimals.
  if (col == 4 || col == 9) ACell.SetDecimals(2);
}

void TFrameCapValue1::GetHeaderCell(TReportCell& ACell) {
  InitHeader1Cell(ACell, rfParchment);
  ACell.SetColor(kHeaderCellColor);
  ACell.Frame().SetVisible(false);
  const int col = ACell.Col();
  const int row = ACell.Row();
  ShowColumnSides(ACell);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == 1) ACell.Frame().Bottom().Show();
  if (col == 0) ACell.SetColWidth(2);
  if (row == 0) {
    switch (col) {
      case 0:
        ACell.SetText("Mob");
        // The cell covers both header rows, which is why its bottom line is shown from row 0.
        ACell.SetRowSpan(2);
        ACell.SetAlignment(caCenter);
        ACell.SetWideStr(FWideStr);
        ACell.Frame().Bottom().Show();
        break;
      case 1:
      case 6:
        ACell.SetText(col == 1 ? "Open" : "Close");
        ACell.SetColSpan(5);
        // The spanned cell stands at column 1 or 6, where ShowColumnSides gives no right side, yet
        // it ends at the block's edge.
        ACell.Frame().Right().Show();
        break;
      case 11:
        ACell.SetText("Change");
        ACell.Frame().Bottom().Show();
        ACell.Frame().Right().Shadow();
        break;
      default:
        break;
    }
    return;
  }
  const std::string captions[] = {"", "Number", "kg/hd", FDollarSign + "/hd", FDollarSign + "/kg", FDollarSign + " Total"};
  // Both blocks reuse the five captions: column 2 gives 1 % 5 + 1 = 2 and column 7 gives 6 % 5 + 1
  // = 2, both "kg/hd".
  if (col >= 1 && col <= 10) ACell.SetText(captions[(col - 1) % 5 + 1]);
  if (col == 11) ACell.SetText(FDollarSign + " Total");
}

void TFrameCapValue1::GetDataCell(TReportCell& ACell) {
  const int col = ACell.Col();
  const int row = ACell.Row();
  if (col == 0) {
    InitHeader2Cell(ACell, rfParchment);
    ACell.SetAlignment(caCenterLeft);
    ACell.SetShrinkText(false);
    ACell.SetWideStr(FWideStr);
    ACell.SetColWidth(2);
  } else {
    InitNumberCell(ACell);
  }
  // A mob kept for its head at one end can have zeros throughout the other.
  ACell.SetBlankZero(true);
  ACell.Frame().SetVisible(false);
  ShowColumnSides(ACell);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == FMaxRow) ACell.Frame().Bottom().Show();
  ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  // The constructor gives the grid one data row while FData is still empty; such a row gets its
  // styling but no values, where GetRow would throw.
  if (row < 0 || row >= FData->GetCount()) return;
  const TCapValRow& data = FData->GetRow(row);
  // Columns 0 and 11 do not use the point: the name and the change come from the row itself.
  const TCapValPoint& point = col <= 5 ? data.GetStart() : data.GetFinish();
  switch (col) {
    case 0:
      ACell.SetText(data.GetName());
      break;
    case 1:
    case 6:
      ACell.SetAsFloat(point.GetNumber());
      break;
    case 2:
    case 7:
      ACell.SetAsFloat(point.GetLiveWt());
      break;
    case 3:
    case 8:
      ACell.SetAsFloat(point.GetPerHead());
      break;
    case 4:
    case 9:
      ACell.SetAsFloat(point.GetPerKg());
      break;
    case 5:
    case 10:
      ACell.SetAsFloat(point.GetTotal());
      break;
    case 11:
      ACell.SetAsFloat(data.GetTotChange());
      break;
    default:
      break;
  }
}

// Sums appear just under the two value columns and the change; head, weights and per-unit values
// get no total and their cells stay without text.
void TFrameCapValue1::GetTotalCell(TReportCell& ACell) {
  const int col = ACell.Col();
  if (col == 0) {
    InitHeader2Cell(ACell, rfParchment);
    ACell.SetAlignment(caCenterLeft);
    ACell.SetWideStr(FWideStr);
    ACell.SetColWidth(2);
    ACell.SetText("Total");
  } else {
    InitNumberCell(ACell);
    // Overrides what InitNumberCell set, including the two decimals of columns 4 and 9.
    ACell.SetDecimals(0);
    ACell.SetWideStr("100,000");
  }
  ACell.Frame().SetVisible(false);
  ShowColumnSides(ACell);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Shadow();
  // The total row goes on with the alternation of the data rows.
  ACell.SetColor(FMaxRow % 2 == 0 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  if (col == 5) ACell.SetAsFloat(FData->GetTotStart());
  if (col == 10) ACell.SetAsFloat(FData->GetTotFinish());
  if (col == 11) ACell.SetAsFloat(FData->GetTotChange());
}
