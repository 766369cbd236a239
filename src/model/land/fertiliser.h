#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/core/farm_object.h"

class TUndoDate;
class TUndoSingle;
class TUndoString;

// A dressing of fertiliser on a pastoral block, kept for the user's records (the model does not read it).
//
// Children (tagged id = index; JSON key the name with its first letter lowered): Name 0, Area 1 (ha dressed),
// Cost 2 (the farm's currency), Date 3 (day number; made as the first day of the farm's display range, 0 outside a
// farm), Product 4, Rate 5 (applied per ha). Legacy record: a 4-byte 0 (skipped when read), the name, Area, Cost,
// Date (8 bytes), Product, Rate; no version gates.
class TFertiliser : public TFarmObject {
  UNDO_CLASS(TFertiliser, TFarmObject)
public:
  explicit TFertiliser(TUndoObject* AParent);
  ~TFertiliser() override;

  float GetArea() const;
  // A negative area is stored as 0.
  void SetArea(float AValue);
  float GetCost() const;
  void SetCost(float AValue);
  double GetDate() const;
  void SetDate(double AValue);
  std::string GetProduct() const;
  void SetProduct(std::string_view AValue);
  float GetRate() const;
  void SetRate(float AValue);

  char GetCode() const override { return 'Q'; }
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 5; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoSingle> FArea;  // ha
  std::unique_ptr<TUndoSingle> FCost;  // currency
  std::unique_ptr<TUndoDate> FDate;  // day number
  std::unique_ptr<TUndoString> FProduct;
  std::unique_ptr<TUndoSingle> FRate;  // per ha
};
