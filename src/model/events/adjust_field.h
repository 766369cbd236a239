#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TUndoByte;
class TUndoSingle;

// What an adjustment does to one quantity. Stored as one byte; shown as "None", "Add", "Remove", "Reset to".
enum TAdjustAction : uint8_t { aaNone = 0, aaAdd = 1, aaRemove = 2, aaReset = 3 };

// One corrected quantity of an adjustment event: an action and an amount, applied to the value before (Pre, not
// stored). Changing the action keeps the value after (Post) where it can.
//
// Children (tagged id = index): Action 0, Amount 1. Legacy record: Action (1 byte), Amount (4 bytes).
class TAdjustField : public TUndoObject {
  UNDO_CLASS(TAdjustField, TUndoObject)
public:
  explicit TAdjustField(TUndoObject* AParent);
  ~TAdjustField() override;

  TAdjustAction GetAction() const;
  void SetAction(TAdjustAction AValue);
  float GetAmount() const;
  void SetAmount(float AValue);
  // The value after the adjustment; a negative result reads 0.
  float GetPost() const;
  float GetDelta() const { return GetPost() - Pre; }
  // A loss becomes aaRemove, a gain aaAdd, 0 aaNone.
  void SetDelta(float AValue);
  bool GetAny() const { return GetAction() != aaNone; }

  float Pre = 0;

  int GetChildCount() const override { return 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  float PostUnder(uint8_t AAction) const;

  std::unique_ptr<TUndoByte> FAction;
  std::unique_ptr<TUndoSingle> FAmount;
};
