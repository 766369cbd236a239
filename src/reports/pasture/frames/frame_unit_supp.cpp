/*
 * Shows and edits a unit's feeding in a grid whose header, data, total and footnote contents come
 * from TUnitSuppCells. The cell callbacks apply a base style and then let FCells fill the cell,
 * while edits and close-box clicks are passed back to FCells. Refresh has to give FCells its unit
 * before it sizes the bands, because the column and row counts are taken from there. The measure
 * is kept outside the page, so the menu ticks and the button caption are read from it each time.
 */
#include "reports/pasture/frames/frame_unit_supp.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_id.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

// Sizes that hold only until Refresh sets the counts from FCells.
constexpr int kInitialCols = 8;
constexpr int kInitialRows = 12;
constexpr int kMeasureButtonWidth = 100;  // pixels
constexpr TColour kCloseBoxInk = 0x404040;

}  // namespace

TFrameUnitSupp::TFrameUnitSupp(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  FUnitAware = true;
  Title().SetPageName("Feeding");
  Title().SetHelpPage("unitfeed");
  Title().UID = 375;

  pnlToolBar2->show();
  btnPlot->hide();
  btnTable->hide();
  btnUnits1 = AddSubButton("Units", 0, kMeasureButtonWidth);
  btnUnits1->SetRadioButton(false);
  mnuUnits = new QMenu(this);
  itmUnits = mnuUnits->addAction(QStringLiteral("Units"));
  itmDM = mnuUnits->addAction(QStringLiteral("DM"));
  itmUtilisedDM = mnuUnits->addAction(QStringLiteral("Utilised DM"));
  for (QAction* item : {itmUnits, itmDM, itmUtilisedDM}) item->setCheckable(true);
  connect(itmUnits, &QAction::triggered, this, [this] { SetMeasure(ufUnits); });
  connect(itmDM, &QAction::triggered, this, [this] { SetMeasure(ufTonnesDM); });
  connect(itmUtilisedDM, &QAction::triggered, this, [this] { SetMeasure(ufTonnesUtilDM); });
  // Ticks are set each time the menu opens. A checkable action toggles itself when triggered, so
  // choosing the ticked item again would otherwise leave it unticked, and the shared measure may
  // have been changed elsewhere.
  connect(mnuUnits, &QMenu::aboutToShow, this, [this] {
    const TUnitFeedMeasure measure = GetUnitFeedMeasure();
    itmUnits->setChecked(measure == ufUnits);
    itmDM->setChecked(measure == ufTonnesDM);
    itmUtilisedDM->setChecked(measure == ufTonnesUtilDM);
  });
  btnUnits1->SetPopupMenu(mnuUnits);

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.GroupHeader().SetRowCount(0);
  grid.SetMaxColWidth(200);
  TQuorReportGroup& table = grid.GetGroups(0);
  table.GroupHeader().SetRowCount(0);
  TQuorReportBand& header = table.ColHeader();
  header.SetColCount(kInitialCols);
  header.SetRowCount(2);
  header.Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    // The style goes first so that FCells can override parts of it; the other bands follow the
    // same order.
    InitHeader1Cell(ACell, rfEdit);
    FCells.HeaderCell(ACell);
  };
  header.Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawHeaderCell(ACell); };
  header.Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    // A feed is chosen in the top header row, in the column before the last: column 4 when
    // GetMaxCol1() is 5. Refresh runs only if ChooseFeed accepts the text, and then recounts the
    // columns.
    if (ACell.Row() == 0 && ACell.Col() == FCells.GetMaxCol1() - 1 && FCells.ChooseFeed(ACell.Text())) Refresh();
  };
  header.Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) {
    // A click elsewhere in the header returns false and leaves the page alone.
    if (FCells.CloseBoxClick(ACell.Col(), ACell.Row())) Refresh();
  };
  TQuorReportBand& data = table.Data();
  data.SetColCount(kInitialCols);
  data.SetRowCount(kInitialRows);
  data.Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    // The month column and the last column are styled as headers. The cells between them take a
    // data style that depends on the era of the row's month.
    if (FCells.IsMonthColumn(ACell.Col()))
      InitHeader2Cell(ACell, rfEdit);
    else if (FCells.IsLastColumn(ACell.Col()))
      InitHeader1Cell(ACell, rfEdit);
    else
      InitDataCell(ACell, rfEdit, FCells.MonthEra(ACell.Row()));
    FCells.DataCell(ACell);
  };
  data.Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    // The header's handlers refresh the page because they change which feeds have columns; a typed
    // figure is passed to FCells alone.
    FCells.DataEdited(ACell.Col(), ACell.Row(), ACell.AsFloat());
  };
  TQuorReportBand& total = table.Total();
  total.SetColCount(kInitialCols);
  total.SetRowCount(1);
  total.Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    // Here the month column shares the style of the feed columns, and only the last column
    // differs.
    if (FCells.IsLastColumn(ACell.Col()))
      InitHeader1Cell(ACell, rfEdit);
    else
      InitHeader2Cell(ACell, rfEdit);
    FCells.TotalCell(ACell);
  };
  TQuorReportBand& foot = table.FootNote();
  foot.SetColCount(1);
  foot.SetRowCount(1);
  // FootNoteCell is static, so the note depends on neither the unit nor FCells and the lambda
  // captures nothing.
  foot.Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) {
    InitBasicCell(ACell);
    ACell.Frame().SetVisible(false);
    ACell.SetAlignment(caLeft);
    TUnitSuppCells::FootNoteCell(ACell);
  };
  Loaded();
}

const TViewFrameClass& TFrameUnitSupp::FrameUnitSuppClass() {
  static const TViewFrameClass kClass{"TFrameUnitSupp", [](QWidget* AOwner) { return new TFrameUnitSupp(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameUnitSupp::GetFrameClass() const { return FrameUnitSuppClass(); }

void TFrameUnitSupp::SetMeasure(TUnitFeedMeasure AMeasure) {
  // Must come before Refresh, which reads the measure back for the button's caption.
  SetUnitFeedMeasure(AMeasure);
  Refresh();
}

void TFrameUnitSupp::Refresh() {
  TFrameReport::Refresh();
  show();
  EnableOutputs(true, true);
  TUndoObject* object = GetSelObject();
  // The blank stands in for a missing selection and matches neither code below.
  const char code = object ? object->GetCode() : ' ';
  TPlan* plan = nullptr;
  // The object's type and its code must agree, 'F' for a farm and 'P' for a plan. Any other
  // selection leaves the plan null, and FCells is then updated with a null unit.
  if (auto* farm = dynamic_cast<TFarm*>(object); farm && code == 'F')
    plan = farm->GetPlan();
  else if (auto* shown = dynamic_cast<TPlan*>(object); shown && code == 'P')
    plan = shown;
  FCells.Update(plan ? plan->GetFarmlets().GetUnit(GetSelUnit()) : nullptr, GetLocked());
  Title().SetPageName("Supplements");
  btnUnits1->SetCaption(UnitFeedMeasureCaption(GetUnitFeedMeasure()));

  TQuorReportGroup& table = QuorReport->GetGroups(0);
  // The getters return last indexes, so each count is one more: a last column of 7 makes 8
  // columns. The header has its own last column, separate from the one the data and total bands
  // share.
  table.ColHeader().SetColCount(FCells.GetMaxCol1() + 1);
  table.Data().SetColCount(FCells.GetMaxCol2() + 1);
  table.Total().SetColCount(FCells.GetMaxCol2() + 1);
  table.Data().SetRowCount(FCells.GetMaxRow() + 1);
  // Spans recorded for the previous feeds would no longer fit the new columns.
  table.ColHeader().ResetSpanInfo();
  table.Data().ResetSpanInfo();
  table.Total().ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameUnitSupp::DrawHeaderCell(TReportCellDraw& ACell) {
  // The cell itself is drawn first, since the cross goes on top of its background.
  ACell.Draw();
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas || !FCells.IsCloseBox(ACell.Col(), ACell.Row())) return;
  // A small boxed cross in the middle of the narrow column.
  const int half = std::max(2, std::min(ACell.Width(), ACell.Height()) / 2 - 3);
  const int x = ACell.CenterX();
  const int y = ACell.CenterY();
  canvas->SetPenColour(kCloseBoxInk);
  canvas->SetPenWidth(1);
  // A clear brush leaves the cell's background visible inside the box.
  canvas->SetBrushStyle(TBrushStyle::bsClear);
  canvas->Rectangle(x - half, y - half, x + half + 1, y + half + 1);
  // With half at 5, this stroke runs from 3 pixels left of and above the centre to 4 right of and
  // below it, inside the box edge at 5. The second stroke mirrors it.
  canvas->MoveTo(x - half + 2, y - half + 2);
  canvas->LineTo(x + half - 1, y + half - 1);
  canvas->MoveTo(x + half - 2, y - half + 2);
  canvas->LineTo(x - half + 1, y + half - 1);
}
