#pragma once

#include <string>

#include "common/persist/undo_property.h"

// A date as a day number (days since 30 December 1899); 0 = no date. 8 bytes in the streams. Text "yyyy-mm-dd" of
// the date part; 0 is an empty XML element and JSON null. Reading JSON sets the date at midnight.
class TUndoDate : public TUndoProperty {
  UNDO_CLASS(TUndoDate, TUndoProperty)
public:
  explicit TUndoDate(TUndoObject* AParent) : TUndoProperty(AParent) {}
  // Made holding AValue, which is no change: no notice, no record.
  TUndoDate(TUndoObject* AParent, double AValue) : TUndoProperty(AParent), FValue(AValue) {}

  double GetValue() const { return FValue; }
  double V() const { return FValue; }
  void SetValue(double AValue);
  // The value truncated to whole days.
  int32_t AsInt() const;

  int GetSize() const override { return 8; }
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void Undo(double ABackTo) override;
  char ReadJSON(TMemoryStream& AStream) override;
  std::string XMLContent() const override;
  std::string JSONContent() const override;

protected:
  double FValue = 0;
};
