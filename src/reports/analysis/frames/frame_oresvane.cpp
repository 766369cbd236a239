#include "reports/analysis/frames/frame_oresvane.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/plan.h"

namespace {

// The tab of the last page of the class freed, kept while the program runs.
int OresvaneSelGroup = 0;

constexpr int kOresvaneFirstRows = 23;  // until the first refresh

}  // namespace

TFrameOresvane::TFrameOresvane(QWidget* AOwner) : TFrameReport(AOwner) {
  Title().SetPageName("Oresvane");
  Title().UID = 371;
  FCells.Update(&FData);

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetSelGroup(OresvaneSelGroup);
  grid.SetBorder(false);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  TQuorReportGroup& group = grid.GetGroups(0);
  const int cols = TOresvaneCells::kMaxCol + 1;
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(cols);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  group.Data().SetRowCount(kOresvaneFirstRows);
  group.Data().SetColCount(cols);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell);
  };
  group.Total().SetRowCount(0);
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
  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  FPlan = nullptr;
  if (auto* farm = code == 'F' ? dynamic_cast<TFarm*>(object) : nullptr)
    FPlan = farm->GetPlan();
  else if (code == 'P')
    FPlan = dynamic_cast<TPlan*>(object);
  // Another object refills nothing: the plan of an earlier refresh may be gone by now.
  if (FPlan) FData.Fill(*FPlan, false);
  QuorReport->GetGroups(0).Data().SetRowCount(FCells.RowCount());
  QuorReport->Invalidate();
  QuorReport->update();
}
