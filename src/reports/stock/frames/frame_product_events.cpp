/*
 * Fills one grid with the harvests of whatever is selected. Refresh empties the event list, fills
 * it from the selected plan, farm, mob, enterprise or group, sorts it and sets the row count;
 * FCells reads that same list when the grid asks for heading, data and total cells. A descendant
 * supplies the product kind and heading style through the protected constructor.
 */
#include "reports/stock/frames/frame_product_events.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "reports/stock/frames/event_table.h"

namespace {

constexpr int kProductColCount = 10;

}  // namespace

// FCells is built on a reference to the list, so FEvents has to be created first, which its
// earlier place in the class ensures. Refresh clears and refills this one list; putting a new one
// in its place would leave FCells with a dangling reference.
TFrameProductEvents::TFrameProductEvents(QWidget* AOwner, TProductKind AKind, bool AHeader2, int ASelGroup)
    : TFrameReport(AOwner), FEvents(std::make_unique<TProductEventList>(AKind)), FCells(*FEvents) {
  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetSelGroup(ASelGroup);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(80);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.FootNote().SetRowCount(0);
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(kProductColCount);
  // AHeader2 is captured by value because the callback runs long after the constructor's arguments
  // are gone.
  group.ColHeader().Events().OnGetCell = [this, AHeader2](TQuorReport&, TReportCell& ACell) {
    if (AHeader2)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  group.Data().SetRowCount(0);
  group.Data().SetColCount(kProductColCount);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell);
  };
  group.Total().SetRowCount(1);
  group.Total().SetColCount(kProductColCount);
  group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitDataCell(ACell, rfParchment);
    FCells.TotalCell(ACell);
  };
}

void TFrameProductEvents::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  FEvents->Clear();
  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  // Velvet is listed for every unit; shearings follow the unit selected.
  const int unit = FEvents->GetKind() == pkShearing ? GetSelUnit() : -1;
  const TFarmContext* context = nullptr;
  // Plans and farms are tested ahead of the general farm object, as each finds its context in its
  // own way.
  if (auto* plan = code == 'P' ? dynamic_cast<TPlan*>(object) : nullptr) {
    context = plan->GetContext();
    FEvents->FillFromPlan(*plan, unit);
  } else if (auto* farm = code == 'F' ? dynamic_cast<TFarm*>(object) : nullptr) {
    context = &farm->GetContext();
    // A farm's report lists every unit, whichever is selected.
    if (farm->GetPlan()) FEvents->FillFromPlan(*farm->GetPlan(), -1);
  } else if (auto* farmObject = dynamic_cast<TFarmObject*>(object)) {
    // The context comes from the owning farm even when the object is of a kind that lists no
    // events, so the headings still get its currency sign.
    if (auto* owner = dynamic_cast<TFarm*>(farmObject->GetFarm())) context = &owner->GetContext();
    // The code can equal only one of the three letters, so at most one of these fills runs.
    if (auto* mob = code == 'M' ? dynamic_cast<TMob*>(object) : nullptr) FEvents->FillFromMob(*mob, unit);
    if (auto* enterprise = code == 'E' ? dynamic_cast<TEnterprise*>(object) : nullptr)
      FEvents->FillFromEnterprise(*enterprise, unit);
    if (auto* group = code == 'G' ? dynamic_cast<TSpeciesGroup*>(object) : nullptr)
      FEvents->FillFromGroup(*group, unit);
  }
  // Sorting has to follow the last fill and come before the rows are shown, as FCells reads the
  // list directly.
  FEvents->Sort();
  FCells.SetCode(code);
  // With no selection, or no farm found for it, the headings fall back to a plain dollar sign.
  FCells.SetCurrency(context ? context->GetDollarSign() : "$");
  ShowEventRows(*QuorReport, FEvents->GetCount());
}
