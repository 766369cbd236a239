/*
 * Builds a grid of model, actual and total columns for a shearing and stores the actual values the
 * user types. Refresh finds the shearing in the event, fills the grid, then sets the locks and the
 * captions that depend on the type. Each validate handler writes one value to the shearing and
 * then updates its actual flag. FShear links the two directions: the handlers return at once while
 * it is null, as it is before Refresh and after ClearSelObject.
 */
#include "frames/events/editors/frame_shear.h"

#include <QLabel>

#include <initializer_list>

#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/single_mob_rules.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/events/shear.h"


TFrameShear::TFrameShear(QWidget* AOwner) : TFrameTransactionProperties(AOwner) {
  Label5 = AddGridLabel(Panel3, kGridModelLeft, 2, kGridValueWidth, "Model");
  lblOverride = AddGridLabel(Panel3, kGridActualLeft, 2, kGridValueWidth, "Actual");
  // The value rows fall at 28, 62, 96 and 130, and the type list at 166 after a slightly larger
  // last step.
  int top = 28;
  // Two labels share the first row, 6 pixels above and below its top, because the second is
  // reworded by Refresh while the first stays.
  lblNumber = AddGridLabel(Panel3, 2, top - 6, kGridLabelWidth, "Number");
  lblShorn = AddGridLabel(Panel3, 2, top + 6, kGridLabelWidth, "Shorn");
  // The last argument is true for the model and total columns and false for the actual values,
  // which the user types. The number shorn has no total field.
  edtModelNumberShorn = AddGridValue(Panel3, kGridModelLeft, top, 0, true);
  edtActualNumberShorn = AddGridValue(Panel3, kGridActualLeft, top, 0, false);
  edtActualNumberShorn->SetOnValidate([this](QWidget&) { edtActualNumberShornValidate(); });
  top += 34;
  lblFleece = AddGridLabel(Panel3, 2, top, kGridLabelWidth, "kg/head");
  edtModelFleeceWt = AddGridValue(Panel3, kGridModelLeft, top, 2, true);
  edtActualFleeceWt = AddGridValue(Panel3, kGridActualLeft, top, 2, false);
  edtActualFleeceWt->SetOnValidate([this](QWidget&) { edtActualFleeceWtValidate(); });
  edtTotFleece = AddGridValue(Panel3, kGridTotalLeft, top, 0, true);
  edtTotFleece->SetSuffix("kg");
  top += 34;
  lblPrice = AddGridLabel(Panel3, 2, top, kGridLabelWidth, "Wool $/kg");
  edtModelPrice = AddGridValue(Panel3, kGridModelLeft, top, 2, true);
  edtActualPrice = AddGridValue(Panel3, kGridActualLeft, top, 2, false);
  edtActualPrice->SetOnValidate([this](QWidget&) { edtActualPriceValidate(); });
  edtTotPrice = AddGridValue(Panel3, kGridTotalLeft, top, 0, true);
  top += 34;
  lblShearing = AddGridLabel(Panel3, 2, top, kGridLabelWidth, "Shearing $/hd");
  edtModelCost = AddGridValue(Panel3, kGridModelLeft, top, 2, true);
  edtActualCost = AddGridValue(Panel3, kGridActualLeft, top, 2, false);
  edtActualCost->SetOnValidate([this](QWidget&) { edtActualCostValidate(); });
  edtTotCost = AddGridValue(Panel3, kGridTotalLeft, top, 0, true);
  top += 36;
  edtType = AddListField(Panel3, 2, top, kGridLabelWidth, 100, "Type");
  // The order must match TShearType: Refresh uses the type as the list index, and edtTypeValidate
  // casts the index back. Inserting an item in the middle would change what is stored.
  edtType->SetItems({"Normal", "Split Flock", "Crutching"});
  edtType->SetOnValidate([this](QWidget&) { edtTypeValidate(); });
  edtSold->hide();
  FEditable = true;
  FIncoming = false;
  Title().SetPageName("Shearing");
}

TFrameShear::~TFrameShear() { DeleteFields(*Panel3); }

const TViewFrameClass& TFrameShear::FrameShearClass() {
  static const TViewFrameClass kClass{"TFrameShear", [](QWidget* AOwner) { return new TFrameShear(AOwner); },
                                      &FrameTransactionPropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameShear::GetFrameClass() const { return FrameShearClass(); }

void TFrameShear::ClearSelObject() {
  TFrameTransactionProperties::ClearSelObject();
  FShear = nullptr;
  FContext = nullptr;
}

void TFrameShear::Refresh() {
  TFrameTransactionProperties::Refresh();
  FShear = dynamic_cast<TShear*>(FEvent);
  TFarm* farm = FShear ? FShear->GetAncestor<TFarm>() : nullptr;
  // Without a shearing or a farm above it, the fields keep what they last showed and stay as
  // editable as they were.
  if (!FShear || !farm) return;
  FContext = &farm->GetContext();
  // Lives to the end of the method, so it covers every value set below, including the type.
  const TLoadingScope loading(*this);
  const std::string dollar = FContext->GetDollarSign();
  lblPrice->setText(QString::fromStdString("Wool " + dollar + "/kg"));
  edtTotPrice->SetPrefix(dollar);
  edtTotCost->SetPrefix(dollar);
  if (const TPlan* plan = FShear->GetAncestor<TPlan>())
    lblOverride->setText(QString::fromStdString(plan->GetOverrideLabel()));

  // The number is whole but is passed as a float like the other actual values. A float holds whole
  // numbers exactly up to 16,777,216, far above any count of animals here.
  ShowMaybeMissing(*edtActualNumberShorn, static_cast<float>(FShear->GetActualNumberShorn().GetValue()),
             FShear->GetActualNumberShorn().GetMissing());
  ShowMaybeMissing(*edtActualFleeceWt, FShear->GetActualFleeceWeight().GetValue(),
             FShear->GetActualFleeceWeight().GetMissing());
  ShowMaybeMissing(*edtActualPrice, FShear->GetActualPricePerKg().GetValue(), FShear->GetActualPricePerKg().GetMissing());
  ShowMaybeMissing(*edtActualCost, FShear->GetActualShearCostPerHead().GetValue(),
             FShear->GetActualShearCostPerHead().GetMissing());
  // The model's values and the totals are read from the shearing and not worked out from the
  // fields, so they reflect what is stored and not what is being typed.
  edtModelNumberShorn->SetAsInteger(FShear->GetModelNumberShorn());
  edtModelFleeceWt->SetValue(FShear->ModelFleeceWeight);
  edtModelPrice->SetValue(FShear->GetModelPricePerKg());
  edtModelCost->SetValue(FShear->GetModelShearCostPerHead());
  edtTotFleece->SetValue(FShear->GetTotalFleece());
  edtTotPrice->SetValue(FShear->GetTotalPrice());
  edtTotCost->SetValue(FShear->GetTotalShearCost());
  edtType->SetItemIndex(FShear->GetShearType());

  const bool locked = GetLocked();
  // Set in both directions, so moving from a locked shearing to an open one makes the fields
  // editable again.
  for (TNumPanel* field : {edtActualNumberShorn, edtActualFleeceWt, edtActualPrice, edtActualCost})
    field->SetReadOnly(locked);
  edtType->SetEnabled(!locked);

  // Crutching words the count and cost labels differently, and the farm's currency sign goes into
  // the cost caption in place of the one given in the constructor.
  const TShearCaptions captions = ShearCaptions(FShear->GetCrutching(), dollar);
  lblShorn->setText(QString::fromStdString(captions.Shorn));
  lblShearing->setText(QString::fromStdString(captions.Cost));
}

// Handles the missing state by hand because this value is a whole number, while the other three go
// through StoreMaybeMissing. A blank field marks the value missing; a typed 120 is stored as the
// integer 120.
void TFrameShear::edtActualNumberShornValidate() {
  if (!FShear) return;
  TMissingInteger& value = FShear->GetActualNumberShorn();
  if (edtActualNumberShorn->GetIsMissing()) {
    value.SetMissing(true);
  } else {
    value.SetValue(edtActualNumberShorn->GetAsInteger());
  }
  FLastUsedControl = edtActualNumberShorn;
  // Comes after the value is stored, so the flag is worked out from the new state. The other
  // handlers keep the same order.
  FShear->UpdateActualFlag();
}

void TFrameShear::edtActualFleeceWtValidate() {
  if (!FShear) return;
  StoreMaybeMissing(FShear->GetActualFleeceWeight(), *edtActualFleeceWt);
  FLastUsedControl = edtActualFleeceWt;
  FShear->UpdateActualFlag();
}

void TFrameShear::edtActualPriceValidate() {
  if (!FShear) return;
  StoreMaybeMissing(FShear->GetActualPricePerKg(), *edtActualPrice);
  FLastUsedControl = edtActualPrice;
  FShear->UpdateActualFlag();
}

void TFrameShear::edtActualCostValidate() {
  if (!FShear) return;
  StoreMaybeMissing(FShear->GetActualShearCostPerHead(), *edtActualCost);
  FLastUsedControl = edtActualCost;
  FShear->UpdateActualFlag();
}

void TFrameShear::edtTypeValidate() {
  // A negative index means nothing is selected; casting it would store a type that does not exist.
  if (!FShear || edtType->GetItemIndex() < 0) return;
  FShear->SetShearType(static_cast<TShearType>(edtType->GetItemIndex()));
  FShear->UpdateActualFlag();
}

void TFrameShear::TidyUp() {
  TFrameTransactionProperties::TidyUp();
  // The number shorn is committed as well, so a number typed just before another event is chosen is not lost.
  if (FShear) ValidateFocused({edtActualFleeceWt, edtActualPrice, edtActualCost, edtActualNumberShorn});
}
