/*
 * Shows and edits a farm's dressing out percentages in one grid of 22 rows and 5 columns. The grid
 * holds no figures: it asks GetDataCell for each cell, and AfterEdit writes a changed one straight
 * to the farm's table. Both use ItemOfCell to turn a cell into an animal class and a weight band,
 * so the layout is defined in one place and display and editing cannot drift apart. Refresh finds
 * the farm and has the grid drawn again.
 */
#include "frames/pages/frame_dressing_out.h"

#include "common/number_format.h"
#include "controls/base/custom_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/palette/report_colors.h"
#include "model/core/farm.h"
#include "model/core/farm_object.h"
#include "model/finance/dressing_out.h"
#include "model/finance/dressing_out_item.h"

namespace {

int DressingOutSelGroup = 0;  // the report group last selected on a page of this class
constexpr TColour kDressingOutWhite = 0xFFFFFF;

}  // namespace

TFrameDressingOut::TFrameDressingOut(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().SetPageName("Dressing Out Percentages");
  Title().SetHelpPage("dressingout");
  Title().UID = 256;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  // The destructor stores this group, so a new page opens where the last closed one stood.
  grid.SetSelGroup(DressingOutSelGroup);
  grid.SetMaxColWidth(90);
  TQuorReportGroup& group = grid.GetGroups(0);
  // Only the data band has rows; headings are drawn as ordinary data cells by GetDataCell.
  for (TQuorReportBand* band : {&group.GroupHeader(), &group.ColHeader(), &group.Total(), &group.FootNote()})
    band->SetRowCount(0);
  group.Data().SetColCount(5);
  // Three sections lie below one another: 8 rows for sheep, 7 for cattle and 7 for deer, 22 in
  // all.
  group.Data().SetRowCount(22);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { AfterEdit(ACell); };
  Loaded();
}

TFrameDressingOut::~TFrameDressingOut() { DressingOutSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameDressingOut::FrameDressingOutClass() {
  static const TViewFrameClass kClass{"TFrameDressingOut",
                                      [](QWidget* AOwner) { return new TFrameDressingOut(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameDressingOut::GetFrameClass() const { return FrameDressingOutClass(); }

void TFrameDressingOut::Refresh() {
  TFrameReport::Refresh();
  show();
  FFarm = dynamic_cast<TFarm*>(TFarmObject::FindFarm(GetSelObject()));
  EnableOutputs(true, true);
  const TColour face = Palette().Properties().Face();
  pnlDisplayBack->SetColor(face);
  QuorReport->SetBackColor1(face);
  QuorReport->SetBackColor2(face);
  // The last row's index, not a count. ItemOfCell uses it as its upper limit.
  FMaxRow = 21;
  TQuorReportBand& data = QuorReport->GetGroups(0).Data();
  data.SetRowCount(FMaxRow + 1);
  data.SetColCount(5);
  QuorReport->Invalidate();
  QuorReport->update();
}

// Finds the item behind a cell and sets ABand: 0 for a heading, -1 for weaning and 1 to 6 for the
// weight ranges. Null means that there is no farm, the cell is outside the grid or its section has
// no animal in that column.
TDressingOutItem* TFrameDressingOut::ItemOfCell(int ACol, int ARow, int& ABand) const {
  ABand = 0;
  if (!FFarm || ARow < 0 || ARow > FMaxRow || ACol < 0 || ACol > 4) return nullptr;
  const TDressingOut& table = FFarm->GetDressingOut();
  // The label column borrows the item of column 1, whose range labels then serve the whole
  // section.
  const int col = ACol == 0 ? 1 : ACol;
  if (ARow <= 7) {
    // Only this section has a weaning row, which shifts its bands by one: row 2 gives band 1 and
    // row 7 band 6.
    ABand = ARow == 0 ? 0 : ARow == 1 ? -1 : ARow - 1;
    return col == 1 ? &table.GetLamb() : col == 2 ? &table.GetSheep() : nullptr;
  }
  if (ARow <= 14) {
    // Row 8 is the heading and row 14 band 6. All four columns are in use here, so the lookup
    // below never gives null.
    ABand = ARow - 8;
    TDressingOutItem* const kBeef[] = {&table.GetHeifer(), &table.GetCow(), &table.GetBull(), &table.GetSteer()};
    return kBeef[col - 1];
  }
  ABand = ARow - 15;
  return col == 1 ? &table.GetHind() : col == 2 ? &table.GetStag() : nullptr;
}

void TFrameDressingOut::GetDataCell(TReportCell& ACell) {
  const int row = ACell.Row();
  const int col = ACell.Col();
  InitDataCell(ACell, rfEdit);
  // A starting state for unlocked pages; the branches below replace it for labels, headings and
  // empty cells.
  if (!GetLocked()) {
    ACell.SetColor(kDressingOutWhite);
    ACell.SetState(csEditable);
  }
  ACell.SetBevel(false);
  // Outlines the sections: the sheep and deer blocks end at column 2, the cattle block at column
  // 4. Below row 14 columns 3 and 4 are empty, so the cattle block needs its own bottom edge
  // there, with a corner at column 2.
  if (col == 4 || (col == 2 && (row <= 7 || row >= 15))) ACell.Frame().Right().Shadow();
  if (row == 21 || (row == 14 && col >= 3)) ACell.Frame().Bottom().Shadow();
  if (row == 14 && col == 2) ACell.Frame().BottomRight().Shadow();

  int band = 0;
  TDressingOutItem* item = ItemOfCell(col, row, band);
  if (col == 0) {
    ACell.SetColWidth(1.5);
    InitHeader2Cell(ACell, rfEdit);
    ACell.SetColor(kHeaderCellColor);
    ACell.SetState(csDisplay);
    if (row == 0) {
      ACell.SetBold(true);
      ACell.SetStyle(csList);
      // AfterEdit relies on this order: item 0 selects live weight, item 1 weight without fleece.
      ACell.Items() = {"Live Wt.", "Live Wt. minus Fleece"};
      const bool bodyWt = FFarm && FFarm->GetDressingOut().GetReference() == drBodyWt;
      ACell.SetText(bodyWt ? "Live Wt. (-F)" : "Live Wt.");
      if (!GetLocked()) ACell.SetState(csEditable);
    } else if (row == 8 || row == 15) {
      ACell.SetText("Live Wt.");
      ACell.SetBold(true);
    } else if (row == 1) {
      ACell.SetText("Weaning");
    } else if (item) {
      ACell.SetText(item->GetRangeLabel(band));
    }
    return;
  }
  if (!item) {
    // No item in this section's column: the page's own background, closing the sections' edges.
    ACell.SetColor(ACell.Preview() ? Palette().Properties().Face() : kDressingOutWhite);
    ACell.Frame().SetVisible(false);
    if (col == 3) ACell.Frame().Left().Show();
    if (row == 7) ACell.Frame().Bottom().Show();
    if (row == 15) ACell.Frame().Top().Show();
    if (row == FMaxRow) {
      ACell.Frame().Bottom().Show();
      // In the cell's own colour the bottom line does not show.
      ACell.Frame().Bottom().SetColor(ACell.Color());
    }
    ACell.SetState(csDisplay);
    return;
  }
  if (band == 0) {
    InitHeader2Cell(ACell, rfEdit);
    ACell.SetText(item->GetCaption());
    ACell.SetBold(true);
    ACell.SetState(csDisplay);
    return;
  }
  ACell.SetDecimals(1);
  if (band == -1) {
    // Weaning is kept for lambs only, so the sheep column shows a blank header cell here.
    if (col == 2) {
      ACell.SetColor(kHeaderCellColor);
      ACell.SetState(csSelectable);
      ACell.SetText("");
      return;
    }
    ACell.SetAsFloat(item->GetWeaning());
  } else {
    ACell.SetAsFloat(item->GetPct(band));
  }
  ACell.SetState(csEditable);
}

void TFrameDressingOut::AfterEdit(TReportCellEdit& ACell) {
  MakeActive(QuorReport);
  if (!FFarm) return;
  const int row = ACell.Row();
  const int col = ACell.Col();
  // The top left cell sets the weight reference for the whole table; it must be caught before
  // label cells are turned away below.
  if (row == 0 && col == 0) {
    if (ACell.ItemIndex() == 0) FFarm->GetDressingOut().SetReference(drLiveWt);
    if (ACell.ItemIndex() == 1) FFarm->GetDressingOut().SetReference(drBodyWt);
    return;
  }
  if (col < 1) return;
  int band = 0;
  TDressingOutItem* item = ItemOfCell(col, row, band);
  if (!item) return;
  // Headings (band 0) and the blank sheep weaning cell match neither branch, so nothing is written
  // for them.
  if (band == -1 && col == 1)
    item->SetWeaning(static_cast<float>(ACell.AsFloat()));
  else if (band >= 1 && band <= 6)
    item->SetPct(band, static_cast<float>(ACell.AsFloat()));
}
