/*
 * Shows a plan's supplements in a read-only grid whose cells come from TSuppRecCells. The
 * constructor restores the measure and wires the bands; after that each menu click changes a field
 * and calls Refresh, which passes the plan and those fields to the model and then sizes the bands
 * from its answers. The model therefore has to be updated before the caption and row counts are
 * read. Only the measure outlives the page, written by the destructor.
 */
#include "reports/pasture/frames/frame_supp_rec.h"

#include <QAction>
#include <QMenu>

#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/small/panel_frame.h"
#include "frames/title/frame_title.h"
#include "reports/pasture/frames/supp_grid_bands.h"
#include "reports/pasture/frames/supp_tool_buttons.h"
#include "reports/pasture/supp/supp_rows.h"

namespace {

constexpr const char* kSuppRecUnitsKey = "supprecunits";

}  // namespace

TFrameSuppRec::TFrameSuppRec(QWidget* AOwner) : TFrameReport(AOwner) {
  Title().SetPageName("Supplement Summary");
  Title().SetHelpPage("supprec");
  Title().UID = 366;
  const int stored = GetPersist().GetAsInt(kSuppRecUnitsKey);
  // Only the two tonnage measures are taken from the setting; any other number, such as one stored
  // for a measure this menu lacks, opens the page in units instead of being cast blindly.
  FMeasure = stored == fmTDM || stored == fmTWM ? static_cast<TFeedMeasure>(stored) : fmUnits;

  supp_tool_buttons::TToolRow row(*this, *pnlButtons11, btnPrint11);
  btnUnits = row.AddMenuButton("Units", mnuUnits);
  itmUnits = row.AddItem(*mnuUnits, "Units", [this](QAction* AItem) { mnuUnitsClick(AItem); });
  itmWM = row.AddItem(*mnuUnits, "tonnes", [this](QAction* AItem) { mnuUnitsClick(AItem); });
  itmDM = row.AddItem(*mnuUnits, "tonnes DM", [this](QAction* AItem) { mnuUnitsClick(AItem); });
  connect(mnuUnits, &QMenu::aboutToShow, this, [this] { mnuUnitsPopup(); });
  btnOptions = row.AddMenuButton("Options", mnuOptions);
  itmExcludeMilk = row.AddItem(*mnuOptions, "Exclude Milk", [this](QAction* AItem) { mnuOptionsClick(AItem); });
  itmExcludeCalf =
      row.AddItem(*mnuOptions, "Exclude Calf Feeds", [this](QAction* AItem) { mnuOptionsClick(AItem); });
  // With the button hidden, both exclusions stay false unless mnuOptionsClick is called in some
  // other way.
  btnOptions->hide();

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(80);
  grid.FootNote().SetColCount(1);
  grid.FootNote().SetRowCount(0);
  grid.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };
  TQuorReportGroup& group = grid.GetGroups(0);
  for (TQuorReportBand* band : {&group.GroupHeader(), &group.FootNote()}) band->SetRowCount(0);
  const int cols = TSuppRecCells::kColCount;
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(cols);
  group.Data().SetRowCount(12);
  group.Data().SetColCount(cols);
  group.Total().SetRowCount(2);
  group.Total().SetColCount(cols);
  supp_grid_bands::Wire(group, FCells, rfParchment, rfParchment, rfParchment, false);
  Loaded();
}

TFrameSuppRec::~TFrameSuppRec() {
  try {
    // The measure is saved here and not on each click, so a page opened meanwhile still starts
    // from the older setting, and of two open pages the one freed last decides.
    GetPersist().SetAsInt(kSuppRecUnitsKey, FMeasure);
  } catch (const std::exception&) {
    // A refused write loses the measure for the next page only; a destructor must not throw.
  }
}

const TViewFrameClass& TFrameSuppRec::FrameSuppRecClass() {
  static const TViewFrameClass kClass{"TFrameSuppRec", [](QWidget* AOwner) { return new TFrameSuppRec(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameSuppRec::GetFrameClass() const { return FrameSuppRecClass(); }

void TFrameSuppRec::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  // Drops footnote rows left from the previous selection before the new figures are worked out.
  QuorReport->FootNote().SetRowCount(0);
  FCells.Update(supp_rows::PlanOf(GetSelObject()), FMeasure, FExcludeMilk, FExcludeCalf);
  btnUnits->SetCaption(FCells.UnitsCaption());
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  // MaxRow() is the last row's index, not a count: 4 gives five rows, and -1 would give none.
  group.Data().SetRowCount(FCells.MaxRow() + 1);
  group.Total().SetRowCount(FCells.TotalRows());
  // Spans worked out for the earlier rows have to go before the grid is drawn with the new ones.
  for (TQuorReportBand* band : {&group.ColHeader(), &group.Data(), &group.Total()}) band->ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameSuppRec::mnuUnitsClick(QAction* AItem) {
  // An action that is neither tonnes nor tonnes DM selects units.
  FMeasure = AItem == itmWM ? fmTWM : AItem == itmDM ? fmTDM : fmUnits;
  Refresh();
}

void TFrameSuppRec::mnuUnitsPopup() {
  itmUnits->setChecked(FMeasure == fmUnits);
  itmWM->setChecked(FMeasure == fmTWM);
  itmDM->setChecked(FMeasure == fmTDM);
}

void TFrameSuppRec::mnuOptionsClick(QAction* AItem) {
  // Each option flips its own flag, so a second click undoes the first; Refresh then passes both
  // flags to the model.
  if (AItem == itmExcludeMilk) FExcludeMilk = !FExcludeMilk;
  if (AItem == itmExcludeCalf) FExcludeCalf = !FExcludeCalf;
  Refresh();
}
