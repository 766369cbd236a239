#pragma once

#include <memory>

#include "model/finance/milk_price_year.h"

class TMilkPriceMonthList;

// A season priced month by month: 16 months of milk-solids prices paid from June of Year to September of Year + 1,
// two value-add payments (March and September of Year + 1), a charge per litre and the ratio of the fat price to the
// protein price (VCR, read as 0.36 while the stored value is exactly 0). The months are numbered (calendar month and
// next-year flag) when made and after every read.
//
// Children after the season's: "Months", "ValueAdd", "LitreCharge", "VCR". Legacy record: the name, Months,
// ValueAdd, LitreCharge (from 6327), DairyNZLevy (from 6344; 0.034 before), VCR (from 6328), Year and a spare flag
// (from 6329; the current year before). Files before 6357 get the repair of the 2008 Fonterra season's prices.
class TFullMilkPriceYear : public TMilkPriceYear {
  UNDO_CLASS(TFullMilkPriceYear, TMilkPriceYear)
public:
  static constexpr int kMonths = 16;
  static constexpr int kValueAdds = 2;

  explicit TFullMilkPriceYear(TUndoObject* AParent);
  ~TFullMilkPriceYear() override;

  TMilkPriceType GetPriceType() const override { return mpFull; }
  // The season's Clear, then every month's and value-add's Clear, and LitreCharge and VCR 0.
  void Clear() override;

  TMilkPriceMonthList& GetMonths() const { return *FMonths; }
  TMilkPriceMonthList& GetValueAdd() const { return *FValueAdd; }
  float GetLitreCharge() const;
  void SetLitreCharge(float AValue);
  float GetVCR() const;
  void SetVCR(float AValue);
  // Sets each month's calendar month and next-year flag by its place (a list of another length as far as it goes).
  void NumberMonths();

  int GetChildCount() const override { return TMilkPriceYear::GetChildCount() + 4; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  std::unique_ptr<TMilkPriceMonthList> FMonths;
  std::unique_ptr<TMilkPriceMonthList> FValueAdd;
  std::unique_ptr<TUndoSingle> FLitreCharge;
  std::unique_ptr<TUndoSingle> FVCR;
};
