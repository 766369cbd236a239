#pragma once

#include <cmath>
#include <string>

#include "common/persist/undo_property.h"

// A quantity as a 32-bit float; 4 bytes in the streams. Its text is the value rounded to 8 decimals (halves to
// even) in the general number format; from 9.2E10 in magnitude on it is written unrounded. NaN is JSON null and
// "NaN" in XML, the infinities "INF" and "-INF". A NaN read from a stream leaves the value as it was.
class TUndoSingle : public TUndoProperty {
  UNDO_CLASS(TUndoSingle, TUndoProperty)
public:
  explicit TUndoSingle(TUndoObject* AParent) : TUndoProperty(AParent) {}
  // Made holding AValue, which is no change: no notice, no record.
  TUndoSingle(TUndoObject* AParent, float AValue) : TUndoProperty(AParent), FValue(AValue) {}

  float GetValue() const { return FValue; }
  float V() const { return FValue; }
  // Exact comparison: setting NaN always counts as a change.
  void SetValue(float AValue);
  // Whether SetValue(AValue) would change nothing.
  bool Holds(float AValue) const { return AValue == FValue && std::signbit(AValue) == std::signbit(FValue); }

  int GetSize() const override { return 4; }
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void Undo(double ABackTo) override;
  char ReadJSON(TMemoryStream& AStream) override;
  std::string XMLContent() const override;
  std::string JSONContent() const override;

protected:
  float FValue = 0;
};
