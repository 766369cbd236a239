/*
 * Shows a forecast profit and loss statement for one plan or, summed, for the farms of a farm set.
 * Refresh reads the selected object, fills FRows, works out the two divisors (area and stock
 * units) and hands rows and divisors to FCells. The band handlers bound in the constructor then
 * draw their cells from FCells, so it is updated before the grid gets its row count and is
 * repainted.
 */
#include "reports/finance/frames/frame_profit_loss.h"

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/small/panel_frame.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "reports/finance/frames/statement_grid.h"
#include "reports/finance/statements/statement_divisors.h"
#include "reports/finance/statements/statement_plan.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/panel_select_button.h"

TFrameProfitLoss::TFrameProfitLoss(QWidget* AOwner)
    : TFrameReport(AOwner),
      FRows(std::make_unique<TProfitLossFarm>()),
      FDenom(std::make_unique<TDenomSelect>("profitloss")) {
  Title().SetPageName("Forecast Profit and Loss");
  Title().SetHelpPage("profitloss");
  Title().UID = 348;

  btnDenom = AddButtonBesidePrint();
  FDenom->GetByCode('T')->SetVisible(false);
  FDenom->GetByCode('H')->SetVisible(false);
  FDenom->SetDefault("F");
  SetButton(*FDenom, btnDenom);
  // Another denominator reruns the whole Refresh, since the area is worked out there from the
  // selected code.
  FDenom->SetOnSelChange([this](TButtonSelect&) { Refresh(); });

  SetUpStatementGrid(*QuorReport);
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  BindStatementBands(group, FCells, TProfitLossCells::kColCount, 2);
  // The 20 rows stand until Refresh sets the count from the statement.
  group.Data().SetRowCount(20);
  group.FootNote().SetRowCount(TProfitLossCells::kFootNoteRows);
  group.FootNote().SetColCount(1);
  group.FootNote().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitBasicCell(ACell);
    FCells.FootNoteCell(ACell, Palette().Background().Face());
  };
  Loaded();
}

TFrameProfitLoss::~TFrameProfitLoss() = default;

const TViewFrameClass& TFrameProfitLoss::FrameProfitLossClass() {
  static const TViewFrameClass kClass{"TFrameProfitLoss", [](QWidget* AOwner) { return new TFrameProfitLoss(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameProfitLoss::GetFrameClass() const { return FrameProfitLossClass(); }

void TFrameProfitLoss::Refresh() {
  TFrameReport::Refresh();
  // A frame a container holds unparented is shown when the container parents it, never as a window of its own.
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);
  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  Title().SetCombined(code == 'A');
  const char denom = FDenom->GetSelCode();
  if (auto* set = code == 'A' ? dynamic_cast<TFarmData*>(object) : nullptr) {
    FFarmData = set;
    FCal = &set->GetCal();
    FContext = &set->GetContext();
    // Rows and divisors start from nothing because the loop below adds to them farm by farm.
    FRows->Clear();
    FRows->SetCal(FCal);
    FDenomArea = 0;
    FDenomSU = 0;
    const int firstCode = FCal->GetDisplay().GetStart1Code();
    TOpenFarmList& farms = set->GetFarms();
    for (int i = 0; i < farms.GetCount(); ++i) {
      TFarm& farm = *farms.GetFarm(i);
      TPlan& plan = *farm.GetPlan();
      FPlan = &plan;
      // A fresh statement per farm keeps Fill away from the running sum in FRows.
      TProfitLossFarm statement;
      statement.SetCal(FCal);
      statement.Fill(*FCal, plan, false, true);
      FRows->AddFrom(statement);
      FDenomArea += StatementArea(plan, denom);
      // Each year of offset moves the month code by 100, so a farm offset by 2 years is looked up
      // at firstCode + 200.
      FDenomSU += StatementStockUnits(plan, firstCode + 100 * farm.GetCalendar().GetOffsetYears());
    }
    // Empty rows go after the last farm: a row still empty after the first farm may get its
    // figures from the second.
    FRows->RemoveEmptyRows();
  } else {
    // Without a plan nothing in this branch changes, so FRows, FCal and both divisors keep the
    // values of the previous statement.
    if (TPlan* plan = StatementPlan(object)) {
      FPlan = plan;
      FFarmData = nullptr;
      FCal = plan->GetCal();
      FContext = plan->GetContext();
      FRows->SetCal(FCal);
      FRows->Fill(*FCal, *plan, false, false);
      FRows->RemoveEmptyRows();
      FDenomArea = StatementArea(*plan, denom);
      FDenomSU = StatementStockUnits(*plan, FCal->GetDisplay().GetStart1Code());
    }
  }
  FCells.Update(FRows.get(), FContext ? FContext->GetDollarSign() : std::string("$"), FDenom->GetCaption(), FDenomArea,
                FDenomSU);
  TQuorReportBand& data = QuorReport->GetGroups(0).Data();
  data.SetRowCount(FRows->Count());
  // Spans worked out for the previous rows must not carry over to the new ones.
  data.ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}
