#pragma once

#include <memory>

#include "model/core/farm_object.h"

class TMonthlyBoolean;

// The month code of month AMonth (1-12) of the July-June year AYear (the year that ends in June of AYear).
int JulJunMonthCode(int AYear, int AMonth);

// One species' exclusions of a farm, by month code: pregnancy (scanning, conception), tailing (marking), weaning
// and financial results left out of summaries. A year form reads true when any of the twelve months of a July-June
// year is set and sets all twelve.
//
// Children after "Name": "Preg", "Tail", "Wean", "Financial". Legacy record: the four series in that order (no name).
class TStockExclusions : public TFarmObject {
  UNDO_CLASS(TStockExclusions, TFarmObject)
public:
  enum TKind { ekPreg, ekTail, ekWean, ekFinancial };

  explicit TStockExclusions(TUndoObject* AParent);
  ~TStockExclusions() override;

  void Clear();
  bool Get(TKind AKind, int ACode) const;
  void Set(TKind AKind, int ACode, bool AValue);
  bool GetByYear(TKind AKind, int AYear) const;
  void SetByYear(TKind AKind, int AYear, bool AValue);

  bool GetPreg(int ACode) const { return Get(ekPreg, ACode); }
  bool GetTail(int ACode) const { return Get(ekTail, ACode); }
  bool GetWean(int ACode) const { return Get(ekWean, ACode); }
  bool GetFinancial(int ACode) const { return Get(ekFinancial, ACode); }
  void SetPreg(int ACode, bool AValue) { Set(ekPreg, ACode, AValue); }
  void SetTail(int ACode, bool AValue) { Set(ekTail, ACode, AValue); }
  void SetWean(int ACode, bool AValue) { Set(ekWean, ACode, AValue); }
  void SetFinancial(int ACode, bool AValue) { Set(ekFinancial, ACode, AValue); }
  bool GetPregByYear(int AYear) const { return GetByYear(ekPreg, AYear); }
  bool GetTailByYear(int AYear) const { return GetByYear(ekTail, AYear); }
  bool GetWeanByYear(int AYear) const { return GetByYear(ekWean, AYear); }
  bool GetFinancialByYear(int AYear) const { return GetByYear(ekFinancial, AYear); }
  void SetPregByYear(int AYear, bool AValue) { SetByYear(ekPreg, AYear, AValue); }
  void SetTailByYear(int AYear, bool AValue) { SetByYear(ekTail, AYear, AValue); }
  void SetWeanByYear(int AYear, bool AValue) { SetByYear(ekWean, AYear, AValue); }
  void SetFinancialByYear(int AYear, bool AValue) { SetByYear(ekFinancial, AYear, AValue); }

  // Any of the twelve months of year AYear set in ASeries; all twelve set to AValue.
  static bool SeriesByYear(const TMonthlyBoolean& ASeries, int AYear);
  static void SetSeriesByYear(TMonthlyBoolean& ASeries, int AYear, bool AValue);

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

  TMonthlyBoolean& GetSeries(TKind AKind) const;

private:

  std::unique_ptr<TMonthlyBoolean> FPreg;
  std::unique_ptr<TMonthlyBoolean> FTail;
  std::unique_ptr<TMonthlyBoolean> FWean;
  std::unique_ptr<TMonthlyBoolean> FFinancial;
};
