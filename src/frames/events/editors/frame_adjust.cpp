/*
 * Edits an adjustment's three parts, head count, live weight and fleece weight, each as an action
 * chosen from a list and an amount beside it. Refresh takes the adjustment from the base frame's
 * event and shows each part through ShowPart; the handlers write one action or amount straight
 * back to its part. The list position is not the stored action, so both directions go through the
 * row rules with the same row kind.
 */
#include "frames/events/editors/frame_adjust.h"

#include <QLabel>

#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/single_mob_rules.h"
#include "frames/title/frame_title.h"
#include "model/events/adjust_field.h"
#include "model/events/adjust_not_used.h"
#include "model/stock/mob.h"

namespace {

constexpr int kAdjustActionWidth = 110;  // pixels: the caption above and the list
constexpr int kAdjustValueWidth = 60;    // pixels

// The amount can be typed only while the part reports an adjustment through GetAny. Locking is
// separate and makes both fields read-only.
void ShowPart(TListPanel& AAction, TNumPanel& AValue, TAdjustRow ARow, const TAdjustField& APart, bool ALocked) {
  AAction.SetItemIndex(AdjustItemForAction(ARow, APart.GetAction()));
  AValue.SetValue(APart.GetAmount());
  AValue.SetEnabled(APart.GetAny());
  AAction.SetReadOnly(ALocked);
  AValue.SetReadOnly(ALocked);
}

}  // namespace

TFrameAdjust::TFrameAdjust(QWidget* AOwner) : TFrameTransactionProperties(AOwner) {
  // Builds a caption with the list and the amount 17 pixels below it and hands the two fields back
  // through the reference parameters. The list spans 4 to 114 and the amount starts at 118. The
  // rows are 46 pixels apart, so the lists stand at 23, 69 and 115.
  const auto addRow = [this](int ATop, const char* ACaption, TAdjustRow ARow, TListPanel*& AAction,
                             TNumPanel*& AValue, int ADecimals) {
    auto* caption = new QLabel(QString::fromUtf8(ACaption), Panel3);
    caption->setGeometry(4, ATop, kAdjustActionWidth + kAdjustValueWidth, 16);
    AAction = AddListField(Panel3, 4, ATop + 17, 0, kAdjustActionWidth, "");
    AAction->SetItems(AdjustActionItems(ARow));
    AValue = AddNumField(Panel3, 8 + kAdjustActionWidth, ATop + 17, 0, kAdjustValueWidth, "", ADecimals);
  };
  addRow(6, "Adjust Number", TAdjustRow::Number, edtNumAction, edtNumValue, 0);
  addRow(52, "Adjust Live Weight", TAdjustRow::Weight, edtLwtAction, edtLwtValue, 1);
  addRow(98, "Adjust Fleece Weight", TAdjustRow::Weight, edtFwtAction, edtFwtValue, 2);
  // The handlers are attached after the rows are built, as the field pointers are not set before
  // that.
  edtNumAction->SetOnValidate([this](QWidget&) { edtNumActionValidate(); });
  edtNumValue->SetOnValidate([this](QWidget&) { edtNumValueValidate(); });
  edtLwtAction->SetOnValidate([this](QWidget&) { edtLwtActionValidate(); });
  edtLwtValue->SetOnValidate([this](QWidget&) { edtLwtValueValidate(); });
  edtFwtAction->SetOnValidate([this](QWidget&) { edtFwtActionValidate(); });
  edtFwtValue->SetOnValidate([this](QWidget&) { edtFwtValueValidate(); });
  edtSold->hide();
  FEditable = true;
  FIncoming = false;
  Title().SetPageName("Adjustment");
}

// The fields go first, while the handlers' frame still has its members; the caption labels are
// left to Panel3, their Qt parent.
TFrameAdjust::~TFrameAdjust() { DeleteFields(*Panel3); }

const TViewFrameClass& TFrameAdjust::FrameAdjustClass() {
  static const TViewFrameClass kClass{"TFrameAdjust", [](QWidget* AOwner) { return new TFrameAdjust(AOwner); },
                                      &FrameTransactionPropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameAdjust::GetFrameClass() const { return FrameAdjustClass(); }

void TFrameAdjust::ClearSelObject() {
  TFrameTransactionProperties::ClearSelObject();
  // The handlers test this pointer, so nothing is written once the selection is cleared.
  FAdjust = nullptr;
}

void TFrameAdjust::Refresh() {
  TFrameTransactionProperties::Refresh();
  // Null for another type of event, which leaves the fields as they were and the handlers idle.
  FAdjust = dynamic_cast<TAdjustNotUsed*>(FEvent);
  if (!FAdjust || !FMob) return;
  const TLoadingScope loading(*this);
  // A read-only farm or a locked plan keeps its adjustments as they are.
  const bool locked = GetLocked();
  ShowPart(*edtNumAction, *edtNumValue, TAdjustRow::Number, FAdjust->GetNumber(), locked);
  // Set before the weight is shown: one decimal for sheep, none for other species, in place of the
  // constructor's 1. Fleece weight keeps its two decimals.
  edtLwtValue->SetDecimals(FMob->GetSpecies() == spSheep ? 1 : 0);
  ShowPart(*edtLwtAction, *edtLwtValue, TAdjustRow::Weight, FAdjust->GetWeight(), locked);
  ShowPart(*edtFwtAction, *edtFwtValue, TAdjustRow::Weight, FAdjust->GetFleeceWt(), locked);
}

// The row kind must match the one that filled the list, or the same position could stand for
// another action. Whether the amount is enabled is settled in ShowPart, at the next Refresh.
void TFrameAdjust::edtNumActionValidate() {
  if (FAdjust)
    FAdjust->GetNumber().SetAction(AdjustActionForItem(TAdjustRow::Number, edtNumAction->GetItemIndex()));
}

void TFrameAdjust::edtNumValueValidate() {
  if (FAdjust) FAdjust->GetNumber().SetAmount(edtNumValue->GetValue());
}

// Uses the weight row's actions, as the fleece list does, but writes to the live weight part.
void TFrameAdjust::edtLwtActionValidate() {
  if (FAdjust)
    FAdjust->GetWeight().SetAction(AdjustActionForItem(TAdjustRow::Weight, edtLwtAction->GetItemIndex()));
}

void TFrameAdjust::edtLwtValueValidate() {
  if (FAdjust) FAdjust->GetWeight().SetAmount(edtLwtValue->GetValue());
}

void TFrameAdjust::edtFwtActionValidate() {
  if (FAdjust)
    FAdjust->GetFleeceWt().SetAction(AdjustActionForItem(TAdjustRow::Weight, edtFwtAction->GetItemIndex()));
}

// The amount is stored as typed, without touching the action chosen beside it.
void TFrameAdjust::edtFwtValueValidate() {
  if (FAdjust) FAdjust->GetFleeceWt().SetAmount(edtFwtValue->GetValue());
}
