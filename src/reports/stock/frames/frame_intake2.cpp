/*
 * Shows the feed intake of the selected object as a layered plot and as a table by period, both
 * read from one FCells. A choice in a button menu passes through Choose, which packs the whole
 * filter into FTag1 and calls Refresh. Refresh hands selection, unit, tag and denominator to
 * FCells.Update and then sets captions, check marks and row counts from the result. The cell
 * handlers only ask FCells for content, so Update has to run before they can show a new choice.
 * The denominator is kept apart in FDenom and goes straight to Refresh.
 */
#include "reports/stock/frames/frame_intake2.h"

#include <QAction>
#include <QMenu>

#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_id.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/small/panel_frame.h"
#include "frames/base/month_plot.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/stock/mob.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/stock/common/mob_name_column.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/panel_select_button.h"

namespace {

int IntakeSelGroup = 0;  // the group last shown on a page of this class

constexpr int kIntakePlotRows = 20;
constexpr int kIntakePlotCols = 7;
// Columns 0 to 5 are covered by the plot, and column 6 is the legend with one item to a row.
constexpr int kIntakeLegendCol = 6;
constexpr TColour kIntakeWhite = 0xFFFFFF;
constexpr const char* kIntakeFilterKey = "intakefilter";

}  // namespace

TFrameIntake2::TFrameIntake2(QWidget* AOwner) : TFramePlotReport(AOwner) {
  Title().SetPageName("Intake");
  Title().SetHelpPage("intake");
  Title().UID = 279;
  FUnitAware = true;
  FMonthHeaderCol = 1;

  pnlButtons11->resize(1033, pnlButtons11->height());
  // Buttons line up in the order they are created here. Each menu item carries its enum value as
  // data, which the click handlers and CheckItems read back, so captions and item order can change
  // without touching either.
  btnLact = AddMenuButton(mnuLact, {{"Milkers", imLact}, {"Dries", imDry}, {"All", imAll}},
                          &TFrameIntake2::itmLactClick);
  btnLocation = AddMenuButton(mnuLocation, {{"On-Farm", ilOnFarm}, {"All (include off-farm)", ilAll}},
                              &TFrameIntake2::itmLocationClick);
  btnHousing = AddMenuButton(mnuHousing, {{"Field", ihField}, {"Shed", ihShed}, {"All (including Shed)", ihAll}},
                             &TFrameIntake2::itmHousingClick);
  btnFactor = AddMenuButton(mnuFactor, {{"Maintenance", ifMaint}, {"Total", ifAll}}, &TFrameIntake2::itmFactorClick);
  btnUnits = AddMenuButton(mnuUnits, {{"DM", icDM}, {"Standard DM", icSM}, {"ME", icME}, {"Stock Units", icSU}},
                           &TFrameIntake2::itmUnitsClick);
  btnUtil = AddMenuButton(mnuUtil, {{"Eaten", iuEaten}, {"Removed (includes utilisation waste)", iuRemoved}},
                          &TFrameIntake2::itmUtilClick);
  btnDenom = NewToolButton();
  // Never offered: shed alone and stock units.
  mnuHousing->actions().at(1)->setVisible(false);
  // These positions count from 0 in the lists above, so 1 is "Shed" and 3 is "Stock Units". A
  // change to the order of those lists has to be followed here.
  mnuUnits->actions().at(3)->setVisible(false);
  // Hidden, but still created with their menus, because Refresh sets captions and check marks on
  // all of them.
  for (TPanelButton* hidden : {btnLact, btnLocation, btnFactor}) hidden->hide();

  FDenom = std::make_unique<TDenomSelect>("intake");
  SetButton(*FDenom, btnDenom);
  FDenom->SetOnSelChange([this](TButtonSelect&) { Refresh(); });
  // One integer holds all the menu choices; it is read back here and first used by Refresh.
  FTag1 = GetPersist().GetAsInt(kIntakeFilterKey);

  TQuorReport& grid = *QuorReport;
  grid.SetBorder(false);
  grid.SetGroupCount(2);
  grid.SetPaging(rpNone);
  pnlToolBar2->show();
  grid.GroupHeader().SetRowCount(0);
  // Follows SetGroupCount, since the remembered group may be the second one.
  grid.SetSelGroup(IntakeSelGroup);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  grid.FootNote().SetColCount(1);
  grid.FootNote().SetRowCount(0);
  grid.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };

  TQuorReportGroup& plot = grid.GetGroups(0);
  plot.SetCaption("Plot");
  plot.Data().SetRowCount(kIntakePlotRows);
  plot.Data().SetColCount(kIntakePlotCols);
  plot.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  plot.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };

  TQuorReportGroup& table = grid.GetGroups(1);
  table.SetCaption("Table");
  const int cols = TIntakeCells::kMaxCol + 1;
  table.ColHeader().SetRowCount(2);
  table.ColHeader().SetColCount(cols);
  table.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    // The general style goes on first and FCells fills in the cell afterwards, so what FCells sets
    // has the last word. The data and total bands keep the same order.
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  table.ColHeader().Events().OnDrawCell = [this](TQuorReport& ASender, TReportCellDraw& ACell) {
    DrawPeriodHeaderCell(ASender, ACell);
  };
  table.ColHeader().Events().OnClick = [this](TQuorReport& ASender, TReportCellID& ACell) {
    PeriodHeaderClick(ASender, ACell);
  };
  table.Data().SetColCount(cols);
  table.Data().SetRowCount(0);
  table.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    // Columns 0 and 1 are styled as headings, the period columns from 2 on as data.
    if (ACell.Col() <= 1)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell);
  };
  table.Total().SetColCount(cols);
  table.Total().SetRowCount(2);
  table.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (ACell.Col() <= 1)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    FCells.TotalCell(ACell);
  };

  Plot().AxisBottom().SetTrueMonths(true);
  TPlotAxis& left = Plot().AxisLeft();
  // Starting values only: DrawPlot replaces both maximum and caption with those of the current
  // selection.
  left.SetMaxValue(3000);
  left.SetCaption1("kgDM/ha/d");
  Loaded();
}

TFrameIntake2::~TFrameIntake2() {
  // The selector goes first, as it is tied to btnDenom and its callback calls Refresh on this
  // page. The grid can still be read below because child widgets are deleted later, by the QWidget
  // destructor.
  FDenom.reset();
  IntakeSelGroup = QuorReport->SelGroup();
  try {
    GetPersist().SetAsInt(kIntakeFilterKey, FTag1);
  } catch (const std::exception&) {
    // A refused write loses the choices for the next page only; a destructor must not throw.
  }
}

// Created on the first call and kept for the rest of the run; it holds the class name, the factory
// and the base page's record.
const TViewFrameClass& TFrameIntake2::FrameIntake2Class() {
  static const TViewFrameClass kClass{"TFrameIntake2", [](QWidget* AOwner) { return new TFrameIntake2(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameIntake2::GetFrameClass() const { return FrameIntake2Class(); }

TPanelButton* TFrameIntake2::NewToolButton() {
  auto* button = new TPanelButton(pnlButtons11);
  button->SetAlign(alLeft);
  button->setGeometry(FNextButtonLeft, 1, 100, 28);
  // The next button starts 100 pixels further on, the width of this one, so the buttons stand edge
  // to edge.
  FNextButtonLeft += 100;
  button->SetArrow(true);
  button->SetArrowStyle(asMini);
  button->SetArrowDir(adDown);
  button->SetArrowPos(apRight);
  return button;
}

TPanelButton* TFrameIntake2::AddMenuButton(QMenu*& AMenu, std::initializer_list<std::pair<const char*, int>> AItems,
                                           void (TFrameIntake2::*AClick)(QAction*)) {
  TPanelButton* button = NewToolButton();
  // AMenu is a reference to the page's own menu pointer, so the call fills in that member as well
  // as returning the button. The page is the menu's parent and deletes it.
  AMenu = new QMenu(this);
  for (const auto& [caption, value] : AItems) {
    QAction* item = AMenu->addAction(QString::fromUtf8(caption));
    item->setCheckable(true);
    item->setData(value);
    // The page is the connection's context object, so Qt drops the connection when the page goes
    // and the captured pointer is not used after that.
    connect(item, &QAction::triggered, this, [this, item, AClick] { (this->*AClick)(item); });
  }
  button->SetPopupMenu(AMenu);
  return button;
}

void TFrameIntake2::CheckItems(QMenu& AMenu, int AValue) {
  // Qt flips a checkable item on each click, so picking the current choice again would clear its
  // mark. Setting every item from the filter on each Refresh puts it back.
  for (QAction* item : AMenu.actions()) item->setChecked(item->data().toInt() == AValue);
}

// Works on a copy of the filter and stores only its tag; FCells takes the change when Refresh
// passes the tag to Update. Choosing "Removed", for example, sets iuRemoved in the copy, and the
// button's caption follows from the filter that Update leaves.
void TFrameIntake2::Choose(const std::function<void(TIntakeFilter&)>& AChange) {
  TIntakeFilter filter = FCells.Filter();
  AChange(filter);
  FTag1 = filter.GetTag();
  Refresh();
}

// This handler and the five below differ only in the part of the filter they set; the other parts
// keep their values because Choose starts from the current filter.
void TFrameIntake2::itmUnitsClick(QAction* AItem) {
  Choose([AItem](TIntakeFilter& AFilter) { AFilter.SetCode(static_cast<TIntakeCode>(AItem->data().toInt())); });
}

void TFrameIntake2::itmUtilClick(QAction* AItem) {
  Choose([AItem](TIntakeFilter& AFilter) { AFilter.SetUtil(static_cast<TIntakeUtil>(AItem->data().toInt())); });
}

void TFrameIntake2::itmFactorClick(QAction* AItem) {
  Choose([AItem](TIntakeFilter& AFilter) { AFilter.SetFactor(static_cast<TIntakeFactor>(AItem->data().toInt())); });
}

void TFrameIntake2::itmLocationClick(QAction* AItem) {
  Choose(
      [AItem](TIntakeFilter& AFilter) { AFilter.SetLocation(static_cast<TIntakeLocation>(AItem->data().toInt())); });
}

void TFrameIntake2::itmHousingClick(QAction* AItem) {
  Choose([AItem](TIntakeFilter& AFilter) { AFilter.SetHousing(static_cast<TIntakeHousing>(AItem->data().toInt())); });
}

void TFrameIntake2::itmLactClick(QAction* AItem) {
  Choose([AItem](TIntakeFilter& AFilter) { AFilter.SetMilking(static_cast<TIntakeMilking>(AItem->data().toInt())); });
}

void TFrameIntake2::Refresh() {
  TFramePlotReport::Refresh();
  EnableOutputs(true, true);
  TUndoObject* object = GetSelObject();
  // The object is tested first, so an empty selection gives a title that is not combined.
  Title().SetCombined(object && object->GetCode() == 'A');
  // Has to come before the rest of the method, which reads the filter, the row limits and the
  // calendar from FCells.
  FCells.Update(object, GetSelUnit(), FTag1, FTenDaily, FDenom->GetSelCode(), FDenom->GetCaption());
  TQuorReport& grid = *QuorReport;
  grid.FootNote().SetRowCount(FCells.RangeWarning() ? 1 : 0);
  btnHousing->setVisible(FCells.UK());

  const TIntakeFilter& filter = FCells.Filter();
  CheckItems(*mnuUnits, filter.GetCode());
  CheckItems(*mnuUtil, filter.GetUtil());
  CheckItems(*mnuHousing, filter.GetHousing());
  CheckItems(*mnuFactor, filter.GetFactor());
  CheckItems(*mnuLocation, filter.GetLocation());
  CheckItems(*mnuLact, filter.GetMilking());
  // These lists are indexed by the enum value, not by menu position: the housing menu begins with
  // "Field", while the list has "All" at 0 and "Field" at 2. Their order has to match the enums.
  static const char* const kHousing[] = {"All", "Shed", "Field"};
  static const char* const kLocation[] = {"All", "On-Farm", "Off-Farm"};
  static const char* const kMilking[] = {"All", "Milkers", "Dries"};
  btnUnits->SetCaption(FCells.UnitsButtonCaption());
  btnUtil->SetCaption(filter.GetUtil() == iuRemoved ? "Removed" : "Eaten");
  btnHousing->SetCaption(kHousing[filter.GetHousing()]);
  btnFactor->SetCaption(filter.GetFactor() == ifMaint ? "Maintenance" : "Total");
  btnLocation->SetCaption(kLocation[filter.GetLocation()]);
  btnLact->SetCaption(kMilking[filter.GetMilking()]);

  if (const TCalendar* cal = FCells.Cal()) ShowDisplayMonths(Plot().AxisBottom(), cal->GetDisplay());
  TQuorReportGroup& table = grid.GetGroups(1);
  // MaxRow and MaxTotRow are the last row numbers, so a value of 4 means 5 rows and -1 means none.
  table.Data().SetRowCount(FCells.MaxRow() + 1);
  table.Total().SetRowCount(FCells.MaxTotRow() + 1);
  for (TQuorReportBand* band : {&table.ColHeader(), &table.Data(), &table.Total()}) band->ResetSpanInfo();
  grid.Invalidate();
  grid.update();
}

// The plot group.

void TFrameIntake2::GetPlotCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  ACell.SetOwnerDraw(true);
  ACell.SetColor(kIntakeWhite);
  ACell.Frame().SetVisible(false);
  const int row = ACell.Row();
  // The first cell spans six columns and all 20 rows, so a single DrawPlot call fills the whole
  // plot area.
  if (ACell.Col() == 0) {
    ACell.SetColSpan(kIntakeLegendCol);
    ACell.SetRowSpan(kIntakePlotRows);
    ACell.Frame().Top().Show();
    ACell.Frame().Left().Show();
    ACell.Frame().Bottom().Shadow();
  } else if (ACell.Col() == kIntakeLegendCol) {
    ACell.SetColWidth(1.5);
    // The legend is made of separate cells, so its border is put together from the top of the
    // first row and the bottom of the last.
    if (row == 0) ACell.Frame().Top().Show();
    if (row == kIntakePlotRows - 1) ACell.Frame().Bottom().Shadow();
    if (!ACell.Preview()) ACell.Frame().Right().Shadow();
  }
}

void TFrameIntake2::DrawPlotCell(TReportCellDraw& ACell) {
  ACell.SetText("");
  if (ACell.Col() == 0) {
    DrawPlot(ACell);
    return;
  }
  std::string caption;
  TColour colour = 0;
  // Rows without a legend item fall through and are drawn as blank cells.
  if (ACell.Col() == kIntakeLegendCol && FCells.LegendItem(ACell.Row(), caption, colour)) {
    ACell.SetText(caption);
    ACell.DrawLegendItem(colour);
  }
  ACell.Draw();
}

void TFrameIntake2::DrawPlot(TReportCellDraw& ACell) {
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  TPlotFrame& chart = Plot();
  chart.SetColorBackground(kIntakeWhite);
  ACell.Draw();
  TPlotAxis& left = chart.AxisLeft();
  left.SetCaption1(FCells.AxisCaption());
  // Without periods or a calendar the cell keeps its plain background; the axis and layer code
  // below depends on both.
  if (!FCells.StockPeriods() || !FCells.Cal()) return;
  left.SetMinValue(0);
  left.SetMaxValue(FCells.PlotMax());
  // The chart is placed and its scales are set before Paint, as the layers and dashed lines take
  // their positions from them.
  PlaceInCell(chart, ACell, !ACell.Preview());
  const TMonthRange& display = FCells.Cal()->GetDisplay();
  TPlotAxis& bottom = chart.AxisBottom();
  ShowDisplayMonths(bottom, display);
  chart.Paint();
  chart.SetClippingRegion(*canvas);

  const std::vector<TIntakeLayerPeriod> layers = FCells.Layers();
  // Taking the height as a pointer to member lets one loop draw each layer. Days add up along the
  // axis, so periods of 31 and 28 days give bars from 0 to 31 and from 31 to 59.
  const auto layer = [&](TColour AColour, float TIntakeLayerPeriod::*AHeight) {
    int previous = 0;
    float x = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
      const float days = static_cast<float>(layers[i].Days);
      const float y = layers[i].*AHeight;
      chart.DrawPolyBar(x, y, x + days, y, AColour, TBrushStyle::bsClear, i == 0, i + 1 == layers.size(), previous);
      x += days;
    }
  };
  // Drawn over one another: the supplement ends at the bottom, the pasture above it, the deficit on top.
  if (FCells.IncludeDeficit()) layer(kIntakeDeficit, &TIntakeLayerPeriod::Total);
  // The tallest layer has to be drawn first or it would cover the others. With heights of 15, 12
  // and 4, the deficit stays in view from 12 to 15, pasture from 4 to 12 and the supplement below
  // 4.
  layer(kIntakePasture, &TIntakeLayerPeriod::Pasture);
  layer(kIntakeSupplement, &TIntakeLayerPeriod::Supplement);
  chart.ClearClippingRegion(*canvas);
  // The filled layers have covered the grid, so it is drawn again on top of them.
  chart.RedrawGrid();

  // The mob is used only past this test, which limits the dashed name lines to selections that
  // have a name column.
  if (!FCells.NameColumn()) return;
  canvas->SetPenColour(0x000000);
  canvas->SetPenWidth(1);
  canvas->SetPenStyle(TPenStyle::psDash);
  for (const TMobNameChange& change : MobNameChanges(FCells.Mob()->GetNames(), display)) {
    const int x = bottom.Position(change.Day);
    canvas->MoveTo(x, left.Position(left.GetMinValue()));
    canvas->LineTo(x, left.Position(left.GetMaxValue()));
  }
  // The canvas belongs to the cell, so the dashed style is taken off again for whatever is drawn
  // next.
  canvas->SetPenStyle(TPenStyle::psSolid);
}
