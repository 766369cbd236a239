/*
 * Builds a page with one table fed by callbacks, a range button and a denominator button. The
 * constructor wires these parts together. Refresh then takes the plan from the selected object,
 * rebuilds the range menu, reads FFigures for the chosen month and denominator and hands them to
 * FCells. The grid's callbacks read no plan themselves: they style a cell and pass on what FCells,
 * FFigures and FEra hold. A click on a range item and a change of denominator both lead back to
 * Refresh.
 */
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
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "reports/analysis/frames/analysis_page.h"
#include "reports/stock/common/area_definition_note.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/panel_select_button.h"

namespace {

// The tab of the last page of the class freed, kept while the program runs.
int KPISelGroup = 0;

// GetFootNoteCell gives text to rows 0 to 2, so this count and its switch must change together; a
// further row would be styled but blank.
constexpr int kKPIFootNoteRows = 3;

}  // namespace

TFrameKPI::TFrameKPI(QWidget* AOwner) : TFrameReport(AOwner), FDenom(std::make_unique<TDenomSelect>("kpi")) {
  Title().SetPageName("Key Performance Indicators");
  Title().SetHelpPage("kpi");
  Title().UID = 280;

  const int printWidth = btnPrint11->width();
  // Room for the print button, two buttons of 100 pixels and 3 spare: with a print button 50 wide
  // the panel gets 253, the range button is placed at 51 and the denominator button at 151.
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
  // Attached after the default and the button are set, so those steps do not reach Refresh through
  // this handler.
  FDenom->SetOnSelChange([this](TButtonSelect&) { Refresh(); });

  TQuorReportGroup& group = analysis_page::SetupTable(
      *this, KPISelGroup, 2, TKPIReportCells::kRowCount, TKPIReportCells::kMaxCol + 1,
      [this](TQuorReport&, TReportCell& ACell) {
        InitHeader1Cell(ACell, rfParchment);
        FCells.HeaderCell(ACell);
      },
      [this](TQuorReport&, TReportCell& ACell) {
        // Columns 0 and 1 take the header look; from column 2 on a cell takes the data look of
        // FEra, which Refresh keeps up to date.
        if (ACell.Col() < 2)
          InitHeader2Cell(ACell, rfParchment);
        else
          InitDataCell(ACell, rfParchment, FEra);
        FCells.DataCell(ACell);
      });
  group.SetCaption("Table");
  AttachAreaFootNote(*this, group.FootNote(), kKPIFootNoteRows,
                     [this](TQuorReport&, TReportCell& ACell) { GetFootNoteCell(ACell); });
  Loaded();
}

TFrameKPI::~TFrameKPI() { KPISelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameKPI::FrameKPIClass() {
  // Built once, on the first call, and shared from then on, so the address of the record stays the
  // same while the program runs.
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
  TPlan* plan = analysis_page::FarmOrPlanOf(GetSelObject());
  // Another object reads nothing: the plan of an earlier refresh may be gone by now.
  const TCalendar* cal = plan ? plan->GetCal() : nullptr;
  // No plan, no calendar and a display range without months all end the same way: first is null
  // and FEra becomes meNone.
  const TMonth* first = cal ? cal->GetDisplay().GetMonths().GetFirst() : nullptr;
  FEra = first ? first->GetEra() : meNone;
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
      // The code is copied out because item refers into a vector that ends with this block, while
      // the lambda lives on with the action.
      const int month = item.MonthCode;
      connect(action, &QAction::triggered, this, [this, month] { RangeClick(month); });
      if (month == FSelMonth) {
        btnRange->SetCaption(item.Caption);
        // Only a real month goes to the title; code 0 changes the button's caption alone.
        if (month > 0) Title().SetDateRange(item.Caption);
      }
    }
    // Read only after FSelMonth has been checked against the range, so the figures and the
    // button's caption speak of the same month.
    FFigures = ReadKPIReportFigures(*plan, FSelMonth, FDenom->GetSelCode(), GetSelUnit());
  }
  FCells.Update(FFigures, FDenom->GetCaption());
  QuorReport->Invalidate();
  QuorReport->update();
}

// Refresh checks the code against the current range, so a month that is no longer there ends up as
// 0.
void TFrameKPI::RangeClick(int AMonthCode) {
  FSelMonth = AMonthCode;
  Refresh();
}

void TFrameKPI::GetFootNoteCell(TReportCell& ACell) const {
  ACell.SetOpaque(true);
  // The basic look comes first, so that the hidden frame, the colour and the alignment set below
  // are not overwritten by it.
  InitBasicCell(ACell);
  ACell.Frame().SetVisible(false);
  ACell.SetColor(Palette().Background().Face());
  ACell.SetAlignment(caLeft);
  switch (ACell.Row()) {
    case 0:
      ACell.SetOwnerDraw(true);
      ACell.SetText(AreaDefinitionNoteText());
      break;
    case 1: ACell.SetText(KPIAreaNote(FDenom->GetSelCode(), FFigures.Area)); break;
    case 2: ACell.SetText(KPIGrowthNote(FFigures.PGR)); break;
    default: break;
  }
}
