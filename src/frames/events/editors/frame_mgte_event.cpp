/*
 * Edits a treatment given to a mob: builds a column of fields in Panel3, loads them from the
 * TMgtEvent in FMgte and writes each back when it is validated. Refresh fills the fields under a
 * loading scope and then applies the lock, while the validate handlers store their own value and
 * call UpdateActualFlag. The safe date is display only and comes from the event. The expiry date
 * is optional, and its tick mirrors whether the event's TMissingInteger exists.
 */
#include "frames/events/editors/frame_mgte_event.h"

#include <initializer_list>
#include <utility>

#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/mini_button.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "common/month_code.h"
#include "common/series/missing_integer.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/single_mob_rules.h"
#include "frames/title/frame_title.h"
#include "model/events/mgt_event.h"

namespace {

constexpr int kMgteCaption = 96;  // pixels
constexpr int kMgteField = 78;    // pixels
constexpr int kMgteRow = 25;      // pixels

}  // namespace

TFrameMgteEvent::TFrameMgteEvent(QWidget* AOwner) : TFrameTransactionProperties(AOwner) {
  int top = 6;
  // Returns the current top and moves on by one row, giving 6, 31, 56 and so on up to 181 for the
  // expiry date. The order of the statements below is therefore the order on the screen, and a new
  // field can be put between two others without renumbering.
  const auto next = [&top] { return std::exchange(top, top + kMgteRow); };
  edtTreatment = AddTextField(Panel3, 4, next(), kMgteCaption, kMgteField, "Treatment");
  edtTreatment->SetOnValidate([this](QWidget&) { edtTreatmentValidate(); });
  edtProduct = AddTextField(Panel3, 4, next(), kMgteCaption, kMgteField, "Product");
  edtProduct->SetOnValidate([this](QWidget&) { edtProductValidate(); });
  edtNumberTreated = AddNumField(Panel3, 4, next(), kMgteCaption, kMgteField, "Number Treated");
  edtNumberTreated->SetOnValidate([this](QWidget&) { edtNumberTreatedValidate(); });
  edtRate = AddNumField(Panel3, 4, next(), kMgteCaption, kMgteField, "Rate (per head)", 1);
  edtRate->SetOnValidate([this](QWidget&) { edtRateValidate(); });
  edtWithholdingDays = AddNumField(Panel3, 4, next(), kMgteCaption, kMgteField, "Withholding Days");
  edtWithholdingDays->SetOnValidate([this](QWidget&) { edtWithholdingDaysValidate(); });
  edtSafeDate = AddTextField(Panel3, 4, next(), kMgteCaption, kMgteField, "Safe Date");
  edtSafeDate->SetReadOnly(true);
  edtBatch = AddTextField(Panel3, 4, next(), kMgteCaption, kMgteField, "Batch");
  edtBatch->SetOnValidate([this](QWidget&) { edtBatchValidate(); });
  edtExpiryDate = new TDatePanel(Panel3);
  edtExpiryDate->setGeometry(4, next(), kMgteCaption + kMgteField, kEditorFieldHeight);
  edtExpiryDate->SetCaption("Expiry");
  edtExpiryDate->SetCaptionWidth(kMgteCaption);
  edtExpiryDate->SetFormat("dd mmm yy");
  edtExpiryDate->SetReadOnlyColor(kEditorReadOnlyColor);
  edtExpiryDate->SetCheckToEnable(true);
  edtExpiryDate->ButtonTick().SetVisible(true);
  // The tick is a button with its own click handler, apart from the panel's validation, so
  // edtExpiryDateTick has to change the state and pass it on itself.
  edtExpiryDate->ButtonTick().SetOnClick([this](QWidget&) { edtExpiryDateTick(); });
  edtExpiryDate->SetOnValidate([this](QWidget&) { edtExpiryDateValidate(); });
  edtSold->hide();
  FEditable = true;
  Title().SetPageName("Management");
}

TFrameMgteEvent::~TFrameMgteEvent() { DeleteFields(*Panel3); }

const TViewFrameClass& TFrameMgteEvent::FrameMgteEventClass() {
  static const TViewFrameClass kClass{"TFrameMgteEvent",
                                      [](QWidget* AOwner) { return new TFrameMgteEvent(AOwner); },
                                      &FrameTransactionPropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameMgteEvent::GetFrameClass() const { return FrameMgteEventClass(); }

void TFrameMgteEvent::ClearSelObject() {
  TFrameTransactionProperties::ClearSelObject();
  FMgte = nullptr;
}

void TFrameMgteEvent::Refresh() {
  TFrameTransactionProperties::Refresh();
  FMgte = dynamic_cast<TMgtEvent*>(FEvent);
  if (!FMgte) return;
  const TLoadingScope loading(*this);
  edtTreatment->SetText(FMgte->GetTreatment());
  edtProduct->SetText(FMgte->GetProduct());
  edtBatch->SetText(FMgte->GetBatch());
  edtNumberTreated->SetAsInteger(FMgte->GetNumberTreated());
  edtRate->SetValue(FMgte->GetRate());
  edtWithholdingDays->SetAsInteger(FMgte->GetWithholdingDays());
  edtSafeDate->SetText(FMgte->SafeDateAsString());
  // Without withholding days there is no waiting time to show, so the safe date is disabled.
  edtSafeDate->SetEnabled(FMgte->GetWithholdingDays() > 0);

  TMissingInteger& expiry = FMgte->GetExpiryDate();
  if (expiry.GetValue() > 0) {
    // The limits go in before the date, so that it is not held against those of the event shown
    // before. They reach twelve months either side of the stored date: a stored 15 June allows 15
    // June of the year before up to 15 June of the year after.
    edtExpiryDate->SetMin(IncMonth(expiry.GetAsDate(), -12));
    edtExpiryDate->SetMax(IncMonth(expiry.GetAsDate(), 12));
    edtExpiryDate->SetDate(expiry.GetAsDate());
  } else {
    // A value of zero or less is no date. It is marked missing in the event itself, before
    // GetExists is read for the tick.
    expiry.SetMissing(true);
  }
  edtExpiryDate->SetChecked(expiry.GetExists());
  edtExpiryDate->update();

  // A read-only farm or a locked plan keeps its treatments as they are.
  const bool locked = GetLocked();
  // The fields have different panel types, so the list names their common base class.
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{edtTreatment, edtProduct, edtNumberTreated, edtRate,
                                                             edtWithholdingDays, edtBatch, edtExpiryDate})
    field->SetReadOnly(locked);
  // The tick button is closed separately, in addition to the panel's own read-only state.
  edtExpiryDate->ButtonTick().SetEnabled(!locked);
}

void TFrameMgteEvent::edtTreatmentValidate() {
  if (!FMgte) return;
  // The stored text can differ from what was typed, because CapitaliseTreatment is applied on the
  // way in; the product name goes through the same function.
  FMgte->SetTreatment(CapitaliseTreatment(edtTreatment->GetText()));
  FLastUsedControl = edtTreatment;
  FMgte->UpdateActualFlag();
}

void TFrameMgteEvent::edtProductValidate() {
  if (!FMgte) return;
  FMgte->SetProduct(CapitaliseTreatment(edtProduct->GetText()));
  FLastUsedControl = edtProduct;
  FMgte->UpdateActualFlag();
}

void TFrameMgteEvent::edtNumberTreatedValidate() {
  if (!FMgte) return;
  FMgte->SetNumberTreated(edtNumberTreated->GetAsInteger());
  FMgte->UpdateActualFlag();
}

void TFrameMgteEvent::edtRateValidate() {
  if (!FMgte) return;
  FMgte->SetRate(edtRate->GetValue());
  FMgte->UpdateActualFlag();
}

void TFrameMgteEvent::edtWithholdingDaysValidate() {
  if (!FMgte) return;
  FMgte->SetWithholdingDays(edtWithholdingDays->GetAsInteger());
  FMgte->UpdateActualFlag();
}

void TFrameMgteEvent::edtBatchValidate() {
  if (!FMgte) return;
  FMgte->SetBatch(edtBatch->GetText());
  FMgte->UpdateActualFlag();
}

void TFrameMgteEvent::edtExpiryDateTick() {
  // A click can arrive while the panel is read-only or being loaded, and must not change the event
  // then.
  if (!FMgte || edtExpiryDate->GetReadOnly() || IsLoading(*edtExpiryDate)) return;
  edtExpiryDate->SetChecked(!edtExpiryDate->GetChecked());
  // The new tick was set from code, so the validation is called directly to carry it into the
  // event.
  edtExpiryDateValidate();
}

void TFrameMgteEvent::edtExpiryDateValidate() {
  if (!FMgte) return;
  TMissingInteger& expiry = FMgte->GetExpiryDate();
  // Read before either branch below changes the value. For an event with no expiry date Refresh
  // leaves the panel's date alone, so the panel may still show the date of an earlier event;
  // hadDate lets ExpiryOnTick tell the two cases apart, with the event's own date at hand.
  const bool hadDate = expiry.GetValue() > 0;
  if (edtExpiryDate->GetChecked())
    expiry.SetAsDate(ExpiryOnTick(hadDate, edtExpiryDate->GetDate(), FMgte->GetEventDate()));
  else
    expiry.SetMissing(true);
  FMgte->UpdateActualFlag();
}
