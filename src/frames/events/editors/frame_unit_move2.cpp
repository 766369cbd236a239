/*
 * Lets the user redirect a farmlet move and type an internal price for it. The constructor builds
 * the fields once and ties each editable one to its validator. Refresh then takes the move from
 * the base frame's event, loads the farmlet list and ends with ShowPrices, which RefreshValues
 * also calls when only the figures need showing again. Edits go the other way: the price
 * validators meet in StorePrice, while the destination is looked up by name. All of this hangs on
 * FUnitMove, which is null until a Refresh finds a move and again after ClearSelObject.
 */
#include "frames/events/editors/frame_unit_move2.h"

#include <QLabel>

#include <string>
#include <vector>

#include "common/series/missing_single.h"
#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/sale_rules.h"
#include "frames/events/rules/transfer_rules.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/unit_move2.h"
#include "model/stock/mob.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kMoveCaption = 52;  // pixels
constexpr int kMoveField = 58;    // pixels
constexpr int kMoveRow = 22;      // pixels
constexpr int kMovePerKg = 0;     // the forms of a price, as TPriceUserField numbers them
constexpr int kMovePerHead = 1;
constexpr int kMoveTotal = 2;

}  // namespace

TFrameUnitMove2::TFrameUnitMove2(QWidget* AOwner) : TFrameAcquire(AOwner) {
  pnlTopLeft->hide();
  pnlUnitMove = new TCustomPanel(pnlBottomLeft);
  pnlUnitMove->SetBevelOuter(bvNone);
  pnlUnitMove->setGeometry(0, 0, 180, 76);
  lblMoveEntire = new QLabel(QStringLiteral("Move entire mob"), pnlUnitMove);
  lblMoveEntire->setGeometry(4, 6, 170, 14);
  edtSourceUnit = AddTextField(pnlUnitMove, 2, 24, 40, 134, "From");
  edtSourceUnit->SetReadOnly(true);
  edtDestUnit = AddListField(pnlUnitMove, 2, 48, 40, 134, "To");
  edtDestUnit->SetOnValidate([this](QWidget&) { edtDestUnitValidate(); });
  // The actual column starts one field width past the model column: 2 + 52 + 58 + 2 = 114 pixels.
  // The heading and the price rows are laid out from the same constants, so a changed width has to
  // go through them to keep the columns in line.
  const int actualLeft = 2 + kMoveCaption + kMoveField + 2;
  const auto addLabel = [this](const char* AText, int ALeft, int ATop, int AWidth) {
    auto* label = new QLabel(QString::fromUtf8(AText), pnlBottomLeft);
    label->setGeometry(ALeft, ATop, AWidth, 14);
    return label;
  };
  lblInternalPrice1 = addLabel("Internal", 4, 90, 48);
  lblInternalPrice2 = addLabel("Price:", 4, 102, 48);
  lblModel = addLabel("Model", 2 + kMoveCaption, 90, kMoveField);
  lblModel->setAlignment(Qt::AlignCenter);
  lblOverride = addLabel("Actual", actualLeft, 90, kMoveField);
  lblOverride->setAlignment(Qt::AlignCenter);
  // The three price rows sit at 118, 140 and 162, each kMoveRow below the last. AddPriceRow sets
  // the field pointers handed to it, so the validators below can be attached only after these
  // calls.
  const int top = 118;
  AddPriceRow(pnlBottomLeft, top, kMoveCaption, kMoveField, "$/kg", 2, edtPricePerKg, edtActualPricePerKg);
  AddPriceRow(pnlBottomLeft, top + kMoveRow, kMoveCaption, kMoveField, "$/head", 2, edtPricePerHead,
              edtActualPricePerHead);
  AddPriceRow(pnlBottomLeft, top + 2 * kMoveRow, kMoveCaption, kMoveField, "$ Total", 0, edtPriceTotal,
              edtActualPriceTotal);
  edtActualPricePerKg->SetOnValidate([this](QWidget&) { edtActualPricePerKgValidate(); });
  edtActualPricePerHead->SetOnValidate([this](QWidget&) { edtActualPricePerHeadValidate(); });
  edtActualPriceTotal->SetOnValidate([this](QWidget&) { edtActualPriceTotalValidate(); });
  Title().SetPageName("Farmlet Move");
}

TFrameUnitMove2::~TFrameUnitMove2() { DeleteFields(*Panel3); }

const TViewFrameClass& TFrameUnitMove2::FrameUnitMove2Class() {
  static const TViewFrameClass kClass{"TFrameUnitMove2", [](QWidget* AOwner) { return new TFrameUnitMove2(AOwner); },
                                      &FrameAcquireClass()};
  return kClass;
}

const TViewFrameClass& TFrameUnitMove2::GetFrameClass() const { return FrameUnitMove2Class(); }

// With FUnitMove null the validators, ShowPrices and TidyUp return without touching an event, so
// nothing typed later can reach the object that was deselected.
void TFrameUnitMove2::ClearSelObject() {
  TFrameAcquire::ClearSelObject();
  FUnitMove = nullptr;
  FContext = nullptr;
  FGrazingOn = false;
}

void TFrameUnitMove2::Refresh() {
  TFrameAcquire::Refresh();
  // Hidden again after the base refresh, so that whatever the base did to its own panels, the
  // acquisition's top left fields stay out of a farmlet move.
  pnlTopLeft->hide();
  // FEvent is read only after the base refresh has run. An event of another type gives null here,
  // and the method then leaves the fields as the base left them.
  FUnitMove = dynamic_cast<TUnitMove2*>(FEvent);
  TFarm* farm = FUnitMove ? FUnitMove->GetAncestor<TFarm>() : nullptr;
  TPlan* plan = FUnitMove ? FUnitMove->GetAncestor<TPlan>() : nullptr;
  if (!FUnitMove || !farm || !plan || !FMob) return;
  // Held to the end of the method. ShowPrices opens a second scope inside this one, so loading
  // scopes have to nest.
  const TLoadingScope loading(*this);
  FContext = &farm->GetContext();
  FGrazingOn = FMob->GetOwnership() == osGrazedOn;
  if (GetSelCol() == 9) lblEventHeader->setText(QString::fromStdString(FUnitMove->GetAltCaption()));

  // A move needs a farmlet on both sides: without one it shows blank fields and an empty list.
  const TFarmlet* source = FUnitMove->GetSource();
  const TFarmlet* dest = FUnitMove->GetDest();
  std::vector<std::string> names;
  const TFarmletData& farmlets = plan->GetFarmlets();
  // Names go in by farmlet index, because SourceIndex and GetDestIndex are positions in this same
  // order. edtDestUnitValidate builds the list the same way, and the two must stay in step.
  for (int i = 0; i < farmlets.Count(); ++i) names.push_back(farmlets.GetUnit(i)->GetName());
  const std::vector<std::string> items =
      source && dest ? UnitMoveDestItems(names, FUnitMove->SourceIndex, FUnitMove->GetDestIndex())
                     : std::vector<std::string>();
  edtDestUnit->SetItems(items);
  // Clears the choice left from the event shown before; the destination's name is put in as text
  // further down, and only when both farmlets exist.
  edtDestUnit->SetItemIndex(-1);
  edtSourceUnit->SetText(source && dest ? source->GetName() : std::string());
  edtSourceUnit->SetReadOnlyColor(source && dest ? source->TreeColor() : kEditorReadOnlyColor);
  if (source && dest) {
    edtDestUnit->SetText(dest->GetName());
    edtDestUnit->SetFieldColor(dest->TreeColor());
    edtDestUnit->SetReadOnlyColor(dest->TreeColor());
  }
  edtDestUnit->SetReadOnly(GetLocked());

  const std::string dollar = FContext->GetDollarSign();
  edtPricePerKg->SetCaption(dollar + "/kg");
  edtPricePerHead->SetCaption(dollar + "/head");
  edtPriceTotal->SetCaption(dollar + " Total");
  ShowPrices();
  lblOverride->setText(QString::fromStdString(plan->GetOverrideLabel()));
  // Locking, a CRS link or an event from esFarmIQ is each enough to colour the weights and actual
  // prices as read-only. ShowPrices makes its own test for the prices, which looks at CanEdit and
  // not at the event's source.
  const bool plain = !GetLocked() && !FUnitMove->GetCRS().GetAny() &&
                     FUnitMove->GetEventSource().GetSource() != esFarmIQ;
  SetReadOnlyColors({edtLiveWt, edtWoolWt, edtActualPricePerKg, edtActualPricePerHead, edtActualPriceTotal}, !plain);
}

void TFrameUnitMove2::RefreshValues() {
  TFrameAcquire::RefreshValues();
  if (FUnitMove) ShowPrices();
}

// Shows the prices of the age group being viewed, so it has to run again when that group changes.
// PriceDisplay first decides from the acquisition source, the presence of an actual price, the
// edit state and the form the user typed in; ShowAcquirePrices then fills both columns from that
// decision.
void TFrameUnitMove2::ShowPrices() {
  if (!FUnitMove) return;
  const TLoadingScope loading(*this);
  TAcquireAge& group = *FUnitMove->GetByAge(GetViewAge());
  const TPriceDisplay d =
      PriceDisplay(FUnitMove->GetSource1() == psStore, group.GetHasActualPrice(),
                   GetLocked() || !FUnitMove->CanEdit || FUnitMove->GetCRS().GetAny(), group.GetUserField());
  ShowAcquirePrices({{edtPricePerKg, edtPricePerHead, edtPriceTotal},
                     {edtActualPricePerKg, edtActualPricePerHead, edtActualPriceTotal}},
                    group, d);
  // Visibility is set in both directions, since the frame is reused: after a mob grazed on, the
  // next mob must get its price fields back.
  for (QWidget* field : std::initializer_list<QWidget*>{edtPricePerKg, edtPricePerHead, edtPriceTotal,
                                                       edtActualPricePerKg, edtActualPricePerHead,
                                                       edtActualPriceTotal, lblModel, lblOverride,
                                                       lblInternalPrice1, lblInternalPrice2})
    field->setVisible(!FGrazingOn);
}

void TFrameUnitMove2::edtDestUnitValidate() {
  if (!FUnitMove || GetLocked()) return;
  const TPlan* plan = FUnitMove->GetAncestor<TPlan>();
  if (!plan) return;
  std::vector<std::string> names;
  for (int i = 0; i < plan->GetFarmlets().Count(); ++i) names.push_back(plan->GetFarmlets().GetUnit(i)->GetName());
  // The choice is matched by name because the list leaves out the source, so its positions are not
  // farmlet indexes. With farmlets A, B, C and source A the list is B, C: picking C is item 1 but
  // farmlet 2. A negative result means no match and keeps the present destination.
  const int index = UnitMoveDestIndex(names, edtDestUnit->GetText());
  if (index >= 0) FUnitMove->SetDestIndex(index);
}

// AForm selects which one of the three setters takes the typed figure, so the group learns the
// price in the form the user gave it.
void TFrameUnitMove2::StorePrice(TNumPanel& AField, int AForm) {
  if (!FUnitMove) return;
  TAcquireAge& group = *FUnitMove->GetByAge(GetViewAge());
  if (AForm == kMovePerKg) group.SetActualPricePerKg(AField.GetValue());
  if (AForm == kMovePerHead) group.SetActualPricePerHead(AField.GetValue());
  if (AForm == kMoveTotal) group.SetActualPriceTotal(AField.GetValue());
  // Set after the setter so that the field has the last word: a blank field marks the actual price
  // as not given, whatever figure was just stored. The actual flag is updated last, when both the
  // price and its existence are settled.
  group.GetActualPriceLeaf().SetExists(!AField.GetIsMissing());
  FUnitMove->UpdateActualFlag();
}

void TFrameUnitMove2::edtActualPricePerKgValidate() { StorePrice(*edtActualPricePerKg, kMovePerKg); }
void TFrameUnitMove2::edtActualPricePerHeadValidate() { StorePrice(*edtActualPricePerHead, kMovePerHead); }
void TFrameUnitMove2::edtActualPriceTotalValidate() { StorePrice(*edtActualPriceTotal, kMoveTotal); }

void TFrameUnitMove2::TidyUp() {
  TFrameAcquire::TidyUp();
  // A price still being typed has not been through its validator. This stores it by way of
  // StorePrice, and so must happen before ClearSelObject drops the move.
  if (FUnitMove) ValidateFocused({edtActualPricePerKg, edtActualPricePerHead, edtActualPriceTotal});
}
