#pragma once

#include <cstdint>
#include <string>

// One Oresvane indicator: its number (Index), its value and the hint that shows the formula with the numbers that
// went into it. The indicator set makes and owns the fields; everything else follows from Index through the fixed
// catalogue of 91 numbered indicators. A number outside the catalogue has no name and no units, 1 decimal and is not
// a date. A date indicator's value is a day of a 365-day year (1 for 1 January, 365 for 31 December).
class TOvnField {
public:
  int32_t Index = 0;
  float Value = 0;
  std::string Hint;

  std::string GetName() const;
  std::string GetUnits() const;
  int GetDecimals() const;
  bool GetIsDate() const;
  // Value with "0.0", "0.00" or "0.000" for 1, 2 or 3 decimals, else "0"; "." as the point whatever the locale,
  // halves away from zero.
  std::string AsString() const;
  // "dd-mmm" with English month names of the day of year Value (its whole part; 366 reads as 365); empty for a day
  // outside 1 to 365.
  std::string AsDateString() const;
  // Hint whole up to 50 characters; a longer one cut to its first 47 and "...".
  std::string ShortHint() const;
};
