#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/bitmap.h"

// One figure of a KPI card's worked calculation: its formatted number (empty when the figure has no value), the
// colour of its text and its units.
class TCalcField {
public:
  std::string Value;

  // Black while Value is empty, whatever was stored.
  TColour GetColor() const { return Value.empty() ? 0 : FColor; }
  void SetColor(TColour AColor) { FColor = AColor; }
  // Empty without units, else a blank and the units (" kg"), ready to follow the number.
  std::string GetUnits() const { return FUnits.empty() ? std::string() : " " + FUnits; }
  void SetUnits(std::string_view AUnits) { FUnits = AUnits; }

  // Stores the units and writes AValue ÷ ADenom (in double) with the pattern of FormatPattern; a denominator that
  // is not above 0 leaves Value empty.
  void Apply(std::string_view AFormat, std::string_view AUnits, float AValue, float ADenom = 1);

private:
  TColour FColor = 0;
  std::string FUnits;
};
