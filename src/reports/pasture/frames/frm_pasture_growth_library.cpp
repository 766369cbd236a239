/*
 * Builds a modal window of two menu lists and a site view, and keeps the user's choice in the
 * shared pasture library rather than in the window. The first show fills the library for the mode
 * and country, then builds the region list, the site list and the site view in that order. A click
 * in a list writes the selection to the library and rebuilds what depends on it. The table cells
 * and the plot read the library's selected site anew when they are drawn, so a change of site only
 * needs a repaint. FIsReport and FCountry must therefore be set before the window is first shown.
 */
#include "reports/pasture/frames/frm_pasture_growth_library.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

#include "common/app/tovrel_persist.h"
#include "common/draw/color_utils.h"
#include "common/text/month_names.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/base/frame_display.h"
#include "frames/events/mating/info_picture.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/land/pasture_library.h"
#include "model/land/pasture_site.h"
#include "model/land/pasture_site_list.h"
#include "model/land/pg_region.h"
#include "model/land/pg_region_list.h"
#include "model/land/site_plot.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/window/qt/qt_form_window.h"
#include "reports/pasture/frames/cover_plot.h"
#include "reports/pasture/library_lists.h"

namespace {

constexpr int kLibraryWidth = 664;
constexpr int kLibraryHeight = 378;
constexpr int kLibraryButtonsHeight = 41;
constexpr int kLibraryHeaderHeight = 23;
constexpr int kLibraryNoteHeight = 18;
constexpr int kLibraryTableHeight = 40;
// A TColour holds red in its lowest byte, then green, then blue: 0xE0E0D5 has D5 = 213 for red and
// E0 = 224 for green and blue. That is why 0xFF0000 below is blue, not red.
constexpr TColour kLibraryMenu1 = 0xE0E0D5;       // (213, 224, 224)
constexpr TColour kLibraryCurve = 0x4FB054;       // (84, 176, 79)
constexpr TColour kLibraryGrid = 0x808080;
constexpr TColour kLibraryYellow = 0xE0FFFF;      // (255, 255, 224)
constexpr TColour kLibraryBlue = 0xFF0000;
const char* const kLibraryFormKey = "PGLibrary";

// Calendar month of table column ACol: July first.
int LibraryMonthOfColumn(int ACol) { return ACol <= 5 ? ACol + 7 : ACol - 5; }

}  // namespace

// Creates and wires the controls but fills no list: the mode and country are public fields that
// the caller sets after construction, so the filling waits for FormShow.
TfrmPastureGrowthLibrary::TfrmPastureGrowthLibrary(QWidget* AParent)
    : TModalForm("TfrmPastureGrowthLibrary", AParent), FLibrary(&GetFarmData().GetPastureLibrary()) {
  setWindowTitle(QStringLiteral("Pasture Growth Library"));
  resize(kLibraryWidth, kLibraryHeight);
  new TAlignLayout(this);
  const TColour menu2 = LightenColor(kLibraryMenu1, 15);
  const TColour header = DarkenColor(kLibraryMenu1, 50);

  pnlButtons = AddAlignedPanel(*this, alBottom, kLibraryWidth, kLibraryButtonsHeight);
  pnlButtons->SetBevelOuter(bvNone);
  btnApply = new QPushButton(QStringLiteral("Apply"), pnlButtons);
  btnAdd = new QPushButton(QStringLiteral("Add to Report"), pnlButtons);
  btnCancel = new QPushButton(QStringLiteral("Close"), pnlButtons);
  connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
  connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  imgHelp = new QLabel(pnlButtons);
  imgHelp->setPixmap(InfoPicture());
  imgHelp->hide();
  lblHelp = new QLabel(QStringLiteral("Use Ctrl + Click to select multiple files at once"), pnlButtons);
  lblHelp->hide();

  // The three columns start as a quarter, the rest and a half of the width: of 664 pixels the
  // regions get 166, the site view 332 and the sites the 166 left between them. resizeEvent keeps
  // the same shares.
  MenuPanel1 = new TMenuPanel(this);
  MenuPanel1->SetAlign(alLeft);
  MenuPanel1->resize(kLibraryWidth / 4, kLibraryHeight);
  MenuPanel1->SetColor(kLibraryMenu1);
  MenuPanel1->SetMultiSelect(false);
  MenuPanel1->OnSelect = [this](TMenuPanelItem* AItem) { MenuPanel1Select(AItem); };
  pnlRight = AddAlignedPanel(*this, alRight, kLibraryWidth / 2, kLibraryHeight);
  pnlRight->SetBevelOuter(bvNone);
  MenuPanel2 = new TMenuPanel(this);
  MenuPanel2->SetAlign(alClient);
  MenuPanel2->SetColor(menu2);
  // Whether this list takes several selections depends on the mode, which is not known yet, so
  // FormShow sets it.
  MenuPanel2->OnSelect = [this](TMenuPanelItem* AItem) { MenuPanel2Select(AItem); };

  pnlSiteHeader = AddAlignedPanel(*pnlRight, alTop, kLibraryWidth / 2, kLibraryHeaderHeight);
  pnlSiteHeader->SetColor(header);
  pnlSiteHeader->SetFont(TFont{.Name = "Arial", .Size = 9, .Bold = true, .Color = clWhite});
  pnlSiteNote = AddAlignedPanel(*pnlRight, alTop, kLibraryWidth / 2, kLibraryNoteHeight);
  pnlSiteNote->SetBevelOuter(bvNone);
  lblNote = new QLabel(pnlSiteNote);
  lblNote->setGeometry(0, 1, kLibraryWidth / 4, kLibraryNoteHeight - 2);
  lblTDM = new QLabel(pnlSiteNote);
  lblTDM->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblTDM->setGeometry(kLibraryWidth / 4, 1, kLibraryWidth / 4, kLibraryNoteHeight - 2);
  QuorReport1 = new TQuorReport(pnlRight);
  QuorReport1->SetAlign(alBottom);
  QuorReport1->resize(kLibraryWidth / 2, kLibraryTableHeight);
  QuorReport1->SetBorder(false);
  QuorReport1->SetGroupCount(1);
  QuorReport1->SetPaging(rpNone);
  QuorReport1->GroupHeader().SetRowCount(0);
  TQuorReportGroup& group = QuorReport1->GetGroups(0);
  group.ColHeader().SetColCount(12);
  group.ColHeader().SetRowCount(1);
  group.Data().SetColCount(12);
  group.Data().SetRowCount(1);
  // The grid asks for its cells through these handlers and is given no values here. Whoever
  // changes the selected site must invalidate the grid, as ShowSite does.
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetHeaderCell(ACell); };
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); };
  PlotPanel1 = new TDragPanel(pnlRight);
  PlotPanel1->SetAlign(alClient);
  TPlotFrame& chart = PlotPanel1->Plot();
  SetupCoverPlot(chart, kLibraryGrid);
  // The axis starts in July, like the table's first column. The twelve months from July 2000 run
  // to June 2001 and hold no 29 February, so 365 days cover them.
  chart.AxisBottom().SetStartMonth(7);
  chart.AxisBottom().SetStartYear(2000);
  chart.AxisBottom().SetMinValue(0);
  chart.AxisBottom().SetMaxValue(365);
  chart.AxisLeft().SetMinValue(0);
  // With no site the same function gives the starting range that ShowSite falls back to, so the
  // axis has a usable maximum before anything is selected.
  chart.AxisLeft().SetMaxValue(static_cast<float>(LibraryAxisMax(nullptr)));
  PlotPanel1->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) { PaintPlot(ACanvas); };

  // These three stay hidden until ShowSite finds a site to show.
  pnlSiteHeader->hide();
  PlotPanel1->hide();
  QuorReport1->hide();
}

TfrmPastureGrowthLibrary::~TfrmPastureGrowthLibrary() = default;

// FormShow runs on the first show only, before the base class handles the event, so the lists and
// the restored window place are ready by then. Showing the same object again keeps its lists, and
// a mode or country changed in between does not refill them.
void TfrmPastureGrowthLibrary::showEvent(QShowEvent* AEvent) {
  if (!FShown) {
    FShown = true;
    FormShow();
  }
  TModalForm::showEvent(AEvent);
}

// The window's place is saved before the base class deals with the close.
void TfrmPastureGrowthLibrary::closeEvent(QCloseEvent* AEvent) {
  FormClose();
  TModalForm::closeEvent(AEvent);
}

// Sets by hand what the alignment does not: the side columns' widths and the controls inside the
// button and note panels.
void TfrmPastureGrowthLibrary::resizeEvent(QResizeEvent* AEvent) {
  TModalForm::resizeEvent(AEvent);
  pnlRight->resize(width() / 2, pnlRight->height());
  MenuPanel1->resize(width() / 4, MenuPanel1->height());
  imgHelp->setGeometry(MenuPanel1->width(), 12, 16, 16);
  lblHelp->setGeometry(MenuPanel1->width() + 20, 12, 300, 16);
  // The buttons are placed from the right edge. At a width of 664 Close starts at 579, Apply at
  // 494 and Add at 449; the last two both end at 569, sharing one place because FormShow leaves
  // just one of them visible.
  btnCancel->setGeometry(width() - 85, 8, 75, 25);
  btnApply->setGeometry(btnCancel->x() - 85, 8, 75, 25);
  btnAdd->setGeometry(btnCancel->x() - 130, 8, 120, 25);
  lblNote->resize(pnlSiteNote->width() / 2, lblNote->height());
  lblTDM->setGeometry(pnlSiteNote->width() / 2, 1, pnlSiteNote->width() / 2, kLibraryNoteHeight - 2);
  // The panels' new widths take their places at once.
  if (layout()) layout()->setGeometry(rect());
}

// The order matters: the country goes in before the fill, the fill before the lists are built from
// it, and the regions before the sites.
void TfrmPastureGrowthLibrary::FormShow() {
  FLibrary->SetCountry(FCountry);
  if (FIsReport)
    FLibrary->FillHistory();
  else
    FLibrary->FillRegions();
  BuildRegions();
  BuildSites();
  // Without a settings store the window keeps the size it was constructed with. Both modes use the
  // same key, so the library and the history window share one remembered place.
  if (TTovrelPersist* persist = FindPersist()) {
    TQtFormWindow window(*this);
    persist->LoadForm(window, kLibraryFormKey);
  }
  btnApply->setVisible(!FIsReport);
  btnAdd->setVisible(FIsReport);
  // Several sites make sense only in report mode, where btnAddClick copies each selected one.
  // Apply mode works with the library's single selected site.
  MenuPanel2->SetMultiSelect(FIsReport);
  btnCancel->setText(QStringLiteral("Cancel"));
  if (FIsReport) setWindowTitle(QStringLiteral("Pasture Growth History"));
  imgHelp->setVisible(FIsReport);
  lblHelp->setVisible(FIsReport);
  ShowSite();
}

// The counterpart of the load in FormShow, and it must use the same key.
void TfrmPastureGrowthLibrary::FormClose() {
  if (TTovrelPersist* persist = FindPersist()) {
    TQtFormWindow window(*this);
    persist->SaveForm(window, kLibraryFormKey);
  }
}

// Rebuilds the region list from the library's rows. The selected mark comes from the rows, not
// from the old items, so the choice survives clearing the panel.
void TfrmPastureGrowthLibrary::BuildRegions() {
  const TColour header = DarkenColor(kLibraryMenu1, 50);
  MenuPanel1->Clear();
  MenuPanel1->SetColor(kLibraryMenu1);
  // Clearing the panel has dropped the item this pointed to, so the pointer must not outlive it.
  // It stays null when no row offers the load.
  FLoadHistory = nullptr;
  // With no settings store the compare regions are left out.
  const bool compare = FindPersist() && FindPersist()->GetAsBool("IncludeCompareRegions");
  for (const TLibraryRow& row : LibraryRegionRows(*FLibrary, FIsReport, compare)) {
    if (row.Header) {
      MenuPanel1->AddHeader(row.Caption, header, clWhite);
      continue;
    }
    TMenuPanelItem* item = row.LoadItem ? MenuPanel1->Add2(row.Caption, kLibraryBlue) : MenuPanel1->Add(row.Caption);
    // The item carries the region as an untyped pointer that MenuPanel1Select casts back to
    // TPGRegion, so nothing else may be stored on this panel's items.
    item->SetData(row.Region);
    // The load row is recognised later by this pointer alone, not by its caption or data.
    if (row.LoadItem) FLoadHistory = item;
    if (row.Selected) item->SetSelected(true);
  }
  MenuPanel1->Rebuild();
  UpdateButtons();
}

// Rebuilds the site list for the library's current region and ends with ShowSite, so callers need
// not refresh the right side themselves. The items carry TPastureSite pointers, which
// MenuPanel2Select and btnAddClick cast back.
void TfrmPastureGrowthLibrary::BuildSites() {
  const TColour header = DarkenColor(kLibraryMenu1, 50);
  MenuPanel2->Clear();
  MenuPanel2->SetColor(LightenColor(kLibraryMenu1, 15));
  for (const TLibraryRow& row : LibrarySiteRows(*FLibrary, FIsReport)) {
    if (row.Header) {
      MenuPanel2->AddHeader(row.Caption, header, clWhite);
      continue;
    }
    TMenuPanelItem* item = MenuPanel2->Add(row.Caption);
    item->SetData(row.Site);
    if (row.Selected) item->SetSelected(true);
  }
  MenuPanel2->Rebuild();
  ShowSite();
}

void TfrmPastureGrowthLibrary::MenuPanel1Select(TMenuPanelItem* AItem) {
  if (!AItem) return;
  // Tested before the data is read, because the load row is a command rather than a region.
  // BuildRegions clears the panel AItem came from, so the method returns at once and does not
  // touch AItem again.
  if (AItem == FLoadHistory) {
    FLibrary->FillHistory();
    BuildRegions();
    BuildSites();
    return;
  }
  auto* region = static_cast<TPGRegion*>(AItem->GetData());
  if (!region) return;
  TPGRegionList& list = FLibrary->GetHistory();
  // The panel can mix regions of two lists and an item does not say which one it came from, so the
  // history is searched for the same pointer. A region not found there is taken to belong to the
  // library's own regions.
  bool inHistory = false;
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.GetRegion(i) == region) inHistory = true;
  TPGRegionList& owner = inHistory ? list : FLibrary->GetRegions();
  // The region becomes its list's selection first and then the list itself is selected, so that
  // BuildSites works from the new choice.
  owner.SetSelRegion(region);
  owner.Select();
  BuildSites();
}

void TfrmPastureGrowthLibrary::MenuPanel2Select(TMenuPanelItem* AItem) {
  // With several sites selected the right side can show just one, and the first selected stands
  // for all. The clicked item serves only when nothing is selected; if that has no site either,
  // the library's selection stays as it was.
  TMenuPanelItem* first = MenuPanel2->FirstSelected();
  if (!first) first = AItem;
  auto* site = first ? static_cast<TPastureSite*>(first->GetData()) : nullptr;
  if (site) site->Select();
  ShowSite();
}

// Brings the whole right side in line with the library's selected site. Everything that changes
// the selection has to end here, directly or through BuildSites.
void TfrmPastureGrowthLibrary::ShowSite() {
  TPastureSite* site = FLibrary->GetSelSite();
  // A selected site of a list the middle panel does not offer (a range site in apply mode) counts as none.
  if (site && !FIsReport && site->GetStatus() == ssSpread) site = nullptr;
  pnlSiteHeader->setVisible(site != nullptr);
  PlotPanel1->setVisible(site != nullptr);
  QuorReport1->setVisible(site != nullptr);
  if (site) {
    pnlSiteHeader->SetCaption(site->GetCaption());
    lblTDM->setText(QString::fromStdString(site->GetTotDMAsString() + " "));
    lblNote->setText(QStringLiteral(" ") + QString::fromStdString(site->GetNote()));
  } else {
    lblTDM->clear();
    lblNote->clear();
  }
  // Each site gets its own axis maximum; a null site brings back the default range set in the
  // constructor.
  PlotPanel1->Plot().AxisLeft().SetMaxValue(static_cast<float>(LibraryAxisMax(site)));
  PlotPanel1->Plot().AxisTop().SetCaption1("");
  // The cells and the curve are fetched while painting, so both controls must be told that what
  // they last drew is out of date.
  QuorReport1->Invalidate();
  QuorReport1->update();
  PlotPanel1->Invalidate();
  UpdateButtons();
}

// Applies the same rule as ShowSite: in apply mode a site with status ssSpread counts as none. The
// two tests must change together, or a button could be enabled with no site on view.
void TfrmPastureGrowthLibrary::UpdateButtons() {
  TPastureSite* site = FLibrary->GetSelSite();
  const bool any = site && (FIsReport || site->GetStatus() != ssSpread);
  btnApply->setEnabled(any);
  btnAdd->setEnabled(any);
}

void TfrmPastureGrowthLibrary::btnApplyClick() {
  // The callback runs while the window is still open and can read the chosen site through
  // Library(). It is optional, and calling an empty std::function would throw.
  if (OnApply) OnApply();
  done(static_cast<int>(TModalResult::mrOK));
}

void TfrmPastureGrowthLibrary::btnAddClick() {
  // Each selected site joins the current farm's growth curves as a copy in the first colour none of them uses.
  TFarm* farm = GetFarmData().GetCurrent();
  // Without a current farm or a selected site nothing is copied.
  if (farm && FLibrary->GetSelSite()) {
    TPastureSiteList& curves = farm->GetPastureCurves();
    for (int i = 0; i < MenuPanel2->Count(); ++i) {
      TMenuPanelItem* item = MenuPanel2->Items(i);
      auto* site = item->GetSelected() ? static_cast<TPastureSite*>(item->GetData()) : nullptr;
      if (!site) continue;
      // The colour is asked for before AddItem, so the new item's own colour cannot count as
      // taken. Each copy is in the list with its colour before the next is made, so sites added
      // together get different ones.
      const int32_t color = curves.GetNextColor();
      auto* copy = static_cast<TPastureSite*>(curves.AddItem());
      copy->Assign(*site);
      // Set after Assign so that the new colour is the one that stays.
      copy->SetColor(color);
    }
  }
  UpdateButtons();
  if (OnRefresh) OnRefresh();
  done(static_cast<int>(TModalResult::mrOK));
}

// Runs neither callback. Sites clicked meanwhile remain selected in the library, since the lists
// write to it directly.
void TfrmPastureGrowthLibrary::btnCancelClick() { done(static_cast<int>(TModalResult::mrCancel)); }

void TfrmPastureGrowthLibrary::GetHeaderCell(TReportCell& ACell) {
  TFrameDisplay::InitBasicCell1(ACell);
  ACell.SetBevel(false);
  // Column 0 gives month 7, July, and column 5 gives 12; column 6 wraps to 1, January, and column
  // 11 ends at 6, June.
  ACell.SetText(TMonthNames::English().GetShortName(LibraryMonthOfColumn(ACell.Col())));
}

void TfrmPastureGrowthLibrary::GetDataCell(TReportCell& ACell) {
  TFrameDisplay::InitBasicCell1(ACell);
  ACell.SetBevel(false);
  // The colour is set before the site is tested, so a cell without a site is still yellow, only
  // empty.
  ACell.SetColor(kLibraryYellow);
  const TPastureSite* site = FLibrary->GetSelSite();
  if (!site) return;
  ACell.SetDecimals(0);
  // Uses the same column-to-month mapping as the header, which keeps each rate under its own
  // month.
  ACell.SetAsFloat(site->GetByMonth(LibraryMonthOfColumn(ACell.Col()), 0));
}

// Draws the selected site in axis units turned into pixels: filled bands first, the curves over
// them, the grid last.
void TfrmPastureGrowthLibrary::PaintPlot(TQtCanvas& ACanvas) {
  TPastureSite* site = FLibrary->GetSelSite();
  if (!site) return;
  TPlotFrame& chart = PlotPanel1->Plot();
  const TPlotAxis& left = chart.AxisLeft();
  const TPlotAxis& bottom = chart.AxisBottom();
  // Cuts off whatever reaches beyond the plot area until the clip is cleared below.
  chart.SetClippingRegion(ACanvas);
  const TSitePlot plot = site->GetStatus() == ssSpread ? site->DrawSpread1(false) : site->Draw1(false);
  for (const TSiteBand& band : plot.Bands) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(static_cast<TColour>(band.FillColor));
    // The outline takes the fill's colour, so neighbouring bands join without a visible edge.
    ACanvas.SetPenColour(static_cast<TColour>(band.FillColor));
    // The corners go round the band: low left, low right, high right, high left. Swapping the last
    // two would make the sides cross.
    ACanvas.Polygon({TPoint{bottom.Position(static_cast<float>(band.X1)), left.Position(static_cast<float>(band.Low1))},
                     TPoint{bottom.Position(static_cast<float>(band.X2)), left.Position(static_cast<float>(band.Low2))},
                     TPoint{bottom.Position(static_cast<float>(band.X2)), left.Position(static_cast<float>(band.High2))},
                     TPoint{bottom.Position(static_cast<float>(band.X1)), left.Position(static_cast<float>(band.High1))}});
  }
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  // Half a millimetre wide, but at least one pixel: 4 pixels per millimetre give 2, while 0.8
  // gives 0.4, which rounds to 0 and is raised to 1.
  ACanvas.SetPenWidth(std::max(1, static_cast<int>(std::lround(chart.PixelsPerMm() * 0.5f))));
  ACanvas.SetPenColour(kLibraryCurve);
  for (const std::vector<TSitePoint>& line : plot.Lines) {
    std::vector<TPoint> points;
    points.reserve(line.size());
    for (const TSitePoint& point : line)
      points.push_back(
          TPoint{bottom.Position(static_cast<float>(point.X)), left.Position(static_cast<float>(point.Y))});
    // A line needs two points, so a lone point draws nothing.
    if (points.size() > 1) ACanvas.Polyline(points);
  }
  ACanvas.SetPenWidth(1);
  ACanvas.ClearClipRect();
  // The bands have painted over the grid lines, so they are drawn again on top.
  chart.RedrawGrid();
}
