/*
 * Adds to the acquisition editor the source of a transfer and, when that source is valued, its
 * model and actual prices. Refresh finds the event and its farm's context, sets the captions and
 * has the price worked out before ShowSource fills the fields and sets what may be edited;
 * RefreshValues repeats only the ShowSource step after the base class. StorePrice is the common
 * path of the three actual prices and writes to the paired transfer out as well when SourceEvent
 * finds one. Live weight and comment are passed to the pair after the base class has handled them.
 */
#include "frames/events/editors/frame_transfer_in.h"

#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>

#include "common/series/missing_single.h"
#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/events/dialogs/frm_transfer_dest.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/transfer_rules.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/stock/mob.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kInCaption = 52;  // pixels
constexpr int kInField = 58;    // pixels
constexpr int kInRow = 22;      // pixels
constexpr int kInGrow = 30;     // pixels
// ShowSource compares these with the group's GetUserField to choose the bold figure, so they must
// stay in step with that numbering.
constexpr int kInPerKg = 0;     // the forms of a price, as TPriceUserField numbers them
constexpr int kInPerHead = 1;
constexpr int kInTotal = 2;

}  // namespace

TFrameTransferIn::TFrameTransferIn(QWidget* AOwner) : TFrameAcquire(AOwner) {
  // The source and price rows sit below the acquisition's fields: the card grows to hold them.
  PanelBack->resize(PanelBack->width(), PanelBack->height() + kInGrow);
  edtSource1 = AddTextField(pnlBottomLeft, 2, 0, 34, 140, "From");
  edtSource1->SetReadOnly(true);
  edtSource1->SetEllipsis(true);
  edtSource1->SetOnEllipsisClick([this](QWidget&) { edtSource1EllipsisClick(); });
  // The actual column starts at 2 + 52 + 58 + 2 = 114 pixels, just right of the caption and the
  // model field.
  const int actualLeft = 2 + kInCaption + kInField + 2;
  const auto addLabel = [this](const char* AText, int ALeft, int ATop, int AWidth) {
    auto* label = new QLabel(QString::fromUtf8(AText), pnlBottomLeft);
    label->setGeometry(ALeft, ATop, AWidth, 14);
    return label;
  };
  lblInternalPrice1 = addLabel("Internal", 4, 24, 48);
  lblInternalPrice2 = addLabel("Price:", 4, 36, 48);
  lblModel = addLabel("Model", 2 + kInCaption, 24, kInField);
  lblModel->setAlignment(Qt::AlignCenter);
  lblOverride = addLabel("Actual", actualLeft, 24, kInField);
  lblOverride->setAlignment(Qt::AlignCenter);
  Label3 = addLabel("I", actualLeft - 3, 24, 4);
  // The rows stand at 52, 74 and 96. AddPriceRow sets the two field pointers passed last, so the
  // validate handlers can be attached only after these calls.
  const int top = 52;
  AddPriceRow(pnlBottomLeft, top, kInCaption, kInField, "$/kg", 2, edtPricePerKg, edtActualPricePerKg);
  AddPriceRow(pnlBottomLeft, top + kInRow, kInCaption, kInField, "$/head", 2, edtPricePerHead, edtActualPricePerHead);
  AddPriceRow(pnlBottomLeft, top + 2 * kInRow, kInCaption, kInField, "$ Total", 0, edtPriceTotal, edtActualPriceTotal);
  edtActualPricePerKg->SetOnValidate([this](QWidget&) { edtActualPricePerKgValidate(); });
  edtActualPricePerHead->SetOnValidate([this](QWidget&) { edtActualPricePerHeadValidate(); });
  edtActualPriceTotal->SetOnValidate([this](QWidget&) { edtActualPriceTotalValidate(); });
  Title().SetPageName("Transfer In");
}

TFrameTransferIn::~TFrameTransferIn() { DeleteFields(*Panel3); }

const TViewFrameClass& TFrameTransferIn::FrameTransferInClass() {
  static const TViewFrameClass kClass{"TFrameTransferIn",
                                      [](QWidget* AOwner) { return new TFrameTransferIn(AOwner); },
                                      &FrameAcquireClass()};
  return kClass;
}

const TViewFrameClass& TFrameTransferIn::GetFrameClass() const { return FrameTransferInClass(); }

void TFrameTransferIn::ClearSelObject() {
  TFrameAcquire::ClearSelObject();
  FTransferIn = nullptr;
  FContext = nullptr;
}

// Looked up afresh on each call and not kept, so a pair made or broken since the last refresh is
// noticed. The result is null when no event is selected, when the source resolves to nothing, or
// when it is not a transfer out.
TTransferOut* TFrameTransferIn::SourceEvent() const {
  return FTransferIn ? dynamic_cast<TTransferOut*>(FTransferIn->GetSourceEvent().GetEvent().GetTarget()) : nullptr;
}

void TFrameTransferIn::Refresh() {
  TFrameAcquire::Refresh();
  FTransferIn = dynamic_cast<TTransferIn*>(FEvent);
  TFarm* farm = FTransferIn ? FTransferIn->GetAncestor<TFarm>() : nullptr;
  // Without a farm there is no context to take the currency sign from, so the captions, prices and
  // source are left as they were.
  if (!FTransferIn || !farm) return;
  FContext = &farm->GetContext();
  const std::string dollar = FContext->GetDollarSign();
  edtPricePerKg->SetCaption(dollar + "/kg");
  edtPricePerHead->SetCaption(dollar + "/head");
  edtPriceTotal->SetCaption(dollar + " Total");
  if (const TPlan* plan = FTransferIn->GetAncestor<TPlan>())
    lblOverride->setText(QString::fromStdString(plan->GetOverrideLabel()));
  // The price is derived: showing it leaves the farm unmodified, and a price that moved marks only money stale.
  if (TMob* mob = FTransferIn->GetAncestor<TMob>())
    mob->UpdateTransferPrice(*FTransferIn);
  else
    FTransferIn->UpdatePrice();
  ShowSource();
}

void TFrameTransferIn::RefreshValues() {
  TFrameAcquire::RefreshValues();
  // The base class goes first because ShowSource tightens some of the settings that it makes.
  if (FTransferIn) ShowSource();
}

void TFrameTransferIn::ShowSource() {
  if (!FTransferIn) return;
  const TLoadingScope loading(*this);
  TRemoteMob& source = FTransferIn->GetSourceEvent();
  edtSource1->SetText(source.GetName());
  const bool valued = source.GetValued();
  TAcquireAge& group = *FTransferIn->GetByAge(GetViewAge());
  if (valued) {
    // At most one figure is bold: with a form of 1 only the actual price per head is.
    const int form = group.GetUserField();
    edtActualPricePerKg->SetBold(form == kInPerKg);
    edtActualPricePerHead->SetBold(form == kInPerHead);
    edtActualPriceTotal->SetBold(form == kInTotal);
    edtPricePerKg->SetValue(group.GetModelPricePerKg());
    edtPricePerHead->SetValue(group.GetModelPricePerHead());
    edtPriceTotal->SetValue(group.GetModelPriceTotal());
    // One mark covers the whole price, so the three actual figures are given or missing together.
    const bool missing = !group.GetHasActualPrice();
    ShowMaybeMissing(*edtActualPricePerKg, group.GetActualPricePerKg(), missing);
    ShowMaybeMissing(*edtActualPricePerHead, group.GetActualPricePerHead(), missing);
    ShowMaybeMissing(*edtActualPriceTotal, group.GetActualPriceTotal(), missing);
  }
  // For an unvalued source the figures were not refreshed above, so fields and headings are hidden
  // together and no price of an earlier event stays in view.
  for (QWidget* field : std::initializer_list<QWidget*>{edtPricePerKg, edtPricePerHead, edtPriceTotal,
                                                       edtActualPricePerKg, edtActualPricePerHead,
                                                       edtActualPriceTotal, lblInternalPrice1, lblInternalPrice2,
                                                       lblModel, lblOverride, Label3})
    field->setVisible(valued);

  // What may be edited depends on three facts: the lock, whether the source is off the farm, and
  // whether a paired transfer out really resolves.
  const TTransferInAccess access = TransferInAccess(GetLocked(), source.GetOffFarm(), SourceEvent() != nullptr);
  edtDate->SetReadOnly(!access.DateEditable);
  // This and the next three settings can only take editing away: a field the base class left
  // read-only stays so even when ReproEditable is true. ShowSource therefore can't unlock them
  // again by itself; a fresh base refresh has to.
  edtPregPct->SetReadOnly(edtPregPct->GetReadOnly() || !access.ReproEditable);
  edtLactPct->SetReadOnly(edtLactPct->GetReadOnly() || !access.ReproEditable);
  cbxPreg->setEnabled(cbxPreg->isEnabled() && access.ReproEditable);
  cbxLact->setEnabled(cbxLact->isEnabled() && access.ReproEditable);
  edtComment->setReadOnly(!access.CommentAndPricesEditable);
  for (TNumPanel* field : {edtActualPricePerKg, edtActualPricePerHead, edtActualPriceTotal})
    field->SetReadOnly(!access.CommentAndPricesEditable);
  edtDate->SetReadOnlyColor(kEditorReadOnlyColor);
  edtDate->SetFieldColor(access.DateEditable ? clWindow : kEditorReadOnlyColor);
  SetCommentColor(*edtComment, access.CommentAndPricesEditable ? clWhite : kEditorReadOnlyColor);
  SetReadOnlyColors({edtLiveWt, edtWoolWt}, true);
}

// Stores the price in the form it was typed in: 2.50 in the $/kg field calls
// SetActualPricePerKg(2.50) on both sides, and no per-head or total figure is passed on.
void TFrameTransferIn::StorePrice(TNumPanel& AField, int AForm) {
  if (!FTransferIn) return;
  const float value = AField.GetValue();
  const bool given = !AField.GetIsMissing();
  TAcquireAge& group = *FTransferIn->GetByAge(GetViewAge());
  if (AForm == kInPerKg) group.SetActualPricePerKg(value);
  if (AForm == kInPerHead) group.SetActualPricePerHead(value);
  if (AForm == kInTotal) group.SetActualPriceTotal(value);
  // Set after the price, so that a blank field ends as not given whatever the setter did to the
  // mark. The disposal's leaf below takes the opposite sense: a blank gives SetExists(false) here
  // and SetMissing(true) there.
  group.GetActualPriceLeaf().SetExists(given);
  // The pair shares its price: the transfer out's group of the same age takes it in the same form.
  if (TTransferOut* out = SourceEvent())
    if (TDisposeAge* sold = out->GetSold(GetViewAge())) {
      if (AForm == kInPerKg) sold->SetActualPricePerKg(value);
      if (AForm == kInPerHead) sold->SetActualPricePerHead(value);
      if (AForm == kInTotal) sold->SetActualPriceTotal(value);
      sold->GetActualPriceLeaf().SetMissing(!given);
    }
  FLastUsedControl = &AField;
  // Comes last, when the new price and its mark are both in place.
  FTransferIn->UpdateActualFlag();
}

void TFrameTransferIn::edtActualPricePerKgValidate() { StorePrice(*edtActualPricePerKg, kInPerKg); }
void TFrameTransferIn::edtActualPricePerHeadValidate() { StorePrice(*edtActualPricePerHead, kInPerHead); }
void TFrameTransferIn::edtActualPriceTotalValidate() { StorePrice(*edtActualPriceTotal, kInTotal); }

void TFrameTransferIn::edtLiveWtValidate() {
  TFrameAcquire::edtLiveWtValidate();
  if (TTransferOut* out = SourceEvent()) out->GetAdult().SetActualLiveWt(edtLiveWt->GetValue());
}

void TFrameTransferIn::edtCommentExit() {
  // Read before the base call, which may clear the flag as it stores the text.
  const bool changed = FCommentChanged;
  TFrameAcquire::edtCommentExit();
  if (!changed || !FTransferIn) return;
  // The text is taken from the event and not from the field, so both sides hold the comment as it
  // was stored.
  if (TTransferOut* out = SourceEvent()) out->SetComment(FTransferIn->GetComment());
}

void TFrameTransferIn::edtSource1EllipsisClick() {
  if (!FTransferIn) return;
  TfrmTransferDest form;
  const QPoint fieldTopLeft = edtSource1->mapToGlobal(QPoint(0, 0));
  // Puts the dialog's right edge 10 pixels past the field's left edge and its top 10 pixels
  // higher. With the field at 500, 400 and a dialog 300 wide, it opens at 210, 390.
  form.move(fieldTopLeft.x() + 10 - form.width(), fieldTopLeft.y() - 10);
  form.SetIncoming(true);
  form.SetDate(FTransferIn->GetEventDate());
  form.SetOffspring(false);
  form.SetRemote(&FTransferIn->GetSourceEvent());
  // The outcome is not asked for: the dialog only shows the source here, and nothing is stored
  // after it closes.
  form.ShowModal();
}

void TFrameTransferIn::TidyUp() {
  TFrameAcquire::TidyUp();
  // The selection is tested after the base tidy-up, so one cleared during it is noticed.
  if (FTransferIn) ValidateFocused({edtActualPricePerKg, edtActualPricePerHead, edtActualPriceTotal});
}
