#include "reports/analysis/frames/frame_kpi.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_id.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/panel_select_button.h"

namespace {

// The tab of the last page of the class freed, kept while the program runs.
int KPISelGroup = 0;

constexpr int kKPIFootNoteRows = 3;
constexpr TColour kKPILinkColour = 0xFF0000;  // blue
const char* const kKPINote = "NB. Previous versions of this report used a different ";
const char* const kKPILink = "area definition.";

}  // namespace

TFrameKPI::TFrameKPI(QWidget* AOwner) : TFrameReport(AOwner), FDenom(std::make_unique<TDenomSelect>("kpi")) {
  Title().SetPageName("Key Performance Indicators");
  Title().SetHelpPage("kpi");
  Title().UID = 280;

  const int printWidth = btnPrint11->width();
  pnlButtons11->resize(printWidth + 2 * 100 + 3, pnlButtons11->height());
  btnRange = new TPanelButton(pnlButtons11);
  btnRange->SetAlign(alLeft);
  btnRange->setGeometry(printWidth + 1, 1, 100, 28);
  btnRange->SetCaption("Range");
  btnRange->SetAutoHideCaption(true);
  btnRange->SetArrow(true);
  btnRange->SetArrowStyle(asMini);
  btnRange->SetArrowDir(adDown);
  btnRange->SetArrowPos(apRight);
  mnuRange = new QMenu(this);
  btnRange->SetPopupMenu(mnuRange);
  btnDenom = new TPanelButton(pnlButtons11);
  btnDenom->SetAlign(alLeft);
  btnDenom->setGeometry(printWidth + 101, 1, 100, 28);
  btnDenom->SetAutoHideCaption(true);

  FDenom->GetByCode('T')->SetVisible(false);
  FDenom->GetByCode('H')->SetVisible(false);
  FDenom->SetDefault("F");
  SetButton(*FDenom, btnDenom);
  FDenom->SetOnSelChange([this](TButtonSelect&) { Refresh(); });

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetSelGroup(KPISelGroup);
  grid.SetBorder(false);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.SetCaption("Table");
  const int cols = TKPIReportCells::kMaxCol + 1;
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(cols);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  group.Data().SetRowCount(TKPIReportCells::kRowCount);
  group.Data().SetColCount(cols);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (ACell.Col() < 2)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell);
  };
  group.Total().SetRowCount(0);
  group.FootNote().SetRowCount(kKPIFootNoteRows);
  group.FootNote().SetColCount(1);
  group.FootNote().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetFootNoteCell(ACell); };
  group.FootNote().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawFootNoteCell(ACell); };
  group.FootNote().Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) {
    if (ACell.Row() == 0 && OnHelp) OnHelp(*this, "area");
  };
  Loaded();
}

TFrameKPI::~TFrameKPI() { KPISelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameKPI::FrameKPIClass() {
  static const TViewFrameClass kClass{"TFrameKPI", [](QWidget* AOwner) { return new TFrameKPI(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameKPI::GetFrameClass() const { return FrameKPIClass(); }

void TFrameKPI::Refresh() {
  // The stored denominator, read while the selector is bound, asks for a refresh before the page has its buttons.
  if (!mnuRange) return;
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  TPlan* plan = nullptr;
  if (auto* farm = code == 'F' ? dynamic_cast<TFarm*>(object) : nullptr)
    plan = farm->GetPlan();
  else if (code == 'P')
    plan = dynamic_cast<TPlan*>(object);
  // Another object reads nothing: the plan of an earlier refresh may be gone by now.
  const TCalendar* cal = plan ? plan->GetCal() : nullptr;
  if (cal) {
    const std::vector<TKPIRangeItem> items = KPIRangeItems(cal->GetDisplay());
    // A month the display range no longer holds gives way to the whole range.
    if (std::none_of(items.begin(), items.end(), [this](const TKPIRangeItem& AItem) {
          return AItem.MonthCode == FSelMonth;
        }))
      FSelMonth = 0;
    mnuRange->clear();
    for (const TKPIRangeItem& item : items) {
      QAction* action = mnuRange->addAction(QString::fromStdString(item.Caption));
      const int month = item.MonthCode;
      connect(action, &QAction::triggered, this, [this, month] { RangeClick(month); });
      if (month == FSelMonth) {
        btnRange->SetCaption(item.Caption);
        if (month > 0) Title().SetDateRange(item.Caption);
      }
    }
    FFigures = ReadKPIReportFigures(*plan, FSelMonth, FDenom->GetSelCode(), GetSelUnit());
  }
  FCells.Update(FFigures, FDenom->GetCaption());
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameKPI::RangeClick(int AMonthCode) {
  FSelMonth = AMonthCode;
  Refresh();
}

void TFrameKPI::GetFootNoteCell(TReportCell& ACell) const {
  ACell.SetOpaque(true);
  InitBasicCell(ACell);
  ACell.Frame().SetVisible(false);
  ACell.SetColor(Palette().Background().Face());
  ACell.SetAlignment(caLeft);
  switch (ACell.Row()) {
    case 0:
      ACell.SetOwnerDraw(true);
      ACell.SetText(std::string(kKPINote) + kKPILink);
      break;
    case 1: ACell.SetText(KPIAreaNote(FDenom->GetSelCode(), FFigures.Area)); break;
    case 2: ACell.SetText(KPIGrowthNote(FFigures.PGR)); break;
    default: break;
  }
}

void TFrameKPI::DrawFootNoteCell(TReportCellDraw& ACell) const {
  if (ACell.Row() != 0) return;
  ACell.SetText("");
  ACell.Draw();
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  TFont font = canvas->GetFont();
  font.Color = 0x000000;
  font.Underline = false;
  canvas->SetFont(font);
  const int x = ACell.Left() + 7;
  const int y = ACell.Top() + 2;
  canvas->TextOut(x, y, kKPINote);
  font.Color = kKPILinkColour;
  font.Underline = true;
  canvas->SetFont(font);
  canvas->TextOut(x + canvas->TextWidth(kKPINote), y, kKPILink);
}
