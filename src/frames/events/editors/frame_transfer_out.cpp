/*
 * Adds to the disposal editor the destination, rows that pair model and actual figures for weight,
 * number and internal price, and the farmlet fields of a unit transfer. Refresh finds the event's
 * farm, plan and context, has PlaceRows stack the rows that apply and ShowTransferValues fill
 * them, and sets the read-only states last. The validate handlers write to the event, mostly to
 * the sold group of the viewed age, and offspring numbers and weights go to the mating's weaning
 * too. TidyUp commits a price still being typed.
 */
#include "frames/events/editors/frame_transfer_out.h"

#include <QCheckBox>
#include <QLabel>

#include <exception>
#include <vector>

#include "common/app/app_log.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/events/dialogs/frm_transfer_dest.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/transfer_rules.h"
#include "model/links/import_event_id.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "model/core/allocation.h"
#include "model/events/dispose_age.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/remote_mob.h"
#include "model/events/sale_rule.h"
#include "model/events/transfer_out.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "platform/prompt/message_prompt.h"

namespace {

constexpr int kOutCaption = 60;      // pixels: the captions left of the model column
constexpr int kOutValue = 56;        // pixels: one value field
constexpr int kOutModelLeft = 2;     // pixels
constexpr int kOutActualLeft = 120;  // pixels
constexpr int kOutRow = 22;          // pixels between rows
constexpr int kOutDestTop = 95;      // pixels
constexpr int kOutGrow = 90;         // pixels the card grows by for the value rows
// These must match what GetUserField returns, as ShowTransferValues picks the bold price by them.
constexpr int kPerKg = 0;            // the forms of a price, as TPriceUserField numbers them
constexpr int kPerHead = 1;
constexpr int kTotal = 2;

QLabel* AddOutLabel(QWidget* AParent, const char* AText, int ALeft, int AWidth) {
  auto* label = new QLabel(AText, AParent);
  label->resize(AWidth, 14);
  // The top of 0 is provisional: PlaceRows sets the height later and keeps the left edge given
  // here.
  label->move(ALeft, 0);
  return label;
}

}  // namespace

TFrameTransferOut::TFrameTransferOut(QWidget* AOwner) : TFrameDispose(AOwner) {
  PanelBack->resize(PanelBack->width(), PanelBack->height() + kOutGrow);
  edtDest1 = AddTextField(Panel3, 2, kOutDestTop, 26, 150, "To");
  edtDest1->SetReadOnly(true);
  edtDest1->SetEllipsis(true);
  edtDest1->SetOnEllipsisClick([this](QWidget&) { edtDest1EllipsisClick(); });
  lblCarcass = AddOutLabel(Panel3, "Transfer", 4, kOutCaption);
  QFont bold = lblCarcass->font();
  bold.setBold(true);
  lblCarcass->setFont(bold);
  lblModel = AddOutLabel(Panel3, "Model", kOutCaption + 4, kOutValue);
  lblOverride = AddOutLabel(Panel3, "Actual", kOutActualLeft + 2, kOutValue);
  lblBar = AddOutLabel(Panel3, "I", kOutActualLeft - 8, 4);
  // The value rows are also made at top 0 for PlaceRows to stack. A model field takes 60 pixels of
  // caption and 56 of value from 2, so it ends at 118, just short of the actual column at 120.
  edtTransferWt = AddNumField(Panel3, kOutModelLeft, 0, kOutCaption, kOutValue, "Weight", 1, "kg");
  edtTransferWt->SetReadOnly(true);
  edtActualWt = AddNumField(Panel3, kOutActualLeft, 0, 0, kOutValue, "", 1, "kg");
  edtModelNum = AddNumField(Panel3, kOutModelLeft, 0, kOutCaption, kOutValue, "Number");
  edtModelNum->SetReadOnly(true);
  edtActualNum = AddNumField(Panel3, kOutActualLeft, 0, 0, kOutValue, "");
  lblInternalPrice = AddOutLabel(Panel3, "Internal Price:", 4, 100);
  edtIntPricePerKg = AddNumField(Panel3, kOutModelLeft, 0, kOutCaption, kOutValue, "/kg", 2);
  edtIntPricePerHead = AddNumField(Panel3, kOutModelLeft, 0, kOutCaption, kOutValue, "/head", 2);
  edtIntPriceTotal = AddNumField(Panel3, kOutModelLeft, 0, kOutCaption, kOutValue, " Total", 0);
  edtActualIntPricePerKg = AddNumField(Panel3, kOutActualLeft, 0, 0, kOutValue, "", 2);
  edtActualIntPricePerHead = AddNumField(Panel3, kOutActualLeft, 0, 0, kOutValue, "", 2);
  edtActualIntPriceTotal = AddNumField(Panel3, kOutActualLeft, 0, 0, kOutValue, "", 0);
  for (TNumPanel* field : {edtIntPricePerKg, edtIntPricePerHead, edtIntPriceTotal}) field->SetReadOnly(true);
  edtActualWt->SetOnValidate([this](QWidget&) { edtActualWtValidate(); });
  edtActualNum->SetOnValidate([this](QWidget&) { edtActualNumValidate(); });
  edtActualIntPricePerKg->SetOnValidate([this](QWidget&) { edtActualIntPricePerKgValidate(); });
  edtActualIntPricePerHead->SetOnValidate([this](QWidget&) { edtActualIntPricePerHeadValidate(); });
  edtActualIntPriceTotal->SetOnValidate([this](QWidget&) { edtActualIntPriceTotalValidate(); });

  // The farmlet fields go above the destination, at 95 - 44 - 8 = 43 and 95 - 22 - 4 = 69. They
  // stay hidden until Refresh meets a unit transfer.
  edtSourceUnit = AddTextField(Panel3, 2, kOutDestTop - 2 * kOutRow - 8, 40, 132, "From");
  edtSourceUnit->SetReadOnly(true);
  edtDestUnit = AddListField(Panel3, 2, kOutDestTop - kOutRow - 4, 40, 132, "To");
  edtDestUnit->SetOnValidate([this](QWidget&) { edtDestUnitValidate(); });
  edtSourceUnit->hide();
  edtDestUnit->hide();
  // The disposal's divider and dry box go below the value rows.
  Bevel1->move(Bevel1->x(), Bevel1->y() + kOutGrow + 40);
  edtEmptyDry->move(edtEmptyDry->x(), edtEmptyDry->y() + kOutGrow + 40);
  Title().SetPageName("Transfer Out");
}

TFrameTransferOut::~TFrameTransferOut() { DeleteFields(*Panel3); }

const TViewFrameClass& TFrameTransferOut::FrameTransferOutClass() {
  static const TViewFrameClass kClass{"TFrameTransferOut",
                                      [](QWidget* AOwner) { return new TFrameTransferOut(AOwner); },
                                      &FrameDisposeClass()};
  return kClass;
}

const TViewFrameClass& TFrameTransferOut::GetFrameClass() const { return FrameTransferOutClass(); }

// None of these objects is owned by the frame, so the pointers are just dropped; Refresh looks
// them up again.
void TFrameTransferOut::ClearSelObject() {
  TFrameDispose::ClearSelObject();
  FSale = nullptr;
  FFarm = nullptr;
  FPlan = nullptr;
  FContext = nullptr;
}

// Stacks the rows from a running top, so a row that is left out leaves no gap. The column headings
// stand at 95 + 22 + 5 = 122 and the weights at 138. With no number row but with the price
// heading, that heading is at 162 and the prices at 176, 198 and 220; a number row at 160 pushes
// them all down by 22.
void TFrameTransferOut::PlaceRows() {
  const bool offspring = FSale && FSale->GetIsOffspring();
  const bool valued = FSale && FSale->GetDest().GetValued();
  const TTransferPriceShown shown = TransferPriceShown(valued, offspring);
  int top = kOutDestTop + kOutRow + 5;
  for (QLabel* label : {lblCarcass, lblModel, lblOverride, lblBar}) label->move(label->x(), top);
  top += 16;
  edtTransferWt->move(edtTransferWt->x(), top);
  edtActualWt->move(edtActualWt->x(), top);
  top += kOutRow;
  edtModelNum->setVisible(offspring);
  edtActualNum->setVisible(offspring);
  if (offspring) {
    edtModelNum->move(edtModelNum->x(), top);
    edtActualNum->move(edtActualNum->x(), top);
    top += kOutRow;
  }
  lblInternalPrice->setVisible(shown.Heading);
  if (shown.Heading) {
    lblInternalPrice->move(lblInternalPrice->x(), top + 2);
    top += 16;
  }
  const std::vector<std::pair<TNumPanel*, TNumPanel*>> rows = {{edtIntPricePerKg, edtActualIntPricePerKg},
                                                               {edtIntPricePerHead, edtActualIntPricePerHead},
                                                               {edtIntPriceTotal, edtActualIntPriceTotal}};
  // The price rows are moved even while hidden, so they already have a place if ShowTransferValues
  // shows them later without a new layout.
  for (const auto& [model, actual] : rows) {
    model->setVisible(shown.Prices);
    actual->setVisible(shown.Prices);
    model->move(model->x(), top);
    actual->move(actual->x(), top);
    top += kOutRow;
  }
  lblBar->setVisible(shown.Prices);
  lblOverride->setVisible(shown.Override);
}

void TFrameTransferOut::Refresh() {
  TFrameDispose::Refresh();
  FSale = dynamic_cast<TTransferOut*>(FEvent);
  if (!FSale || !FMob) return;
  const TLoadingScope loading(*this);
  edtSell->SetCaption("Move");
  FFarm = dynamic_cast<TFarm*>(FMob->GetFarm());
  FPlan = FMob->GetAncestor<TPlan>();
  // A mob outside a plan has no context: the captions then fall back to "$", the actual column to
  // "Actual", and the farmlet list is not filled.
  FContext = FPlan ? FPlan->GetContext() : nullptr;
  const std::string dollar = FContext ? FContext->GetDollarSign() : "$";
  edtIntPricePerKg->SetCaption(dollar + "/kg");
  edtIntPricePerHead->SetCaption(dollar + "/head");
  edtIntPriceTotal->SetCaption(dollar + " Total");
  const bool offspring = FSale->GetIsOffspring();
  lblCarcass->setText(TransferCarcassCaption(offspring));
  if (offspring) {
    const TDisposeAge& young = FSale->GetOffspring();
    edtModelNum->SetAsInteger(young.GetModelNum());
    ShowMaybeMissing(*edtActualNum, static_cast<float>(young.GetActualNum()), !young.GetHasActualNum());
    // The model's number is disabled while an actual number stands in its place.
    edtModelNum->SetEnabled(!young.GetHasActualNum());
  }
  // Needs FSale and its destination, since the offspring and valued states decide which rows are
  // placed.
  PlaceRows();

  // A unit transfer moves the mob between farmlets: its farmlets stand where the source and rules are.
  const bool unit = FSale->UnitTransfer;
  edtSourceUnit->setVisible(unit);
  edtDestUnit->setVisible(unit);
  // The loop only hides. For other transfers these fields keep the visibility that the base
  // refresh gave them.
  for (QWidget* field : std::initializer_list<QWidget*>{edtSource, edtDraft, edtSell, edtSellAmt})
    if (unit) field->hide();
  if (unit && FPlan) {
    const TFarmletData& farmlets = FPlan->GetFarmlets();
    // The farmlet the mob is allocated to on the day of the transfer; an index outside the plan's
    // list shows as an empty name.
    const int from = FMob->GetAllocation().GetByDate(FSale->GetDateInt());
    edtSourceUnit->SetText(from >= 0 && from < farmlets.Count() ? farmlets.GetUnit(from)->GetName() : std::string());
    std::vector<std::string> names;
    for (int i = 0; i < farmlets.Count(); ++i) names.push_back(farmlets.GetUnit(i)->GetName());
    edtDestUnit->SetItems(names);
    // The list follows the plan's order, so the position is the farmlet's index. With three
    // farmlets a DestUnit of 2 selects the last, while 3 or a negative number selects nothing.
    edtDestUnit->SetItemIndex(FSale->DestUnit >= 0 && FSale->DestUnit < farmlets.Count() ? FSale->DestUnit : -1);
  }

  ShowTransferValues();
  lblOverride->setText(QString::fromStdString(FPlan ? FPlan->GetOverrideLabel() : "Actual"));

  const TSaleVerb verb = FSale->GetSell().GetVerb();
  // Gathers the facts on which the rule function decides. The states are applied after the base
  // refresh and so replace those it set on the draft, rule and amount fields.
  TTransferOutAccess access;
  access.Locked = GetLocked();
  access.FarmIQ = FSale->GetEventSource().GetSource() == esFarmIQ;
  access.Verb = verb;
  // Both must hold: a temporary event that does not sell offspring does not count.
  access.SystemOffspring = FSale->Temporary && offspring;
  access.FarmReadOnly = FFarm && FFarm->GetReadOnly();
  const TTransferOutReadOnly readOnly = TransferOutReadOnly(access);
  edtDraft->SetReadOnly(readOnly.Draft);
  edtSell->SetReadOnly(readOnly.Rule);
  edtSellAmt->SetReadOnly(readOnly.Amount);
  for (TNumPanel* field : {edtActualIntPricePerKg, edtActualIntPricePerHead, edtActualIntPriceTotal})
    field->SetReadOnly(readOnly.ActualPrices);
  SetReadOnlyColors({edtActualIntPricePerKg, edtActualIntPricePerHead, edtActualIntPriceTotal}, GetLocked());
  edtActualNum->SetReadOnly(readOnly.ActualNumWt);
  edtActualWt->SetReadOnly(readOnly.ActualNumWt);
  edtSourceUnit->SetReadOnly(true);
  // Follows the lock alone, the same test that edtDestUnitValidate makes before it stores.
  edtDestUnit->SetReadOnly(GetLocked());
}

void TFrameTransferOut::RefreshValues() {
  TFrameDispose::RefreshValues();
  if (FSale) ShowTransferValues();
}

void TFrameTransferOut::ShowTransferValues() {
  if (!FSale || !FMob) return;
  const TLoadingScope loading(*this);
  const bool valued = FSale->GetDest().GetValued();
  const bool offspring = FSale->GetIsOffspring();
  const TTransferPriceShown shown = TransferPriceShown(valued, offspring);
  // Visibility is set here as well as in PlaceRows because RefreshValues comes here without a new
  // layout.
  for (QWidget* field : std::initializer_list<QWidget*>{edtIntPricePerKg, edtIntPricePerHead, edtIntPriceTotal,
                                                       edtActualIntPricePerKg, edtActualIntPricePerHead,
                                                       edtActualIntPriceTotal, lblBar})
    field->setVisible(shown.Prices);
  lblInternalPrice->setVisible(shown.Heading);
  lblOverride->setVisible(shown.Override);
  edtDest1->SetText(FSale->GetDest().GetName());

  const TDisposeAge* sold = FSale->GetSold(GetViewAge());
  // Without a group for the viewed age the destination and visibility are already up to date, but
  // the figures stay as they were.
  if (!sold) return;
  const int decimals = FMob->GetDisplayLwtDecimals();
  edtTransferWt->SetDecimals(decimals);
  edtActualWt->SetDecimals(decimals);
  edtTransferWt->SetValue(sold->GetAny() ? sold->ModelLiveWt : 0);
  // A weight of zero or less means none was given, which fits edtActualWtValidate: it stores 0 for
  // a blank field.
  ShowMaybeMissing(*edtActualWt, sold->GetActualLiveWt(), sold->GetActualLiveWt() <= 0);
  if (valued) {
    edtIntPricePerKg->SetValue(sold->GetModelPricePerKg());
    edtIntPricePerHead->SetValue(sold->GetModelPricePerHead());
    edtIntPriceTotal->SetValue(sold->GetModelPriceTotal());
    const bool has = sold->GetHasActualPrice();
    ShowMaybeMissing(*edtActualIntPricePerKg, sold->GetActualPricePerKg(), !has);
    ShowMaybeMissing(*edtActualIntPricePerHead, sold->GetActualPricePerHead(), !has);
    ShowMaybeMissing(*edtActualIntPriceTotal, sold->GetActualPriceTotal(), !has);
  }
  // The three tests share one form, so at most one actual price is bold: a form of 2 marks only
  // the total.
  const int form = sold->GetUserField();
  edtActualIntPricePerKg->SetBold(form == kPerKg);
  edtActualIntPricePerHead->SetBold(form == kPerHead);
  edtActualIntPriceTotal->SetBold(form == kTotal);
}

// The form picks the setter, so the group gets the price just as it was typed; with no sold group
// for the viewed age nothing is stored.
void TFrameTransferOut::StorePrice(TNumPanel& AField, int AForm) {
  if (!FSale) return;
  TDisposeAge* sold = FSale->GetSold(GetViewAge());
  if (!sold) return;
  const float value = AField.GetValue();
  if (AForm == kPerKg) sold->SetActualPricePerKg(value);
  if (AForm == kPerHead) sold->SetActualPricePerHead(value);
  if (AForm == kTotal) sold->SetActualPriceTotal(value);
  // Follows the setter, so a blank field ends as missing even though its value has just been
  // passed on.
  sold->GetActualPriceLeaf().SetMissing(AField.GetIsMissing());
  FLastUsedControl = &AField;
  FSale->UpdateActualFlag();
}

void TFrameTransferOut::edtActualIntPricePerKgValidate() { StorePrice(*edtActualIntPricePerKg, kPerKg); }
void TFrameTransferOut::edtActualIntPricePerHeadValidate() { StorePrice(*edtActualIntPricePerHead, kPerHead); }
void TFrameTransferOut::edtActualIntPriceTotalValidate() { StorePrice(*edtActualIntPriceTotal, kTotal); }

void TFrameTransferOut::edtActualNumValidate() {
  if (!FSale) return;
  TDisposeAge& young = FSale->GetOffspring();
  const bool missing = edtActualNum->GetIsMissing();
  const int number = edtActualNum->GetAsInteger();
  // The weaning-day tally as it stands: the number's own change notice may send the mob to be run again.
  TMating* mating = FSale->Mating;
  // A copy and not a reference, so it keeps the numbers from before SetActualNum. The empty tally
  // used without a mating is not read, as the weaning step below needs a mating too.
  const TMatingTally weaned = mating ? mating->GetTallies().WeanDay.Weaned : TMatingTally();
  young.SetActualNum(number);
  young.GetActualNumLeaf().SetMissing(missing);
  if (mating) {
    TMateWean& wean = mating->GetWean();
    // Combines the typed number with the females and males weaned so far, according to which
    // offspring the event takes. It may give no result, and the weaning is then left alone.
    const std::optional<TWeanNums> nums = FinalWeanNums(FSale->GetSource(), number, weaned.Female, weaned.Male);
    // The blank is tested first: a result worked out from a blank field's number must not reach
    // the weaning as a real count. A blank passes -1 instead.
    if (missing)
      wean.SetWeanNumActual(-1);
    else if (nums)
      wean.SetFinalWeanNums(nums->Female, nums->Male);
  }
  FLastUsedControl = edtActualNum;
  FSale->UpdateActualFlag();
}

void TFrameTransferOut::edtActualWtValidate() {
  if (!FSale) return;
  TDisposeAge* sold = FSale->GetSold(GetViewAge());
  if (!sold) return;
  // A blank is stored as 0, which ShowTransferValues shows as missing again.
  const float weight = edtActualWt->GetIsMissing() ? 0 : edtActualWt->GetValue();
  sold->SetActualLiveWt(weight);
  if (TMating* mating = FSale->Mating) {
    // Only the weight of the sex being moved is passed on: 180 typed for female offspring sets the
    // female weaning weight and leaves the male one. Other sources leave both alone.
    if (FSale->GetSource() == dpsOffspringFemale) mating->GetWean().SetWtFemaleActual(weight);
    if (FSale->GetSource() == dpsOffspringMale) mating->GetWean().SetWtMaleActual(weight);
  }
  FLastUsedControl = edtActualWt;
  FSale->UpdateActualFlag();
}

void TFrameTransferOut::edtDestUnitValidate() {
  if (!FSale || GetLocked()) return;
  // The row number can be stored directly because Refresh lists the farmlets in the plan's order;
  // with no row selected it is whatever the list gives for none.
  FSale->DestUnit = edtDestUnit->GetItemIndex();
  FLastUsedControl = edtDestUnit;
}

void TFrameTransferOut::edtDest1EllipsisClick() {
  if (!FSale || GetLocked()) return;
  // Commits a price still being typed before the dialog takes the focus.
  TidyUp();
  // The dialog runs its own event loop, during which FSale may be cleared or changed; the local
  // pointer keeps the steps below on the event the dialog was opened for.
  TTransferOut* sale = FSale;
  TfrmTransferDest form;
  const QPoint fieldTopLeft = edtDest1->mapToGlobal(QPoint(0, 0));
  form.move(fieldTopLeft.x() + 10 - form.width(), fieldTopLeft.y() - 10);
  form.SetIncoming(false);
  form.SetDate(sale->GetEventDate());
  form.SetOffspring(IsOffspringSource(sale->GetSource()));
  form.SetRemote(&sale->GetDest());
  form.SetEvent(sale);
  form.ShowModal();
  // If the dialog was not accepted, no destination event is looked for or made and the actual flag
  // is not updated.
  if (!form.GetOK()) return;
  sale->FindOrCreateDestEvent();
  // The check is for information only: the transfer stands after the warning. Offspring are left
  // out, and a destination that resolves to no mob gives no warning.
  if (!sale->GetIsOffspring()) {
    const auto* dest = dynamic_cast<TMob*>(sale->GetDest().GetMob());
    if (dest && FMob && !dest->GetMobClass().IsLike(FMob->GetMobClass()))
      GetMessagePrompt().Show("Sex mismatch - destination is a " + dest->GetMobClass().GetSex().GetName() + " mob.",
                              TPromptKind::Warning, {TPromptButton::OK});
  }
  FLastUsedControl = edtDest1;
  sale->UpdateActualFlag();
}

// Validation has not yet run for a field that still has the focus, so its text is stored from
// here. A read-only field is passed over, so that a figure merely shown is not written back as a
// typed one.
void TFrameTransferOut::CommitPrice() {
  const std::pair<TNumPanel*, int> prices[] = {
      {edtActualIntPricePerKg, kPerKg}, {edtActualIntPricePerHead, kPerHead}, {edtActualIntPriceTotal, kTotal}};
  for (const auto& [field, form] : prices)
    if (field->Focused() && !field->GetReadOnly()) StorePrice(*field, form);
}

void TFrameTransferOut::TidyUp() {
  TFrameDispose::TidyUp();
  if (!FSale) return;
  // A failing store is logged and goes no further, so the caller's own tidy-up can carry on. The
  // base class's tidy-up runs outside the try, and its exceptions still reach the caller.
  try {
    CommitPrice();
  } catch (const std::exception& e) {
    // Without farm data there is no log to write to, and the exception is dropped.
    if (TFarmData* farms = FindFarmData()) farms->GetAppLog().LogException(e);
  }
}
