/*
 * Runs a what-if model of a farm from a grid of stock rows, a farm area and a region, and plots
 * the outcome. Each row pairs a kind and a base number with a slider for the modified number.
 * "Go", or the timer once a slider has come to rest, gathers the rows into a TVernashowInput, runs
 * the model on the current farm and repaints. The paint handlers keep no results of their own:
 * they read the current farm's plan afresh each time, so they draw nothing until there is one.
 */
#include "app/plantools/frm_vernashow1.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/plantools/standard_enterprise_kinds.h"
#include "analysis/plantools/vernashow_pro_model.h"
#include "common/number_format.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/plot/plot_panel.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/periods/diet_field.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/timer/single_shot_timer.h"
#include "platform/timer/timer_factory.h"

namespace {

constexpr int kShowWidth = 924;
constexpr int kShowHeight = 444;
constexpr int kShowRightWidth = 325;
constexpr int kShowBandHeight = 35;
constexpr int kShowRowTop = 16;
constexpr int kShowRowStep = 27;
constexpr int kShowEmptySliderMax = 1000;  // head, while the number is 0
constexpr float kShowGrowthMax = 100;      // kg DM/ha/day
constexpr float kShowCoverMax = 3500;      // kg DM/ha
// The colours hold red in the lowest byte, so 0x0000FF is red and not blue.
constexpr TColour kShowGreen = 0x008000;
constexpr TColour kShowRed = 0x0000FF;
constexpr TColour kShowWhite = 0xFFFFFF;

// The twelve months of the plots: July first, labels between the ticks.
void ShowDaySetUpYearAxis(TPlotAxis& AAxis) {
  AAxis.SetStartMonth(7);
  AAxis.SetMinValue(0);
  AAxis.SetMaxValue(12);
  AAxis.SetOffsetLabels(true);
}

// The row whose control is named so: the digits that end the name.
int ShowDayRowOfName(const std::string& AName) {
  size_t first = AName.size();
  while (first > 0 && AName[first - 1] >= '0' && AName[first - 1] <= '9') --first;
  // "tbrEnt10" gives 10, as the scan stops after the "t"; a name that does not end in a digit
  // gives -1, which the caller has to reject.
  return first < AName.size() ? std::stoi(AName.substr(first)) : -1;
}

// The model's results of a display month of the plan, all units.
const TModelPeriodSet* ShowDayModelMonth(TPlan& APlan, int ACode) {
  TModelPeriodListSet* lists = APlan.GetModelPeriods();
  // Null when the plan has no model results yet or none for this month; the plots then use 0.
  return lists ? lists->GetAllUnits()->GetMonthByCode(ACode, 0) : nullptr;
}

// The daily dry matter the enterprise's stock ate on the farm in the month, shed feeding included (kg DM/day).
float ShowDayDailyEaten(TEnterprise& AEnterprise, int ACode) {
  TStockPeriodList* stock = AEnterprise.GetStockPeriods().GetAllUnits();
  const TStockPeriodSet* set = stock ? stock->GetMonthByCode(ACode, 0) : nullptr;
  // An enterprise without stock periods, or without this month among them, adds nothing to the
  // demand.
  return set ? set->GetData().GetOnFarm().GetDemandInclShed().GetTotDMEaten(true) : 0;
}

}  // namespace

TfrmVernashow1::TfrmVernashow1(TFarmData& AFarms, QWidget* AParent)
    : TModalForm("TfrmVernashow1", AParent), FFarms(AFarms), FTimer(GetTimerFactory().CreateTimer()) {
  setWindowTitle("Vernashow 2012");
  SetWhiteLook(kShowWidth, kShowHeight, 12);

  // The blank first entry stands for "no enterprise" and shifts the kinds by one: list index 0 is
  // kind -1, index 1 is kind 0. The handlers subtract 1 to get back to the kind.
  QStringList kinds{""};
  for (const TStandardEnterpriseKind& kind : StandardEnterpriseKinds()) kinds << QString::fromUtf8(kind.MenuCaption);
  // Replaces the caption of kind 11, which sits at index 12 behind the blank entry. The kind
  // itself stays the same, but the line depends on the order of the standard kinds and on there
  // being at least twelve of them.
  kinds[12] = "Trading lambs - Winter";
  for (int k = 0; k < kRows; ++k) {
    const int top = kShowRowTop + k * kShowRowStep;
    const QString row = QString::number(k);
    edtEnt[k] = new QComboBox(this);
    edtEnt[k]->setObjectName("edtEnt" + row);
    edtEnt[k]->addItems(kinds);
    edtEnt[k]->setGeometry(8, top, 250, 22);
    // Connected after addItems, which selects the blank entry and would otherwise call
    // edtEntValidate before the row's number field, slider and labels exist.
    connect(edtEnt[k], &QComboBox::currentIndexChanged, this, [this, k] { edtEntValidate(k); });
    edtNum[k] = new TNumPanel(this);
    edtNum[k]->setObjectName("edtNum" + row);
    edtNum[k]->setGeometry(300, top, 86, 22);
    edtNum[k]->SetCaptionWidth(0);
    edtNum[k]->SetDecimals(0);
    edtNum[k]->SetFieldWidth(86);
    edtNum[k]->SetEnabled(false);
    edtNum[k]->SetOnValidate([this, k](QWidget&) { edtNumValidate(k); });
    lblMin[k] = new QLabel("0", this);
    lblMin[k]->setObjectName("lblMin" + row);
    lblMin[k]->setGeometry(394, top + 3, 12, 16);
    tbrEnt[k] = new QSlider(Qt::Horizontal, this);
    // The digits at the end of this name are how tbrEntChange finds the row, so the name must keep
    // ending in the row number.
    tbrEnt[k]->setObjectName("tbrEnt" + row);
    tbrEnt[k]->setGeometry(408, top, 110, 22);
    connect(tbrEnt[k], &QSlider::valueChanged, this, [this, k] { tbrEntChange(*tbrEnt[k]); });
    lblMax[k] = new QLabel(this);
    lblMax[k]->setObjectName("lblMax" + row);
    lblMax[k]->setGeometry(522, top + 3, 36, 16);
    lblVal[k] = new QLabel(this);
    lblVal[k]->setObjectName("lblVal" + row);
    lblVal[k]->setGeometry(560, top + 3, 36, 16);
    // The slider and its labels stay hidden until edtEntValidate sees a kind chosen for the row.
    for (QWidget* control : {static_cast<QWidget*>(tbrEnt[k]), static_cast<QWidget*>(lblMin[k]),
                             static_cast<QWidget*>(lblMax[k]), static_cast<QWidget*>(lblVal[k])})
      control->setVisible(false);
  }
  const int areaTop = kShowRowTop + kRows * kShowRowStep + 16;
  edtArea = new TNumPanel(this);
  edtArea->setObjectName("edtArea");
  edtArea->setGeometry(8, areaTop, 250, 22);
  edtArea->SetCaption("Farm Area");
  edtArea->SetSuffix("ha");
  edtArea->SetDecimals(0);
  edtArea->SetFieldWidth(80);
  edtArea->SetValue(100);
  auto* regionLabel = new QLabel("Region", this);
  regionLabel->setGeometry(8, areaTop + 33, 60, 18);
  edtRegion = new QComboBox(this);
  edtRegion->setObjectName("edtRegion");
  edtRegion->setGeometry(72, areaTop + 30, 186, 22);
  for (int r = 0; r < TVernashowProModel::kRegionCount; ++r)
    edtRegion->addItem(QString::fromStdString(TVernashowProModel::RegionName(r)));
  // Filling the box selected its first region; this takes the selection back so that the user has
  // to choose one. The handler is connected only afterwards, which is why "Go" is disabled by hand
  // below.
  edtRegion->setCurrentIndex(-1);
  connect(edtRegion, &QComboBox::currentIndexChanged, this, [this] { edtRegionChange(); });
  btnGo1 = new QPushButton("Go", this);
  btnGo1->setObjectName("btnGo1");
  btnGo1->setGeometry(183, areaTop + 70, 75, 25);
  btnGo1->setEnabled(false);
  connect(btnGo1, &QPushButton::clicked, this, [this] { btnGo1Click(); });

  pnlRight = new TCustomPanel(this);
  pnlRight->setObjectName("pnlRight");
  pnlRight->SetColor(kShowWhite);
  plotGrowth = new TPlotPanel(pnlRight);
  plotGrowth->setObjectName("plotGrowth");
  plotGrowth->SetColor(kShowWhite);
  plotCover = new TPlotPanel(pnlRight);
  plotCover->setObjectName("plotCover");
  plotCover->SetColor(kShowWhite);
  for (TPlotPanel* panel : {plotGrowth, plotCover}) ShowDaySetUpYearAxis(panel->Plot().AxisBottom());
  // Both side axes get the same top, so a curve placed by the left axis reads the same on the
  // right one.
  plotGrowth->Plot().AxisLeft().SetMaxValue(kShowGrowthMax);
  plotGrowth->Plot().AxisRight().SetMaxValue(kShowGrowthMax);
  plotCover->Plot().AxisLeft().SetMaxValue(kShowCoverMax);
  plotGrowth->Plot().AxisTop().SetCaption1("Growth");
  plotCover->Plot().AxisTop().SetCaption1("Cover");
  plotGrowth->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) { PaintGrowth(ACanvas); };
  plotCover->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) { PaintCover(ACanvas); };
  pnlDollars = new TCustomPanel(pnlRight);
  pnlDollars->setObjectName("pnlDollars");
  pnlDollars->SetColor(kShowWhite);
  pnlDollars->SetFont(TFont{.Name = "Arial", .Size = 14, .Bold = true});

  FTimer->SetInterval(kRerunDelay);
  FTimer->SetOnTimer([this] { tmrRunTimer(); });
  // The right-hand panels were created without a geometry and are placed here; FormResize uses all
  // of them, so it can't run any earlier.
  FormResize();
}

// The timer's callback holds this dialog, so it is stopped before the members go.
TfrmVernashow1::~TfrmVernashow1() { FTimer->Stop(); }

TModalResult TfrmVernashow1::ShowModal() {
  // One run is due shortly after opening. It does nothing while no region is chosen, but a dialog
  // shown again with its region still set reruns the model.
  FTimer->Start();
  return TModalForm::ShowModal();
}

void TfrmVernashow1::resizeEvent(QResizeEvent* AEvent) {
  TModalForm::resizeEvent(AEvent);
  FormResize();
}

void TfrmVernashow1::FormResize() {
  pnlRight->setGeometry(width() - kShowRightWidth, 0, kShowRightWidth, height());
  const int above = height() - kShowBandHeight;
  plotGrowth->setGeometry(0, 0, kShowRightWidth, above / 2);
  // The lower plot takes the odd pixel, so no gap is left above the dollars band: at a height of
  // 444, 409 remain above the band, split into 204 and 205.
  plotCover->setGeometry(0, above / 2, kShowRightWidth, above - above / 2);
  pnlDollars->setGeometry(0, above, kShowRightWidth, kShowBandHeight);
}

void TfrmVernashow1::edtEntValidate(int ARow) {
  const int kind = edtEnt[ARow]->currentIndex() - 1;
  const bool chosen = kind >= 0;
  // Must come before edtNumValidate, which counts a disabled field as 0. Going back to the blank
  // entry therefore also resets the slider to 0, whatever number is still in the field.
  edtNum[ARow]->SetEnabled(chosen);
  edtNum[ARow]->SetSuffix(StandardUnitSuffix(kind));
  edtNumValidate(ARow);
  for (QWidget* control : {static_cast<QWidget*>(tbrEnt[ARow]), static_cast<QWidget*>(lblMin[ARow]),
                           static_cast<QWidget*>(lblMax[ARow]), static_cast<QWidget*>(lblVal[ARow])})
    control->setVisible(chosen);
}

void TfrmVernashow1::edtNumValidate(int ARow) {
  const int value = edtNum[ARow]->GetEnabled() ? edtNum[ARow]->GetAsInteger() : 0;
  // The slider runs to twice the number, so it starts in the middle and can go equally far either
  // way: 150 gives 0 to 300 with the slider at 150. A number of 0 would leave no range to move in,
  // hence the fixed maximum.
  const int max = 2 * value > 0 ? 2 * value : kShowEmptySliderMax;
  QSlider& slider = *tbrEnt[ARow];
  {
    // The range and position are set, not moved by the visitor: no rerun.
    const QSignalBlocker quiet(&slider);
    slider.setRange(0, max);
    slider.setValue(value);
  }
  lblMax[ARow]->setText(QString::number(max));
  // Written here because the blocked signal keeps tbrEntChange from doing it. A new base number
  // thus discards an earlier slider move, and the model runs with it only at "Go" or after the
  // next slider move.
  lblVal[ARow]->setText(QString::number(value));
}

void TfrmVernashow1::tbrEntChange(QSlider& ASlider) {
  const int row = ShowDayRowOfName(ASlider.objectName().toStdString());
  if (row < 0 || row >= kRows) return;
  lblVal[row]->setText(QString::number(ASlider.value()));
  // Stopping and starting begins the delay anew at each move, so a drag leads to one model run
  // after the slider has rested for kRerunDelay, not to one per step.
  FTimer->Stop();
  FTimer->Start();
}

void TfrmVernashow1::tmrRunTimer() {
  FTimer->Stop();
  // The same condition that enables "Go": without a region the rerun is dropped, and choosing one
  // later does not make up for it.
  if (edtRegion->currentIndex() >= 0) btnGo1Click();
}

void TfrmVernashow1::edtRegionChange() { btnGo1->setEnabled(edtRegion->currentIndex() >= 0); }

void TfrmVernashow1::btnGo1Click() {
  TVernashowInput input;
  for (int k = 0; k < kRows; ++k) {
    TVernashowSlot& slot = input.Slots[static_cast<size_t>(k)];
    // Rows left blank are passed on too, with kind -1 and both numbers 0.
    slot.Kind = edtEnt[k]->currentIndex() - 1;
    slot.Base = edtNum[k]->GetEnabled() ? edtNum[k]->GetAsInteger() : 0;
    // The base comes from the field and the modified number from the slider: with 200 typed and
    // the slider dragged to 250, the slot holds 200 and 250. Untouched, the slider equals the
    // base.
    slot.Modified = tbrEnt[k]->value();
  }
  input.Area = edtArea->GetValue();
  input.Region = edtRegion->currentIndex();
  input.Name = "LOCAL_TEST";
  TFarm* farm = FFarms.GetCurrent();
  // A farm is added only when there is no current one; otherwise the run works on the farm that is
  // already there.
  if (!farm) farm = &FFarms.AddFarm();
  // Runs to its end on the calling thread, so the repaint that follows finds the finished results.
  TVernashowProModel().RunModel(*farm, input);
  RepaintPlots();
}

std::string TfrmVernashow1::DollarsText() const {
  TFarm* farm = FFarms.GetCurrent();
  // Without a farm the caption is empty rather than a zero amount.
  if (!farm) return {};
  return farm->GetContext().GetDollarSign() + " " + FormatPattern(farm->GetVernashowDollars(), "0");
}

void TfrmVernashow1::RepaintPlots() {
  pnlDollars->SetCaption(DollarsText());
  for (TPlotPanel* panel : {plotGrowth, plotCover}) {
    panel->Invalidate();
    panel->update();
  }
}

void TfrmVernashow1::PaintGrowth(TQtCanvas& ACanvas) {
  TPlotFrame& chart = plotGrowth->Plot();
  TFarm* farm = FFarms.GetCurrent();
  TPlan* plan = farm ? farm->GetPlan() : nullptr;
  if (!plan) return;
  const TMonthList& months = farm->GetCalendar().GetDisplay().GetMonths();
  const TPlotAxis& bottom = chart.AxisBottom();
  const TPlotAxis& left = chart.AxisLeft();
  // Joins one value per month at the month's middle: on the axis from 0 to 12 the first point lies
  // at 0.5 and the twelfth at 11.5. The pen goes back to width 1 for whatever is drawn next.
  const auto line = [&](TColour AColour, const std::vector<float>& AValues) {
    ACanvas.SetPenWidth(2);
    ACanvas.SetPenColour(chart.ProcessColor(AColour));
    for (size_t i = 0; i < AValues.size(); ++i) {
      const int x = bottom.Position(static_cast<float>(i) + 0.5f);
      const int y = left.Position(AValues[i]);
      if (i == 0)
        ACanvas.MoveTo(x, y);
      else
        ACanvas.LineTo(x, y);
    }
    ACanvas.SetPenWidth(1);
  };
  std::vector<float> growth;
  for (int i = 0; i < months.GetCount(); ++i) {
    const TModelPeriodSet* set = ShowDayModelMonth(*plan, months.GetMonth(i)->GetCode());
    growth.push_back(set ? set->GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(pgrPot2) : 0);
  }
  line(kShowGreen, growth);
  // The eaten dry matter is for the whole farm, so it is divided by this area to share the growth
  // curve's scale per hectare. An area of 0 gives flat zero lines instead of a division by zero.
  const float area = plan->GetDenomArea(-1);
  const TEnterpriseList& enterprises = plan->GetEnterprises();
  // Kept across the enterprises and drawn after each, so every line lies on top of the ones before
  // and the last is the total. On 100 ha, enterprises eating 1000 and 500 kg a day give lines at
  // 10 and 15.
  std::vector<float> stacked(static_cast<size_t>(months.GetCount()), 0);
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    for (int i = 0; i < months.GetCount(); ++i)
      stacked[static_cast<size_t>(i)] +=
          area > 0 ? ShowDayDailyEaten(*enterprises.GetEnterprise(e), months.GetMonth(i)->GetCode()) / area : 0;
    line(kShowRed, stacked);
  }
}

void TfrmVernashow1::PaintCover(TQtCanvas& ACanvas) {
  TPlotFrame& chart = plotCover->Plot();
  TFarm* farm = FFarms.GetCurrent();
  TPlan* plan = farm ? farm->GetPlan() : nullptr;
  if (!plan) return;
  const TMonthList& months = farm->GetCalendar().GetDisplay().GetMonths();
  const TPlotAxis& bottom = chart.AxisBottom();
  const TPlotAxis& left = chart.AxisLeft();
  ACanvas.SetPenWidth(2);
  ACanvas.SetPenColour(chart.ProcessColor(kShowGreen));
  // Each month is a segment from its start cover at i to its finish cover at i + 1. Where a month
  // starts at another cover than the last one finished with, the line to the new start is a
  // vertical step: a finish of 2200 and a start of 2100 drop by 100 at the boundary.
  for (int i = 0; i < months.GetCount(); ++i) {
    const TModelPeriodSet* set = ShowDayModelMonth(*plan, months.GetMonth(i)->GetCode());
    // A month without results is drawn at 0, so the months after it keep their places on the axis.
    const float start = set ? set->GetData().GetPasture().GetStartCover() : 0;
    const float finish = set ? set->GetData().GetPasture().GetFinishCover() : 0;
    const int x = bottom.Position(static_cast<float>(i));
    if (i == 0)
      ACanvas.MoveTo(x, left.Position(start));
    else
      ACanvas.LineTo(x, left.Position(start));
    ACanvas.LineTo(bottom.Position(static_cast<float>(i + 1)), left.Position(finish));
  }
  ACanvas.SetPenWidth(1);
}
