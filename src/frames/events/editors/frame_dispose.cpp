/*
 * Builds the disposal editor's rule rows and moves values between them and the TDisposeEvent held
 * in FDispose. Refresh casts the selected event, fills the controls under a loading scope and only
 * then sets what may be edited. The validate handlers write one control back to the event and call
 * UpdateActualFlag. FSourceObjects ties the items of edtSource to source indexes, so the two are
 * rebuilt together. FDispose is null until Refresh meets a disposal, and the handlers do nothing
 * until then.
 */
#include "frames/events/editors/frame_dispose.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

#include <exception>

#include "common/app/app_log.h"
#include "common/number_format.h"
#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "frames/base/diagnostic_feature.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/dispose_rules.h"
#include "frames/events/rules/transaction_view_rules.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "model/core/farm_data.h"
#include "model/events/dispose_age.h"
#include "model/events/dispose_event.h"
#include "model/events/sale_rule.h"
#include "model/stock/mob.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kSourceTop = 8;        // pixels: also the gap between the rule rows
constexpr int kListWidth = 104;      // pixels
constexpr int kListField = 78;       // pixels
constexpr int kDraftWidth = 73;      // pixels
constexpr int kAmountLeft = 110;     // pixels
constexpr int kAmountWidth = 66;     // pixels
constexpr TColour kRuleReadOnly = 0xE0FFFF;

TListPanel* AddRuleList(QWidget* AParent, int ATop, const char* ACaption) {
  // The caption gets what the field leaves of the row: 104 - 78 = 26 pixels.
  TListPanel* list = AddListField(AParent, 2, ATop, kListWidth - kListField, kListField, ACaption);
  list->SetReadOnlyColor(kRuleReadOnly);
  return list;
}

}  // namespace

TFrameDispose::TFrameDispose(QWidget* AOwner) : TFrameTransactionProperties(AOwner) {
  edtSource = AddRuleList(Panel3, kSourceTop, "From");
  edtSource->SetOnValidate([this](QWidget&) { edtSourceValidate(); });
  // Sits one pixel after the source row, at 2 + 104 + 1 = 107, with no room for a caption of its
  // own beside the field.
  edtDraft = AddListField(Panel3, 2 + kListWidth + 1, kSourceTop, 0, kDraftWidth, "");
  edtDraft->SetReadOnlyColor(kRuleReadOnly);
  edtDraft->SetItems(DraftItems());
  edtDraft->SetOnValidate([this](QWidget&) { edtDraftValidate(); });
  edtKeep = AddRuleList(Panel3, 2 * kSourceTop + kEditorFieldHeight, "Keep");
  edtKeep->SetOnValidate([this](QWidget&) { edtRuleValidate(*edtKeep); });
  edtKeepAmt = AddNumField(Panel3, kAmountLeft, edtKeep->y(), 0, kAmountWidth, "");
  edtKeepAmt->SetReadOnlyColor(clBtnFace);
  edtKeepAmt->SetOnValidate([this](QWidget&) { edtKeepAmtValidate(); });
  edtKeepAmt->SetOnEllipsisClick([this](QWidget&) { edtEllipsisClick(); });
  // Created at the same height as the Keep row. The two do not collide, because Keep stays hidden
  // until LoadDetails gives both rows their positions.
  edtSell = AddRuleList(Panel3, 2 * kSourceTop + kEditorFieldHeight, "Sell");
  edtSell->SetOnValidate([this](QWidget&) { edtRuleValidate(*edtSell); });
  edtSellAmt = AddNumField(Panel3, kAmountLeft, edtSell->y(), 0, kAmountWidth, "");
  edtSellAmt->SetReadOnlyColor(kRuleReadOnly);
  edtSellAmt->SetOnValidate([this](QWidget&) { edtAmountValidate(*edtSellAmt); });
  edtSellAmt->SetOnExit([this](QWidget&) { edtSellAmtExit(); });
  edtSellAmt->SetOnEllipsisClick([this](QWidget&) { edtEllipsisClick(); });
  edtKeep->hide();
  edtKeepAmt->hide();
  Bevel1 = new QFrame(Panel3);
  Bevel1->setFrameShape(QFrame::HLine);
  Bevel1->setFrameShadow(QFrame::Sunken);
  Bevel1->setGeometry(2, 128, 176, 2);
  edtEmptyDry = new QCheckBox(QStringLiteral("Treat as Empty/Dry"), Panel3);
  edtEmptyDry->setGeometry(4, 134, 170, 18);
  connect(edtEmptyDry, &QCheckBox::clicked, this, [this] { edtEmptyDryClick(); });
  edtEmptyDry->hide();
  lblLwt = new QLabel(pnlBottomRight);
  lblLwt->setGeometry(130, 70, 50, 16);
  lblLwt->hide();
  FIncoming = false;
}

// Runs ahead of the base destructors, while the members that the fields' handlers reach through
// the captured this still exist.
TFrameDispose::~TFrameDispose() { DeleteFields(*Panel3); }

const TViewFrameClass& TFrameDispose::FrameDisposeClass() {
  static const TViewFrameClass kClass{"TFrameDispose", [](QWidget* AOwner) { return new TFrameDispose(AOwner); },
                                      &FrameTransactionPropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameDispose::GetFrameClass() const { return FrameDisposeClass(); }

void TFrameDispose::ClearSelObject() {
  TFrameTransactionProperties::ClearSelObject();
  FDispose = nullptr;
}

// Fills one rule row, sell or keep, from its rule. LoadRule works out the list items, the
// selection and the form of the amount together, so the list and the amount field agree. It is
// told whether a keep rule is active even when the sell row is being loaded. The items go in
// before the index that selects among them.
void TFrameDispose::LoadRuleFields(TListPanel& AList, TNumPanel& AAmount, const TSaleRule& ARule, bool AKeepRule) {
  const TRuleDisplay d = LoadRule(ARule.GetVerb(), FDispose->GetRuleType(), AKeepRule, FDispose->GetKeep().GetActive(),
                                  ARule.GetAmount(), ARule.GetSuffix());
  AList.SetItems(d.Items);
  AList.SetItemIndex(d.Selected);
  AAmount.SetSuffix(d.Suffix);
  AAmount.SetDecimals(d.Decimals);
  AAmount.SetDisplayZero(d.ZeroDisplay);
  AAmount.SetValue(static_cast<float>(d.Amount));
}

void TFrameDispose::LoadDetails() {
  const double date = FDispose->GetEventDate();
  const bool pregnant = FMob->GetIsPregnant(date);
  // A mob that was lactating the day before still counts, so a disposal on the day lactation ends
  // is treated as one from a lactating mob: for day 100, days 100 and 99 are both tested.
  const bool lactating = FMob->GetIsLactating(date) || FMob->GetIsLactating(date - 1);
  const int sourceIndex = FDispose->GetSourceIndex();
  const std::vector<TRuleListItem> sources =
      DisposeSourceItems(FMob->GetSpecies(), FMob->GetCanBeMated(date), pregnant, lactating, sourceIndex);
  std::vector<std::string> texts;
  for (const TRuleListItem& item : sources) texts.push_back(item.Text);
  edtSource->SetItems(texts);
  edtSource->SetItemIndex(SelectedSourceItem(sources, sourceIndex));
  // Must stay parallel to the items of edtSource: edtSourceValidate takes the position picked in
  // the list, say 2, and stores FSourceObjects[2].
  FSourceObjects.clear();
  for (const TRuleListItem& item : sources) FSourceObjects.push_back(item.Object);

  edtDraft->SetItemIndex(DraftItemForRuleType(FDispose->GetRuleType()));

  const bool keepActive = FDispose->GetKeep().GetActive();
  // The layout decides which rows are shown, where they sit and which amount field carries the
  // small button. Both buttons get the same caption, as they do the same thing.
  const TRuleLayout layout = DisposeRuleLayout(keepActive, edtSource->y(), edtSource->height(), edtKeep->height());
  edtKeep->setVisible(layout.KeepShown);
  edtKeepAmt->setVisible(layout.KeepShown);
  edtKeep->move(edtKeep->x(), layout.KeepTop);
  edtKeepAmt->move(edtKeepAmt->x(), layout.KeepTop);
  edtSell->move(edtSell->x(), layout.SellTop);
  edtSellAmt->move(edtSellAmt->x(), layout.SellTop);
  edtKeepAmt->SetEllipsis(layout.KeepButton);
  edtSellAmt->SetEllipsis(layout.SellButton);
  edtKeepAmt->SetEllipsisText(layout.ButtonCaption);
  edtSellAmt->SetEllipsisText(layout.ButtonCaption);

  LoadRuleFields(*edtSell, *edtSellAmt, FDispose->GetSell(), false);
  // Without a keep rule its hidden fields keep their last contents; switching the rule on ends in
  // Refresh, which loads them anew.
  if (keepActive) LoadRuleFields(*edtKeep, *edtKeepAmt, FDispose->GetKeep(), true);

  // ShowSellDry is only ever turned on here. Unticking the box therefore does not make it vanish
  // at the next refresh of the same event.
  if (FDispose->GetSellDry1()) FDispose->ShowSellDry = true;
  edtEmptyDry->setVisible(FDispose->ShowSellDry);
  edtEmptyDry->setEnabled(!GetLocked());
  edtEmptyDry->setChecked(FDispose->GetSellDry1());

  lblLwt->setVisible(DiagnosticFeatureActive());
  const int number = FDispose->GetNumber();
  // The average needs at least one animal: a total of 2000 over 50 head shows 40.0, while a number
  // of 0 gives an empty label instead of a division by zero.
  lblLwt->setText(number > 0 ? QString::fromStdString(FormatPattern(FDispose->GetTotalLiveWt() / number, "0.0"))
                             : QString());
}

void TFrameDispose::Refresh() {
  TFrameTransactionProperties::Refresh();
  FDispose = dynamic_cast<TDisposeEvent*>(FEvent);
  if (!FDispose || !FMob) return;
  {
    // The scope covers only the filling of the controls, so that code asking IsLoading can tell a
    // load from a user's edit.
    const TLoadingScope loading(*this);
    LoadDetails();
  }
  // An event the model made for itself cannot be edited here; the list sets the lock again for the next event.
  if (FDispose->Temporary) FLocked = true;
  // Read after the Temporary test, so that a lock set there counts for the controls below.
  const bool locked = GetLocked();
  const bool hasCRS = FDispose->GetCRS().GetAny();
  const bool fromFarmIQ = FDispose->GetEventSource().GetSource() == esFarmIQ;
  const TSaleVerb sellVerb = FDispose->GetSell().GetVerb();
  const TSaleVerb keepVerb = FDispose->GetKeep().GetVerb();
  // With fewer than two sources there is nothing to choose.
  edtSource->SetReadOnly(locked || edtSource->GetItems().size() < 2);
  edtDraft->SetReadOnly(locked);
  edtSell->SetReadOnly(locked || fromFarmIQ);
  edtKeep->SetReadOnly(locked);
  // The verbs svNone and svAll take no amount. The sell amount is also closed by either origin
  // flag, hasCRS or fromFarmIQ; the keep amount depends only on the lock and its own verb.
  edtSellAmt->SetReadOnly(locked || sellVerb == svNone || sellVerb == svAll || hasCRS || fromFarmIQ);
  edtKeepAmt->SetReadOnly(locked || keepVerb == svNone || keepVerb == svAll);
  // Set again because LoadDetails enabled the box before the lock for a temporary event was
  // applied.
  edtEmptyDry->setEnabled(!locked);

  const int view = ViewForSource(FDispose->GetSource());
  // A negative result means the source calls for no particular view, and the current one stays.
  if (view >= 0) SetViewOption(view);
}

void TFrameDispose::RefreshValues() {
  TFrameTransactionProperties::RefreshValues();
  if (!FDispose) return;
  // The event may have no record for the age in view; edtSold is then left untouched.
  if (const TDisposeAge* sold = FDispose->GetSold(GetViewAge())) edtSold->SetAsInteger(sold->GetModelNum());
}

void TFrameDispose::edtSourceValidate() {
  if (!FDispose) return;
  const int item = edtSource->GetItemIndex();
  // A position outside the list, as when nothing is selected, leaves the stored source alone,
  // though the flag is still updated.
  if (item >= 0 && item < static_cast<int>(FSourceObjects.size())) FDispose->SetSourceIndex(FSourceObjects[item]);
  FLastUsedControl = edtSource;
  FDispose->UpdateActualFlag();
}

void TFrameDispose::edtDraftValidate() {
  if (!FDispose) return;
  const int item = edtDraft->GetItemIndex();
  FDispose->SetRuleType(RuleTypeForDraftItem(item));
  if (DraftShowsAdults(item)) SetViewOption(kAdultsView);
  FLastUsedControl = edtDraft;
  FDispose->UpdateActualFlag();
}

// Serves both rule lists and tells them apart by the sender's address. The same flag goes to
// VerbForRuleItem, since an item's position has a meaning only together with the kind of rule the
// list belongs to.
void TFrameDispose::edtRuleValidate(TListPanel& ASender) {
  if (!FDispose) return;
  const bool keep = &ASender == edtKeep;
  TSaleRule& rule = keep ? FDispose->GetKeep() : FDispose->GetSell();
  rule.SetVerb(VerbForRuleItem(ASender.GetItemIndex(), keep));
  // The rule's change notice refreshes the frame once this handler has returned.
  FLastUsedControl = keep ? edtKeepAmt : edtSellAmt;
  FDispose->UpdateActualFlag();
}

// Any sender other than edtKeepAmt is taken for the sell amount, so a further amount field would
// need a branch of its own.
void TFrameDispose::edtAmountValidate(TNumPanel& ASender) {
  if (!FDispose) return;
  if (&ASender == edtKeepAmt) {
    CommitKeepAmount();
  } else {
    FDispose->GetSell().SetAmount(ASender.GetValue());
  }
  FLastUsedControl = &ASender;
  FDispose->UpdateActualFlag();
}

void TFrameDispose::CommitKeepAmount() {
  // The rule refuses a negative number and would keep the old one; a negative keep is none kept.
  FDispose->GetKeep().SetAmount(static_cast<float>(KeepAmountToStore(edtKeepAmt->GetValue())));
}

void TFrameDispose::edtKeepAmtValidate() { edtAmountValidate(*edtKeepAmt); }

// Drops the mark that edtRuleValidate and edtAmountValidate leave on the sell amount. The keep
// amount has no such exit handler.
void TFrameDispose::edtSellAmtExit() { FLastUsedControl = nullptr; }

// One handler serves the buttons of both amount fields. The lock is tested here because
// LoadDetails shows the buttons without regard to it. Toggling the keep rule changes which rows
// exist and where they sit, hence the full Refresh.
void TFrameDispose::edtEllipsisClick() {
  if (!FDispose || GetLocked()) return;
  TSaleRule& keep = FDispose->GetKeep();
  keep.SetActive(!keep.GetActive());
  Refresh();
}

void TFrameDispose::edtEmptyDryClick() {
  if (FDispose && !IsLoading(*edtEmptyDry)) FDispose->SetSellDry1(edtEmptyDry->isChecked());
}

void TFrameDispose::TidyUp() {
  TFrameTransactionProperties::TidyUp();
  if (!FDispose) return;
  try {
    // Only the field with the focus can hold typing that its validate handler has not seen.
    // Without this test a hidden keep field could write stale contents back to the rule.
    if (edtSellAmt->Focused()) FDispose->GetSell().SetAmount(edtSellAmt->GetValue());
    if (edtKeepAmt->Focused()) CommitKeepAmount();
  } catch (const std::exception& e) {
    // With no farm data there is no log to write to, and the error ends here.
    if (TFarmData* farms = FindFarmData()) farms->GetAppLog().LogException(e);
  }
}
