/*
 * Works out the value after an adjustment from Pre, an action and an amount, and turns a wanted
 * change back into such a pair. Pre is a plain member outside the record, so it has to be in place
 * before the action is changed or the result is read.
 */
#include "model/events/adjust_field.h"

#include "common/persist/undo_byte.h"
#include "common/persist/undo_single.h"

TAdjustField::TAdjustField(TUndoObject* AParent)
    : TUndoObject(AParent), FAction(std::make_unique<TUndoByte>(this)), FAmount(std::make_unique<TUndoSingle>(this)) {}

TAdjustField::~TAdjustField() = default;

TAdjustAction TAdjustField::GetAction() const { return static_cast<TAdjustAction>(FAction->GetValue()); }

float TAdjustField::GetAmount() const { return FAmount->GetValue(); }

void TAdjustField::SetAmount(float AValue) { FAmount->SetValue(AValue); }

float TAdjustField::PostUnder(uint8_t AAction) const {
  float post = Pre;
  switch (AAction) {
    case aaAdd:
      post = Pre + GetAmount();
      break;
    case aaRemove:
      post = Pre - GetAmount();
      break;
    case aaReset:
      post = GetAmount();
      break;
    default:
      break;
  }
  // With Pre 5 and 8 removed this gives 0, so GetDelta reports -5 and not -8.
  return post < 0 ? 0 : post;
}

float TAdjustField::GetPost() const { return PostUnder(FAction->GetValue()); }

void TAdjustField::SetAction(TAdjustAction AValue) {
  if (AValue == FAction->GetValue()) return;
  // Taken before the action is stored, because GetPost depends on it. From Pre 100 with 20 removed
  // the result is 80: switching to aaReset stores 80, while aaAdd cannot lower a value and stores
  // 0.
  const float post = GetPost();
  FAction->SetValue(AValue);
  switch (AValue) {
    case aaAdd:
      SetAmount(post > Pre ? post - Pre : 0);
      break;
    case aaRemove:
      SetAmount(post < Pre ? Pre - post : 0);
      break;
    case aaReset:
      SetAmount(post);
      break;
    default:
      break;
  }
}

void TAdjustField::SetDelta(float AValue) {
  if (AValue < 0) {
    // The action goes first, as SetAction may rewrite the amount.
    SetAction(aaRemove);
    SetAmount(-AValue);
  } else if (AValue > 0) {
    SetAction(aaAdd);
    SetAmount(AValue);
  } else {
    // The amount keeps its old value, which PostUnder ignores under aaNone.
    SetAction(aaNone);
  }
}

TUndoObject* TAdjustField::GetChild(int AIndex) const {
  if (AIndex == 0) return FAction.get();
  if (AIndex == 1) return FAmount.get();
  return nullptr;
}

std::string TAdjustField::GetChildName(int AIndex) const {
  if (AIndex == 0) return "Action";
  if (AIndex == 1) return "Amount";
  return TUndoObject::GetChildName(AIndex);
}

void TAdjustField::ReadStream(TMemoryStream& AStream) {
  FAction->ReadStream(AStream);
  FAmount->ReadStream(AStream);
}

void TAdjustField::WriteStream(TMemoryStream& AStream) const {
  FAction->WriteStream(AStream);
  FAmount->WriteStream(AStream);
}
