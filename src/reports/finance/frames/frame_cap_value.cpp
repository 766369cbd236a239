/*
 * Shows opening and closing capital values for whatever object is selected. Refresh looks at the
 * object's code, lets the matching fill method load the shared row list and takes the currency
 * sign from the farm behind it. The grid callbacks give a cell its standard look and then pass it
 * to FCells, which works on that same row list, so a refresh changes the rows in place and
 * repaints.
 */
#include "reports/finance/frames/frame_cap_value.h"

#include <string>

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "reports/finance/statements/statement_plan.h"

// FCells is bound to the list FRows owns, so FRows has to be declared before it and the list
// object must stay the same one for the frame's life.
TFrameCapValue::TFrameCapValue(QWidget* AOwner)
    : TFrameReport(AOwner), FRows(std::make_unique<TCapValueRows>()), FCells(*FRows) {
  Title().SetPageName("Capital Value");
  Title().SetHelpPage("capitalvalue");
  Title().UID = 212;
  FUnitAware = true;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  grid.GroupHeader().SetRowCount(0);
  TQuorReportGroup& group = grid.GetGroups(0);
  const int cols = TCapValueCells::kColCount;
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(cols);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  // The data and total bands share this look; both callbacks capture it by value, so it outlives
  // the constructor.
  const auto body = [](TReportCell& ACell) {
    if (ACell.Col() == 0)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
  };
  group.Data().SetRowCount(1);
  group.Data().SetColCount(cols);
  group.Data().Events().OnGetCell = [this, body](TQuorReport&, TReportCell& ACell) {
    body(ACell);
    FCells.DataCell(ACell);
  };
  group.Total().SetRowCount(1);
  group.Total().SetColCount(cols);
  group.Total().Events().OnGetCell = [this, body](TQuorReport&, TReportCell& ACell) {
    body(ACell);
    FCells.TotalCell(ACell);
  };
  group.FootNote().SetRowCount(1);
  group.FootNote().SetColCount(1);
  group.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };
  Loaded();
}

TFrameCapValue::~TFrameCapValue() = default;

const TViewFrameClass& TFrameCapValue::FrameCapValueClass() {
  static const TViewFrameClass kClass{"TFrameCapValue", [](QWidget* AOwner) { return new TFrameCapValue(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCapValue::GetFrameClass() const { return FrameCapValueClass(); }

void TFrameCapValue::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  TUndoObject* object = GetSelObject();
  // With nothing selected the blank code matches no branch below, and the rows stay empty unless
  // StatementPlan finds a plan.
  const char code = object ? object->GetCode() : ' ';
  const int unit = GetSelUnit();
  Title().SetCombined(code == 'A');
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  // Reset first, so that a warning shown for an earlier selection does not stay on the page.
  group.FootNote().SetRowCount(0);
  const TFarmContext* context = nullptr;
  FRows->Clear();
  // The code is tested before the cast, and a failed cast gives null, so the chain moves on to the
  // next kind and ends at StatementPlan.
  if (auto* set = code == 'A' ? dynamic_cast<TFarmData*>(object) : nullptr) {
    FRows->FillFarmSet(*set, unit);
    context = &set->GetContext();
    if (set->RangeWarning()) group.FootNote().SetRowCount(1);
  } else if (auto* enterprise = code == 'E' ? dynamic_cast<TEnterprise*>(object) : nullptr) {
    FRows->FillEnterprise(*enterprise, unit);
    // The context comes only from a farm that is a TFarm; otherwise it stays null and the dollar
    // sign below is used.
    if (auto* farm = dynamic_cast<TFarm*>(enterprise->GetFarm())) context = &farm->GetContext();
  } else if (auto* groupObject = code == 'G' ? dynamic_cast<TSpeciesGroup*>(object) : nullptr) {
    FRows->FillGroup(*groupObject, unit);
    if (auto* farm = dynamic_cast<TFarm*>(groupObject->GetFarm())) context = &farm->GetContext();
  } else {
    if (TPlan* plan = StatementPlan(object)) {
      FRows->FillPlan(*plan, unit);
      context = plan->GetContext();
    }
  }
  FCells.Update(context ? context->GetDollarSign() : std::string("$"));
  group.Data().SetRowCount(FRows->Count());
  group.Data().ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}
