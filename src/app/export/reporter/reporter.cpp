/*
 * Builds the panel, tab buttons, grid, title and plot that a report needs off screen, and fills
 * the grid's title, page header and page footer. A derived report adds its own groups and extends
 * Refresh, which brings tab names, colours and buttons in line with the grid. The grid's selected
 * group decides which tab is down. Cell looks and printed captions come from static functions of
 * TFrameReport, and the exports are passed on to the grid.
 */
#include "app/export/reporter/reporter.h"

#include "common/app/tovrel_persist.h"
#include "common/app/version_info.h"
#include "common/number_format.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/plot/plot_frame.h"
#include "frames/base/frame_display.h"
#include "frames/base/frame_report.h"
#include "frames/title/frame_title.h"

namespace {

// Without a settings store the version is left out.
bool PrintVersionOn() {
  TTovrelPersist* persist = FindPersist();
  return persist && persist->GetAsBool("PrintVersion");
}

TPanelButton* AddButton(TCustomPanel& AParent, const char* ACaption, int ALeft) {
  auto* button = new TPanelButton(&AParent);
  button->setGeometry(ALeft, 0, 88, 22);
  button->SetCaption(ACaption);
  button->SetRadioButton(true);
  return button;
}

}  // namespace

// The buttons, gap and grid are children of the panel, which deletes them; the raw pointers to
// them are valid as long as FPanel lives.
TReporter::TReporter()
    : FPanel(std::make_unique<TCustomPanel>()),
      FTitle(std::make_unique<TFrameTitle>()),
      FPlot(std::make_unique<TPlotFrame>()) {
  // Taken once, at construction: no method here goes back to the global palette.
  if (const TTovrelPalette* global = FindGlobalPalette()) FPalette.Assign(*global);
  // Never shown: the sizes only give the grid a page to lay out on.
  PanelFrame = FPanel.get();
  PanelFrame->resize(800, 600);
  pnlGapBelowToolBar = new TCustomPanel(PanelFrame);
  pnlGapBelowToolBar->setGeometry(0, 22, 800, 7);
  btnPlot = AddButton(*PanelFrame, "Plot", 0);
  // Starts where the first button, 88 pixels wide, ends.
  btnTable = AddButton(*PanelFrame, "Table", 88);
  btnPlot->SetOnClick([this](QWidget&) { SubButtonClick(); });
  btnTable->SetOnClick([this](QWidget&) { SubButtonClick(); });
  QuorReport = new TQuorReport(PanelFrame);
  // The grid gets what the buttons and the gap leave of the panel: it starts at 22 + 7 = 29 and is
  // 600 − 29 = 571 high.
  QuorReport->setGeometry(0, 29, 800, 571);

  TQuorReport& grid = *QuorReport;
  grid.SetIsTovrel(true);
  grid.Title().SetRowCount(3);
  grid.Title().SetColCount(2);
  grid.Title().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { TitleCellInit(ACell); };
  grid.PageHeader().SetRowCount(1);
  grid.PageHeader().SetColCount(1);
  grid.PageHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { PageHeaderCellInit(ACell); };
  grid.PageFooter().SetRowCount(1);
  grid.PageFooter().SetColCount(1);
  grid.PageFooter().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { OwnerDrawCellInit(ACell); };
  grid.PageFooter().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) {
    PageFooterCellDraw(ACell);
  };
  Color = FPalette.Background().Face();
}

TReporter::~TReporter() = default;

// Both buttons share this handler, so the group is worked out from the pair and not from the
// button clicked.
void TReporter::SubButtonClick() { TFrameReport::SelectGroupByButtons(*QuorReport, *btnPlot, *btnTable); }

void TReporter::TitleCellInit(TReportCell& ACell) { TFrameReport::TitleCellLook(ACell, Caption); }

void TReporter::PageHeaderCellInit(TReportCell& ACell) { TFrameReport::PageHeaderCellLook(ACell, Caption); }

// Marks the footer cell as drawn by the report, which PageFooterCellDraw then does.
void TReporter::OwnerDrawCellInit(TReportCell& ACell) { ACell.SetOwnerDraw(true); }

void TReporter::PageFooterCellDraw(TReportCellDraw& ACell) { TFrameReport::DrawPageFooterLook(ACell); }

std::string TReporter::PageFooterText(int APage, int APageCount) {
  return TFrameReport::PageFooterText(APage, APageCount);
}

// Only the exact caption "Group 0" is replaced; "Group 1" or a caption of the report's own is
// returned unchanged.
std::string TReporter::GetGroupCaption(int AIndex) {
  const std::string caption = TFrameReport::PrintedGroupCaption(*QuorReport, AIndex);
  return caption == "Group 0" ? "Default" : caption;
}

int TReporter::GetGroupCount() { return TFrameReport::PrintedGroupCount(*QuorReport); }

std::string TReporter::GetCSV() { return QuorReport->CSV(); }

void TReporter::SetFaded(bool AValue) {
  Faded = AValue;
  QuorReport->SetFaded(AValue);
}

void TReporter::ExportToFile(std::ostream& AFile, bool ADataBandOnly) {
  // An export of the data band alone never carries the version, whatever the setting.
  const std::string version = PrintVersionOn() && !ADataBandOnly ? GetNameAndVersion() : "";
  QuorReport->ExportToFile(AFile, FTitle->GetDisplayCaption(), ADataBandOnly, version);
}

// Uses the report's Caption, where ExportToFile uses the title's display caption; here the setting
// alone decides on the version.
void TReporter::CopyTextToClipboard() {
  QuorReport->CopyTextToClipboard(Caption, PrintVersionOn() ? GetNameAndVersion() : "");
}

void TReporter::GetCSV1(std::vector<std::string>& ALines) { QuorReport->GetCSV1(ALines); }

// Derived reports call this first in their own Refresh. It needs no selected object, so tabs and
// colours are right even when there is nothing to bind.
void TReporter::Refresh() {
  QuorReport->SetBackColor1(Color);
  QuorReport->SetBackColor2(Color);
  // With a single group there are no tabs to name, and the title is left alone.
  if (QuorReport->GroupCount() > 1)
    for (int i = 0; i < QuorReport->GroupCount(); ++i) FTitle->SetTabName(i, QuorReport->GetGroups(i).Caption());
  // Group 1 is the table; for any other selection the Plot button is down.
  const bool table = QuorReport->SelGroup() == 1;
  btnTable->SetDown(table);
  btnPlot->SetDown(!table);
}

// Takes the colours straight from the palette and records its theme, where Refresh uses Color for
// the grid's background.
void TReporter::RefreshColor() {
  for (TPanelButton* button : {btnPlot, btnTable}) {
    button->SetColor(FPalette.Button().Face());
    button->SetDownColor(FPalette.ButtonDown().Face());
  }
  QuorReport->SetBackColor1(FPalette.Background().Face());
  QuorReport->SetBackColor2(FPalette.Background().Face());
  QuorReport->Invalidate();
  QuorReport->update();
  FLastTheme = FPalette.Theme();
}

// Rows are 1.8 times the text size, which leaves space around the text: size 10 gives a height of
// 18.
void TReporter::RefreshScale() { QuorReport->SetRowHeight(RoundToInt32(TFrameDisplay::ScreenTextSize() * 1.8)); }

// Changes the grid only; Refresh is what brings the two buttons in line with the new group.
void TReporter::GoToTab(int AIndex) { QuorReport->SetSelGroup(AIndex); }
