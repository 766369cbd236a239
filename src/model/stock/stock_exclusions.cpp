/*
 * Keeps four monthly yes/no series and reaches them by kind, by month code or by whole July-June
 * year. Get, Set and the year forms pick a series through GetSeries and pass the work to it; the
 * year forms turn a year into twelve month codes with JulJunMonthCode. The object owns the series
 * as undo children, and their order is shared by the enum, the child names and the stream.
 */
#include "model/stock/stock_exclusions.h"

#include "common/series/monthly_boolean.h"

// July to December belong to the calendar year before: year 2020 gives 201907 for month 7 and
// 202006 for month 6.
int JulJunMonthCode(int AYear, int AMonth) { return (AMonth <= 6 ? AYear : AYear - 1) * 100 + AMonth; }

TStockExclusions::TStockExclusions(TUndoObject* AParent)
    : TFarmObject(AParent),
      FPreg(std::make_unique<TMonthlyBoolean>(this)),
      FTail(std::make_unique<TMonthlyBoolean>(this)),
      FWean(std::make_unique<TMonthlyBoolean>(this)),
      FFinancial(std::make_unique<TMonthlyBoolean>(this)) {}

TStockExclusions::~TStockExclusions() = default;

// Returns a changeable series even from a const object, which Set relies on. A value outside the
// enum ends at the financial series.
TMonthlyBoolean& TStockExclusions::GetSeries(TKind AKind) const {
  switch (AKind) {
    case ekPreg:
      return *FPreg;
    case ekTail:
      return *FTail;
    case ekWean:
      return *FWean;
    case ekFinancial:
      break;
  }
  return *FFinancial;
}

void TStockExclusions::Clear() {
  FPreg->Clear();
  FTail->Clear();
  FWean->Clear();
  FFinancial->Clear();
}

bool TStockExclusions::Get(TKind AKind, int ACode) const { return GetSeries(AKind).GetByCode(ACode); }

void TStockExclusions::Set(TKind AKind, int ACode, bool AValue) { GetSeries(AKind).SetByCode(ACode, AValue); }

bool TStockExclusions::GetByYear(TKind AKind, int AYear) const { return SeriesByYear(GetSeries(AKind), AYear); }

void TStockExclusions::SetByYear(TKind AKind, int AYear, bool AValue) {
  SetSeriesByYear(GetSeries(AKind), AYear, AValue);
}

bool TStockExclusions::SeriesByYear(const TMonthlyBoolean& ASeries, int AYear) {
  // Runs January to December, so the later half of the July-June year is looked at first; the
  // answer does not depend on that order.
  for (int m = 1; m <= 12; ++m)
    if (ASeries.GetByCode(JulJunMonthCode(AYear, m))) return true;
  return false;
}

void TStockExclusions::SetSeriesByYear(TMonthlyBoolean& ASeries, int AYear, bool AValue) {
  for (int m = 1; m <= 12; ++m) ASeries.SetByCode(JulJunMonthCode(AYear, m), AValue);
}

TUndoObject* TStockExclusions::GetChild(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  // The cast needs TKind to keep the order of kNames below.
  if (i >= 0 && i < 4) return &GetSeries(static_cast<TKind>(i));
  return TFarmObject::GetChild(AIndex);
}

std::string TStockExclusions::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Preg", "Tail", "Wean", "Financial"};
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i >= 0 && i < 4) return kNames[i];
  return TFarmObject::GetChildName(AIndex);
}

void TStockExclusions::ReadStream(TMemoryStream& AStream) {
  // The record carries no tags, so this order must stay the same as in WriteStream.
  FPreg->ReadStream(AStream);
  FTail->ReadStream(AStream);
  FWean->ReadStream(AStream);
  FFinancial->ReadStream(AStream);
}

void TStockExclusions::WriteStream(TMemoryStream& AStream) const {
  FPreg->WriteStream(AStream);
  FTail->WriteStream(AStream);
  FWean->WriteStream(AStream);
  FFinancial->WriteStream(AStream);
}
