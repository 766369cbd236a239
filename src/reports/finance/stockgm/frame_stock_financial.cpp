/*
 * Shows the gross margin of the selected enterprise or species group in a read-only grid. A
 * refresh finds the owning plan, gathers the mobs and the financial results for the selected unit,
 * and builds the rows from them. The cell painter then receives the rows and currency signs, and
 * last the grid takes the new row count and redraws. The rows object lives as long as the frame,
 * so the painter's pointer to it stays valid between refreshes.
 */
#include "reports/finance/stockgm/frame_stock_financial.h"

#include <vector>

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/core/farm_context.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/finance/plan_financial_period.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/stock_financial_period.h"
#include "model/finance/stock_financial_period_list.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob_list.h"
#include "reports/finance/frames/statement_grid.h"

TFrameStockFinancial::TFrameStockFinancial(QWidget* AOwner)
    : TFrameReport(AOwner), FData(std::make_unique<TStockFinancialData1>()) {
  FEditable = false;
  FUnitAware = true;
  Title().SetPageName("Gross Margin");
  Title().SetHelpPage("financial");
  Title().UID = 360;

  QuorReport->SetGroupCount(1);
  QuorReport->SetPaging(rpTab);
  QuorReport->SetReadOnly(true);
  QuorReport->SetBorder(false);
  QuorReport->SetMaxColWidth(80);
  QuorReport->GroupHeader().SetRowCount(0);
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  BindStatementBands(group, FCells, TStockFinancialCells::kColCount, 3);
  // A provisional count; each refresh replaces it with the number of rows built.
  group.Data().SetRowCount(14);
  Loaded();
}

TFrameStockFinancial::~TFrameStockFinancial() = default;

const TViewFrameClass& TFrameStockFinancial::FrameStockFinancialClass() {
  static const TViewFrameClass kClass{"TFrameStockFinancial",
                                      [](QWidget* AOwner) { return new TFrameStockFinancial(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameStockFinancial::GetFrameClass() const { return FrameStockFinancialClass(); }

void TFrameStockFinancial::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  // The plan is found through the selection's owner, so an enterprise and a species group reach it
  // by the same call.
  FPlan = object ? TPlan::GetOwnerPlan(object) : nullptr;
  FContext = FPlan ? FPlan->GetContext() : nullptr;
  const int unit = GetSelUnit();

  TStockFinancialPeriodListSet* stockLists = nullptr;
  std::vector<TMob*> mobs;
  bool sheep = false;
  if (auto* enterprise = code == 'E' ? dynamic_cast<TEnterprise*>(object) : nullptr) {
    for (int i = 0; i < enterprise->GetMobs().GetCount(); ++i) mobs.push_back(enterprise->GetMobs().GetMob(i));
    sheep = enterprise->GetSpecies() == spSheep;
    stockLists = &enterprise->GetFinancialPeriods();
  } else if (auto* group = code == 'G' ? dynamic_cast<TSpeciesGroup*>(object) : nullptr) {
    // Mobs are collected across the enterprises, so two enterprises with 2 and 3 mobs give 5. The
    // financial results are not added up in this way; they come from the group's own period lists.
    for (int i = 0; i < group->GetCount(); ++i) {
      const TMobList& list = group->GetEnterprise(i)->GetMobs();
      for (int m = 0; m < list.GetCount(); ++m) mobs.push_back(list.GetMob(m));
    }
    sheep = group->GetSpecies() == spSheep;
    stockLists = &group->GetFinancialPeriods();
  }

  const TStockFinancialData* stock = nullptr;
  const TPlanFinancialData* plan = nullptr;
  if (FPlan && stockLists) {
    FData->SetFromMobs(mobs, sheep);
    // Without a list for the selected unit the pointer stays null, and the same holds for the
    // plan's results below.
    if (TStockFinancialPeriodList* list = stockLists->GetByUnit(unit)) stock = &list->GetDisplay().GetData();
    if (TPlanFinancialPeriodListSet* planLists = FPlan->GetFinancialPeriods())
      if (TPlanFinancialPeriodList* list = planLists->GetByUnit(unit)) plan = &list->GetDisplay().GetData();
  }
  // Runs for every selection, with null results where none were found, so that the rows do not
  // remain those of the previous selection.
  FData->Build(stock, plan, FContext ? FContext->GetLabelWorks() : std::string("Works"));

  // Must follow the build and precede the redraw, because the cells read their rows and signs from
  // here; the defaults serve a selection without a plan or context.
  FCells.Update(FData.get(), FContext ? FContext->GetDollarSign() : std::string("$"),
                FContext ? FContext->GetCentSign() : std::string("c"));
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.FootNote().SetRowCount(0);
  group.Data().SetRowCount(FData->RowCount());
  // Spans belong to the old rows, and the new selection may merge its captions differently, so
  // they are cleared before the grid redraws.
  group.Data().ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}
