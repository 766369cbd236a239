#pragma once

#include <memory>

#include "model/core/farm_object.h"

class TMonthlyBoolean;
class TStockExclusions;

// A farm's exclusions: months whose results the user leaves out of summaries and comparisons. Supply, demand and
// financial flags for the whole farm, and each species' own (TStockExclusions), all by month code; the year forms
// work on July-June years.
//
// The flags are numbered 0-14 for the index forms: 0 supply, 1 demand, 2 financial, then pregnancy, tailing, weaning
// and financial of sheep (3-6), beef (7-10) and deer (11-14). Any other index reads false and writes nothing.
//
// Children after "Name": "Supply", "Demand", "Financial", "Sheep", "Beef", "Deer". Legacy record: the farm's three
// series, then the sheep, beef and deer records (no name).
class TExclusions : public TFarmObject {
  UNDO_CLASS(TExclusions, TFarmObject)
public:
  explicit TExclusions(TUndoObject* AParent);
  ~TExclusions() override;

  void Clear();

  TStockExclusions& GetSheep() const { return *FSheep; }
  TStockExclusions& GetBeef() const { return *FBeef; }
  TStockExclusions& GetDeer() const { return *FDeer; }

  bool GetSupply(int ACode) const;
  bool GetDemand(int ACode) const;
  bool GetFinancial(int ACode) const;
  void SetSupply(int ACode, bool AValue);
  void SetDemand(int ACode, bool AValue);
  void SetFinancial(int ACode, bool AValue);
  bool GetSupplyByYear(int AYear) const;
  bool GetDemandByYear(int AYear) const;
  bool GetFinancialByYear(int AYear) const;
  void SetSupplyByYear(int AYear, bool AValue);
  void SetDemandByYear(int AYear, bool AValue);
  void SetFinancialByYear(int AYear, bool AValue);

  bool GetByIndex(int AIndex, int ACode) const;
  void SetByIndex(int AIndex, int ACode, bool AValue);
  bool GetByIndexAndYear(int AIndex, int AYear) const;
  void SetByIndexAndYear(int AIndex, int AYear, bool AValue);

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 6; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  // The series of flag AIndex; nullptr outside 0-14.
  TMonthlyBoolean* SeriesByIndex(int AIndex) const;

  std::unique_ptr<TMonthlyBoolean> FSupply;
  std::unique_ptr<TMonthlyBoolean> FDemand;
  std::unique_ptr<TMonthlyBoolean> FFinancial;
  std::unique_ptr<TStockExclusions> FSheep;
  std::unique_ptr<TStockExclusions> FBeef;
  std::unique_ptr<TStockExclusions> FDeer;
};
