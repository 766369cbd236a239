/*
 * Shows what a plan's supplements are fed per period and takes typed figures back. FCells does the
 * work behind the grid: Refresh updates it from the selected plan, the measure, the ten-day
 * setting and the lock, then reads the captions and band sizes from it, while AfterEdit writes a
 * typed figure to it. The Units menu changes FUnits and refreshes the page, and the measure is
 * carried between pages through the persisted setting.
 */
#include "reports/pasture/frames/frame_supp_feeding.h"

#include <QAction>
#include <QMenu>

#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/small/panel_frame.h"
#include "frames/title/frame_title.h"
#include "model/core/plan.h"
#include "model/feed/supplement_list.h"
#include "reports/pasture/frames/supp_grid_bands.h"
#include "reports/pasture/frames/supp_tool_buttons.h"
#include "reports/pasture/supp/supp_rows.h"

namespace {

constexpr const char* kSuppUnitsKey = "suppunits";
constexpr int kFeedingStartCols = 25;

}  // namespace

TFrameSuppFeeding::TFrameSuppFeeding(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().SetPageName("Supplement Feeding");
  Title().SetHelpPage("suppfeed");
  const int stored = GetPersist().GetAsInt(kSuppUnitsKey);
  // A stored number outside suUnits to suPct falls back to suUnits, so an odd setting is never
  // cast to the enum. The test relies on those two being its lowest and highest values; a measure
  // added outside them would not be restored.
  FUnits = stored >= suUnits && stored <= suPct ? static_cast<TSuppUnits>(stored) : suUnits;

  supp_tool_buttons::TToolRow row(*this, *pnlButtons11, btnPrint11);
  btnUnits = row.AddMenuButton("Units", mnuUnits);
  // The four items share one handler, which tells them apart by their pointers.
  const auto click = [this](QAction* AItem) { mnuUnitsClick(AItem); };
  itmUnits = row.AddItem(*mnuUnits, "Units", click);
  itmDM = row.AddItem(*mnuUnits, "DM Offerred", click);
  itmUtilDM = row.AddItem(*mnuUnits, "DM Eaten", click);
  itmPct = row.AddItem(*mnuUnits, "Percent of Demand", click);
  connect(mnuUnits, &QMenu::aboutToShow, this, [this] { mnuUnitsPopup(); });
  btnOptions = row.AddButton("Options");
  btnOptions->hide();

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetBorder(false);
  grid.SetPaging(rpTab);
  grid.SetMaxColWidth(80);
  grid.SetResizeColumns(false);
  TQuorReportGroup& group = grid.GetGroups(0);
  for (TQuorReportBand* band : {&group.GroupHeader(), &group.FootNote()}) band->SetRowCount(0);
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(kFeedingStartCols);
  group.ColHeader().Events().OnDrawCell = [this](TQuorReport& ASender, TReportCellDraw& ACell) {
    DrawPeriodHeaderCell(ASender, ACell);
  };
  group.ColHeader().Events().OnClick = [this](TQuorReport& ASender, TReportCellID& ACell) {
    PeriodHeaderClick(ASender, ACell);
  };
  group.Data().SetRowCount(12);
  // A starting size only; Refresh sets the columns and rows from FCells.
  group.Data().SetColCount(kFeedingStartCols);
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { AfterEdit(ACell); };
  group.Total().SetRowCount(1);
  group.Total().SetColCount(kFeedingStartCols);
  supp_grid_bands::WireMonthRows(group, FCells, rfEdit);
  Loaded();
}

TFrameSuppFeeding::~TFrameSuppFeeding() {
  try {
    GetPersist().SetAsInt(kSuppUnitsKey, FUnits);
  } catch (const std::exception&) {
    // A refused write loses the measure for the next page only; a destructor must not throw.
  }
  if (TPlan* plan = supp_rows::PlanOf(GetSelObject())) plan->GetSupps().UnmarkAll();
}

const TViewFrameClass& TFrameSuppFeeding::FrameSuppFeedingClass() {
  static const TViewFrameClass kClass{"TFrameSuppFeeding",
                                      [](QWidget* AOwner) { return new TFrameSuppFeeding(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameSuppFeeding::GetFrameClass() const { return FrameSuppFeedingClass(); }

void TFrameSuppFeeding::Refresh() {
  // FCells comes first because the page name, units caption and band sizes below are read from it;
  // the title is set before the base class refreshes.
  FCells.Update(supp_rows::PlanOf(GetSelObject()), FUnits, FTenDaily, GetLocked());
  Title().SetPageName(FCells.PageName());
  TFrameReport::Refresh();
  // A frame a container holds unparented is shown when the container parents it.
  if (parentWidget()) show();
  EnableOutputs(true, true);
  btnUnits->SetCaption(FCells.UnitsCaption());
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  // MaxCol and MaxRow are last indexes, so a MaxCol of 24 gives 25 columns.
  const int cols = FCells.MaxCol() + 1;
  group.ColHeader().SetRowCount(FCells.HeaderRows());
  for (TQuorReportBand* band : {&group.ColHeader(), &group.Data(), &group.Total()}) band->SetColCount(cols);
  group.Data().SetRowCount(FCells.MaxRow() + 1);
  group.Total().SetRowCount(1);
  // Spans are reset after the new counts are in, so that none is left from the former layout.
  for (TQuorReportBand* band : {&group.ColHeader(), &group.Data(), &group.Total()}) band->ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameSuppFeeding::mnuUnitsClick(QAction* AItem) {
  // An item that matches none of the three named here selects suUnits, which covers itmUnits
  // itself.
  FUnits = AItem == itmDM ? suDM : AItem == itmUtilDM ? suUtilDM : AItem == itmPct ? suPct : suUnits;
  Refresh();
}

void TFrameSuppFeeding::mnuUnitsPopup() {
  // The ticks are set as the menu opens, so they follow FUnits however it was last changed,
  // including the value restored at the start.
  itmUnits->setChecked(FUnits == suUnits);
  itmDM->setChecked(FUnits == suDM);
  itmUtilDM->setChecked(FUnits == suUtilDM);
  itmPct->setChecked(FUnits == suPct);
}

void TFrameSuppFeeding::AfterEdit(TReportCellEdit& ACell) {
  MakeActive(QuorReport);
  FCells.Write(ACell.Col(), ACell.Row(), ACell.AsFloat());
}
