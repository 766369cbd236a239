/*
 * Draws a list of import records as a sortable table and handles the choice of a mob for a record.
 * A descendant supplies the list, the title and whether editing is allowed; the cell contents come
 * from CRSRecordCell. A choice goes from AfterEdit to ChooseMob, which changes the record and the
 * mob, repaints and has the window renew its buttons. List may be null, so each method that uses
 * it tests it first.
 */
#include "app/import/crs/frame_crs_import_table.h"

#include "app/import/crs/crs_record_cells.h"
#include "app/import/crs/frm_crs_import.h"
#include "common/persist/read_error.h"
#include "controls/base/custom_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/grid/report_cell_id.h"
#include "controls/palette/report_colors.h"
#include "import/crs/crs_import.h"
#include "import/crs/crs_record.h"
#include "import/crs/crs_record_list.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/stock/mob.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr TColour kCRSHeadingFrame = 0x808080;

}  // namespace

// Used by step 1's frame as well as by its tables, so that all of them lose the report's title
// rows and tool bars alike. A bar may be null and is then skipped.
void CRSPlainTable(TFrameReport& AFrame) {
  AFrame.SetShowPopout(false);
  AFrame.Title().SetIncludeObject(false);
  for (TCustomPanel* bar : {AFrame.pnlToolBar1, AFrame.pnlToolBar2, AFrame.pnlToolBarMargin, AFrame.pnlGapBelowToolBar})
    if (bar) bar->hide();
  AFrame.QuorReport->Title().SetRowCount(0);
}

TFrameCRSImportTable::TFrameCRSImportTable(QWidget* AOwner) : TFrameReport(AOwner) {
  CRSPlainTable(*this);
  TQuorReport& grid = *QuorReport;
  grid.SetPaging(rpNone);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(kCRSColumnCount);
  group.Data().SetColCount(kCRSColumnCount);
  group.Data().SetRowCount(0);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetHeadCell(ACell); };
  group.ColHeader().Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) { SortByColumn(ACell.Col()); };
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { AfterEdit(ACell); };
  Loaded();
}

const TViewFrameClass& TFrameCRSImportTable::FrameCRSImportTableClass() {
  // There is no creating function because this class serves as a base; the incoming and existing
  // tables register their own.
  static const TViewFrameClass kClass{"TFrameCRSImportTable", nullptr, &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCRSImportTable::GetFrameClass() const { return FrameCRSImportTableClass(); }

void TFrameCRSImportTable::Refresh() {
  TFrameReport::Refresh();
  Title().SetIncludeObject(false);
  Title().SetPageName(TableTitle());
  RefreshTitle();
  TCRSRecordList* list = List();
  // The row count is read afresh from the list, and a missing list gives none. The cells are
  // fetched later, when the grid paints.
  QuorReport->GetGroups(0).Data().SetRowCount(list ? list->Count() : 0);
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameCRSImportTable::GetHeadCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  ACell.SetGradientFill(false);
  ACell.SetBevel(false);
  ACell.Frame().SetColor(kCRSHeadingFrame);
  ACell.SetColor(kCRSHeadingColor);
  // Width and colours are set before the list is tested, so the heading keeps its shape without an
  // import.
  ACell.SetColWidth(CRSColumnWidth(ACell.Col()));
  const TCRSRecordList* list = List();
  if (!list) return;
  const TFarm* farm = Data ? Data->Farm : nullptr;
  // The currency sign belongs to the farm's context; "$" stands in while there is no farm.
  ACell.SetText(CRSHeadingText(*list, ACell.Col(), farm ? farm->GetContext().GetDollarSign() : "$"));
}

void TFrameCRSImportTable::GetDataCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  ACell.SetColWidth(CRSColumnWidth(ACell.Col()));
  ACell.Frame().SetColor(kCRSCellFrameColor);
  ACell.SetColor(kEditCellColor);
  const TCRSRecordList* list = List();
  // The grid may ask for a row the list does not have; such a cell keeps the plain look set above.
  if (!list || ACell.Row() < 0 || ACell.Row() >= list->Count()) return;
  const TCRSCell cell = CRSRecordCell(*list->GetRecord(ACell.Row()), ACell.Col(), kEditCellColor);
  ACell.SetText(cell.Text);
  ACell.SetColor(cell.Color);
  ACell.SetTextColor(cell.TextColor);
  ACell.SetBold(cell.Bold);
  ACell.SetState(csDisplay);
  // Both must agree: the record's cell has to be open to a choice, and this table has to allow
  // editing.
  if (cell.Editable && Editable()) {
    ACell.SetStyle(csList);
    ACell.Items() = cell.Items;
    ACell.SetState(csEditable);
  }
}

void TFrameCRSImportTable::SortByColumn(int AColumn) {
  TCRSRecordList* list = List();
  // The column number goes straight to the list as its sort field, so it must lie within 0 to 11.
  if (!list || AColumn < 0 || AColumn >= kCRSColumnCount) return;
  try {
    list->SetSortField(AColumn);
  } catch (const TConvertError&) {
    // A number that is none cannot be ordered: the list stays as it was.
  }
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameCRSImportTable::ChooseMob(int ARow, const std::string& AText) {
  TCRSRecordList* list = List();
  if (!Editable() || !list || ARow < 0 || ARow >= list->Count()) return;
  TCRSRecord& record = *list->GetRecord(ARow);
  TMob* chosen = nullptr;
  // The grid hands back a text, not a position, so the mob is found by comparing it with the
  // choices. If two entries share a text, the first is taken.
  for (const auto& [text, mob] : record.TovrelMobs)
    if (text == AText) {
      chosen = mob;
      break;
    }
  // A text that matches no entry, or an entry without a mob, leaves null here and so takes the
  // record's mob away.
  record.SetTovrelMob(chosen);
  if (chosen) {
    // The mob gets the record's codes at once, before UpdateMobs runs over the list. Clearing a
    // choice leaves the codes on the previous mob as they are.
    chosen->SetCRSEnterprise(record.Enterprise.AsString);
    chosen->SetCRSStockClass(record.StockClass.AsString);
    list->UpdateMobs();
  }
  QuorReport->Invalidate();
  QuorReport->update();
  // Whether step 1 may go on depends on the mobs chosen, so the window has to look again after
  // each choice.
  if (ParentForm) ParentForm->RefreshControls();
}

void TFrameCRSImportTable::AfterEdit(TReportCellEdit& ACell) {
  // The mob is the last column, 11 of 0 to 11, and the one whose edits are taken.
  if (ACell.Col() == kCRSColumnCount - 1) ChooseMob(ACell.Row(), ACell.Text());
}

void TFrameCRSImportTable::SaveAll() {
  TCRSRecordList* list = List();
  if (!list) return;
  for (int i = 0; i < list->Count(); ++i) {
    TCRSRecord& record = *list->GetRecord(i);
    // An invalid record must not put its codes on a mob.
    if (!record.GetValid()) continue;
    // Index 2 takes the mob of the third entry, index 0 means none and the record is passed over,
    // and -1 takes the mob the record itself holds.
    const int index = record.GetTovrelMobIndex();
    // A record whose event lies in a mob outside its choices writes its codes onto that mob.
    TMob* mob = index > 0 ? record.TovrelMobs[static_cast<size_t>(index)].second
                          : index < 0 ? record.GetTovrelMob() : nullptr;
    if (!mob) continue;
    // Records are saved in list order, so when two of them share a mob, the codes of the later row
    // are written last.
    mob->SetCRSEnterprise(record.Enterprise.AsString);
    mob->SetCRSStockClass(record.StockClass.AsString);
  }
}
