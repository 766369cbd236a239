#include "reports/stock/frames/frame_transfers.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "model/core/farm.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"

namespace {

int TransfersSelGroup = 0;  // the report group last selected on a page of this class

}  // namespace

TFrameTransfers::TFrameTransfers(QWidget* AOwner)
    : TFrameReport(AOwner), FData(std::make_unique<TTransferData>()), FCells(*FData) {
  Title().SetPageName("Transfers");
  Title().SetHelpPage("transfers");
  Title().UID = 370;
  FUnitAware = true;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetSelGroup(TransfersSelGroup);
  grid.SetReadOnly(true);
  grid.SetBorder(false);
  grid.SetMaxColWidth(100);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.FootNote().SetRowCount(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(8);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  group.Data().SetRowCount(0);
  group.Data().SetColCount(8);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell);
  };
  group.Total().SetRowCount(1);
  group.Total().SetColCount(8);
  group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitDataCell(ACell, rfParchment);
    FCells.TotalCell(ACell);
  };
  Loaded();
}

TFrameTransfers::~TFrameTransfers() { TransfersSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameTransfers::FrameTransfersClass() {
  static const TViewFrameClass kClass{"TFrameTransfers", [](QWidget* AOwner) { return new TFrameTransfers(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameTransfers::GetFrameClass() const { return FrameTransfersClass(); }

void TFrameTransfers::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  FData->Clear();
  TUndoObject* object = GetSelObject();
  const int unit = GetSelUnit();
  const char code = object ? object->GetCode() : ' ';
  if (auto* enterprise = dynamic_cast<TEnterprise*>(object); enterprise && code == 'E')
    FData->FillFromEnterprise(*enterprise, unit, false);
  else if (auto* group = dynamic_cast<TSpeciesGroup*>(object))
    FData->FillFromGroup(*group, unit);
  else if (auto* mob = dynamic_cast<TMob*>(object))
    FData->FillFromMob(*mob, unit, false);
  else if (auto* plan = dynamic_cast<TPlan*>(object))
    FData->FillFromPlan(*plan, unit, code == 'P');
  else if (auto* farm = dynamic_cast<TFarm*>(object); farm && farm->FindPlan())
    FData->FillFromPlan(*farm->FindPlan(), unit, false);
  FData->PurgeEmptyRows();
  FData->Sort();
  FCells.Update(code);
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.Data().SetRowCount(FData->GetCount());
  for (TQuorReportBand* band : {&group.ColHeader(), &group.Data(), &group.Total()}) band->ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}
