#pragma once

#include <string>

#include "common/persist/undo_property.h"

// A quantity as a 64-bit float; 8 bytes in the streams. Text in the general number format (15 significant digits);
// NaN is JSON null and "NaN" in XML, the infinities "INF" and "-INF".
class TUndoDouble : public TUndoProperty {
  UNDO_CLASS(TUndoDouble, TUndoProperty)
public:
  explicit TUndoDouble(TUndoObject* AParent) : TUndoProperty(AParent) {}

  double GetValue() const { return FValue; }
  double V() const { return FValue; }
  void SetValue(double AValue);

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
