/*
 * Rounds, prints and lists a single stored amount, the leaf at which a path through the tree ends.
 */
#include "analysis/prod_value.h"

#include <cmath>

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int TProdValue::GetAsInt() const { return static_cast<int>(std::nearbyint(static_cast<double>(FValue))); }

bool TProdValue::StringByName(std::string_view APath, std::string& AOutput) const {
  if (APath.empty()) {
    AOutput = FormatValue(FValue);
    return true;
  }
  AOutput = std::string(APath) + " not found";
  return false;
}

void TProdValue::ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                                bool /*AHelp*/) const {
  WriteOnMatch(AFile, APrefix, AFilter);
}
