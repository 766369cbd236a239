/*
 * Holds month-by-month exclusion flags, three series for the whole farm and a group for each of
 * three species. Callers reach a flag by name, by month code or year, or by a single number that
 * SeriesByIndex turns into the series. Year access goes through TStockExclusions' shared
 * functions, so farm and species flags treat a year alike. The series are owned here and are also
 * exposed as children, in the same order as the stream record.
 */
#include "model/stock/exclusions.h"

#include "common/series/monthly_boolean.h"
#include "model/stock/stock_exclusions.h"

TExclusions::TExclusions(TUndoObject* AParent)
    : TFarmObject(AParent),
      FSupply(std::make_unique<TMonthlyBoolean>(this)),
      FDemand(std::make_unique<TMonthlyBoolean>(this)),
      FFinancial(std::make_unique<TMonthlyBoolean>(this)),
      FSheep(std::make_unique<TStockExclusions>(this)),
      FBeef(std::make_unique<TStockExclusions>(this)),
      FDeer(std::make_unique<TStockExclusions>(this)) {}

// Defined here, where the series types are complete; the header only declares them, and unique_ptr
// needs the full type to delete.
TExclusions::~TExclusions() = default;

void TExclusions::Clear() {
  FSupply->Clear();
  FDemand->Clear();
  FFinancial->Clear();
  FSheep->Clear();
  FBeef->Clear();
  FDeer->Clear();
}

bool TExclusions::GetSupply(int ACode) const { return FSupply->GetByCode(ACode); }
bool TExclusions::GetDemand(int ACode) const { return FDemand->GetByCode(ACode); }
bool TExclusions::GetFinancial(int ACode) const { return FFinancial->GetByCode(ACode); }
void TExclusions::SetSupply(int ACode, bool AValue) { FSupply->SetByCode(ACode, AValue); }
void TExclusions::SetDemand(int ACode, bool AValue) { FDemand->SetByCode(ACode, AValue); }
void TExclusions::SetFinancial(int ACode, bool AValue) { FFinancial->SetByCode(ACode, AValue); }
bool TExclusions::GetSupplyByYear(int AYear) const { return TStockExclusions::SeriesByYear(*FSupply, AYear); }
bool TExclusions::GetDemandByYear(int AYear) const { return TStockExclusions::SeriesByYear(*FDemand, AYear); }
bool TExclusions::GetFinancialByYear(int AYear) const { return TStockExclusions::SeriesByYear(*FFinancial, AYear); }
void TExclusions::SetSupplyByYear(int AYear, bool AValue) {
  TStockExclusions::SetSeriesByYear(*FSupply, AYear, AValue);
}
void TExclusions::SetDemandByYear(int AYear, bool AValue) {
  TStockExclusions::SetSeriesByYear(*FDemand, AYear, AValue);
}
void TExclusions::SetFinancialByYear(int AYear, bool AValue) {
  TStockExclusions::SetSeriesByYear(*FFinancial, AYear, AValue);
}

// Maps a flag number to its series, which stays owned by this object. After the three farm flags
// come four per species, so (AIndex - 3) % 4 gives the kind. Index 9 is below 11, hence beef, and
// (9 - 3) % 4 = 2 is its third kind, weaning; index 14 is deer with 11 % 4 = 3, the fourth. This
// depends on TKind's values running 0 to 3 in that order.
TMonthlyBoolean* TExclusions::SeriesByIndex(int AIndex) const {
  if (AIndex < 0 || AIndex > 14) return nullptr;
  if (AIndex < 3) return AIndex == 0 ? FSupply.get() : AIndex == 1 ? FDemand.get() : FFinancial.get();
  const TStockExclusions* species = AIndex < 7 ? FSheep.get() : AIndex < 11 ? FBeef.get() : FDeer.get();
  return &species->GetSeries(static_cast<TStockExclusions::TKind>((AIndex - 3) % 4));
}

bool TExclusions::GetByIndex(int AIndex, int ACode) const {
  const TMonthlyBoolean* series = SeriesByIndex(AIndex);
  // The null test comes first, so an index outside the range answers false without touching a
  // series.
  return series && series->GetByCode(ACode);
}

void TExclusions::SetByIndex(int AIndex, int ACode, bool AValue) {
  if (TMonthlyBoolean* series = SeriesByIndex(AIndex)) series->SetByCode(ACode, AValue);
}

bool TExclusions::GetByIndexAndYear(int AIndex, int AYear) const {
  const TMonthlyBoolean* series = SeriesByIndex(AIndex);
  return series && TStockExclusions::SeriesByYear(*series, AYear);
}

void TExclusions::SetByIndexAndYear(int AIndex, int AYear, bool AValue) {
  if (TMonthlyBoolean* series = SeriesByIndex(AIndex)) TStockExclusions::SetSeriesByYear(*series, AYear, AValue);
}

TUndoObject* TExclusions::GetChild(int AIndex) const {
  // The base's children come first, so its count is taken off before choosing. With one base
  // child, index 4 becomes 3 and gives sheep. The default passes on the unreduced AIndex, which is
  // the numbering the base expects.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FSupply.get();
    case 1:
      return FDemand.get();
    case 2:
      return FFinancial.get();
    case 3:
      return FSheep.get();
    case 4:
      return FBeef.get();
    case 5:
      return FDeer.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TExclusions::GetChildName(int AIndex) const {
  // The order must match the cases in GetChild, or a child would be reported under another's name.
  static const char* const kNames[] = {"Supply", "Demand", "Financial", "Sheep", "Beef", "Deer"};
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i >= 0 && i < 6) return kNames[i];
  return TFarmObject::GetChildName(AIndex);
}

// The record has no tags or counts between its parts, so the order here and in WriteStream must
// change together. The base's read is not called, as the record holds nothing of the base.
void TExclusions::ReadStream(TMemoryStream& AStream) {
  FSupply->ReadStream(AStream);
  FDemand->ReadStream(AStream);
  FFinancial->ReadStream(AStream);
  FSheep->ReadStream(AStream);
  FBeef->ReadStream(AStream);
  FDeer->ReadStream(AStream);
}

void TExclusions::WriteStream(TMemoryStream& AStream) const {
  FSupply->WriteStream(AStream);
  FDemand->WriteStream(AStream);
  FFinancial->WriteStream(AStream);
  FSheep->WriteStream(AStream);
  FBeef->WriteStream(AStream);
  FDeer->WriteStream(AStream);
}
