#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TAccountItem;
class TUndoBoolean;
class TUndoSingle;

// Supplies the model value of an account line ($ or the line's unit).
using TGetFloatEvent = std::function<float(const TAccountItem& AItem)>;

// One line of an account: the value typed in from the farm's accounts (AccountValue, 0 when created) and whether the
// line follows the model instead (UseParvolin, true when created), both undoable. The model value comes from the
// handler its section gives it (OnGetParvolin); a line without one reads 0 while it follows the model.
//
// Children: "AccountValue", "UseParvolin". Legacy record: AccountValue, then UseParvolin.
class TAccountItem : public TUndoObject {
  UNDO_CLASS(TAccountItem, TUndoObject)
public:
  explicit TAccountItem(TUndoObject* AParent);
  ~TAccountItem() override;

  float GetAccountValue() const;
  void SetAccountValue(float AValue);
  bool GetUseParvolin() const;
  void SetUseParvolin(bool AValue);
  const TGetFloatEvent& GetOnGetParvolin() const { return FOnGetParvolin; }
  void SetOnGetParvolin(TGetFloatEvent AEvent) { FOnGetParvolin = std::move(AEvent); }
  // The handler's value; 0 without a handler.
  float GetParvolinValue() const;
  // ParvolinValue while the line follows the model, else AccountValue.
  float GetValue() const;

  int GetChildCount() const override { return 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoSingle> FAccountValue;
  std::unique_ptr<TUndoBoolean> FUseParvolin;
  TGetFloatEvent FOnGetParvolin;
};
