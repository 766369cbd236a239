/*
 * Edits one mob system through a name field, an area field and a table of mobs. Refresh loads the
 * selected system into the two fields and FTable, and the grid's handlers then draw from FTable.
 * Changes go the other way: the fields' validate handlers write to FSystem, while edits and clicks
 * in the grid go to FTable, whose result tells Apply how much to redraw. FSystem is null when the
 * selected object is no mob system, and the code below copes with that.
 */
#include "reports/finance/frames/frame_system.h"

#include "controls/base/custom_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_edit.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/stock/mob_system.h"
#include "platform/canvas/system_colors.h"
#include "reports/finance/frames/frame_systems.h"

namespace {

constexpr int kPanelHeight = 76;    // pixels
constexpr int kFieldHeight = 22;    // pixels
constexpr int kCaptionWidth = 60;   // pixels

}  // namespace

TFrameSystem::TFrameSystem(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().SetPageName("");

  Panel1 = new TCustomPanel(PanelFrame);
  Panel1->SetAlign(alTop);
  Panel1->SetBevelOuter(bvNone);
  Panel1->SetHeight(kPanelHeight);
  Panel1->SetColor(Palette().Properties().Face());
  edtName = new TStringPanel(Panel1);
  edtName->SetCaption("Name");
  edtName->SetCaptionWidth(kCaptionWidth);
  edtName->SetFieldWidth(180);
  edtName->setGeometry(8, 10, kCaptionWidth + 180, kFieldHeight);
  edtName->SetOnValidate([this](QWidget&) { edtNameValidate(); });
  edtArea = new TNumPanel(Panel1);
  edtArea->SetCaption("Area");
  edtArea->SetCaptionWidth(kCaptionWidth);
  edtArea->SetFieldWidth(100);
  edtArea->SetSuffix("ha");
  edtArea->SetDecimals(1);
  edtArea->SetDisplayZero(true);
  edtArea->SetAllowMissing(false);
  // The range is so wide that it sets no practical limit on the area.
  edtArea->SetRangeMin(-1e20f);
  edtArea->SetRangeMax(1e20f);
  edtArea->setGeometry(8, 10 + kFieldHeight + 8, kCaptionWidth + 100 + 30, kFieldHeight);
  edtArea->SetOnValidate([this](QWidget&) { edtAreaValidate(); });

  TQuorReport& grid = *QuorReport;
  grid.SetBorder(false);
  grid.SetMaxColWidth(200);
  grid.GroupHeader().SetRowCount(0);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(TSystemMobTable::kColCount);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfEdit);
    FTable.HeaderCell(ACell);
  };
  // The 15 rows stand until Refresh takes the count from FTable.
  group.Data().SetRowCount(15);
  group.Data().SetColCount(TSystemMobTable::kColCount);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitDataCell(ACell, rfEdit);
    FTable.DataCell(ACell, GetLocked(), clBtnFace);
  };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) {
    // The close box is added just to the cells FTable names, while the frame is drawn for every
    // data cell.
    if (FTable.IsCloseBox(ACell.Col(), ACell.Row())) ACell.DrawCloseBox();
    ACell.DrawFrame();
  };
  // An edit is passed on with the index of the chosen item, a click with the row it hit.
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    DataAfterEdit(ACell.Col(), ACell.ItemIndex());
  };
  group.Data().Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) { DataClick(ACell.Col(), ACell.Row()); };
  group.Total().SetRowCount(0);
  Loaded();
}

TFrameSystem::~TFrameSystem() = default;

const TViewFrameClass& TFrameSystem::FrameSystemClass() {
  static const TViewFrameClass kClass{"TFrameSystem", [](QWidget* AOwner) { return new TFrameSystem(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameSystem::GetFrameClass() const { return FrameSystemClass(); }

void TFrameSystem::Refresh() {
  TFrameReport::Refresh();
  // A frame a container holds unparented is shown when the container parents it, never as a window of its own.
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);
  FSystem = dynamic_cast<TMobSystem*>(GetSelObject());
  // Plan, farm and context are found by climbing from the system; a missing link leaves the ones
  // after it null.
  FPlan = FSystem ? TPlan::GetOwnerPlan(FSystem) : nullptr;
  TFarm* farm = FPlan ? FPlan->GetOwnerFarm() : nullptr;
  FContext = farm ? &farm->GetContext() : nullptr;
  // The table is loaded before its row count is read further down, otherwise the grid would get
  // the count of the previous system.
  FTable.Load(FSystem, FPlan);
  edtName->SetText(FSystem ? FSystem->GetName() : std::string());
  edtName->SetReadOnly(GetLocked());
  edtArea->SetValue(FSystem ? FSystem->GetArea() : 0.0f);

  TQuorReportBand& data = QuorReport->GetGroups(0).Data();
  data.SetRowCount(FTable.RowCount());
  data.ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}

// Runs the same validation as leaving the field would, so a pending name reaches the model; with
// no selected object there is nothing to write to.
void TFrameSystem::TidyUp() {
  TFrameReport::TidyUp();
  if (GetSelObject()) edtNameValidate();
}

// Stores the name, then climbs the parent widgets to the nearest TFrameSystems so that its list
// shows the new caption. An editor that sits in no such list just stores the name.
void TFrameSystem::edtNameValidate() {
  if (!FSystem) return;
  FSystem->SetName(edtName->GetText());
  for (QWidget* up = parentWidget(); up; up = up->parentWidget())
    if (auto* list = dynamic_cast<TFrameSystems*>(up)) {
      list->UpdateMenuPanelNames();
      break;
    }
}

void TFrameSystem::edtAreaValidate() {
  if (FSystem) FSystem->SetArea(edtArea->GetValue());
}

// Does the least redrawing the table's result calls for: trRefresh reloads everything from the
// model, trRepaint keeps the loaded rows but resets their spans, and any other result leaves the
// grid alone.
void TFrameSystem::Apply(TSystemMobTable::TResult AResult) {
  if (AResult == TSystemMobTable::trRefresh) {
    Refresh();
  } else if (AResult == TSystemMobTable::trRepaint) {
    QuorReport->GetGroups(0).Data().ResetSpanInfo();
    QuorReport->Invalidate();
    QuorReport->update();
  }
}

// A locked page drops the edit here, before the grid is made active or the table is asked.
void TFrameSystem::DataAfterEdit(int ACol, int AItemIndex) {
  if (GetLocked()) return;
  MakeActive(QuorReport);
  Apply(FTable.AfterEdit(ACol, AItemIndex, GetLocked()));
}

// The lock is handed to the table, which decides what a click may do; there is no early return as
// in DataAfterEdit.
void TFrameSystem::DataClick(int ACol, int ARow) { Apply(FTable.Click(ACol, ARow, GetLocked())); }
