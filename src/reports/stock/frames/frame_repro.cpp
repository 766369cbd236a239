/*
 * Presents the matings of the selection as four tables in one grid, of which the sub-buttons
 * choose the one shown. Refresh first brings the stock periods up to date, then fills
 * FReportMatings, and every table reads its cells from that one list through FCells. With no
 * matings the grid is hidden and a warning takes its place. The chosen table outlives the page in
 * a file-level variable that the constructor reads and the destructor writes.
 */
#include "reports/stock/frames/frame_repro.h"

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"

namespace {

int ReproSelGroup = 0;  // the table last shown on a page of this class

}  // namespace

TFrameRepro::TFrameRepro(QWidget* AOwner)
    : TFrameReport(AOwner), FReportMatings(std::make_unique<TReportMatingList>()), FCells(*FReportMatings) {
  Title().SetPageName("Reproduction");
  Title().SetHelpPage("entrepro");
  Title().UID = 353;

  pnlToolBar2->show();
  btnPlot->SetCaption("Mating");
  btnTable->SetCaption("Birth");
  btnWean = AddSubButton("Weaning", 176, 80);
  btnKPI = AddSubButton("Performance Indicators", 256, 144);
  for (TPanelButton* button : {btnWean, btnKPI}) button->SetOnClick([this](QWidget&) { SubButtonClick(); });

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(4);
  grid.SetPaging(rpNone);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(80);
  grid.SetBorder(false);
  // The table constants serve both as group indexes in the grid and as arguments to TReproCells,
  // so the grid needs a group for each value from rtMating to rtIndicators.
  for (int table = rtMating; table <= rtIndicators; ++table) {
    TQuorReportGroup& group = grid.GetGroups(table);
    const int cols = TReproCells::ColCount(table);
    group.SetCaption(TReproCells::Caption(table));
    group.FootNote().SetRowCount(0);
    group.ColHeader().SetRowCount(3);
    group.ColHeader().SetColCount(cols);
    group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
      InitHeader1Cell(ACell, rfParchment);
      FCells.HeaderCell(ACell);
    };
    group.Data().SetRowCount(0);
    group.Data().SetColCount(cols);
    group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
      // The first two columns look like row headings, in the data and in the total row alike.
      if (ACell.Col() < 2)
        InitHeader2Cell(ACell, rfParchment);
      else
        InitDataCell(ACell, rfParchment);
      FCells.DataCell(ACell);
    };
    group.Total().SetRowCount(1);
    group.Total().SetColCount(cols);
    group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
      if (ACell.Col() < 2)
        InitHeader2Cell(ACell, rfParchment);
      else
        InitDataCell(ACell, rfParchment);
      FCells.TotalCell(ACell);
    };
  }
  // Set after the loop, once all four groups have their captions, columns and callbacks.
  grid.SetSelGroup(ReproSelGroup);
  Loaded();
}

// Read from the grid itself, so the table remembered is the one showing when the page closes,
// however it was chosen.
TFrameRepro::~TFrameRepro() { ReproSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameRepro::FrameReproClass() {
  static const TViewFrameClass kClass{"TFrameRepro", [](QWidget* AOwner) { return new TFrameRepro(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameRepro::GetFrameClass() const { return FrameReproClass(); }

void TFrameRepro::Refresh() {
  TFrameReport::Refresh();
  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  // Each cast is tried only for its own code, so at most one of the four pointers is set. Any
  // other selection leaves them all null, and the list stays empty.
  auto* enterprise = code == 'E' ? dynamic_cast<TEnterprise*>(object) : nullptr;
  auto* group = code == 'G' ? dynamic_cast<TSpeciesGroup*>(object) : nullptr;
  auto* mob = code == 'M' ? dynamic_cast<TMob*>(object) : nullptr;
  auto* plan = code == 'P' ? dynamic_cast<TPlan*>(object) : nullptr;
  // The matings' numbers are the model's: the stock periods of the selection are filled first.
  TStockPeriodListSet* stock = enterprise ? &enterprise->GetStockPeriods()
                               : group    ? &group->GetStockPeriods()
                               : mob      ? &mob->GetStockPeriods()
                               : plan     ? plan->GetStockPeriods()
                                          : nullptr;
  // Has to run before the fills below, which would otherwise read numbers the model has not worked
  // out yet. A plan may have no stock periods, and a set may have no all-units list; both are
  // skipped.
  if (stock && stock->GetAllUnits()) stock->GetAllUnits()->ForceRun(false);

  FReportMatings->Clear();
  if (enterprise) FReportMatings->FillFromEnterprise(*enterprise);
  if (group) FReportMatings->FillFromGroup(*group);
  if (mob) FReportMatings->FillFromMob(*mob);
  if (plan) FReportMatings->FillFromPlan(*plan);

  const bool any = FReportMatings->GetCount() > 0;
  // The row counts are still set below when the list is empty, so a hidden grid does not keep rows
  // of the previous selection.
  QuorReport->setVisible(any);
  // An empty page says why: a mating shows in the year its lambs or calves are weaned.
  if (!any && object) Warn(kNoMatingShown, "", false);
  EnableOutputs(any, any);
  for (int table = rtMating; table <= rtIndicators; ++table)
    QuorReport->GetGroups(table).Data().SetRowCount(FReportMatings->GetCount());
  const auto* farmObject = dynamic_cast<const TFarmObject*>(object);
  // Only farm objects carry the long-term flag; for anything else, and for no selection, it is
  // false.
  FCells.SetLongTerm(farmObject && farmObject->GetLongTerm());
  const int shown = QuorReport->SelGroup();
  // The order must follow the table constants from rtMating to rtIndicators, because the array is
  // indexed by them. SubButtonClick relies on the same order.
  TPanelButton* const buttons[] = {btnPlot, btnTable, btnWean, btnKPI};
  // The buttons follow the grid, so a table restored from an earlier page has its button down as
  // well.
  for (int table = rtMating; table <= rtIndicators; ++table) buttons[table]->SetDown(table == shown);
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameRepro::RefreshColor() {
  TFrameReport::RefreshColor();
  // These two buttons are created by this class, so their colours are set here from the current
  // palette.
  for (TPanelButton* button : {btnWean, btnKPI}) {
    button->SetColor(Palette().Button().Face());
    button->SetDownColor(Palette().ButtonDown().Face());
  }
}

void TFrameRepro::SubButtonClick() {
  TPanelButton* const buttons[] = {btnPlot, btnTable, btnWean, btnKPI};
  // Here the grid follows the buttons, the reverse of Refresh: the table whose button is down is
  // selected. The matings are not refilled, since all four tables already hold the same list.
  for (int table = rtMating; table <= rtIndicators; ++table)
    if (buttons[table]->GetDown()) QuorReport->SetSelGroup(table);
  QuorReport->Invalidate();
  QuorReport->update();
}
