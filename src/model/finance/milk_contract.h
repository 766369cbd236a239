#pragma once

#include <memory>

#include "model/core/farm_object.h"
#include "model/finance/milk_price_year.h"

class TMilkPriceYearList;
class TUndoByte;

// A milk contract: its pricing (full or simple seasons) and its seasons, which it owns. The season list is made on
// first use, of full or simple seasons by the pricing; for any other pricing there is none.
//
// Children after "Name": "Pricing", "Years". Legacy record: the name, Pricing (from 6355; full before), the season
// list. A pricing other than full or simple is a read error in every form.
class TMilkContract : public TFarmObject {
  UNDO_CLASS(TMilkContract, TFarmObject)
public:
  explicit TMilkContract(TUndoObject* AParent);
  ~TMilkContract() override;

  int GetPricing() const;
  void SetPricing(int AValue);
  // The seasons; nullptr for a pricing without a season class.
  TMilkPriceYearList* GetYears() const;

  char GetCode() const override { return '='; }

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  // A stored pricing without a season class makes the read fail.
  void CheckPricing() const;

  std::unique_ptr<TUndoByte> FPricing;
  mutable std::unique_ptr<TMilkPriceYearList> FYears;  // made on first use
};
