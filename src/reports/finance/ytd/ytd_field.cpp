/*
 * Looks up an indicator's name, units and decimals by number in a fixed table and writes its
 * values as text. The units steer the text as well as label it: a field in "%" is stored as a
 * fraction and multiplied by 100 when shown.
 */
#include "reports/finance/ytd/ytd_field.h"

#include <array>

#include "common/number_format.h"
#include "common/text/date_time_format.h"

namespace {

struct TIndicator {
  int Index;
  const char* Name;
  const char* Units;
  int Decimals;
};

// Index must be unique, as Find takes the first match. The array size has to grow with an added
// row, or the table does not compile.
constexpr std::array<TIndicator, 18> kIndicators = {{
    {0, "Start Date", "", 0},
    {1, "End Date", "", 0},
    {2, "Days", "days", 0},
    {3, "Farm Area", "ha", 0},
    {4, "Pasture Area", "ha", 0},
    {5, "Intake Eaten", "kgDM", 0},
    {6, "Intake Removed", "kgDM", 0},
    {7, "Gross Margin", "$", 0},
    {8, "Total Product", "kg", 0},
    {9, "Total N Applied", "kg", 0},
    {10, "Potential Pasture Growth", "kg/ha/d", 0},
    {11, "Net Pasture Growth", "kg/ha/d", 0},
    {100, "Gross Margin/Area", "$/ha", 2},
    {101, "Gross Margin/Intake", "$/kgDM", 2},
    {102, "Product/Area", "kg/ha", 2},
    {103, "Feed Efficiency (Product/Intake)", "%", 2},
    {104, "Pasture Efficiency (NetGr/PotGr)", "%", 2},
    {105, "Nitrogen/Area", "kg/ha", 2},
}};

const TIndicator* Find(int AIndex) {
  for (const TIndicator& indicator : kIndicators)
    if (indicator.Index == AIndex) return &indicator;
  return nullptr;
}

}  // namespace

std::string TYTDField::NameOf(int AIndex) {
  const TIndicator* found = Find(AIndex);
  return found ? found->Name : "";
}

std::string TYTDField::UnitsOf(int AIndex) {
  const TIndicator* found = Find(AIndex);
  return found ? found->Units : "";
}

int TYTDField::DecimalsOf(int AIndex) {
  const TIndicator* found = Find(AIndex);
  return found ? found->Decimals : 0;
}

// A hint of 50 characters stays whole; one of 51 becomes 47 plus three dots, which is 50 again.
std::string TYTDField::ShortHint() const { return Hint.size() > 50 ? Hint.substr(0, 47) + "..." : Hint; }

std::string TYTDField::GetAsString(bool AYearToDate) const {
  const double value = GetValue(AYearToDate);
  // Dates leave here, so their units and decimals play no part.
  if (IsDate) return FormatDateTime("dd mmm yy", value);
  // A pasture efficiency of 0.8234 gives "82.34"; the percent sign is not added to the text.
  const double shown = GetUnits() == "%" ? value * 100 : value;
  switch (GetDecimals()) {
    case 1:
      return FormatPattern(shown, "0.0");
    case 2:
      return FormatPattern(shown, "0.00");
    case 3:
      return FormatPattern(shown, "0.000");
    default:
      return FormatPattern(shown, "0");
  }
}
