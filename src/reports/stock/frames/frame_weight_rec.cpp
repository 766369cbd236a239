/*
 * Picks a fill method by the kind of object selected and runs it twice, once into a list of rows
 * and once into a single total. FCells keeps pointers to both and supplies the contents of the
 * cells when the grid asks for them. Refresh therefore has to fill the data and update FCells
 * before the grid repaints.
 */
#include "reports/stock/frames/frame_weight_rec.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"

namespace {

// Null when the object is not a farm, which Refresh then treats as nothing to show.
TPlan* PlanOfFarm(TUndoObject* AObject) {
  auto* farm = dynamic_cast<TFarm*>(AObject);
  return farm ? farm->GetPlan() : nullptr;
}

}  // namespace

TFrameWeightRec::TFrameWeightRec(QWidget* AOwner) : TFrameReport(AOwner) {
  Title().SetPageName("Weight Reconciliation");
  Title().SetHelpPage("weightrec");
  Title().UID = 395;
  FUnitAware = true;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetBorder(false);
  grid.SetMaxColWidth(80);
  TQuorReportGroup& group = grid.GetGroups(0);
  const int cols = TWeightRecCells::kColCount;
  group.FootNote().SetRowCount(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(cols);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  group.Data().SetRowCount(0);
  group.Data().SetColCount(cols);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    // The first column names the row and takes the heading style. The style is set before FCells
    // fills the cell, so FCells can still change it.
    if (ACell.Col() == 0)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell);
  };
  group.Total().SetRowCount(1);
  group.Total().SetColCount(cols);
  group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (ACell.Col() == 0)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    FCells.TotalCell(ACell);
  };
  Loaded();
}

TFrameWeightRec::~TFrameWeightRec() = default;

const TViewFrameClass& TFrameWeightRec::FrameWeightRecClass() {
  static const TViewFrameClass kClass{"TFrameWeightRec",
                                      [](QWidget* AOwner) { return new TFrameWeightRec(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameWeightRec::GetFrameClass() const { return FrameWeightRecClass(); }

void TFrameWeightRec::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  // Both are emptied first, so a selection that fits no branch below leaves no old figures behind.
  FData2.Clear();
  FDataTot.Clear();
  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  const int unit = GetSelUnit();
  bool any = true;
  // The code letter and the cast must both agree. If the cast fails, the later branches do not
  // match the letter either, and the report stays empty.
  if (auto* enterprise = code == 'E' ? dynamic_cast<TEnterprise*>(object) : nullptr) {
    FData2.FillFromEnterprise(*enterprise, unit, false);
    FDataTot.FillFromEnterprise(*enterprise, unit, false);
  } else if (auto* group = code == 'G' ? dynamic_cast<TSpeciesGroup*>(object) : nullptr) {
    FData2.FillFromGroup(*group, unit, false);
    FDataTot.FillFromGroup(*group, unit, false);
  } else if (TPlan* plan = code == 'F' ? PlanOfFarm(object)
                           : code == 'P' ? dynamic_cast<TPlan*>(object)
                                         : nullptr) {
    FData2.FillFromPlan(*plan, unit, false);
    // The rows and the total get the same arguments, so they cover the same plan and unit; keep
    // the two calls alike when changing one.
    FDataTot.FillFromPlan(*plan, unit, false);
  } else {
    any = false;
  }
  // A null total tells FCells that there is nothing to sum. The total band keeps its one row even
  // then.
  FCells.Update(&FData2, any ? &FDataTot : nullptr);
  FRowCount = FData2.GetCount();
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.Data().SetRowCount(FRowCount);
  // Spans are dropped in all three bands, as the cells are about to be filled anew.
  for (TQuorReportBand* band : {&group.ColHeader(), &group.Data(), &group.Total()}) band->ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}
