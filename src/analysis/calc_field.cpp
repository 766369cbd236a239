/*
 * Formats one figure as a quotient, clearing it when the denominator is zero, negative or NaN.
 */
#include "analysis/calc_field.h"

#include "common/number_format.h"

void TCalcField::Apply(std::string_view AFormat, std::string_view AUnits, float AValue, float ADenom) {
  FUnits = AUnits;
  if (ADenom > 0)
    Value = FormatPattern(static_cast<double>(AValue) / ADenom, AFormat);
  else
    Value.clear();
}
