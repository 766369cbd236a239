/*
 * Turns the selected object into a plan, fills a list of mob rows and a legend from it, and shows
 * both in one grid. The months are grid columns, but a mob's first data cell spans them all and
 * its band is painted over that cell. Refresh sets the rows, the legend and the counts FMonths,
 * FMaxRow and FMaxCol, and the cell callbacks read them, so a change to the columns has to start
 * there. The legend shares the grid's rows: its first item sits in the column heading and the
 * others in the data rows below. A click goes from the grid to ClickRow, which shows the mob's
 * numbers.
 */
#include "reports/stock/frames/frame_unit_allocation2.h"

#include <QLabel>

#include "common/draw/color_utils.h"
#include "common/draw/draw_utils.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_id.h"
#include "controls/palette/report_colors.h"
#include "controls/text/qt_text_box_canvas.h"
#include "frames/events/mating/info_picture.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/view_form.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "model/periods/period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/mob.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/stock/frames/frame_numbers.h"
#include "reports/stock/mobsizes/mob_row_list.h"
#include "reports/stock/mobsizes/mob_size_rows.h"
#include "reports/summary/labels/label_rect_list_set.h"
#include "reports/summary/labels/legend.h"

namespace {

constexpr int kMobSizesRowHeight = 17;      // pixels
constexpr TColour kMobSizesRule = 0x808080;  // the grey rule above a heading
constexpr TColour kMobSizesHatch = 0x808080;

}  // namespace

TFrameUnitAllocation2::TFrameUnitAllocation2(QWidget* AOwner)
    : TFrameReport(AOwner), FMobs(std::make_unique<TMobRowList>()), FLegend(std::make_unique<TLegend>()),
      FLabelRects(std::make_unique<TLabelRectListSet>()) {
  FUnitAware = true;
  Title().SetPageName("Mobs");
  Title().SetHelpPage("mobsizes");
  Title().UID = 373;

  imgHelp = new QLabel(pnlToolBar1);
  imgHelp->setPixmap(InfoPicture());
  imgHelp->setContentsMargins(8, 0, 4, 0);
  imgHelp->resize(imgHelp->sizeHint());
  TAlignLayout::SetAlign(*imgHelp, alLeft);
  pnlToolBar1->AlignLayout().addWidget(imgHelp);
  lblHelp = new QLabel(QStringLiteral("Click on a mob to see its Numbers screen."), pnlToolBar1);
  lblHelp->resize(lblHelp->sizeHint());
  TAlignLayout::SetAlign(*lblHelp, alLeft);
  pnlToolBar1->AlignLayout().addWidget(lblHelp);

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(80);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.GroupHeader().SetRowCount(0);
  group.Total().SetRowCount(0);
  group.FootNote().SetRowCount(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { HeaderCell(ACell); };
  group.ColHeader().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawCell(ACell); };
  group.Data().SetRowHeight(kMobSizesRowHeight);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { DataCell(ACell); };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawCell(ACell); };
  // Just the row is passed on, so a click in any column counts for the mob of that row.
  group.Data().Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) { ClickRow(ACell.Row()); };
  Loaded();
}

// Defined here and not in the header, because the unique_ptr members need the complete types that
// the header only declares forward.
TFrameUnitAllocation2::~TFrameUnitAllocation2() = default;

// The descriptor is built on the first call and kept, so callers share one object and may hold the
// reference.
const TViewFrameClass& TFrameUnitAllocation2::FrameUnitAllocation2Class() {
  static const TViewFrameClass kClass{"TFrameUnitAllocation2",
                                      [](QWidget* AOwner) { return new TFrameUnitAllocation2(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameUnitAllocation2::GetFrameClass() const { return FrameUnitAllocation2Class(); }

// Logs against the current farm of the farm data, not the farm of the plan on show. Without farm
// data, a current farm or a cloud model for it, nothing is logged.
void TFrameUnitAllocation2::LogActivity(int ACode) const {
  TFarmData* farms = FindFarmData();
  const TFarm* farm = farms ? farms->GetCurrent() : nullptr;
  if (farm && FarmCloudHasModel(*farm)) FarmCloudLogActivity(*farm, ACode);
}

// The opening is logged on each call, also when AObject is null.
void TFrameUnitAllocation2::SetSelObject(TUndoObject* AObject) {
  TFrameReport::SetSelObject(AObject);
  LogActivity(kActivityOpen);
}

void TFrameUnitAllocation2::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  TUndoObject* object = GetSelObject();
  // A blank stands for no selection. It matches neither code below, so the last branch runs and
  // leaves the plan null.
  const char code = object ? object->GetCode() : ' ';
  if (code == 'P')
    FPlan = dynamic_cast<TPlan*>(object);
  else if (auto* farm = code == 'F' ? dynamic_cast<TFarm*>(object) : nullptr)
    FPlan = farm->GetPlan();
  else
    FPlan = object ? object->GetAncestor<TPlan>() : nullptr;
  // Without a plan the calendar is null too and the lists stay cleared. FMonths is then 0 and
  // FMaxRow and FMaxCol are both -1, which gives the grid no rows and no columns.
  FCal = FPlan ? FPlan->GetCal() : nullptr;
  FMobs->Clear();
  FLegend->Clear();
  if (FPlan) {
    Title().SetPageName(FPlan->GetFarmlets().Count() < 2 ? "Mob Sizes" : "Mobs/Farmlets");
    // The periods of all units are run before the rows are built, whichever unit is selected.
    if (TStockPeriodListSet* stock = FPlan->GetStockPeriods())
      if (TPeriodList* all = stock->GetAllUnits()) all->ForceRun(false);
    BuildMobRows(*FPlan, object, GetSelUnit(), *FMobs, *FLegend);
  }
  FMonths = FCal ? FCal->GetDisplay().GetCount() : 0;
  FMaxRow = FMobs->Count() - 1;
  // Two more columns follow the months when there is a legend. With 12 months they are column 12,
  // the gap, and column 13, the legend, so FMaxCol is 13; without a legend it is 11.
  FMaxCol = FMonths - 1 + (FLegend->Any() ? 2 : 0);
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.ColHeader().SetColCount(FMaxCol + 1);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().ResetSpanInfo();
  group.Data().SetRowHeight(kMobSizesRowHeight);
  // DataCell sets spans as wide as the month count, so spans from an earlier calendar must be
  // dropped before the new counts apply.
  group.Data().ResetSpanInfo();
  group.Data().SetColCount(FMaxCol + 1);
  group.Data().SetRowCount(FMaxRow + 1);
  QuorReport->Invalidate();
  QuorReport->update();
}

// The gap and the legend columns, which follow the months while there is a legend.
void TFrameUnitAllocation2::SetLegendColumns(TReportCell& ACell) const {
  // Month columns are left as they are, so both cell callbacks can call this for any column.
  if (!FLegend->Any() || ACell.Col() < FMonths) return;
  ACell.Frame().SetVisible(false);
  ACell.SetColor(ACell.Preview() ? Palette().Background().Face() : kDataRowColor);
  if (ACell.Col() == FMaxCol - 1) {
    // Both widths grow with the number of months: 12 months give 0.12 for the gap and 1.5 for the
    // legend. The divisors are floating point because 12 / 100 in integers would be 0.
    ACell.SetColWidth(FMonths / 100.0);
    ACell.Frame().Left().Shadow();
  } else {
    ACell.SetColWidth(FMonths / 8.0);
    ACell.SetBold(true);
    ACell.SetOwnerDraw(true);
  }
}

void TFrameUnitAllocation2::HeaderCell(TReportCell& ACell) const {
  InitHeader1Cell(ACell, rfParchment);
  const int col = ACell.Col();
  ACell.SetColor(kHeaderCellColor);
  ACell.Frame().SetVisible(false);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Show();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == FMonths - 1) ACell.Frame().Right().Shadow();
  if (FCal && col < FMonths)
    if (const TMonth* month = FCal->GetDisplay().GetMonths().GetMonth(col)) ACell.SetText(month->GetInitial());
  // Called last, so that in the gap and legend columns its frame and colour replace those set
  // above.
  SetLegendColumns(ACell);
}

void TFrameUnitAllocation2::DataCell(TReportCell& ACell) const {
  InitDataCell(ACell, rfParchment);
  const int row = ACell.Row();
  const int col = ACell.Col();
  ACell.SetAlignment(caCenter);
  ACell.SetBlankZero(true);
  ACell.Frame().SetVisible(false);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == FMaxRow) ACell.Frame().Bottom().Shadow();
  if (col == 0) ACell.Frame().Left().Show();
  // A row outside the list gives null and is drawn as a plain cell.
  const TMobRow* mobRow = row >= 0 && row < FMobs->Count() ? &FMobs->GetRow(row) : nullptr;
  // The shading alternates by the row's own FIndex, not by its place in the grid, and stops at the
  // last month.
  const bool shaded = mobRow && mobRow->FIndex % 2 == 1 && col < FMonths;
  ACell.SetColor(shaded ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  if (FLegend->Any() && col == FMonths - 1) ACell.Frame().Right().Shadow();
  SetLegendColumns(ACell);
  // The first column carries the whole row. The other cells are finished here with just a colour
  // and a frame.
  if (col != 0 || !mobRow || FMonths <= 0) return;
  ACell.SetColSpan(FMonths);
  // Without a legend the last month is also the last column, so the spanning cell takes the right
  // border itself.
  if (FMonths - 1 == FMaxCol) ACell.Frame().Right().Shadow();
  if (mobRow->FIsHeader) {
    ACell.SetText(mobRow->FEntName);
    ACell.SetSize(8);
    ACell.SetBold(true);
    if (row > 0) {
      ACell.Frame().Top().Show();
      ACell.Frame().Top().SetColor(kMobSizesRule);
    }
  } else {
    // A mob's cell gets no text; DrawCell paints its band instead.
    ACell.SetOwnerDraw(true);
  }
}

// Rows below the last legend item still get an empty cell drawn, so that their background is
// filled.
void TFrameUnitAllocation2::DrawLegendCell(TReportCellDraw& ACell, int AItem) const {
  if (AItem >= FLegend->Count()) {
    ACell.SetText("");
    ACell.Draw();
    return;
  }
  const TLegendItem& item = FLegend->GetItem(AItem);
  ACell.SetText(item.GetCaption());
  ACell.SetSize(8);
  const TRect swatch = ACell.DrawLegendItem(item.GetColor());
  if (item.GetTag() == kOffFarmTag && ACell.Canvas())
    DrawHatchedTriangle(*ACell.Canvas(), TRect{swatch.Left + 1, swatch.Top + 1, swatch.Right - 1, swatch.Bottom - 1},
                        kMobSizesHatch, kDataRowColor);
}

void TFrameUnitAllocation2::DrawCell(TReportCellDraw& ACell) {
  if (!ACell.Canvas()) return;
  if (FLegend->Any() && ACell.Col() == FMaxCol) {
    // The column heading shows item 0, data row 0 shows item 1, data row 1 shows item 2, and so
    // on.
    DrawLegendCell(ACell, ACell.BandType() == btColHeader ? 0 : ACell.Row() + 1);
    return;
  }
  // The cell is drawn first, because the band goes on top of its background and frame.
  ACell.Draw();
  const int row = ACell.Row();
  if (ACell.BandType() != btData || ACell.Col() != 0 || row < 0 || row >= FMobs->Count() || !FCal) return;
  TMob* mob = FMobs->GetRow(row).FMob;
  if (!mob) return;
  TQtCanvas& canvas = *ACell.Canvas();
  TQtTextBoxCanvas text(canvas);
  const TMonthRange& display = FCal->GetDisplay();
  // Both end dates count, hence the extra one: a display from day 100 to day 129 is 30 days long.
  const int days = static_cast<int>(display.GetEndDate() - display.GetStartDate()) + 1;
  DrawMobBand(canvas, text, *FLabelRects, ACell.AsRect(), MobBandPeriods(*mob, GetSelUnit()),
              mob->GetOwnership() == osGrazedOff, days);
}

// Clicks outside the list and on rows without a mob are dropped before the logging, so they leave
// no activity.
void TFrameUnitAllocation2::ClickRow(int ARow) {
  if (ARow < 0 || ARow >= FMobs->Count()) return;
  TMob* mob = FMobs->GetRow(ARow).FMob;
  if (!mob) return;
  LogActivity(kActivityClick);
  if (GetIsFloating()) {
    if (OnShowView) OnShowView(mob, "Numbers");
    return;
  }
  TViewForm* form = GetFormRegistry().AddForm(TFrameNumbers::FrameNumbersClass());
  form->resize(kNumbersFormSize, kNumbersFormSize);
  // The new page gets the same handler, so that its own requests to show a view reach the same
  // listener.
  if (auto* numbers = dynamic_cast<TFrameDisplay*>(form->Frame())) numbers->OnShowView = OnShowView;
  // The unit and the mob are both set before the caption is read for the window title.
  form->Frame()->SetSelUnit(GetSelUnit());
  form->Frame()->SetSelObject(mob);
  form->setWindowTitle(QString::fromStdString(form->Frame()->GetDisplayCaption()));
  form->show();
}
