#include "reports/stock/frames/frame_mgte_events.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"

namespace {

int MgteEventsSelGroup = 0;  // the report group last selected on a page of this class

}  // namespace

TFrameMgteEvents::TFrameMgteEvents(QWidget* AOwner)
    : TFrameReport(AOwner), FEvents(std::make_unique<TMgtEventList>()), FCells(*FEvents) {
  Title().SetPageName("Management Events");
  Title().SetHelpPage("mgtevents");
  Title().UID = 289;
  FUnitAware = true;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetSelGroup(MgteEventsSelGroup);
  grid.SetReadOnly(true);
  grid.SetBorder(false);
  grid.SetMaxColWidth(100);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.FootNote().SetRowCount(0);
  group.Total().SetRowCount(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(9);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  group.Data().SetRowCount(0);
  group.Data().SetColCount(9);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell);
  };
  Loaded();
}

TFrameMgteEvents::~TFrameMgteEvents() { MgteEventsSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameMgteEvents::FrameMgteEventsClass() {
  static const TViewFrameClass kClass{"TFrameMgteEvents",
                                      [](QWidget* AOwner) { return new TFrameMgteEvents(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameMgteEvents::GetFrameClass() const { return FrameMgteEventsClass(); }

void TFrameMgteEvents::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  FEvents->Clear();
  TUndoObject* object = GetSelObject();
  const int unit = GetSelUnit();
  const char code = object ? object->GetCode() : ' ';
  if (auto* enterprise = dynamic_cast<TEnterprise*>(object); enterprise && code == 'E')
    FEvents->FillFromEnterprise(*enterprise, unit);
  else if (auto* mob = dynamic_cast<TMob*>(object); mob && code == 'M')
    FEvents->FillFromMob(*mob, unit);
  else if (auto* plan = dynamic_cast<TPlan*>(object); plan && code == 'P')
    FEvents->FillFromPlan(*plan, unit);
  FEvents->Sort();
  FCells.SetCode(code);
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.Data().SetRowCount(FEvents->GetCount());
  for (TQuorReportBand* band : {&group.ColHeader(), &group.Data(), &group.Total()}) band->ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}
