/*
 * Builds a page that is only a table: the constructor wires the grid's cell callbacks to FReport,
 * and Refresh recomputes FReport before it sizes the grid from it. The denominator ties the parts
 * together, going from a menu item into FReport.FDenom and from there, through Refresh, to the
 * button caption and the figures. A variable of this file carries the choice from the destructor
 * of one page to the constructor of the next.
 */
#include "reports/pasture/frames/frame_net_growth2.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "controls/palette/tovrel_palette.h"
#include "controls/small/panel_frame.h"
#include "frames/title/frame_title.h"
#include "reports/pasture/frames/plot_table_page.h"

namespace {

// The denominator of the last page of the class freed, kept while the program runs.
int NetGrowth2Denom = 0;

constexpr int kDenomButtonWidth = 100;

}  // namespace

TFrameNetGrowth2::TFrameNetGrowth2(QWidget* AOwner) : TFramePlotReport(AOwner) {
  Title().SetPageName("Pasture Growth");
  Title().SetHelpPage("netgrowth");
  Title().UID = 323;
  FUnitAware = true;
  // Takes the choice of the page freed last. A page that is still open has not stored its own yet,
  // so two open pages can differ.
  FReport.FDenom = NetGrowth2Denom;

  const int printWidth = btnPrint11->width();
  pnlButtons11->resize(printWidth + kDenomButtonWidth + 2, pnlButtons11->height());
  btnDenom = new TPanelButton(pnlButtons11);
  btnDenom->SetAlign(alLeft);
  btnDenom->setGeometry(printWidth + 1, 1, kDenomButtonWidth, 28);
  btnDenom->SetCaption("Denom");
  btnDenom->SetArrow(true);
  btnDenom->SetArrowStyle(asMini);
  btnDenom->SetArrowDir(adDown);
  btnDenom->SetArrowPos(apRight);
  mnuDenom = new QMenu(this);
  // An action group is exclusive by default, so checking one denominator unchecks the one before.
  auto* group = new QActionGroup(mnuDenom);
  static const char* const kItems[5] = {"Total", "Per Grazing Ha", "Per Grazing Ha (unw)", "Per Total Ha", "Default"};
  for (int i = 0; i < 5; ++i) {
    itmDenom[i] = mnuDenom->addAction(QString::fromUtf8(kItems[i]));
    itmDenom[i]->setCheckable(true);
    group->addAction(itmDenom[i]);
    // The index is captured by value, so each item keeps its own number, which is used unchanged
    // as the denominator: "Per Total Ha" passes 3.
    connect(itmDenom[i], &QAction::triggered, this, [this, i] { itmDenomClick(i); });
  }
  // The check mark is set as the menu opens, so it follows FDenom however that was changed.
  connect(mnuDenom, &QMenu::aboutToShow, this, [this] { btnDenomClick(); });
  btnDenom->SetPopupMenu(mnuDenom);

  // kMaxCol is the index of the last column, hence the one added for the count.
  constexpr int kCols = TGrowthDiagnosticReport::kMaxCol + 1;
  SetupTableOnlyPage(
      *this, kCols,
      [this](TQuorReport&, TReportCell& ACell) {
        TableHeaderCellLook(ACell, TGrowthDiagnosticReport::kMaxCol);
        FReport.HeaderCell(ACell);
      },
      [this](TQuorReport&, TReportCell& ACell) {
        InitTableBodyCell(ACell, FReport.RowEra(ACell.Row()));
        FReport.DataCell(ACell);
      });
  TQuorReport& grid = *QuorReport;
  grid.FootNote().SetColCount(1);
  grid.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };
  TQuorReportGroup& table = grid.GetGroups(0);
  table.SetCaption("Table");
  SetupTableTotal(*this, 0, kCols, 1, [this](TQuorReport&, TReportCell& ACell) { FReport.TotalCell(ACell); });
  Loaded();
}

TFrameNetGrowth2::~TFrameNetGrowth2() { NetGrowth2Denom = FReport.FDenom; }

const TViewFrameClass& TFrameNetGrowth2::FrameNetGrowth2Class() {
  static const TViewFrameClass kClass{"TFrameNetGrowth2", [](QWidget* AOwner) { return new TFrameNetGrowth2(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameNetGrowth2::GetFrameClass() const { return FrameNetGrowth2Class(); }

void TFrameNetGrowth2::RefreshColor() {
  TFramePlotReport::RefreshColor();
  if (btnDenom) btnDenom->SetColor(Palette().Button().Face());
}

void TFrameNetGrowth2::btnDenomClick() {
  for (int i = 0; i < 5; ++i) itmDenom[i]->setChecked(i == FReport.FDenom);
}

void TFrameNetGrowth2::itmDenomClick(int ADenom) {
  // A number outside the menu's range leaves the table as it is, without a refresh.
  if (ADenom < 0 || ADenom > kDiagnosticDefaultDenom) return;
  FReport.FDenom = ADenom;
  Refresh();
}

void TFrameNetGrowth2::Refresh() {
  TFramePlotReport::Refresh();
  GrowthPageRefreshStart(*this);
  TQuorReport& grid = *QuorReport;
  btnDenom->SetCaption(DiagnosticDenomCaption(FReport.FDenom, btnDenom->GetCaption()));
  // This has to come before the code, the warning and the row count are read below, since they
  // belong to the new selection.
  FReport.Refresh(GetSelObject(), GetSelUnit(), FTenDaily);
  Title().SetCombined(FReport.FCode == 'A');
  TQuorReportGroup& table = grid.GetGroups(0);
  const bool warning = FReport.FCode == 'A' && FReport.FRangeWarning;
  // The warning row exists only for code 'A' with a range warning; a count of 0 removes it again
  // after a change of selection.
  grid.FootNote().SetRowCount(warning ? 1 : 0);
  table.FootNote().SetRowCount(warning ? 1 : 0);
  table.Data().SetRowCount(FReport.RowCount());
  table.Data().ResetSpanInfo();
  grid.Invalidate();
  grid.update();
}
