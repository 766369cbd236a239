/*
 * Shows a monthly cash statement for one plan or for the open farms together. Refresh picks the
 * calendar, the period list and the context for the selection, fills the statement rows, and hands
 * all of them to FCells, which the bands bound in the constructor draw from. The column count is
 * known only after that hand-over, so the bands are sized last.
 */
#include "reports/finance/frames/frame_cash_flow1.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/core/aggregate_plan.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "reports/finance/frames/statement_grid.h"
#include "reports/finance/statements/statement_plan.h"

TFrameCashFlow1::TFrameCashFlow1(QWidget* AOwner) : TFrameReport(AOwner), FRows(std::make_unique<TProfitLossFarm>()) {
  Title().SetPageName("Cash Forecast");
  Title().SetHelpPage("cashflow");
  Title().UID = 214;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(60);
  grid.GroupHeader().SetRowCount(0);
  TQuorReportGroup& group = grid.GetGroups(0);
  BindStatementBands(group, FCells, FColCount, 3);
  group.Data().SetRowCount(22);
  group.FootNote().SetRowCount(0);
  group.FootNote().SetColCount(1);
  group.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };
  Loaded();
}

TFrameCashFlow1::~TFrameCashFlow1() = default;

const TViewFrameClass& TFrameCashFlow1::FrameCashFlow1Class() {
  static const TViewFrameClass kClass{"TFrameCashFlow1", [](QWidget* AOwner) { return new TFrameCashFlow1(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCashFlow1::GetFrameClass() const { return FrameCashFlow1Class(); }

void TFrameCashFlow1::Refresh() {
  TFrameReport::Refresh();
  // A frame a container holds unparented is shown when the container parents it, never as a window of its own.
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);
  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  Title().SetCombined(code == 'A');
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.FootNote().SetRowCount(0);
  if (auto* set = code == 'A' ? dynamic_cast<TFarmData*>(object) : nullptr) {
    FCal = &set->GetCal();
    FContext = &set->GetContext();
    // The month columns come from the combined plan's periods, while the rows filled below add up
    // the farms' own statements.
    FFinancialPeriods = &set->GetCombined().GetFinancialPeriods();
    FRows->Clear();
    FRows->SetCal(FCal);
    if (set->RangeWarning()) group.FootNote().SetRowCount(1);
    TOpenFarmList& farms = set->GetFarms();
    for (int i = 0; i < farms.GetCount(); ++i) {
      // A fresh statement per farm keeps one farm's amounts out of the next before they are added
      // to the total.
      TProfitLossFarm statement;
      statement.SetCal(FCal);
      statement.FillCash(*FCal, *farms.GetFarm(i)->GetPlan(), false, true);
      FRows->AddFrom(statement);
    }
  } else {
    if (TPlan* plan = StatementPlan(object)) {
      FContext = plan->GetContext();
      TPlanFinancialPeriodListSet* lists = plan->GetFinancialPeriods();
      // A plan can have no period lists; FCells is then given a null list.
      FFinancialPeriods = lists ? lists->GetAllUnits() : nullptr;
      FCal = plan->GetCal();
      FRows->SetCal(FCal);
      FRows->FillCash(*FCal, *plan, false, false);
    } else {
      FRows->Clear();
      // These are cleared because FCells is updated in this case too and must not be handed the
      // previous selection's calendar or periods.
      FCal = nullptr;
      FFinancialPeriods = nullptr;
    }
  }
  // Runs after the farms have been added up, so emptiness is judged on the sum and not on a single
  // farm.
  FRows->RemoveEmptyRows();
  FCells.Update(FRows.get(), FCal, FFinancialPeriods, FContext ? FContext->GetDollarSign() : std::string("$"));
  // FColCount is read after Update, because the number of columns follows from what FCells was
  // just given.
  FColCount = FCells.ColCount();
  group.ColHeader().SetColCount(FColCount);
  group.Data().SetColCount(FColCount);
  group.Data().SetRowCount(FRows->Count());
  group.ColHeader().ResetSpanInfo();
  group.Data().ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}
