#include "reports/analysis/frames/frame_oresvane.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/core/plan.h"
#include "reports/analysis/frames/analysis_page.h"

namespace {

// The tab of the last page of the class freed, kept while the program runs.
int OresvaneSelGroup = 0;

constexpr int kOresvaneFirstRows = 23;  // until the first refresh

}  // namespace

TFrameOresvane::TFrameOresvane(QWidget* AOwner) : TFrameReport(AOwner) {
  Title().SetPageName("Oresvane");
  Title().UID = 371;
  FCells.Update(&FData);

  analysis_page::SetupCellsTable(*this, FCells, OresvaneSelGroup, 2, kOresvaneFirstRows);
  Loaded();
}

TFrameOresvane::~TFrameOresvane() { OresvaneSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameOresvane::FrameOresvaneClass() {
  static const TViewFrameClass kClass{"TFrameOresvane", [](QWidget* AOwner) { return new TFrameOresvane(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameOresvane::GetFrameClass() const { return FrameOresvaneClass(); }

void TFrameOresvane::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  FPlan = analysis_page::FarmOrPlanOf(GetSelObject());
  // Another object refills nothing: the plan of an earlier refresh may be gone by now.
  if (FPlan) FData.Fill(*FPlan, false);
  QuorReport->GetGroups(0).Data().SetRowCount(FCells.RowCount());
  QuorReport->Invalidate();
  QuorReport->update();
}
