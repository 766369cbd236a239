#include "reports/analysis/frames/frame_event_dump.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/core/plan.h"
#include "reports/analysis/frames/analysis_page.h"

namespace {

// The tab of the last page of the class freed, kept while the program runs.
int EventDumpSelGroup = 0;

}  // namespace

TFrameEventDump::TFrameEventDump(QWidget* AOwner) : TFrameReport(AOwner) {
  Title().SetPageName("Event Dump");
  Title().SetHelpPage("eventdump");
  Title().UID = 260;
  FCells.Update(&FDump);

  analysis_page::SetupCellsTable(*this, FCells, EventDumpSelGroup, 1, 1);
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
  // Another object keeps the list: the plan of an earlier refresh may be gone by now.
  if (TPlan* plan = analysis_page::FarmOrPlanOf(GetSelObject())) FDump.Fill(*plan);
  QuorReport->GetGroups(0).Data().SetRowCount(FCells.RowCount());
  QuorReport->Invalidate();
  QuorReport->update();
}
