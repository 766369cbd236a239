/*
 * Shows a production report as a grid of two groups, a plot and a table, with a tool bar of filter
 * menus. A menu choice changes a filter in FReport and calls Refresh, which recomputes FReport,
 * sets the menu marks from it and fits the grid to its new row and column counts. The grid then
 * asks for its cells through the events wired in the constructor: FCells fills the table, while
 * the plot cells are drawn here. The gain plot has to be painted before the product plot, which
 * takes its left and right edges from it.
 */
#include "reports/stock/production/frame_production2.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/prod_field.h"
#include "analysis/prod_period.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_id.h"
#include "controls/small/panel_frame.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/base/diagnostic_feature.h"
#include "frames/base/month_plot.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/mob.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/stock/common/mob_name_column.h"
#include "reports/stock/production/production_plot.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/panel_select_button.h"

namespace {

int ProductionSelGroup = 0;  // the group last shown on a page of this class

constexpr int kProductionActivity = 127;
// The plots fill columns 0 to 5 and the legend column 6. The gain plot takes rows 0 to 19 and the
// product plot rows 20 to 32; GetPlotCell and DrawPlotCell both depend on these numbers.
constexpr int kProductionPlotCols = 7;
constexpr int kProductionLegendCol = 6;
constexpr int kProductionGainRows = 20;
constexpr int kProductionProductRow = 20;
constexpr int kProductionProductRows = 13;
constexpr TColour kProductionWhite = 0xFFFFFF;
constexpr TColour kProductionGridGrey = 0x808080;
constexpr TColour kProductionPlot2Back = 0xE8E8E8;
constexpr TColour kProductionGainColour = 0x7B7EEE;
constexpr TColour kProductionLossColour = 0x98BCF8;

// A check item of a tool-bar menu, its choice in the action's data.
QAction* AddCheckItem(QMenu& AMenu, const char* ACaption, int AValue) {
  // The menu owns the action it creates here, so callers keep the pointer only to connect it.
  QAction* action = AMenu.addAction(QString::fromUtf8(ACaption));
  action->setCheckable(true);
  action->setData(AValue);
  return action;
}

// A tool-bar button of 100 × 28 pixels with a drop-down arrow at its right.
TPanelButton* AddToolButton(QWidget* AParent, const char* ACaption, int ALeft) {
  auto* button = new TPanelButton(AParent);
  button->SetAlign(alLeft);
  button->setGeometry(ALeft, 1, 100, 28);
  button->SetCaption(ACaption);
  button->SetArrow(true);
  button->SetArrowStyle(asMini);
  button->SetArrowDir(adDown);
  button->SetArrowPos(apRight);
  return button;
}

// The menus have no action group, so this is what keeps a single choice marked. Separators are not
// checkable and are passed over. Setting a mark from code does not emit triggered, so no click
// handler runs from here.
void CheckByData(QMenu& AMenu, int AValue) {
  for (QAction* action : AMenu.actions())
    if (action->isCheckable()) action->setChecked(action->data().toInt() == AValue);
}

// CheckMenus indexes these three lists directly with the filter's values, so their order must
// follow the numbers of the enums, unlike the menus, which carry the value in each action.
const char* const kProductionUnitCaptions[] = {"Product Wt.", "Live Wt.", "Carcass Wt.", "Fleece Wt.", "Velvet Wt."};
const char* const kProductionHousingCaptions[] = {"All", "Shed", "Field"};
const char* const kProductionLactCaptions[] = {"All", "Lact", "Dry"};

// The options menu's items, in menu order (data: their position).
enum TProductionOption : int { poDeaths, poLostFound, poModelWts, poEmptyDays, poStdDM, poAdults, poOffspring };

}  // namespace

TFrameProduction2::TFrameProduction2(QWidget* AOwner)
    : TFramePlotReport(AOwner),
      FCells(FReport),
      FPlot2(std::make_unique<TPlotFrame>()),
      FDenom(std::make_unique<TDenomSelect>("production")) {
  // Read before anything below uses the row and column limits of FReport; the destructor writes
  // the settings back.
  FReport.ReadSettings();
  FUnitAware = true;
  // Columns 0 and 1 hold the period, and DrawHeaderCell and HeaderClick hand them to the period
  // header's own methods.
  FMonthHeaderCol = 1;
  Title().SetPageName("Production");
  Title().SetHelpPage("Production");
  Title().UID = 346;

  pnlButtons11->resize(785, pnlButtons11->height());
  btnLact = AddToolButton(pnlButtons11, "All", 101);
  btnLocation = AddToolButton(pnlButtons11, "On-Farm", 201);
  btnHousing = AddToolButton(pnlButtons11, "All", 301);
  btnUnits = AddToolButton(pnlButtons11, "Product Wt.", 401);
  btnDenom = AddToolButton(pnlButtons11, "", 501);
  btnOptions = AddToolButton(pnlButtons11, "Options", 601);
  btnLact->hide();
  btnLocation->hide();

  mnuUnits = new QMenu(this);
  // Each action carries its code as data and the handler reads it back from there, so the menu
  // order is free.
  for (const auto& [caption, code] : {std::pair{"Live Wt", pcLwt}, std::pair{"Carcass Wt", pcCwt},
                                      std::pair{"Fleece Wt", pcFwt}, std::pair{"Velvet Wt", pcVwt},
                                      std::pair{"Product Wt (Carcass + Fleece + Velvet)", pcPwt}}) {
    QAction* item = AddCheckItem(*mnuUnits, caption, code);
    connect(item, &QAction::triggered, this, [this, item] { itmUnitsClick(*item); });
  }
  btnUnits->SetPopupMenu(mnuUnits);

  mnuHousing = new QMenu(this);
  for (const auto& [caption, housing] :
       {std::pair{"Field", ihField}, std::pair{"Shed", ihShed}, std::pair{"All (including Shed)", ihAll}}) {
    QAction* item = AddCheckItem(*mnuHousing, caption, housing);
    // Shed is a valid filter value with a button caption of its own, but the menu doesn't offer
    // it.
    item->setVisible(housing != ihShed);
    connect(item, &QAction::triggered, this, [this, item] { itmHousingClick(*item); });
  }
  btnHousing->SetPopupMenu(mnuHousing);

  mnuLocation = new QMenu(this);
  for (const auto& [caption, location] :
       {std::pair{"On-Farm", ilOnFarm}, std::pair{"All (include off-farm)", ilAll}}) {
    QAction* item = AddCheckItem(*mnuLocation, caption, location);
    connect(item, &QAction::triggered, this, [this, item] { itmLocationClick(*item); });
  }
  btnLocation->SetPopupMenu(mnuLocation);

  mnuLact = new QMenu(this);
  for (const auto& [caption, milking] :
       {std::pair{"Lactating", imLact}, std::pair{"Dry", imDry}, std::pair{"All", imAll}}) {
    QAction* item = AddCheckItem(*mnuLact, caption, milking);
    connect(item, &QAction::triggered, this, [this, item] { itmLactClick(*item); });
  }
  btnLact->SetPopupMenu(mnuLact);

  mnuOptions = new QMenu(this);
  const auto option = [this](const char* ACaption, TProductionOption AOption) {
    QAction* item = AddCheckItem(*mnuOptions, ACaption, AOption);
    // Qt has turned the mark over before the signal; the handler turns it over itself, as a direct call does.
    connect(item, &QAction::triggered, this, [this, item] {
      // An option that was off has been turned on by Qt; this puts it back to off, and
      // itmOptionsClick then turns it on, so one click gives one change.
      item->setChecked(!item->isChecked());
      itmOptionsClick(*item);
    });
  };
  option("Treat Deaths as Sales", poDeaths);
  option("Treat Lost/Found as Sales/Purchases", poLostFound);
  option("Use Model Weights", poModelWts);
  option("Include empty days in Daily Gain", poEmptyDays);
  option("Use Std DM for FCE", poStdDM);
  mnuOptions->addSeparator();
  option("Include Adults", poAdults);
  option("Include Offspring", poOffspring);
  btnOptions->SetPopupMenu(mnuOptions);

  FDenom->GetByCode('M')->SetVisible(false);
  FDenom->GetByCode('U')->SetVisible(false);
  SetButton(*FDenom, btnDenom);
  FDenom->SetOnSelChange([this](TButtonSelect&) { Refresh(); });

  TQuorReport& grid = *QuorReport;
  grid.SetBorder(false);
  // Group 0 is the plot and group 1 the table; Refresh addresses them by these numbers.
  grid.SetGroupCount(2);
  grid.SetPaging(rpNone);
  pnlToolBar2->show();
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  grid.FootNote().SetColCount(1);
  grid.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };

  TQuorReportGroup& plot = grid.GetGroups(0);
  plot.SetCaption("Plot");
  plot.Data().SetRowCount(FReport.FMaxPlotRow + 1);
  plot.Data().SetColCount(kProductionPlotCols);
  plot.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  plot.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };

  TQuorReportGroup& table = grid.GetGroups(1);
  table.SetCaption("Table");
  const int cols = FReport.FMaxCol + 1;
  table.ColHeader().SetRowCount(2);
  table.ColHeader().SetColCount(cols);
  // The standard look goes on first and FCells then changes what it needs; the data and total
  // bands below keep the same order.
  table.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  table.ColHeader().Events().OnDrawCell = [this](TQuorReport& ASender, TReportCellDraw& ACell) {
    DrawHeaderCell(ASender, ACell);
  };
  table.ColHeader().Events().OnClick = [this](TQuorReport& ASender, TReportCellID& ACell) {
    HeaderClick(ASender, ACell);
  };
  // Holds only until Refresh sets the count from FMaxRow.
  table.Data().SetRowCount(12);
  table.Data().SetColCount(cols);
  table.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (ACell.Col() <= 1)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell);
  };
  table.Total().SetRowCount(1);
  table.Total().SetColCount(cols);
  table.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (ACell.Col() <= 1)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    FCells.SetFaceColor(Palette().Button().Face());
    FCells.TotalCell(ACell);
  };
  for (int g = 0; g < 2; ++g) {
    grid.GetGroups(g).FootNote().SetRowCount(0);
    grid.GetGroups(g).FootNote().SetColCount(1);
  }
  // Brings back the group that was open when a page of this class was last destroyed.
  grid.SetSelGroup(ProductionSelGroup);

  TPlotFrame& chart = Plot();
  chart.SetColorBackground(Palette().Background().Face());
  TPlotAxis& left = chart.AxisLeft();
  // Starting values: PreparePlot sets the limits from the data and DrawGainPlot the caption each
  // time the plot is drawn.
  left.SetMaxValue(3000);
  left.SetCaption1("g/d");
  chart.AxisBottom().SetTrueMonths(true);

  TPlotFrame& chart2 = *FPlot2;
  chart2.SetColorBackground(kProductionPlot2Back);
  chart2.SetColorPlot(kPlotAreaColor);
  chart2.SetColorGrid(kProductionGridGrey);
  for (TPlotAxis* axis : {&chart2.AxisLeft(), &chart2.AxisRight(), &chart2.AxisTop(), &chart2.AxisBottom()})
    axis->InitFonts();
  chart2.AxisLeft().SetRotateCaptions(true);
  chart2.AxisLeft().SetShowGrid(true);
  chart2.AxisBottom().SetShowGrid(true);
  chart2.AxisBottom().SetTrueMonths(true);
  chart2.SetAspectRatio(1.618f);
  Loaded();
}

// The grid can still be read here, because the base class and the child widgets are destroyed only
// after this body has run. With several pages open, the one closed last decides the remembered
// group.
TFrameProduction2::~TFrameProduction2() {
  FReport.WriteSettings();
  ProductionSelGroup = QuorReport->SelGroup();
}

const TViewFrameClass& TFrameProduction2::FrameProduction2Class() {
  // Built on the first call and shared from then on, with a link to the base frame's entry. Being
  // local to the function, it does not depend on the order in which global objects are set up.
  static const TViewFrameClass kClass{"TFrameProduction2",
                                      [](QWidget* AOwner) { return new TFrameProduction2(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameProduction2::GetFrameClass() const { return FrameProduction2Class(); }

void TFrameProduction2::SetSelObject(TUndoObject* AObject) {
  TFramePlotReport::SetSelObject(AObject);
  // Both the farm data and the current farm can be missing, and a farm without a cloud model logs
  // nothing.
  TFarmData* farms = FindFarmData();
  if (TFarm* farm = farms ? farms->GetCurrent() : nullptr; farm && FarmCloudHasModel(*farm))
    FarmCloudLogActivity(*farm, kProductionActivity);
}

void TFrameProduction2::Refresh() {
  TFramePlotReport::Refresh();
  EnableOutputs(true, true);
  btnLocation->hide();
  btnLact->hide();
  TUndoObject* object = GetSelObject();
  Title().SetCombined(object && object->GetCode() == 'A');
  // These settings are handed over before FReport.Refresh, and the row and column limits are read
  // only after it.
  FReport.FTenDaily = FTenDaily;
  FReport.FDenomCaption = FDenom->GetCaption();
  FReport.Refresh(object, GetSelUnit(), FDenom->GetSelCode(), DiagnosticFeatureActive());

  TQuorReport& grid = *QuorReport;
  for (int g = 0; g < 2; ++g) grid.GetGroups(g).FootNote().SetRowCount(FReport.FFootNoteRows);
  // Only a UK context shows the housing button. CheckMenus comes after this so that the mark and
  // caption show the housing set here.
  const bool uk = FReport.FContext && FReport.FContext->GetUK();
  btnHousing->setVisible(uk);
  if (!uk) FReport.FFilter1.SetHousing(ihAll);
  CheckMenus();

  if (FReport.FCal) {
    const TMonthRange& display = FReport.FCal->GetDisplay();
    // Both charts get the same months, so that a day can fall at the same place in each.
    for (TPlotFrame* chart : {&Plot(), FPlot2.get()}) ShowDisplayMonths(chart->AxisBottom(), display);
  }
  TQuorReportGroup& table = grid.GetGroups(1);
  // FReport keeps the index of the last row and column, hence the + 1; FTotalRows and
  // FFootNoteRows are already counts.
  table.Data().SetRowCount(FReport.FMaxRow + 1);
  table.Total().SetRowCount(FReport.FTotalRows);
  TQuorReportGroup& plot = grid.GetGroups(0);
  plot.Data().SetRowCount(FReport.FMaxPlotRow + 1);
  // Opening or closing a column group changes FMaxCol, so all three bands take the same new width
  // and their spans are worked out again.
  for (TQuorReportBand* band : {&table.ColHeader(), &table.Data(), &table.Total()}) {
    band->SetColCount(FReport.FMaxCol + 1);
    band->ResetSpanInfo();
  }
  plot.Data().ResetSpanInfo();
  grid.Invalidate();
  grid.update();
}

// Goes one way, from the filters to the marks and captions. itmOptionsClick later reads the option
// marks back, so they must agree with the filters after each Refresh.
void TFrameProduction2::CheckMenus() {
  const TProductionFilter1& filter = FReport.FFilter1;
  CheckByData(*mnuUnits, filter.GetCode());
  CheckByData(*mnuHousing, filter.GetHousing());
  CheckByData(*mnuLocation, filter.GetLocation());
  CheckByData(*mnuLact, filter.GetMilking());
  btnUnits->SetCaption(kProductionUnitCaptions[filter.GetCode()]);
  btnHousing->SetCaption(kProductionHousingCaptions[filter.GetHousing()]);
  btnLocation->SetCaption(filter.GetLocation() == ilAll ? "All" : "On-Farm");
  btnLact->SetCaption(kProductionLactCaptions[filter.GetMilking()]);
  const TProductionFilter2& options = FReport.FFilter2;
  // The order is that of TProductionOption, whose value each action carries. The last two are
  // turned round, because the menu says include where the filter says exclude.
  const bool checks[] = {options.GetValueDeaths(), options.GetValueLostFound(), options.GetUseModelWts(),
                         FReport.FIncludeEmptyDays, FReport.FDM == 'S', !options.GetExclAdults(),
                         !options.GetExclOffspring()};
  for (QAction* action : mnuOptions->actions())
    if (action->isCheckable()) action->setChecked(checks[action->data().toInt()]);
}

// FTag1 is taken again from the filter after the change and before Refresh, in this handler and
// the three that follow.
void TFrameProduction2::itmUnitsClick(QAction& AItem) {
  FReport.FFilter1.SetCode(static_cast<TProductionCode>(AItem.data().toInt()));
  FReport.FTag1 = FReport.FFilter1.GetTag();
  Refresh();
}

// Clicking the marked choice again makes Qt clear its mark; the filter stays the same and
// CheckMenus, called by Refresh, sets the mark again.
void TFrameProduction2::itmHousingClick(QAction& AItem) {
  FReport.FFilter1.SetHousing(static_cast<TIntakeHousing>(AItem.data().toInt()));
  FReport.FTag1 = FReport.FFilter1.GetTag();
  Refresh();
}

void TFrameProduction2::itmLocationClick(QAction& AItem) {
  FReport.FFilter1.SetLocation(static_cast<TIntakeLocation>(AItem.data().toInt()));
  FReport.FTag1 = FReport.FFilter1.GetTag();
  Refresh();
}

void TFrameProduction2::itmLactClick(QAction& AItem) {
  FReport.FFilter1.SetMilking(static_cast<TIntakeMilking>(AItem.data().toInt()));
  FReport.FTag1 = FReport.FFilter1.GetTag();
  Refresh();
}

// Turns the clicked mark over, then rebuilds all the options from the marks of the whole menu
// rather than changing just one.
void TFrameProduction2::itmOptionsClick(QAction& AItem) {
  AItem.setChecked(!AItem.isChecked());
  // One place for each option, so poOffspring must remain the last of the enum.
  bool checks[poOffspring + 1] = {};
  for (QAction* action : mnuOptions->actions())
    if (action->isCheckable()) checks[action->data().toInt()] = action->isChecked();
  TProductionFilter2& options = FReport.FFilter2;
  options.SetValueDeaths(checks[poDeaths]);
  options.SetValueLostFound(checks[poLostFound]);
  options.SetUseModelWts(checks[poModelWts]);
  // Include in the menu becomes exclude in the filter, the reverse of what CheckMenus does.
  options.SetExclAdults(!checks[poAdults]);
  options.SetExclOffspring(!checks[poOffspring]);
  FReport.FIncludeEmptyDays = checks[poEmptyDays];
  FReport.FDM = checks[poStdDM] ? 'S' : 'D';
  FReport.FTag2 = options.GetTag();
  Refresh();
}

// The table's header.

void TFrameProduction2::DrawHeaderCell(TQuorReport& ASender, TReportCellDraw& ACell) {
  const int col = ACell.Col();
  if (col <= FMonthHeaderCol) {
    DrawPeriodHeaderCell(ASender, ACell);
    return;
  }
  // The text is drawn before the icon and the frame after it, so that the icon covers neither the
  // cell's background nor loses to it, and the border stays whole.
  ACell.Draw();
  TQtCanvas* canvas = ACell.Canvas();
  if (ACell.Preview() && !GetFaded() && canvas) {
    // Collapse on the heading of an expanded group, expand on that of a collapsed one.
    const bool expanded = col == 3 || col == 8;
    // The icon goes 2 pixels after the centred text but is held back to keep its 16 pixels inside
    // the cell. With the centre at 100, a text 60 wide and the right edge at 140, 132 is too far
    // and 124 is used.
    const int x = std::min(ACell.CenterX() + canvas->TextWidth(ACell.Text()) / 2 + 2, ACell.Right() - 16);
    const int y = ACell.Top() + (ACell.Height() - 16) / 2 + 1;
    canvas->DrawImageListImage(ImageListExpand, expanded ? 2 : 3, x, y, true);
  }
  ACell.DrawFrame();
}

void TFrameProduction2::HeaderClick(TQuorReport& ASender, TReportCellID& ACell) {
  const int col = ACell.Col();
  if (col <= FMonthHeaderCol) {
    PeriodHeaderClick(ASender, ACell);
    return;
  }
  // A click on any column of a group opens or closes the whole group: 3 to 7 incoming, 8 to 14
  // outgoing. Other columns do nothing and skip the Refresh.
  if (col >= 3 && col <= 7)
    FReport.FExpandIncoming = !FReport.FExpandIncoming;
  else if (col >= 8 && col <= 14)
    FReport.FExpandOutgoing = !FReport.FExpandOutgoing;
  else
    return;
  Refresh();
}

// The plot group.

void TFrameProduction2::GetPlotCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  ACell.SetOwnerDraw(true);
  ACell.SetColor(kProductionWhite);
  ACell.Frame().SetVisible(false);
  const int row = ACell.Row();
  const int maxRow = FReport.FMaxPlotRow;
  if (ACell.Col() == 0 && row == 0) {
    // One cell is stretched over the whole plot area, so that DrawPlotCell gets a single rectangle
    // to paint the chart in.
    ACell.SetColSpan(kProductionLegendCol);
    ACell.SetRowSpan(kProductionGainRows);
    ACell.Frame().Top().Show();
    ACell.Frame().Left().Show();
    // The heavy bottom line belongs to the last plot shown, so the gain plot has it only when no
    // product rows follow.
    if (maxRow == kProductionGainRows - 1) ACell.Frame().Bottom().Shadow();
  } else if (ACell.Col() == 0 && row == kProductionProductRow) {
    ACell.SetColSpan(kProductionLegendCol);
    ACell.SetRowSpan(kProductionProductRows);
    ACell.Frame().Left().Show();
    ACell.Frame().Bottom().Shadow();
  } else if (ACell.Col() == kProductionLegendCol) {
    ACell.SetColWidth(1.5);
    // The legend cells are not joined, so the outer frame is put together from the first and last
    // rows.
    if (row == 0) ACell.Frame().Top().Show();
    if (row == maxRow) ACell.Frame().Bottom().Shadow();
    if (ACell.Preview()) ACell.Frame().Right().Shadow();
  }
}

void TFrameProduction2::DrawPlotCell(TReportCellDraw& ACell) {
  ACell.SetText("");
  const int row = ACell.Row();
  // Only the two cells that carry the spans draw a chart, and each draws its own background, so
  // there is nothing left to do for this column.
  if (ACell.Col() == 0) {
    if (row == 0) DrawGainPlot(ACell);
    if (row == kProductionProductRow) DrawProductPlot(ACell);
    return;
  }
  if (ACell.Col() != kProductionLegendCol) {
    ACell.Draw();
    return;
  }
  const std::string weight = ProductionWeightName(FReport.FFilter1.GetCode());
  // The product legend starts one row below the top of its plot: row 21 gives bar 0, row 22 bar 1.
  // Rows 3 to 20 come out negative and stay without an entry, as do rows past the last bar.
  const int barRow = row - kProductionProductRow - 1;
  if (row == 1 || row == 2) {
    ACell.SetText(weight + (row == 1 ? " Gain" : " Loss"));
    ACell.DrawLegendItem(row == 1 ? kProductionGainColour : kProductionLossColour);
  } else if (const TProductionBar* bar = barRow >= 0 ? FReport.FBars.GetBar(barRow) : nullptr) {
    ACell.SetText(bar->Caption);
    ACell.DrawLegendItem(bar->Color);
  }
  ACell.Draw();
}

// Sets the axis from AValues, paints the empty chart and clips to it, ready for the bars. The
// callers have already made sure that the canvas and FReport.FCal exist.
void TFrameProduction2::PreparePlot(TPlotFrame& APlot, TReportCellDraw& ACell, const std::vector<float>& AValues) {
  TQtCanvas& canvas = *ACell.Canvas();
  const TProductionAxisLimits limits = ProductionAxisLimits(AValues);
  TPlotAxis& left = APlot.AxisLeft();
  left.SetMinValue(limits.Min);
  left.SetMaxValue(limits.Max);
  APlot.SetCanvas(&canvas);
  // Sizes are based on 96 pixels per inch, so a canvas with 192 is drawn at scale 2.
  APlot.SetPixelScale(static_cast<float>(canvas.GetPixelsPerInch()) / 96.0f);
  APlot.SetSolidGrids(!ACell.Preview());
  ShowDisplayMonths(APlot.AxisBottom(), FReport.FCal->GetDisplay());
  APlot.Paint();
  // Has to follow Paint, which lays out the plot area and draws the captions outside it;
  // DrawPlotLines lifts the clipping again.
  APlot.SetClippingRegion(canvas);
}

void TFrameProduction2::DrawPlotLines(TPlotFrame& APlot, TQtCanvas& ACanvas) {
  APlot.ClearClippingRegion(ACanvas);
  // The bars have covered the grid, so it is drawn once more on top of them, followed by the zero
  // line.
  APlot.RedrawGrid();
  const TPlotAxis& left = APlot.AxisLeft();
  const TPlotAxis& bottom = APlot.AxisBottom();
  ACanvas.SetPenColour(0x000000);
  ACanvas.SetPenWidth(1);
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  const int zero = left.Position(0);
  ACanvas.MoveTo(bottom.Position(bottom.GetMinValue()), zero);
  ACanvas.LineTo(bottom.Position(bottom.GetMaxValue()), zero);
  // Name changes belong to a single mob, so without one there are no dashed lines to draw.
  if (!FReport.FMob || !FReport.GetNameChanges()) return;
  ACanvas.SetBrushColour(kProductionWhite);
  ACanvas.SetPenStyle(TPenStyle::psDash);
  for (const TMobNameChange& change : MobNameChanges(FReport.FMob->GetNames(), FReport.FCal->GetDisplay())) {
    const int x = bottom.Position(change.Day);
    ACanvas.MoveTo(x, left.Position(left.GetMinValue()));
    ACanvas.LineTo(x, left.Position(left.GetMaxValue()));
  }
  // The pen goes back to solid so that what is drawn next on this canvas isn't dashed.
  ACanvas.SetPenStyle(TPenStyle::psSolid);
}

void TFrameProduction2::DrawGainPlot(TReportCellDraw& ACell) {
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  TPlotFrame& chart = Plot();
  chart.SetColorBackground(kProductionWhite);
  ACell.Draw();
  chart.AxisLeft().SetCaption1(FReport.FFilter1.GetAxisLabel() + FReport.FDenomCaption + "/d");
  // The cell's background is already drawn, so without data an empty white cell remains.
  if (!FReport.FStockPeriods || !FReport.FCal) return;
  chart.SetPaintRect(ACell.AsRect());
  chart.SetSourceRect(ACell.AsRect());

  const TMonthList& months = FReport.FCal->GetDisplay().GetMonths();
  const int count = FReport.GetMonthCount();
  std::vector<float> gains(static_cast<size_t>(count));
  std::vector<float> divisors(static_cast<size_t>(count));
  std::vector<float> scale;
  // The first pass gathers each month's value, because the axis limits must be known before the
  // chart is painted and the first bar drawn. A missing period counts as gain 0 and missing stock
  // as divisor 0.
  for (int i = 0; i < count; ++i) {
    const TProdPeriod* period = FReport.FData.GetMonths().GetPeriod(i);
    const TStockSubData* stock = FReport.GetMonthStock(i);
    gains[i] = period ? period->GetWeight().GetGain() : 0.0f;
    divisors[i] = stock ? stock->GetDenom(FReport.FDenomCode) : 0.0f;
    scale.push_back(ProductionDailyValue(gains[i], months.GetMonth(i)->GetDays(), divisors[i], false));
  }
  PreparePlot(chart, ACell, scale);
  int previous = 0;
  // The x axis counts days from the start of the display range: months of 30 and 31 days give bars
  // from 0 to 30 and from 30 to 61.
  float x0 = 0;
  for (int i = 0; i < count; ++i) {
    const int days = months.GetMonth(i)->GetDays();
    const float v = ProductionDailyValue(gains[i], days, divisors[i]);
    const float x1 = x0 + static_cast<float>(days);
    // The months form one continuous outline: only the first and last are flagged as ends, and
    // previous is kept across the loop.
    chart.DrawPolyBar(x0, v, x1, v, v >= 0 ? kProductionGainColour : kProductionLossColour, TBrushStyle::bsClear,
                      i == 0, i + 1 == count, previous);
    x0 = x1;
  }
  DrawPlotLines(chart, *canvas);
}

void TFrameProduction2::DrawProductPlot(TReportCellDraw& ACell) {
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  TPlotFrame& chart = *FPlot2;
  TPlotFrame& above = Plot();
  // Days fall at the same x as in the plot above, whose plot rectangle was laid out when it was painted.
  chart.SetBoundRect(false);
  chart.SetAspectRatio(0);
  const TRect cell = ACell.AsRect();
  const TRect abovePlot = above.PlotRect();
  const int margin = above.GetMargin();
  // Left and right come from the plot above, while top and bottom are drawn in to leave room for
  // the axes. A cell from 400 to 700 with axis spaces of 10 and 30 and a margin of 5 gives 415 to
  // 665.
  const TRect rect{abovePlot.Left, cell.Top + above.AxisTop().AxisSpace() + margin,
                   abovePlot.Right,
                   cell.Bottom - above.AxisBottom().AxisSpace() - margin};
  chart.SetPaintRect(rect);
  chart.SetSourceRect(rect);
  chart.SetColorBackground(kProductionWhite);
  ACell.Draw();
  chart.AxisLeft().SetCaption1(FReport.FFilter1.GetAxisLabel() + FReport.FDenomCaption + "/d");
  if (!FReport.FStockPeriods || !FReport.FCal) return;

  const TMonthList& months = FReport.FCal->GetDisplay().GetMonths();
  const int count = FReport.GetMonthCount();
  std::vector<float> divisors(static_cast<size_t>(count));
  std::vector<float> scale;
  // Product 0 is carcass, 1 wool and anything else velvet; a month without a period counts as 0.
  const auto gain = [this](int AIndex, int AMonth) {
    const TProdPeriod* period = FReport.GetProductData(AIndex).GetMonths().GetPeriod(AMonth);
    if (!period) return 0.0f;
    const TProdField& field = AIndex == 0 ? period->GetCarcWt() : AIndex == 1 ? period->GetWoolWt()
                                                                               : period->GetVelvWt();
    return field.GetGain();
  };
  for (int i = 0; i < count; ++i) {
    const TStockSubData* stock = FReport.GetMonthStock(i);
    divisors[i] = stock ? stock->GetDenom(FReport.FDenomCode) : 0.0f;
    // All three products go into the scale, whether or not each has a bar.
    for (int product = 0; product < 3; ++product)
      scale.push_back(ProductionDailyValue(gain(product, i), months.GetMonth(i)->GetDays(), divisors[i], false));
  }
  PreparePlot(chart, ACell, scale);
  const int bars = FReport.FBars.GetCount();
  float x0 = 0;
  for (int i = 0; i < count; ++i) {
    const int days = months.GetMonth(i)->GetDays();
    const float x1 = x0 + static_cast<float>(days);
    // The bars of a month share its stretch of days, each with a span of its own.
    const std::vector<TProductionBarSpan> spans = ProductionBarSpans(bars, x0, x1);
    for (int b = 0; b < bars && b < static_cast<int>(spans.size()); ++b) {
      const TProductionBar& bar = *FReport.FBars.GetBar(b);
      // b counts the bars shown, while bar.Index says which product a bar stands for.
      const float v = ProductionDailyValue(gain(bar.Index, i), days, divisors[i]);
      int previous = 0;
      // Each bar is closed at both ends and starts with a fresh previous, so neighbouring products
      // are not joined into one outline.
      chart.DrawPolyBar(spans[b].X1, v, spans[b].X2, v, bar.Color, TBrushStyle::bsClear, true, true, previous);
    }
    x0 = x1;
  }
  DrawPlotLines(chart, *canvas);
}
