/*
 * Adds a price block to the acquisition editor, a model and an actual column, and writes typed
 * prices back to the purchase. Refresh takes the purchase and its farm context from the event,
 * then ShowPrices fills both columns from the age group in view. The three validate handlers share
 * StoreActualPrice, which writes to that same group. FPurchase gates both directions: once
 * ClearSelObject has nulled it, showing and storing do nothing until Refresh finds a purchase
 * again.
 */
#include "frames/events/editors/frame_purchase.h"

#include <QLabel>

#include "common/series/missing_single.h"
#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/num_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/sale_rules.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/purchase.h"

namespace {

constexpr int kPriceCaption = 52;  // pixels
constexpr int kPriceField = 58;    // pixels
constexpr int kPriceRow = 23;      // pixels

}  // namespace

TFramePurchase::TFramePurchase(QWidget* AOwner) : TFrameAcquire(AOwner) {
  // The actual column starts one field and a gap after the model's: 2 + 52 + 58 + 2 = 114.
  const int actualLeft = 2 + kPriceCaption + kPriceField + 2;
  lblModel = new QLabel(QStringLiteral("Model"), pnlBottomLeft);
  lblModel->setAlignment(Qt::AlignCenter);
  lblModel->setGeometry(2 + kPriceCaption, 0, kPriceField, 14);
  lblOverride = new QLabel(QStringLiteral("Actual"), pnlBottomLeft);
  lblOverride->setAlignment(Qt::AlignCenter);
  lblOverride->setGeometry(actualLeft, 0, kPriceField, 14);
  int top = 15;
  // Captures by reference so that each call moves top on, giving rows at 15, 38 and 61; the two
  // pointer references let AddPriceRow fill in the members.
  const auto addRow = [&](const char* ACaption, int ADecimals, TNumPanel*& AModel, TNumPanel*& AActual) {
    AddPriceRow(pnlBottomLeft, top, kPriceCaption, kPriceField, ACaption, ADecimals, AModel, AActual);
    top += kPriceRow;
  };
  addRow("$/kg", 2, edtPricePerKg, edtActualPricePerKg);
  addRow("$/head", 2, edtPricePerHead, edtActualPricePerHead);
  addRow("$ Total", 0, edtPriceTotal, edtActualPriceTotal);
  edtActualPricePerKg->SetOnValidate([this](QWidget&) { edtActualPricePerKgValidate(); });
  edtActualPricePerHead->SetOnValidate([this](QWidget&) { edtActualPricePerHeadValidate(); });
  edtActualPriceTotal->SetOnValidate([this](QWidget&) { edtActualPriceTotalValidate(); });
}

TFramePurchase::~TFramePurchase() { DeleteFields(*Panel3); }

const TViewFrameClass& TFramePurchase::FramePurchaseClass() {
  static const TViewFrameClass kClass{"TFramePurchase", [](QWidget* AOwner) { return new TFramePurchase(AOwner); },
                                      &FrameAcquireClass()};
  return kClass;
}

const TViewFrameClass& TFramePurchase::GetFrameClass() const { return FramePurchaseClass(); }

void TFramePurchase::ClearSelObject() {
  TFrameAcquire::ClearSelObject();
  FPurchase = nullptr;
  FContext = nullptr;
}

void TFramePurchase::Refresh() {
  TFrameAcquire::Refresh();
  FPurchase = dynamic_cast<TPurchase*>(FEvent);
  // For an event of another type the cast gives null, and the captions and prices are left as they
  // were.
  TFarm* farm = FPurchase ? FPurchase->GetAncestor<TFarm>() : nullptr;
  if (!FPurchase || !farm) return;
  FContext = &farm->GetContext();
  const std::string dollar = FContext->GetDollarSign();
  edtPricePerKg->SetCaption(dollar + "/kg");
  edtPricePerHead->SetCaption(dollar + "/head");
  edtPriceTotal->SetCaption(dollar + " Total");
  ShowPrices();
  if (const TPlan* plan = FPurchase->GetAncestor<TPlan>())
    lblOverride->setText(QString::fromStdString(plan->GetOverrideLabel()));
  // A lock, a CRS link or the event source named here is enough on its own to make plain false.
  // This runs after ShowPrices, which applies its own price display to the actual fields.
  const bool plain = !GetLocked() && !FPurchase->GetCRS().GetAny() &&
                     FPurchase->GetEventSource().GetSource() != esFarmIQ;
  SetReadOnlyColors({edtLiveWt, edtWoolWt, edtActualPricePerKg, edtActualPricePerHead, edtActualPriceTotal}, !plain);
}

void TFramePurchase::RefreshValues() {
  TFrameAcquire::RefreshValues();
  if (FPurchase) ShowPrices();
}

void TFramePurchase::ShowPrices() {
  if (!FPurchase) return;
  const TLoadingScope loading(*this);
  TAcquireAge& group = *FPurchase->GetByAge(GetViewAge());
  // Prices count as shown only for a psStore purchase. A lock, a purchase that cannot be edited
  // and a CRS link are merged into one condition.
  const TPriceDisplay d =
      PriceDisplay(FPurchase->GetSource1() == psStore, group.GetHasActualPrice(),
                   GetLocked() || !FPurchase->CanEdit || FPurchase->GetCRS().GetAny(), group.GetUserField());
  ShowAcquirePrices({{edtPricePerKg, edtPricePerHead, edtPriceTotal},
                     {edtActualPricePerKg, edtActualPricePerHead, edtActualPriceTotal}},
                    group, d);
}

// The setter is passed as a member pointer, so the three price forms share one path and differ
// only in field and setter.
void TFramePurchase::StoreActualPrice(TNumPanel& AField, void (TAcquireAge::*ASetter)(float)) {
  if (!FPurchase) return;
  TAcquireAge& group = *FPurchase->GetByAge(GetViewAge());
  (group.*ASetter)(AField.GetValue());
  // Set after the value, so the field decides whether a price exists: a blank one still goes
  // through the setter, then ends as not existing.
  group.GetActualPriceLeaf().SetExists(!AField.GetIsMissing());
  FPurchase->UpdateActualFlag();
}

void TFramePurchase::edtActualPricePerKgValidate() {
  StoreActualPrice(*edtActualPricePerKg, &TAcquireAge::SetActualPricePerKg);
}

void TFramePurchase::edtActualPricePerHeadValidate() {
  StoreActualPrice(*edtActualPricePerHead, &TAcquireAge::SetActualPricePerHead);
}

void TFramePurchase::edtActualPriceTotalValidate() {
  StoreActualPrice(*edtActualPriceTotal, &TAcquireAge::SetActualPriceTotal);
}

void TFramePurchase::TidyUp() {
  TFrameAcquire::TidyUp();
  // Commits a price still being typed, which would otherwise be lost when the editor moves on.
  if (FPurchase) ValidateFocused({edtActualPricePerKg, edtActualPricePerHead, edtActualPriceTotal});
}
