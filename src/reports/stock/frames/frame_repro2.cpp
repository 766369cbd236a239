/*
 * Lays out a mob's visible matings as one grid group each and lets the sub tool bar pick the group
 * on view. The constructor makes the buttons and hooks up the cell handlers; Refresh then sizes
 * the groups for the selected mob and gives each button its group's caption. A click only changes
 * the selected group, because the other tables are already set up. The destructor leaves the
 * selected index in a file-level variable, where the next page's constructor finds it.
 */
#include "reports/stock/frames/frame_repro2.h"

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/periods/period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/mob.h"

namespace {

int Repro2SelGroup = 0;  // the mating last shown on a page of this class

constexpr int kRepro2ButtonWidth = 88;
constexpr int kRepro2ColCount = 8;

}  // namespace

TFrameRepro2::TFrameRepro2(QWidget* AOwner) : TFrameReport(AOwner) {
  Title().SetPageName("Reproduction");
  Title().SetHelpPage("reproduction");
  Title().UID = 354;

  pnlToolBar2->show();
  // The added buttons start at 2 * 88 = 176, which leaves the first two places to btnPlot and
  // btnTable, resized to the same width below.
  btnMating2 = AddSubButton("Mating", 2 * kRepro2ButtonWidth, kRepro2ButtonWidth);
  btnMating3 = AddSubButton("Mating", 3 * kRepro2ButtonWidth, kRepro2ButtonWidth);
  btnMating4 = AddSubButton("Mating", 4 * kRepro2ButtonWidth, kRepro2ButtonWidth);
  btnMating5 = AddSubButton("Mating", 5 * kRepro2ButtonWidth, kRepro2ButtonWidth);
  btnMating6 = AddSubButton("Mating", 6 * kRepro2ButtonWidth, kRepro2ButtonWidth);
  FButtons = {btnPlot, btnTable, btnMating2, btnMating3, btnMating4, btnMating5, btnMating6};
  for (TPanelButton* button : FButtons) {
    button->SetCaption("Mating");
    button->resize(kRepro2ButtonWidth, button->height());
    if (button != btnPlot && button != btnTable) button->SetOnClick([this](QWidget&) { SubButtonClick(); });
  }

  TQuorReport& grid = *QuorReport;
  // As many groups as the remembered selection needs: the first refresh sets the mob's count, which clamps it.
  grid.SetGroupCount(Repro2SelGroup + 1);
  grid.SetPaging(rpNone);
  grid.GroupHeader().SetRowCount(0);
  // This has to follow SetGroupCount: a remembered index of 3 needs the four groups made there.
  grid.SetSelGroup(Repro2SelGroup);
  grid.SetPreGroupGap(20);
  grid.SetReadOnly(true);
  grid.Total().SetRowCount(0);
  grid.SetMaxColWidth(100);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(kRepro2ColCount);
  group.Data().SetRowCount(10);
  group.Data().SetColCount(kRepro2ColCount);
  group.Total().SetRowCount(0);
  // The handlers sit on the grid's bands, not on one group's, so a single pair serves the table of
  // each mating.
  grid.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  grid.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell);
  };
  Loaded();
}

TFrameRepro2::~TFrameRepro2() { Repro2SelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameRepro2::FrameRepro2Class() {
  static const TViewFrameClass kClass{"TFrameRepro2", [](QWidget* AOwner) { return new TFrameRepro2(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameRepro2::GetFrameClass() const { return FrameRepro2Class(); }

void TFrameRepro2::Refresh() {
  TFrameReport::Refresh();
  TUndoObject* object = GetSelObject();
  FMob = object && object->GetCode() == 'M' ? dynamic_cast<TMob*>(object) : nullptr;
  // The matings' numbers are the model's: the mob's stock periods are filled first.
  if (FMob && FMob->GetStockPeriods().GetAllUnits()) FMob->GetStockPeriods().GetAllUnits()->ForceRun(false);
  // GroupMating below looks up matings in FCells, so the mob must be set before the groups are
  // filled.
  FCells.SetMob(FMob);

  TQuorReport& grid = *QuorReport;
  const int count = FMob && FMob->GetMatings() && !FMob->GetExcludeRepro() ? FMob->GetMatings()->VisibleCount() : 0;
  EnableOutputs(count > 0, count > 0);
  // One group stays even without a mating; its header and data then have no rows, so the grid is
  // empty.
  grid.SetGroupCount(count > 0 ? count : 1);
  for (int i = 0; i < grid.GroupCount(); ++i) {
    TQuorReportGroup& group = grid.GetGroups(i);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(count > 0 ? 2 : 0);
    group.ColHeader().SetColCount(kRepro2ColCount);
    group.Data().SetRowCount(count > 0 ? 10 : 0);
    group.Data().SetColCount(kRepro2ColCount);
    group.Total().SetRowCount(0);
    TMating* mating = count > 0 ? FCells.GroupMating(i) : nullptr;
    group.SetCaption(mating ? TMatingCells::GroupCaption(*mating) : "");
  }
  // With three matings, buttons 0 to 2 show and 3 to 6 are hidden; with nine, all seven show and
  // groups 7 and 8 have no button. Captions are read back from the groups, so this loop must come
  // after the one that sets them.
  for (int i = 0; i < kButtonCount; ++i) {
    TPanelButton& button = *FButtons[static_cast<size_t>(i)];
    button.setVisible(i < count);
    if (i >= count) continue;
    button.SetDown(grid.SelGroup() == i);
    button.SetCaption(grid.GetGroups(i).Caption());
  }
  grid.Invalidate();
  grid.update();
}

void TFrameRepro2::RefreshColor() {
  TFrameReport::RefreshColor();
  for (TPanelButton* button : {btnMating2, btnMating3, btnMating4, btnMating5, btnMating6}) {
    button->SetColor(Palette().Button().Face());
    button->SetDownColor(Palette().ButtonDown().Face());
  }
}

void TFrameRepro2::SubButtonClick() {
  // Hidden buttons are skipped because one may still be down from a mob with more matings, and its
  // group may no longer exist.
  for (int i = 0; i < kButtonCount; ++i)
    if (FButtons[static_cast<size_t>(i)]->GetDown() && !FButtons[static_cast<size_t>(i)]->isHidden())
      QuorReport->SetSelGroup(i);
  QuorReport->Invalidate();
  QuorReport->update();
}
