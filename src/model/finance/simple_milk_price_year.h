#pragma once

#include <memory>

#include "model/finance/milk_price_year.h"

// A season priced by one standard price and one value-add per kilogram of milk solids.
//
// Children after the season's: "Standard", "ValueAdd". Legacy record: the name, Standard, ValueAdd (so the year reads
// 0 and is taken from the name when first asked for).
class TSimpleMilkPriceYear : public TMilkPriceYear {
  UNDO_CLASS(TSimpleMilkPriceYear, TMilkPriceYear)
public:
  explicit TSimpleMilkPriceYear(TUndoObject* AParent);
  ~TSimpleMilkPriceYear() override;

  TMilkPriceType GetPriceType() const override { return mpSimple; }

  float GetStandard() const;  // $/kg milk solids
  void SetStandard(float AValue);
  float GetValueAdd() const;  // $/kg milk solids
  void SetValueAdd(float AValue);
  float GetTotal() const;  // standard + value-add

  int GetChildCount() const override { return TMilkPriceYear::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoSingle> FStandard;
  std::unique_ptr<TUndoSingle> FValueAdd;
};
