/*
 * Shows a unit's name, colour and areas on two cards and writes name and colour changes back to
 * that unit. Refresh resolves the selection to a plan, looks the unit up in it and keeps it in
 * FUnit, which the name and colour handlers work on and which they test for null first. Clicks on
 * the colour panel and the help mark arrive through the event filter. A name is written by the
 * field's validation or, while it is still being typed, by TidyUp.
 */
#include "reports/pasture/frames/frame_unit_properties.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "common/app/feature_set.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/properties/property_cards.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/dialog/color_dialog.h"
#include "reports/pasture/unit_properties_values.h"

namespace {

constexpr int kFieldWidth = 143 + 100;  // pixels: the field 143 after a caption of 100
constexpr int kCaptionWidth = 100;      // pixels
constexpr int kColorWidth = 144;        // pixels
constexpr int kHelpSize = 16;           // pixels

// The unit of the selected plan, or of the selected farm's current plan.
TPlan* PlanOf(TUndoObject* AObject) {
  if (auto* plan = dynamic_cast<TPlan*>(AObject)) return plan;
  if (auto* farm = dynamic_cast<TFarm*>(AObject)) return farm->GetPlan();
  // A selected unit serves only to find its plan; which unit the page shows still comes from
  // GetSelUnit in Refresh.
  if (auto* unit = dynamic_cast<TFarmlet*>(AObject)) return TPlan::GetOwnerPlan(unit);
  // Reached for a null selection too, since dynamic_cast of a null pointer gives null. Refresh
  // then leaves FUnit null.
  return nullptr;
}

bool DgnReportsActive() {
  const TFarmData* farms = FindFarmData();
  // With no farm data the feature counts as inactive.
  return farms && farms->GetFeatures().DgnReports().GetActive();
}

}  // namespace

TFrameUnitProperties::TFrameUnitProperties(QWidget* AOwner) : TFrameProperties(AOwner) {
  FEditable = true;
  FUnitAware = true;
  Title().SetPageName("Unit Properties");
  Title().UID = 374;

  pnlName = property_cards::NewCard(PanelFront, "Name");
  edtName = new TStringPanel(pnlName);
  property_cards::PlaceField(*edtName, "Name", 0, kFieldWidth, kCaptionWidth);
  edtName->SetOnValidate([this](QWidget&) { edtNameValidate(); });
  lblColor = new QLabel(QStringLiteral("Display Colour"), pnlName);
  lblColor->setGeometry(property_cards::kFieldLeft, property_cards::RowTop(1), kCaptionWidth,
                        property_cards::kFieldHeight);
  pnlColor = new QLabel(pnlName);
  pnlColor->setGeometry(property_cards::kFieldLeft + kCaptionWidth, property_cards::RowTop(1), kColorWidth,
                        property_cards::kFieldHeight);
  pnlColor->setAlignment(Qt::AlignCenter);
  pnlColor->setAutoFillBackground(true);
  pnlColor->setFrameShape(QFrame::Box);
  pnlColor->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so the mouse release is caught in eventFilter instead.
  pnlColor->installEventFilter(this);

  pnlArea = property_cards::NewCard(PanelFront, "Area");
  const auto area = [this](const char* ACaption, int ARow) {
    TNumPanel* field = property_cards::NewNum(pnlArea, ACaption, ARow, "ha", 1, kFieldWidth, kCaptionWidth);
    // An area of zero is a real figure here and is shown as such rather than left blank.
    field->SetDisplayZero(true);
    field->SetReadOnly(true);
    return field;
  };
  edtTotalArea = area("Total Area", 0);
  edtFarmArea = area("Farm Area", 1);
  edtEffective = area("Effective Area", 2);
  edtGrazing = area("Grazing Area", 3);
  imgHelpArea = new QLabel(QStringLiteral("?"), pnlArea);
  imgHelpArea->setAlignment(Qt::AlignCenter);
  imgHelpArea->setToolTip(QStringLiteral("Area"));
  imgHelpArea->setCursor(Qt::PointingHandCursor);
  imgHelpArea->setGeometry(property_cards::kFieldLeft + kFieldWidth - kHelpSize, 2, kHelpSize, kHelpSize);
  imgHelpArea->installEventFilter(this);
  Loaded();
}

TFrameUnitProperties::~TFrameUnitProperties() {
  // Cleared before the fields are detached, so that a validation fired during teardown finds no
  // unit in edtNameValidate and writes nothing.
  FUnit = nullptr;
  property_cards::DetachFields(*this);
}

const TViewFrameClass& TFrameUnitProperties::FrameUnitPropertiesClass() {
  static const TViewFrameClass kClass{"TFrameUnitProperties",
                                      [](QWidget* AOwner) { return new TFrameUnitProperties(AOwner); },
                                      &TFrameProperties::FramePropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameUnitProperties::GetFrameClass() const { return FrameUnitPropertiesClass(); }

bool TFrameUnitProperties::eventFilter(QObject* AWatched, QEvent* AEvent) {
  // The type test must come before the cast, which is valid only for mouse events. Returning true
  // consumes the release; everything else goes on to the base class.
  if ((AWatched == pnlColor || AWatched == imgHelpArea) && AEvent->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
    if (AWatched == pnlColor)
      pnlColorClick();
    else
      imgHelpAreaClick();
    return true;
  }
  return TFrameProperties::eventFilter(AWatched, AEvent);
}

void TFrameUnitProperties::Refresh() {
  TFrameProperties::Refresh();
  TPlan* plan = PlanOf(GetSelObject());
  // Looked up afresh on each refresh because FUnit is not owned and the selection may have moved
  // to another plan or unit.
  FUnit = plan ? plan->GetFarmlets().GetUnit(GetSelUnit()) : nullptr;
  show();
  EnableOutputs(false, false);
  Title().SetPageName("Properties");
  // Without a unit the fields keep their contents, and the name and colour handlers do nothing
  // because FUnit is null.
  if (!FUnit) return;
  const bool locked = GetLocked();
  edtName->SetText(FUnit->GetName());
  // This flag also guards the writing side: edtNameValidate and TidyUp both return early on a
  // read-only field.
  edtName->SetReadOnly(locked || FUnit->GetIsWholeFarm());

  const unit_properties::TUnitAreas areas = unit_properties::ReadUnitAreas(*plan, GetSelUnit());
  edtTotalArea->SetValue(areas.Total);
  edtFarmArea->SetValue(areas.Farm);
  edtEffective->SetValue(areas.Effective);
  edtGrazing->SetValue(areas.Grazing);

  const bool wholeFarm = FUnit->GetIsWholeFarm();
  const bool dgnReports = DgnReportsActive();
  QPalette colours = pnlColor->palette();
  // The whole-farm unit gets the page's background colour, so the panel shows no colour of its own
  // for it.
  colours.setColor(QPalette::Window, ToQColor(wholeFarm ? PanelFront->GetColor() : FUnit->GetColor()));
  colours.setColor(QPalette::WindowText, ToQColor(dgnReports ? FUnit->TextColor() : 0x000000));
  pnlColor->setPalette(colours);
  pnlColor->setText(QString::fromStdString(unit_properties::ColourPanelText(*FUnit, locked, dgnReports)));
  ArrangeCards({pnlName, pnlArea});
  // Placed after ArrangeCards, which can change the card's width. In a card 300 pixels wide the
  // mark lands at 300 - 16 - 4 = 280.
  imgHelpArea->move(pnlArea->width() - kHelpSize - 4, 2);
}

void TFrameUnitProperties::TidyUp() {
  TFrameProperties::TidyUp();
  // FUnit alone is not enough, as it is renewed only in Refresh while the selection may have been
  // cleared since. The focus test limits the write to a name still being typed.
  if (!GetSelObject() || !FUnit || !edtName->Focused() || edtName->GetReadOnly()) return;
  // An unchanged name is not written again.
  if (edtName->GetText() != FUnit->GetName()) FUnit->SetName(edtName->GetText());
}

void TFrameUnitProperties::edtNameValidate() {
  if (!FUnit || edtName->GetReadOnly()) return;
  unit_properties::ApplyName(*FUnit, edtName->GetText());
}

void TFrameUnitProperties::pnlColorClick() {
  if (!FUnit || FUnit->GetIsWholeFarm() || GetLocked()) return;
  const std::optional<uint32_t> chosen = GetColorDialog().Execute(FUnit->GetColor());
  // No value means the dialog ended without a choice, and the unit keeps its colour.
  if (!chosen) return;
  FUnit->SetColor(*chosen);
  RefreshColor();
  Refresh();
}

void TFrameUnitProperties::imgHelpAreaClick() {
  // The handler is optional; with none set the click does nothing.
  if (OnHelp) OnHelp(*this, "Area");
}
