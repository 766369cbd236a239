#pragma once

#include <string>

// One of the year-to-date indicators: its number (Index, which also gives its name, units and decimals), its value
// from the season's start to the current month and over the whole season, a free hint, and whether the values are
// dates (day numbers).
class TYTDField {
public:
  int Index = 0;
  float YearToDate = 0;
  float Forecast = 0;
  std::string Hint;
  bool IsDate = false;

  // The name, units and decimals of an indicator number; empty texts and 0 decimals for a number not in the table.
  static std::string NameOf(int AIndex);
  static std::string UnitsOf(int AIndex);
  static int DecimalsOf(int AIndex);

  std::string GetName() const { return NameOf(Index); }
  std::string GetUnits() const { return UnitsOf(Index); }
  int GetDecimals() const { return DecimalsOf(Index); }
  // The hint, cut to its first 47 characters and "..." when longer than 50.
  std::string ShortHint() const;

  // AYearToDate: the year-to-date value, else the forecast.
  float GetValue(bool AYearToDate) const { return AYearToDate ? YearToDate : Forecast; }
  void SetValue(bool AYearToDate, float AValue) { (AYearToDate ? YearToDate : Forecast) = AValue; }
  // A date as "dd mmm yy"; a percentage × 100; with the field's decimals ("0", "0.0", "0.00", "0.000").
  std::string GetAsString(bool AYearToDate) const;
};
