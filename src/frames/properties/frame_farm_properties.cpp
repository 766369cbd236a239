/*
 * Shows a farm's general data on a column of cards and passes edits to the farm, its plan or its
 * context. The constructor builds the fields and their handlers once; Refresh then looks up the
 * selected farm, keeps pointers to its parts, decides which cards show, lays them out and calls
 * Fill for the values. Fill also decides what may be edited, from the lock, the diagnostic state
 * and the chosen methods, and the validating handlers rely on the read-only state it leaves. The
 * rules for months, schedules and farm classes are in the farm_sheet functions.
 */
#include "frames/properties/frame_farm_properties.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>

#include "common/app/tovrel_persist.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/mini_button.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/base/card_list.h"
#include "frames/properties/farm_sheet_values.h"
#include "frames/properties/property_cards.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_list.h"
#include "model/land/blocks.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/area_data.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

using property_cards::NewCard;
using property_cards::NewCheck;
using property_cards::PlaceField;

namespace {

constexpr int kFarmFieldWidth = 260;    // pixels
constexpr int kFarmCaptionWidth = 120;  // pixels
constexpr int kStripHeight = 30;    // pixels: the farm page's sheet is 30 taller than its cards for the bottom strip
constexpr TColour kSavedByGrey = clGray;

// The help picture: a blue disc with a white question mark.
QPixmap HelpPicture() {
  QPixmap picture(16, 16);
  // A new pixmap's contents are undefined, so it is cleared first; the corners outside the disc
  // stay transparent.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(ToQColor(RGBColor(0, 90, 200)));
  // Without a pen the disc has no outline. The pen is set again below, as the text is drawn with
  // it.
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(0, 0, 16, 16);
  painter.setPen(ToQColor(clWhite));
  QFont font("Arial");
  font.setPixelSize(12);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, "?");
  return picture;
}

// A label that raises a handler when clicked.
class TClickLabel : public QLabel {
public:
  using QLabel::QLabel;
  // A plain function member and not a signal, so the class needs no Q_OBJECT. It may be left
  // empty.
  std::function<void()> OnClick;

protected:
  void mouseReleaseEvent(QMouseEvent* AEvent) override {
    QLabel::mouseReleaseEvent(AEvent);
    if (AEvent->button() == Qt::LeftButton && OnClick) OnClick();
  }
};

TNumPanel* NewFarmNum(TCustomPanel* ACard, const std::string& ACaption, int ARow, const std::string& ASuffix, int ADecimals) {
  return property_cards::NewNum(ACard, ACaption, ARow, ASuffix, ADecimals, kFarmFieldWidth, kFarmCaptionWidth);
}

TStringPanel* NewText(TCustomPanel* ACard, const std::string& ACaption, int ARow) {
  auto* field = new TStringPanel(ACard);
  PlaceField(*field, ACaption, ARow, kFarmFieldWidth, kFarmCaptionWidth);
  return field;
}

TListPanel* NewList(TCustomPanel* ACard, const std::string& ACaption, int ARow) {
  auto* field = new TListPanel(ACard);
  PlaceField(*field, ACaption, ARow, kFarmFieldWidth, kFarmCaptionWidth);
  return field;
}

// Sets both text roles because Qt's widgets differ in the one they paint with: labels use
// WindowText, entry fields use Text.
void SetFontColor(QWidget& AWidget, TColour AColor) {
  QPalette palette = AWidget.palette();
  palette.setColor(QPalette::WindowText, ToQColor(AColor));
  palette.setColor(QPalette::Text, ToQColor(AColor));
  AWidget.setPalette(palette);
}

}  // namespace

TFrameFarmProperties::TFrameFarmProperties(QWidget* AOwner) : TFrameProperties(AOwner) {
  FEditable = true;
  Title().SetPageName("Farm Properties");
  Title().UID = 267;
  // Read once, as the layout of the Area card below depends on it; Refresh does not look at the
  // setting again.
  FShowEffec = FindPersist() && GetPersist().GetAsBool("ShowEffectiveArea");

  pnlName = NewCard(PanelFront, "Name");
  edtName = NewText(pnlName, "Farm Name", 0);
  // Whether the name may be edited is decided in Fill, through SetReadOnly; the handler checks
  // only that there is a farm.
  edtName->SetOnValidate([this](QWidget&) {
    if (FFarm) FFarm->SetName(edtName->GetText());
  });
  edtScenario = NewText(pnlName, "File Name", 1);
  edtScenario->SetOnValidate([this](QWidget&) {
    if (FFarm) FFarm->SetScenarioName(edtScenario->GetText());
  });
  cbxIsReal = NewCheck(pnlName, "This is a real farm.", 2, kFarmFieldWidth);
  // Qt sends clicked only for the user's action, not for setChecked, so Fill can set this box and
  // the others without writing back to the model.
  connect(cbxIsReal, &QCheckBox::clicked, this, [this](bool AChecked) {
    if (FContext && !GetLocked()) FContext->SetIsReal(AChecked);
  });
  edtFonterraShares = NewFarmNum(pnlName, "Fonterra Shares", 3, "", 0);
  edtFonterraShares->SetDisplayZero(false);

  pnlArea = NewCard(PanelFront, "Area");
  edtTotalArea = NewFarmNum(pnlArea, "Total Area", 0, "ha", 1);
  edtFarmArea = NewFarmNum(pnlArea, "Farm Area", 1, "ha", 1);
  edtEffective = NewFarmNum(pnlArea, "Effective Area", 2, "ha", 1);
  edtGrazing = NewFarmNum(pnlArea, "Grazing Area", 3, "ha", 1);
  // The areas are results of the plan's blocks and land periods, so they are shown and not entered
  // here.
  for (TNumPanel* field : {edtTotalArea, edtFarmArea, edtEffective, edtGrazing}) field->SetReadOnly(true);
  if (!FShowEffec) {
    // Grazing Area moves up into the row of the hidden field, so the card has no gap in the
    // middle.
    edtGrazing->move(edtGrazing->x(), edtEffective->y());
    edtEffective->hide();
  }
  auto* help = new TClickLabel(pnlArea);
  help->setPixmap(HelpPicture());
  help->resize(16, 16);
  help->setCursor(Qt::PointingHandCursor);
  help->OnClick = [this] {
    if (OnHelp) OnHelp(*this, "Area");
  };
  imgHelpArea = help;

  pnlCalendar = NewCard(PanelFront, "Calendar");
  edtStartMonth = NewList(pnlCalendar, "Start Month", 0);
  edtStartMonth->SetOnValidate([this](QWidget&) { edtStartMonthValidate(); });
  edtStartYear = NewFarmNum(pnlCalendar, "Start Year", 1, "", 0);
  edtStartYear->SetOnValidate([this](QWidget&) { edtStartYearValidate(); });
  edtCurrentMonth = NewText(pnlCalendar, "Current Month", 2);
  edtCurrentMonth->SetReadOnly(true);
  // The field itself takes no typing; the month changes only through its two arrows, which Fill
  // shows or hides.
  edtCurrentMonth->ButtonNext().SetOnClick([this](QWidget&) { CurrentMonthStep(true); });
  edtCurrentMonth->ButtonPrev().SetOnClick([this](QWidget&) { CurrentMonthStep(false); });

  pnlLocation = NewCard(PanelFront, "Location");
  edtRegion = NewText(pnlLocation, "Region", 0);
  edtDistrict = NewText(pnlLocation, "District", 1);
  edtRegion->SetReadOnly(true);
  edtDistrict->SetReadOnly(true);
  edtFarmClass = NewList(pnlLocation, "Farm Class", 2);
  edtFarmClass->SetItems(farm_sheet::FarmClassItems());
  edtFarmClass->SetOnValidate([this](QWidget&) { edtFarmClassValidate(); });

  pnlFinancial = NewCard(PanelFront, "Financial");
  edtPrices = NewList(pnlFinancial, "Schedule", 0);
  edtPrices->SetOnValidate([this](QWidget&) { edtPricesValidate(); });
  edtExpenses = NewList(pnlFinancial, "Expenses", 1);
  edtExpenses->SetOnValidate([this](QWidget&) {
    // The farm and the plan are both needed: the farm owns the list the index refers to, the plan
    // takes the choice.
    if (!FFarm || !FPlan) return;
    const int index = edtExpenses->GetItemIndex();
    // An index of -1, nothing selected, or one past the end leaves the plan's expenses as they
    // are.
    if (index >= 0 && index < FFarm->GetExpensePlans().GetCount())
      FPlan->SetExpensePlan(FFarm->GetExpensePlans().GetPlan(index));
  });
  edtCapVal = NewList(pnlFinancial, "Stock Capital Value", 2);
  edtCapVal->SetOnValidate([this](QWidget&) { edtCapValValidate(); });
  edtCapValMonth = NewText(pnlFinancial, "Month", 3);
  edtCapValMonth->SetReadOnly(true);
  edtCapValMonth->ButtonNext().SetVisible(true);
  edtCapValMonth->ButtonPrev().SetVisible(true);
  edtCapValMonth->ButtonNext().SetOnClick([this](QWidget&) { CapValMonthStep(true); });
  edtCapValMonth->ButtonPrev().SetOnClick([this](QWidget&) { CapValMonthStep(false); });

  pnlInitial = NewCard(PanelFront, "Initial Pasture Conditions");
  edtCover = NewFarmNum(pnlInitial, "Cover", 0, "kgDM/ha", 0);
  edtControl = NewFarmNum(pnlInitial, "Pasture Control", 1, "%", 1);
  edtPctGreen = NewFarmNum(pnlInitial, "Percent Green", 2, "%", 1);
  edtPctDead = NewFarmNum(pnlInitial, "Percent Dead", 3, "%", 1);
  edtPctStem = NewFarmNum(pnlInitial, "Percent Stem", 4, "%", 1);
  edtPctStem->SetReadOnly(true);
  // A zero is shown as an empty field here.
  for (TNumPanel* field : {edtCover, edtControl, edtPctGreen, edtPctDead, edtPctStem}) field->SetDisplayZero(false);
  // These three are percentages the user enters, so they stop at 100. The cover is an amount per
  // hectare and gets no such limit.
  for (TNumPanel* field : {edtControl, edtPctGreen, edtPctDead}) field->SetRangeMax(100);
  edtCover->SetOnValidate([this](QWidget&) {
    if (FPlan) FPlan->GetPastoralBlocks().SetInitialCover(edtCover->GetValue());
  });
  edtControl->SetOnValidate([this](QWidget&) {
    // The control is kept as a fraction but shown in percent: 85 in the field is stored as 0.85,
    // and Fill multiplies by 100 again. The green and dead shares are stored in percent, without
    // conversion.
    if (FPlan) FPlan->GetPastoralBlocks().SetInitialControl(edtControl->GetValue() / 100);
  });
  edtPctGreen->SetOnValidate([this](QWidget&) {
    if (FPlan) FPlan->GetPastoralBlocks().SetInitialPctGreen(edtPctGreen->GetValue());
  });
  edtPctDead->SetOnValidate([this](QWidget&) {
    if (FPlan) FPlan->GetPastoralBlocks().SetInitialPctDead(edtPctDead->GetValue());
  });

  pnlDiagnostic = NewCard(PanelFront, "Diagnostic");
  // The card's heading is found by its object name, so NewCard must keep naming that label
  // "heading"; the result is used without a test.
  SetFontColor(*pnlDiagnostic->findChild<QLabel*>("heading"), clFuchsia);
  edtReference = NewCheck(pnlDiagnostic, "Reference File (retains databases)", 0, kFarmFieldWidth);
  edtBlockAvg = NewCheck(pnlDiagnostic, "Use block average cover", 1, kFarmFieldWidth);
  SetFontColor(*edtReference, clFuchsia);
  SetFontColor(*edtBlockAvg, clFuchsia);
  connect(edtReference, &QCheckBox::clicked, this, [this](bool AChecked) {
    if (FFarm && !GetLocked()) FFarm->SetReference(AChecked);
  });
  connect(edtBlockAvg, &QCheckBox::clicked, this, [this](bool AChecked) {
    if (FPlan && !GetLocked()) FPlan->SetUseBlockAvg(AChecked);
  });

  // The strip is not a card: it is fixed to the bottom of PanelFront and left out of ArrangeCards,
  // so Refresh has to add its height itself.
  pnlBottom = new TCustomPanel(PanelFront);
  pnlBottom->SetCaption("");
  pnlBottom->SetBevelOuter(bvNone);
  pnlBottom->SetAlign(alBottom);
  pnlBottom->resize(pnlBottom->width(), kStripHeight);
  cbxIncludeInReports = new QCheckBox("Include in Compare Reports", pnlBottom);
  cbxIncludeInReports->setGeometry(property_cards::kFieldLeft + 2, 5, 220, 21);
  connect(cbxIncludeInReports, &QCheckBox::clicked, this, [this](bool AChecked) {
    if (FFarm && !GetLocked()) FFarm->SetIncludeInReports(AChecked);
  });
  lblSavedBy = new QLabel(pnlBottom);
  lblSavedBy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont small = lblSavedBy->font();
  small.setPointSize(6);
  lblSavedBy->setFont(small);
  SetFontColor(*lblSavedBy, kSavedByGrey);
  Loaded();
}

// The handlers use this object's members, which are gone by the time Qt deletes the child fields,
// so the fields are detached while both still exist.
TFrameFarmProperties::~TFrameFarmProperties() { property_cards::DetachFields(*this); }

const TViewFrameClass& TFrameFarmProperties::FrameFarmPropertiesClass() {
  static const TViewFrameClass kClass{"TFrameFarmProperties",
                                      [](QWidget* AOwner) { return new TFrameFarmProperties(AOwner); },
                                      &TFrameProperties::FramePropertiesClass()};
  return kClass;
}

// False without a farm, so it may be asked before the first Refresh.
bool TFrameFarmProperties::Diagnostic() const { return FFarm && FFarm->GetDiagnostic(); }

void TFrameFarmProperties::Refresh() {
  TFrameProperties::Refresh();
  show();
  EnableOutputs(false, false);
  Title().SetPageName("Farm Properties");
  FFarm = dynamic_cast<TFarm*>(GetSelObject());
  if (!FFarm) return;
  // The pointers are looked up again on each refresh, since another farm, or another plan of the
  // same farm, may be selected by then.
  FPlan = FFarm->GetPlan();
  FCal = &FFarm->GetCalendar();
  FContext = &FFarm->GetContext();
  FLongTerm = FFarm->GetLongTerm();
  // Refreshing this page changes the model here: the flag is cleared on each farm that is shown.
  FFarm->SetUseAusModel(false);

  const bool diagnostic = Diagnostic();
  // A long-term farm has no initial pasture card; Fill skips the card's values on the same
  // condition.
  pnlInitial->setVisible(!FLongTerm);
  pnlDiagnostic->setVisible(diagnostic);
  edtFarmClass->setVisible(FContext->GetNZ());
  // The visibility is settled before the cards are arranged, and the required height is read only
  // afterwards, so that all three agree.
  ArrangeCards({pnlName, pnlArea, pnlCalendar, pnlLocation, pnlFinancial, pnlInitial, pnlDiagnostic});
  // Room for the bottom strip below the cards.
  PanelBack->resize(PanelBack->width(), Cards().RequiredHeight() + 2 + kStripHeight);
  FrameResize();
  // Placed after the resizing, since it goes by the strip's new width: 150 pixels wide and
  // starting 160 from the right edge, it leaves a margin of 10.
  lblSavedBy->setGeometry(pnlBottom->width() - 160, 5, 150, 21);
  RefreshScale();
  Fill();
}

// Needs FFarm, FPlan, FCal and FContext to be set and tests none of them; Refresh calls it only
// after it has found a farm and looked them up.
void TFrameFarmProperties::Fill() {
  const bool locked = GetLocked();
  const bool diagnostic = Diagnostic();
  const int unit = GetSelUnit();
  TPlan& plan = *FPlan;

  edtName->SetText(FFarm->GetName());
  edtScenario->SetText(FFarm->GetScenarioName());
  // The names can be edited only in the diagnostic state, and not while the page is locked.
  edtName->SetReadOnly(!diagnostic || locked);
  edtScenario->SetReadOnly(!diagnostic || locked);
  cbxIsReal->setChecked(FContext->GetIsReal());
  cbxIsReal->setEnabled(!locked);
  // No value is read for this field: it is kept blank and read-only.
  edtFonterraShares->SetText("");
  edtFonterraShares->SetReadOnly(true);

  edtTotalArea->SetValue(plan.GetBlocks().GetAreaTotal(unit));
  edtFarmArea->SetValue(plan.GetBlocks().GetAreaFarm(unit));
  // There may be no land periods for the selected unit; the effective and grazing areas then show
  // as 0.
  TLandPeriodList* land = plan.GetLandPeriods()->GetByUnit(unit);
  const TAreaData* area = land ? &land->GetDisplay().GetData().GetArea() : nullptr;
  edtEffective->SetValue(area ? area->GetEffective() : 0);
  edtGrazing->SetValue(area ? area->GetPasture() : 0);

  const TMonthRange& display = FCal->GetDisplay();
  // The list is made from the present start month and its first item selected, so the index that
  // edtStartMonthValidate passes on is a position in this list and not a month number.
  edtStartMonth->SetItems(farm_sheet::StartMonthNames(display.GetStart1Month()));
  edtStartMonth->SetItemIndex(0);
  edtStartMonth->SetReadOnly(farm_sheet::StartMonthReadOnly(*FFarm, locked, diagnostic));
  TFont startFont = edtStartMonth->GetFieldFont();
  // The colour is set in both cases, so the field turns black again once the diagnostic state or
  // the stock is gone.
  startFont.Color = diagnostic && plan.GetAnyStock(-1) ? clFuchsia : clBlack;
  edtStartMonth->SetFieldFont(startFont);
  edtStartYear->SetAsInteger(display.GetStart1Year());
  edtStartYear->SetReadOnly(farm_sheet::StartYearReadOnly(*FFarm, locked));
  const int current = FCal->GetCurrent1Code();
  edtCurrentMonth->SetText(farm_sheet::CurrentMonthText(current));
  edtCurrentMonth->SetEnabled(!FCal->GetCurrentIsNull());
  edtCurrentMonth->ButtonNext().SetVisible(diagnostic);
  edtCurrentMonth->ButtonPrev().SetVisible(diagnostic);
  edtCurrentMonth->ButtonNext().SetEnabled(diagnostic);
  edtCurrentMonth->ButtonPrev().SetEnabled(diagnostic);

  edtRegion->SetText(FContext->GetRegionName());
  edtDistrict->SetText(FContext->GetDistrictName());
  edtFarmClass->SetItemIndex(farm_sheet::FarmClassIndex(FFarm->GetFarmClass()));
  edtFarmClass->SetReadOnly(locked);

  // The items, the selected position and the local copy come from one call, so that they describe
  // the same list.
  const farm_sheet::TScheduleItems schedules = farm_sheet::FarmScheduleItems(*FFarm, plan);
  edtPrices->SetItems(schedules.Items);
  edtPrices->SetItemIndex(schedules.Selected);
  FLocalCopy = schedules.LocalCopy;
  edtPrices->SetReadOnly(locked);
  std::vector<std::string> expenses;
  // Stays -1, nothing selected, when the plan's expenses are not among the farm's. Plans are
  // compared by pointer, so two with the same name are told apart. The items keep the farm's order
  // because the handler uses the position to fetch the plan.
  int expenseIndex = -1;
  const TExpensePlanList& expensePlans = FFarm->GetExpensePlans();
  for (int i = 0; i < expensePlans.GetCount(); ++i) {
    expenses.push_back(expensePlans.GetPlan(i)->GetName());
    if (expensePlans.GetPlan(i) == plan.GetExpensePlan()) expenseIndex = i;
  }
  edtExpenses->SetItems(expenses);
  edtExpenses->SetItemIndex(expenseIndex);
  edtExpenses->SetReadOnly(locked);
  const TCapValMethod method = plan.GetCapValMethod();
  // The items depend on the UK flag, so edtCapValValidate has to pass the same flag when it turns
  // a position back into a method.
  edtCapVal->SetItems(farm_sheet::CapValItems(FContext->GetUK()));
  edtCapVal->SetItemIndex(farm_sheet::CapValIndex(method));
  edtCapVal->SetReadOnly(locked);
  // Two methods have a month, but only cmStoreFixed lets the user change it: with cmDefra the
  // month shows and both arrows are disabled, and with the other methods the field is empty.
  const bool withMonth = method == cmStoreFixed || method == cmDefra;
  edtCapValMonth->SetEnabled(withMonth);
  edtCapValMonth->SetText(withMonth ? farm_sheet::CapValMonthText(plan.GetCapValMonthCode()) : "");
  edtCapValMonth->ButtonNext().SetEnabled(method == cmStoreFixed && !locked);
  edtCapValMonth->ButtonPrev().SetEnabled(method == cmStoreFixed && !locked);

  if (!FLongTerm) {
    const TPastoralBlockList& blocks = plan.GetPastoralBlocks();
    edtCover->SetValue(blocks.GetInitialCover());
    edtControl->SetValue(blocks.GetInitialControl() * 100);
    edtPctGreen->SetValue(blocks.GetInitialPctGreen());
    edtPctDead->SetValue(blocks.GetInitialPctDead());
    edtPctStem->SetValue(blocks.GetInitialPctStem());
  }
  // Percent Stem is missing here because the constructor made it read-only for good.
  for (TNumPanel* field : {edtCover, edtControl, edtPctGreen, edtPctDead}) field->SetReadOnly(locked || FLongTerm);

  edtReference->setChecked(FFarm->GetReference());
  edtBlockAvg->setChecked(plan.GetUseBlockAvg());
  edtReference->setEnabled(!locked);
  edtBlockAvg->setEnabled(!locked);
  cbxIncludeInReports->setChecked(FFarm->GetIncludeInReports());
  cbxIncludeInReports->setEnabled(!locked);
  lblSavedBy->setText(QString::fromStdString(FFarm->GetSavedBy()));
}

// The strip takes the same colour as the panel it lies on, so it does not stand out as a separate
// bar.
void TFrameFarmProperties::RefreshColor() {
  TFrameProperties::RefreshColor();
  const TColour face = Palette().PropertiesPanel().Face();
  PanelFront->SetColor(face);
  pnlBottom->SetColor(face);
}

void TFrameFarmProperties::RefreshScale() {
  TFrameProperties::RefreshScale();
  const int size = imgHelpArea->width();
  // Puts the help picture in the card's top right corner, with a gap of a fifth of its size: at 16
  // pixels it starts 19 from the right edge, which leaves 3 beside it, and 3 from the top.
  imgHelpArea->move(pnlArea->width() - static_cast<int>(std::nearbyint(1.2 * size)),
                    static_cast<int>(std::nearbyint(0.2 * size)));
}

void TFrameFarmProperties::edtStartMonthValidate() {
  // The field's read-only state already combines the lock with farm_sheet's own conditions, so
  // testing it covers them all; the handlers below do the same.
  if (!FFarm || edtStartMonth->GetReadOnly()) return;
  farm_sheet::ChangeStartMonth(*FFarm, edtStartMonth->GetItemIndex());
}

void TFrameFarmProperties::edtStartYearValidate() {
  if (!FFarm || edtStartYear->GetReadOnly()) return;
  farm_sheet::ChangeStartYear(*FFarm, edtStartYear->GetAsInteger());
}

void TFrameFarmProperties::edtFarmClassValidate() {
  if (!FFarm || edtFarmClass->GetReadOnly()) return;
  farm_sheet::ChooseFarmClass(*FFarm, edtFarmClass->GetItemIndex());
}

void TFrameFarmProperties::edtPricesValidate() {
  if (!FFarm || !FPlan || edtPrices->GetReadOnly()) return;
  // The text goes along with the position, so ChooseFarmSchedule has both to identify the schedule
  // by.
  farm_sheet::ChooseFarmSchedule(*FFarm, *FPlan, edtPrices->GetItemIndex(), edtPrices->GetText());
}

void TFrameFarmProperties::edtCapValValidate() {
  if (!FPlan || !FContext || edtCapVal->GetReadOnly()) return;
  // Left without a value on purpose of the call below: it is read only when CapValMethodAt reports
  // that the position stands for a method. Otherwise the plan keeps its present one.
  TCapValMethod method;
  if (farm_sheet::CapValMethodAt(edtCapVal->GetItemIndex(), FContext->GetUK(), method)) FPlan->SetCapValMethod(method);
}

void TFrameFarmProperties::CurrentMonthStep(bool ANext) {
  // The same condition on which Fill shows and enables the arrows.
  if (!FFarm || !Diagnostic()) return;
  farm_sheet::StepCurrentMonth(*FFarm, ANext);
}

void TFrameFarmProperties::CapValMonthStep(bool ANext) {
  // Repeats the conditions on which Fill enables the arrows, so a step that arrives in another
  // state changes nothing.
  if (!FPlan || GetLocked() || FPlan->GetCapValMethod() != cmStoreFixed) return;
  farm_sheet::StepCapValMonth(*FPlan, ANext);
}
