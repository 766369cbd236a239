#include "reports/analysis/frames/frame_event_dump.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/plan.h"

namespace {

// The tab of the last page of the class freed, kept while the program runs.
int EventDumpSelGroup = 0;

}  // namespace

TFrameEventDump::TFrameEventDump(QWidget* AOwner) : TFrameReport(AOwner) {
  Title().SetPageName("Event Dump");
  Title().SetHelpPage("eventdump");
  Title().UID = 260;
  FCells.Update(&FDump);

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetSelGroup(EventDumpSelGroup);
  grid.SetBorder(false);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  TQuorReportGroup& group = grid.GetGroups(0);
  const int cols = TEventDumpCells::kMaxCol + 1;
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(cols);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  group.Data().SetRowCount(1);
  group.Data().SetColCount(cols);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell);
  };
  group.Total().SetRowCount(0);
  Loaded();
}

TFrameEventDump::~TFrameEventDump() { EventDumpSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameEventDump::FrameEventDumpClass() {
  static const TViewFrameClass kClass{"TFrameEventDump", [](QWidget* AOwner) { return new TFrameEventDump(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameEventDump::GetFrameClass() const { return FrameEventDumpClass(); }

void TFrameEventDump::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  TPlan* plan = nullptr;
  if (auto* farm = code == 'F' ? dynamic_cast<TFarm*>(object) : nullptr)
    plan = farm->GetPlan();
  else if (code == 'P')
    plan = dynamic_cast<TPlan*>(object);
  if (plan) FDump.Fill(*plan);
  QuorReport->GetGroups(0).Data().SetRowCount(FCells.RowCount());
  QuorReport->Invalidate();
  QuorReport->update();
}
