/*
 * Shows the emissions of the selected object as ten groups of one grid, two drawn pictures and
 * eight tables, with one sub-button per group. Refresh puts the chosen denominator and period
 * setting into FPage beside the units choice, has FillGHGPageData fill FGhg and FPage from the
 * object, and then sizes and repaints the grid. The cell texts come from FSummary and FTables,
 * which were given FPage, while the pictures read FGhg directly and draw through two shared plot
 * frames that are adjusted before each paint. A new denominator or unit therefore needs a Refresh,
 * but a new group needs just a repaint.
 */
#include "reports/analysis/frames/frame_ghg2.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/gh_period.h"
#include "analysis/gh_period_data.h"
#include "common/app/tovrel_persist.h"
#include "controls/base/align_layout.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_id.h"
#include "controls/palette/tovrel_palette.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/small/panel_frame.h"
#include "frames/base/diagnostic_feature.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "reports/analysis/frames/ghg_images.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/panel_select_button.h"

namespace {

constexpr const char* kGHGCO2EKey = "ghgco2e";
constexpr int kGHGActivity = 129;  // counted for a farm's cloud model whenever an object is chosen
constexpr int kGHGWideButton = 88;
constexpr int kGHGNarrowButton = 80;
constexpr int kGHGMainButton = 100;
constexpr TColour kGHGFuchsia = 0xFF00FF;
constexpr TColour kGHGWhiteColour = 0xFFFFFF;
constexpr TColour kGHGBlack = 0x000000;

TFont GHGAxisFont(int ASize, TColour AColour) {
  TFont font;
  font.Name = "Arial";
  font.Size = ASize;
  font.Color = AColour;
  return font;
}

// The brush style of a canvas, back as it was when the scope ends.
class TBrushStyleGuard {
public:
  // The canvas is held by reference and must outlive the guard.
  explicit TBrushStyleGuard(TQtCanvas& ACanvas) : FCanvas(ACanvas), FStyle(ACanvas.GetBrushStyle()) {}
  ~TBrushStyleGuard() { FCanvas.SetBrushStyle(FStyle); }
  TBrushStyleGuard(const TBrushStyleGuard&) = delete;
  TBrushStyleGuard& operator=(const TBrushStyleGuard&) = delete;

private:
  TQtCanvas& FCanvas;
  TBrushStyle FStyle;
};

}  // namespace

TFrameGHG2::TFrameGHG2(QWidget* AOwner)
    : TFramePlotReport(AOwner),
      FDenomSel(std::make_unique<TDenomSelect>("ghg")),
      FGasBars(std::make_unique<TPlotFrame>()) {
  FUnitAware = true;
  // The stored choice has to be in FPage before the first full Refresh, which takes the menu marks
  // and the button's caption from it.
  FPage.ShowCO2E = GetPersist().GetAsBool(kGHGCO2EKey);
  Title().SetPageName("Greenhouse Gas");
  Title().SetHelpPage("greenhousegas");
  Title().UID = 274;
  FMonthHeaderCol = 1;

  pnlToolBar2->show();
  btnPlot->SetCaption("CO2E");
  btnTable->SetCaption("by Source");
  btnRaw = AddSubButton("Breakdown", kGHGWideButton, kGHGWideButton);
  // The base class's table button moves to 176 (2 * 88), which leaves 88 to 175 for btnRaw. Where
  // a TAlignLayout arranges the bar, the new place is given to the layout as well.
  btnTable->move(2 * kGHGWideButton, btnTable->y());
  if (auto* layout = dynamic_cast<TAlignLayout*>(PanelFrameSubToolBar->layout())) layout->MoveInGroup(*btnTable, 2);
  btnPathway = AddSubButton("by Pathway", 3 * kGHGWideButton, kGHGWideButton);
  const char* const kDiagnostic[] = {"Inputs", "CH4", "Nitrogen", "N2O Pasture", "N2O Manure", "N2O Fert"};
  // These are the addresses of the fields, so that the loop can store each new button in its own
  // one; the captions above must keep the same order. The first button starts at 352 (4 * 88) and
  // the sixth at 752 (352 + 5 * 80).
  TPanelButton** const diagnostic[] = {&btnInputs, &btnCH4, &btnN, &btnN2OPasture, &btnN2OManure, &btnN2OFert};
  for (int i = 0; i < 6; ++i)
    *diagnostic[i] = AddSubButton(kDiagnostic[i], 4 * kGHGWideButton + i * kGHGNarrowButton, kGHGNarrowButton);
  // This loop must follow the creation of the sub-buttons: SubButton reads the fields just
  // assigned, and its result is used here without a null test.
  for (int g = 0; g < kGHGGroupCount; ++g) {
    TPanelButton* button = SubButton(g);
    TFont font = button->GetFont();
    font.Name = "Arial";
    font.Size = 8;
    // The comparison relies on the diagnostic groups being numbered last, from ggInputs on.
    font.Color = g >= ggInputs ? kGHGFuchsia : static_cast<TColour>(clWindowText);
    button->SetFont(font);
    button->SetAutoHideCaption(true);
    // The plot and table buttons belong to the base class, so their click handling is left as it
    // is.
    if (button != btnPlot && button != btnTable) button->SetOnClick([this](QWidget&) { SubButtonClick(); });
  }

  btnDenom = AddButtonBesidePrint();
  // QRect::right() is the last pixel inside the rectangle, so one more gives the first free pixel
  // beside the denominator button.
  const int unitsLeft = btnDenom->geometry().right() + 1;
  pnlButtons11->resize(unitsLeft + kGHGMainButton + 2, pnlButtons11->height());
  btnUnits = new TPanelButton(pnlButtons11);
  btnUnits->SetAlign(alLeft);
  btnUnits->setGeometry(unitsLeft, 1, kGHGMainButton, 28);
  btnUnits->SetArrow(true);
  btnUnits->SetArrowStyle(asMini);
  btnUnits->SetArrowDir(adDown);
  btnUnits->SetArrowPos(apRight);
  mnuUnits = new QMenu(this);
  itmNormal = mnuUnits->addAction(QStringLiteral("kg Greenhouse Gas"));
  itmCO2E = mnuUnits->addAction(QStringLiteral("kg CO2 Equivalent"));
  for (QAction* item : {itmNormal, itmCO2E}) item->setCheckable(true);
  // This is a starting mark. The two actions are in no exclusive group, so Refresh sets both from
  // FPage.ShowCO2E.
  itmNormal->setChecked(true);
  connect(itmNormal, &QAction::triggered, this, [this] { itmUnitsClick(false); });
  connect(itmCO2E, &QAction::triggered, this, [this] { itmUnitsClick(true); });
  btnUnits->SetPopupMenu(mnuUnits);

  FDenomSel->SetDefault("F");
  SetButton(*FDenomSel, btnDenom);
  // Attached after the default and the button are set, so neither of those calls reaches Refresh
  // through this handler.
  FDenomSel->SetOnSelChange([this](TButtonSelect&) { Refresh(); });

  // The cell classes get the address of FPage once, before the grid's callbacks are set up, and
  // Refresh then changes the same object in place.
  FSummary.Update(&FPage);
  FTables.Update(&FPage);
  SetupGroups();
  SetupPlots();
  Loaded();
}

TFrameGHG2::~TFrameGHG2() {
  try {
    GetPersist().SetAsBool(kGHGCO2EKey, FPage.ShowCO2E);
  } catch (const std::exception&) {
    // A refused write loses the choice for the next page only; a destructor must not throw.
  }
}

const TViewFrameClass& TFrameGHG2::FrameGHG2Class() {
  // A function-local static is built at the first call, so the parent's class record is fetched
  // then and does not depend on the order in which source files initialise their statics.
  static const TViewFrameClass kClass{"TFrameGHG2", [](QWidget* AOwner) { return new TFrameGHG2(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameGHG2::GetFrameClass() const { return FrameGHG2Class(); }

// The array order is the group order, which every loop over the groups relies on: index 0 is the
// CO2E picture and index 2, btnTable, the table by source. The result is null for an index out of
// range and for a button not built yet.
TPanelButton* TFrameGHG2::SubButton(int AGroup) const {
  TPanelButton* const buttons[kGHGGroupCount] = {btnPlot,       btnRaw, btnTable,      btnPathway,   btnInputs,
                                                 btnCH4,        btnN,   btnN2OPasture, btnN2OManure, btnN2OFert};
  return AGroup >= 0 && AGroup < kGHGGroupCount ? buttons[AGroup] : nullptr;
}

// Gives all groups their shape and callbacks once; afterwards Refresh changes just row counts and
// merged cells.
void TFrameGHG2::SetupGroups() {
  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(kGHGGroupCount);
  grid.SetPaging(rpNone);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetBorder(false);
  grid.SetSelGroup(0);
  // The coverage note starts without a row. Its column and callback are ready, so Refresh can show
  // or hide it through the row count alone.
  grid.FootNote().SetRowCount(0);
  grid.FootNote().SetColCount(1);
  grid.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };
  static const char* const kCaptions[kGHGGroupCount] = {"CO2E",     "Breakdown",   "By Source",  "By Pathway",
                                                        "Inputs",   "CH4",         "Nitrogen",   "N2O Pasture",
                                                        "N2O Manure", "N2O Fertiliser"};
  for (int g = 0; g < kGHGGroupCount; ++g) {
    TQuorReportGroup& group = grid.GetGroups(g);
    group.SetCaption(kCaptions[g]);
    // The two pictures are rasters of fixed size without header, total or footnote bands. Their
    // texts are supplied in OnGetCell, and the plots, bars, icons and marked titles are painted
    // over the cells in OnDrawCell.
    if (g <= ggBreakdown) {
      group.SetMaxColWidth(30);
      group.ColHeader().SetRowCount(0);
      group.Total().SetRowCount(0);
      group.FootNote().SetRowCount(0);
      group.Data().SetRowCount(TGHGSummaryCells::kRows);
      group.Data().SetColCount(TGHGSummaryCells::kCols);
      TCellEvents& events = group.Data().Events();
      const bool summary = g == ggCO2E;
      events.OnGetCell = [this, summary](TQuorReport&, TReportCell& ACell) {
        InitBasicCell(ACell);
        if (summary)
          FSummary.SummaryCell(ACell);
        else
          FSummary.BreakdownCell(ACell);
      };
      events.OnDrawCell = [this, summary](TQuorReport&, TReportCellDraw& ACell) {
        if (summary)
          SummaryDrawCell(ACell);
        else
          BreakdownDrawCell(ACell);
      };
      events.OnClick = [this](TQuorReport&, TReportCellID& ACell) { SummaryCellClick(ACell); };
      continue;
    }
    group.SetMaxColWidth(80);
    const int cols = TGHGTableCells::ColCount(g);
    group.ColHeader().SetRowCount(TGHGTableCells::HeaderRowCount(g));
    group.ColHeader().SetColCount(cols);
    // The group number is captured by value, because the loop variable is gone by the time the
    // grid calls back.
    group.ColHeader().Events().OnGetCell = [this, g](TQuorReport&, TReportCell& ACell) {
      InitHeader1Cell(ACell, rfParchment);
      FTables.HeaderCell(g, ACell);
    };
    group.ColHeader().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) {
      TableHeaderDrawCell(ACell);
    };
    group.ColHeader().Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) { TableHeaderClick(ACell); };
    // Twelve is a starting value that Refresh replaces with FPage.DataRowCount().
    group.Data().SetRowCount(12);
    group.Data().SetColCount(cols);
    group.Data().Events().OnGetCell = [this, g](TQuorReport&, TReportCell& ACell) {
      InitBasicCell(ACell);
      FTables.DataCell(g, ACell, false);
    };
    group.Total().SetRowCount(TGHGTableCells::HasTotal(g) ? 1 : 0);
    group.Total().SetColCount(cols);
    group.Total().Events().OnGetCell = [this, g](TQuorReport&, TReportCell& ACell) {
      InitBasicCell(ACell);
      FTables.DataCell(g, ACell, true);
    };
    group.FootNote().SetRowCount(1);
    group.FootNote().SetColCount(1);
    group.FootNote().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
      InitBasicCell(ACell);
      FTables.AreaNoteCell(ACell);
      // Set after AreaNoteCell, so the note has the background colour of the page whatever colour
      // the calls before it chose.
      ACell.SetColor(Palette().Background().Face());
    };
  }
}

// Sets what stays the same between paints. Scales, label sizes and paint rectangles depend on the
// data and the cell and are set while drawing.
void TFrameGHG2::SetupPlots() {
  TPlotFrame& trend = Plot();
  trend.SetColorBackground(kGHGWhiteColour);
  trend.SetColorPlot(kGHGWhiteColour);
  trend.AxisLeft().SetShowGrid(false);
  trend.AxisBottom().SetShowGrid(false);
  trend.AxisBottom().SetLabelFont(GHGAxisFont(8, kGHGBlack));
  trend.AxisBottom().SetMinorTickSize(0);
  trend.AxisBottom().SetTrueMonths(true);
  trend.AxisTop().SetShowFrame(false);
  trend.AxisRight().SetShowFrame(false);
  trend.SetAspectRatio(0);

  TPlotFrame& bars = *FGasBars;
  bars.SetColorBackground(kGHGWhiteColour);
  bars.SetColorPlot(kGHGWhiteColour);
  bars.SetAspectRatio(0);
  bars.SetColorFrame(kGHGGreyColour);
  // The left axis is hidden and keeps a fixed scale of 0 to 5, as the emissions run along the
  // bottom and top axes, which DrawGasBars gives one common maximum.
  TPlotAxis& left = bars.AxisLeft();
  left.SetShowGrid(false);
  left.SetShowTickMarks(false);
  left.SetShowLabels(false);
  left.SetShowFrame(false);
  left.SetMinValue(0);
  left.SetMaxValue(5);
  TPlotAxis& bottom = bars.AxisBottom();
  bottom.SetShowGrid(false);
  bottom.SetLabelFont(GHGAxisFont(8, kGHGGreyColour));
  bottom.SetMinorTickSize(0);
  TPlotAxis& top = bars.AxisTop();
  top.SetShowGrid(false);
  top.SetLabelFont(GHGAxisFont(8, kGHGGreyColour));
  top.SetMinorTickSize(0);
  top.SetShowFrame(true);
  top.SetShowTickMarks(true);
  top.SetShowLabels(true);
  bars.AxisRight().SetShowFrame(false);
}

// The activity is counted for the current farm of the farm data, which need not be the object
// chosen here. Without farm data, a current farm or a cloud model nothing is logged.
void TFrameGHG2::SetSelObject(TUndoObject* AObject) {
  TFramePlotReport::SetSelObject(AObject);
  TFarmData* farms = FindFarmData();
  TFarm* farm = farms ? farms->GetCurrent() : nullptr;
  if (farm && FarmCloudHasModel(*farm)) FarmCloudLogActivity(*farm, kGHGActivity);
}

// Finds the group from the button that is down; if several were down, the last in group order
// would win. The data do not depend on the group, so they are not filled again.
void TFrameGHG2::SubButtonClick() {
  for (int g = 0; g < kGHGGroupCount; ++g)
    if (TPanelButton* button = SubButton(g); button && button->GetDown()) QuorReport->SetSelGroup(g);
  QuorReport->Invalidate();
  QuorReport->update();
  btnUnits->setVisible(QuorReport->SelGroup() != ggCO2E);
  // The units button may just have appeared or gone, so the panel is measured again after the
  // change.
  pnlButtons11->CalcSize();
}

// The choice must be stored first, because Refresh reads it from FPage. Qt toggles a checkable
// action on a click, so choosing the marked item again clears its mark until Refresh sets it back.
void TFrameGHG2::itmUnitsClick(bool ACO2E) {
  FPage.ShowCO2E = ACO2E;
  Refresh();
}

void TFrameGHG2::RefreshColor() {
  TFramePlotReport::RefreshColor();
  if (!btnRaw) return;  // the base constructor's colouring, before the buttons exist
  for (int g = 0; g < kGHGGroupCount; ++g) SubButton(g)->SetColor(clBtnFace);
  for (int g = 0; g < kGHGGroupCount; ++g) SubButton(g)->SetDownColor(0xF8F8F8);
}

// The order of the steps matters. The buttons on offer are settled first, then the selected group,
// which may have to change with them; the options go into FPage before FillGHGPageData reads it,
// and the row counts follow from what it filled.
void TFrameGHG2::Refresh() {
  // The stored denominator, read while the selector is bound, asks for a refresh before the page has its buttons.
  if (!mnuUnits) return;
  TFramePlotReport::Refresh();
  EnableOutputs(true, true);
  itmNormal->setChecked(!FPage.ShowCO2E);
  itmCO2E->setChecked(FPage.ShowCO2E);
  TQuorReport& grid = *QuorReport;
  TUndoObject* object = GetSelObject();
  // With nothing selected the code is a blank, which matches none of the tests below, and
  // FillGHGPageData is handed the null object.
  const char code = object ? object->GetCode() : ' ';
  // Cleared before the fill, so that a coverage note of the previous object does not stay on.
  grid.FootNote().SetRowCount(0);
  Title().SetCombined(code == 'A');

  const bool diagnostic = DiagnosticFeatureActive();
  for (TPanelButton* button : {btnCH4, btnN, btnN2OPasture, btnN2OManure, btnN2OFert}) button->setVisible(diagnostic);
  btnInputs->setVisible(diagnostic && code == 'M');
  const int sel = grid.SelGroup();
  // isHidden is asked rather than isVisible, because a child of a window not yet on screen counts
  // as not visible even when it is on offer. With diagnostics on, going from an object of code 'M'
  // to a farm leaves the CH4 table selected but sends the Inputs table back to the CO2E picture;
  // with diagnostics off, all diagnostic tables go back.
  if ((btnInputs->isHidden() && sel == ggInputs) || (btnCH4->isHidden() && sel >= ggCH4))
    grid.SetSelGroup(ggCO2E);
  // Follows the possible change of group above, so the pressed button agrees with the group shown.
  for (int g = 0; g < kGHGGroupCount; ++g) SubButton(g)->SetDown(g == grid.SelGroup());
  btnUnits->setVisible(grid.SelGroup() != ggCO2E);

  FPage.DenomCode = FDenomSel->GetSelCode();
  FPage.DenomCaption = FDenomSel->GetCaption();
  FPage.TenDaily = FTenDaily;
  FillGHGPageData(FGhg, FPage, object, GetSelUnit());
  if (code == 'A' && FPage.RangeWarning) grid.FootNote().SetRowCount(1);

  btnUnits->SetCaption(FPage.ShowCO2E ? "kg CO2E" : "kg Gas");
  const int rows = FPage.DataRowCount();
  for (int g = 0; g < kGHGGroupCount; ++g) {
    TQuorReportGroup& group = grid.GetGroups(g);
    // The merged cells were worked out for the former contents, and the periods may differ after
    // the fill.
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    // The pictures keep their fixed raster; the tables take as many rows as the filled page data
    // has.
    if (g >= ggSource) {
      group.Data().SetRowCount(rows);
      group.Total().ResetSpanInfo();
    }
  }
  // The table by source has one total row after a refresh, whatever HasTotal gave when the groups
  // were set up.
  grid.GetGroups(ggSource).Total().SetRowCount(1);
  grid.Invalidate();
  grid.update();
  pnlButtons11->CalcSize();
  // The count comes from the fill above, so the warning speaks of the object now shown.
  if (FGhg.UnknownFerts > 0) Warn(UnknownFertWarning(FGhg.UnknownFerts), "", false);
}

// Drawing.

void TFrameGHG2::DrawMarkedText(TQtCanvas& ACanvas, const TRect& ARect, int ASize, bool ACentre,
                                const std::string& AText) {
  // This is a working copy whose size changes as the text is measured and drawn. The canvas is
  // left with the last font set here; just the brush style is put back.
  TFont font = ACanvas.GetFont();
  // TextWidth answers for the font in force, so each part is measured with its size set on the
  // canvas first. An empty part is 0 wide and leaves the canvas alone.
  const auto measure = [&ACanvas, &font](const std::string& APart, int ASizeAt) {
    if (APart.empty()) return 0;
    font.Size = ASizeAt;
    ACanvas.SetFont(font);
    return ACanvas.TextWidth(APart);
  };
  const TMarkedFit fit = FitMarkedText(AText, ASize, ARect.Width(), measure);
  TBrushStyleGuard brush(ACanvas);
  ACanvas.SetBrushStyle(TBrushStyle::bsClear);
  // In a rectangle from 100 to 300 a fitted width of 120 starts at (400 - 120) / 2 = 140 when
  // centred, and at 100 otherwise.
  int x = ACentre ? (ARect.Left + ARect.Right - fit.Width) / 2 : ARect.Left;
  for (const TMarkedChar& c : ParseMarkedText(AText)) {
    font.Size = MarkedDrawSize(c.Style, fit.Size);
    ACanvas.SetFont(font);
    const double t = ACanvas.TextHeight("0");
    // This is the sum of the two edges, twice the true middle, and is halved in the formulas
    // below. In a cell from 100 to 140 a normal character 20 high starts at (240 - 20) / 2 = 110,
    // and a lowered one 10 high at (240 + 0.5) / 2 = 120.25, drawn at 120.
    const double middle = ARect.Top + ARect.Bottom;
    double y = (middle - t) / 2;
    if (c.Style == msLowered) y = (middle + 0.05 * t) / 2;
    if (c.Style == msRaised) y = (middle - 0.6 * t) / 2;
    const std::string text(1, c.Char);
    ACanvas.TextOut(x, static_cast<int>(std::nearbyint(y)), text);
    // The advance is measured while the character's own font is still set, as sizes differ within
    // one text.
    x += ACanvas.TextWidth(text);
  }
}

// The plot frames are shared between outputs, so each picture cell sets the label size again
// before it draws: 8 with AScreen, 6 without. The font is read from the axis and changed in size
// alone, which keeps its colour. Without AOverlap the overlap setting stays as the last call left
// it.
void TFrameGHG2::SetPlotFonts(bool AScreen, bool AOverlap) {
  const int size = AScreen ? 8 : 6;
  for (TPlotAxis* axis : {&Plot().AxisBottom(), &FGasBars->AxisBottom(), &FGasBars->AxisTop()}) {
    TFont font = axis->GetLabelFont();
    font.Size = size;
    axis->SetLabelFont(font);
    if (AOverlap) axis->SetOverlapLabels(!AScreen);
  }
}

// Each icon is a square half as high as the cell. In a cell 200 wide and 40 high, q is 10 and the
// centre is (100, 20): a pair covers 70 to 90 and 110 to 130, a single icon 100 to 120, each from
// 10 to 30 down. AIcon indexes the six images without a range check.
void TFrameGHG2::DrawIcons(TReportCellDraw& ACell, int AIcon, bool APairLeft) {
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  const int q = ACell.Height() / 4;
  const int cx = (ACell.Left() + ACell.Right()) / 2;
  const int cy = (ACell.Top() + ACell.Bottom()) / 2;
  const std::array<QImage, 6>& images = GHGImages();
  if (APairLeft) {
    canvas->StretchDraw({cx - 3 * q, cy - q, cx - q, cy + q}, images[giCO2], true);
    canvas->StretchDraw({cx + q, cy - q, cx + 3 * q, cy + q}, images[static_cast<size_t>(AIcon)], true);
  } else {
    canvas->StretchDraw({cx, cy - q, cx + 2 * q, cy + q}, images[static_cast<size_t>(AIcon)], true);
  }
}

// Draws the plain cell first and paints the title, plot or icons over it. The row and column
// numbers must agree with the raster that FSummary lays out; a cell that matches none of them
// stays as Draw left it.
void TFrameGHG2::SummaryDrawCell(TReportCellDraw& ACell) {
  SetPlotFonts(ACell.Preview(), true);
  const int row = ACell.Row();
  const int col = ACell.Col();
  ACell.Draw();
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  const std::string title = FSummary.SummaryTitle(row, col);
  if (row == 0 || row == 18) {
    DrawMarkedText(*canvas, ACell.AsRect(), 16, false, title);
  } else if (row == 26) {
    DrawMarkedText(*canvas, ACell.AsRect(), 8, true, title);
  } else if (row == 4 && col == 3) {
    DrawGasBars(ACell);
  } else if (row == 4 && col == 22) {
    DrawGasTrend(ACell, 1);
  } else if (row == 20) {
    // Column 1 gets the bars, column 14 the scale, and any other column of this row the grass.
    DrawIcons(ACell, col == 1 ? giBars : col == 14 ? giScale : giGrass, true);
  }
}

void TFrameGHG2::BreakdownDrawCell(TReportCellDraw& ACell) {
  SetPlotFonts(ACell.Preview(), false);
  const int row = ACell.Row();
  const int col = ACell.Col();
  ACell.Draw();
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  if (row == 0) {
    DrawMarkedText(*canvas, ACell.AsRect(), 16, false, FSummary.BreakdownTitle(row, col));
  } else if (row == 1) {
    DrawIcons(ACell, col == 24 ? giBars : col == 28 ? giScale : giGrass, false);
  } else if (col == 18 && (row == 8 || row == 14 || row == 20)) {
    // Rows 8, 14 and 20 give kinds 2, 3 and 4, one per gas; kind 1 is the total in the CO2E
    // picture.
    DrawGasTrend(ACell, 2 + (row - 8) / 6);
  } else if (col == 6 && (row == 9 || row == 15 || row == 21)) {
    const TGHPeriodData& d = FGhg.GetDisplay().GetData();
    const bool co2e = FPage.ShowCO2E;
    const char denom = FPage.DenomCode;
    const float values[3] = {d.GetTotalCH4().ByCode(co2e).GetByCode(denom),
                             d.GetTotalN2O().ByCode(co2e).GetByCode(denom),
                             d.Field(TGHPeriodData::gcHydrolysisCO2).ByCode(co2e).GetByCode(denom)};
    // The largest of the three values goes into each gas's bar, so the three rows share one scale
    // although they are painted in separate calls.
    const float most = std::max({values[0], values[1], values[2]});
    // Rows 9, 15 and 21 give 0, 1 and 2, the index into both the values and the colours, so the
    // two arrays must keep the same order.
    const int gas = (row - 9) / 6;
    const TRect bar = GasRowBar(ACell.AsRect(), values[gas], most);
    if (bar.Width() <= 0) return;
    const TColour colours[3] = {kGHGMethaneColour, kGHGN2OColour, kGHGCO2Colour};
    canvas->SetBrushStyle(TBrushStyle::bsSolid);
    canvas->SetBrushColour(QuorReport->ProcessColor(colours[gas]));
    canvas->FillRect(bar);
  }
}

// Both pictures send their clicks here, so the help cell answers at the same place in either;
// without a help handler the click does nothing.
void TFrameGHG2::SummaryCellClick(TReportCellID& ACell) {
  if (ACell.Row() == TGHGSummaryCells::kHelpRow && ACell.Col() == TGHGSummaryCells::kHelpCol && OnHelp)
    OnHelp(*this, "GHG");
}

// In a preview DrawPeriodHeaderCell takes over the whole drawing, and the cell's own Draw is not
// called here.
void TFrameGHG2::TableHeaderDrawCell(TReportCellDraw& ACell) {
  if (!ACell.Preview()) {
    ACell.Draw();
    return;
  }
  DrawPeriodHeaderCell(*QuorReport, ACell);
}

void TFrameGHG2::TableHeaderClick(TReportCellID& ACell) { PeriodHeaderClick(*QuorReport, ACell); }

// The plot frame paints the axes first and the bars are filled over them, so Paint must come
// before the rectangles. The values are equivalents whatever the units button says. The canvas is
// used unchecked, because SummaryDrawCell has already returned when there is none.
void TFrameGHG2::DrawGasBars(TReportCellDraw& ACell) {
  TQtCanvas& canvas = *ACell.Canvas();
  canvas.ClearClipRect();
  const TRect area = GasBarsArea(ACell.AsRect());
  TPlotFrame& bars = *FGasBars;
  bars.SetCanvas(&canvas);
  bars.SetBoundRect(false);
  bars.SetPaintRect(area);
  const TGHPeriodData& d = FGhg.GetDisplay().GetData();
  const char denom = FPage.DenomCode;
  const float total = d.GetTotal().GetCO2E().GetByCode(denom);
  // The bottom and top axes get the same maximum, so a bar can be read against either.
  bars.AxisBottom().SetMaxValue(total);
  bars.AxisTop().SetMaxValue(total);
  bars.SetColorFrame(kGHGGreyColour);
  bars.AxisTop().SetShowFrame(true);
  bars.Paint();
  const TGasBars rects = GasBarRects(area, total, d.GetTotalCH4().GetCO2E().GetByCode(denom),
                                     d.GetTotalN2O().GetCO2E().GetByCode(denom),
                                     d.Field(TGHPeriodData::gcHydrolysisCO2).GetCO2E().GetByCode(denom));
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  if (rects.Total.Width() > 0) {
    canvas.SetBrushColour(bars.ProcessColor(kGHGTotalColour));
    canvas.FillRect(rects.Total);
  }
  // The colours follow the order in which the gases were passed to GasBarRects: methane, nitrous
  // oxide, carbon dioxide.
  const TColour colours[3] = {kGHGMethaneColour, kGHGN2OColour, kGHGCO2Colour};
  for (int g = 0; g < 3; ++g) {
    if (rects.Gas[g].Width() <= 0) continue;
    canvas.SetBrushColour(bars.ProcessColor(colours[g]));
    canvas.FillRect(rects.Gas[g]);
  }
}

// One plot frame serves the total (kind 1) and the gases (kinds 2 to 4), so whatever differs
// between them is set at each call, before Paint. The canvas must not be null, which both callers
// check.
void TFrameGHG2::DrawGasTrend(TReportCellDraw& ACell, int AKind) {
  TQtCanvas& canvas = *ACell.Canvas();
  canvas.ClearClipRect();
  const TRect area = GasTrendArea(ACell.AsRect());
  // The lines are refilled at each call, so TrendLines() afterwards gives those of the trend
  // painted last.
  FillGasTrend(FTrendLines, FGhg, AKind, FPage.DenomCode);
  TPlotFrame& trend = Plot();
  trend.SetColorFrame(kGHGGreyColour);
  for (TPlotAxis* axis : {&trend.AxisBottom(), &trend.AxisLeft()}) {
    TFont font = axis->GetLabelFont();
    font.Color = kGHGGreyColour;
    axis->SetLabelFont(font);
  }
  TPlotAxis& left = trend.AxisLeft();
  // Months that emit nothing give a scale of nothing, which puts their points at the top: they lie on the zero line.
  left.SetMaxValue(FTrendLines.AxisMax() > 0 ? FTrendLines.AxisMax() : 1);
  trend.SetCanvas(&canvas);
  const bool total = AKind == 1;
  // The total is painted into its own area with labels and tick marks on the left axis; a gas
  // takes the whole cell, with a bounding rectangle instead of those.
  trend.SetBoundRect(!total);
  trend.SetPaintRect(total ? area : ACell.AsRect());
  left.SetShowLabels(total);
  left.SetShowTickMarks(total);
  TPlotAxis& bottom = trend.AxisBottom();
  // Without a calendar the axis keeps the start and length it had before; with one that holds no
  // months, just the start year is kept.
  if (FPage.Cal) {
    const TMonthRange& display = FPage.Cal->GetDisplay();
    bottom.SetStartMonth(display.GetStartMonth());
    if (const TMonth* first = display.GetMonths().GetFirst()) bottom.SetStartYear(first->GetYear());
    // The axis is measured in days, so a display range of one common year ends at 365.
    bottom.SetMaxValue(static_cast<float>(display.GetDays()));
  }
  trend.Paint();
  // Drawn after Paint, so the lines lie over the plot's background and use the scales set above.
  FTrendLines.Draw(canvas, trend);
}
