/*
 * Keeps one constant record per standard enterprise kind and answers lookups by kind number.
 * FindStandardEnterpriseKind does the range check, and the base count, caption, short name and
 * suffix functions go through it, each with its own fallback for an unknown number. The data is
 * constant, so calls may come in any order.
 */
#include "analysis/plantools/standard_enterprise_kinds.h"

#include <array>

namespace standard_kinds {

// A row's position is its kind number, so a new row belongs at the end. The array size is fixed:
// an extra row fails to compile, but a missing one would leave null text pointers that the
// functions below would turn into strings.
const std::array<TStandardEnterpriseKind, kStandardEnterpriseKinds> kKinds = {{
    // enterprise name, species, base count, menu item, menu caption, short name, unit suffix
    {"Breeding Ewes - Lambs Store", spSheep, 1000, "itmEwes1", "Breeding Ewes - Lambs Store", "Ewes Lambs Store",
     "Ewes"},
    {"Breeding Ewes - Lambs Prime", spSheep, 1000, "itmEwes2", "Breeding Ewes - Lambs Prime", "Ewes Lambs Prime",
     "Ewes"},
    {"Breeding Cows - Breed Replacements", spBeef, 100, "itmCows1", "Breeding Cows - Breed Replacements",
     "Cows Breed Repl", "Cows"},
    {"Breeding Cows - Buy Replacements", spBeef, 100, "itmCows2", "Breeding Cows - Buy Replacements", "Cows Buy Repl",
     "Cows"},
    {"Bulls - 100 kg Calves to 18 mths", spBeef, 100, "itmBulls1", "Bulls - 100 kg Calves to 18 mths", "Bull Calves",
     "Bulls"},
    {"Bulls - 200 kg Weaners to 18 mths", spBeef, 100, "itmBulls2", "Bulls - 200 kg Weaners to 18 mths",
     "Bull Weaners", "Bulls"},
    {"Bulls - Yearlings to 2 year old", spBeef, 100, "itmBulls3", "Bulls - Yearlings to 2 year old", "Bull Yearlings",
     "Bulls"},
    {"Bulls - 18 mth to 2 year old", spBeef, 100, "itmBulls4", "Bulls - 18 mth to 2 year old", "Bulls 18 mth",
     "Bulls"},
    {"Heifers - Weaners to 18 mths", spBeef, 100, "itmHeifers1", "Heifers - Weaners to 18 mths", "Heifers", "Hfrs"},
    // The menu item leaves off the "s" the enterprise's name has.
    {"Steers - Weaners to 2 year olds", spBeef, 100, "itmSteers1", "Steers - Weaners to 2 year old", "Steers",
     "Steers"},
    {"Trading Lambs - Summer", spSheep, 1000, "itmLambs1", "Trading Lambs - Summer", "Lambs Summer", "Lambs"},
    {"Trading Lambs - Winter", spSheep, 1000, "itmLambs2", "Trading Lambs - Winter", "Lambs Winter", "Lambs"},
    {"Dairy Grazers - Calves", spBeef, 100, "itmDairyGrazers1", "Dairy Grazers - Calves", "Dairy Calves", "Calves"},
    {"Dairy Grazers - Yearlings", spBeef, 100, "itmDairyGrazers2", "Dairy Grazers - Yearlings", "Dairy Yearlings",
     "Yrlngs"},
    {"Dairy Grazers - Winter Cows", spBeef, 100, "itmDairyGrazers3", "Dairy Grazers - Winter Cows", "Dairy Cows",
     "Cows"},
}};

}  // namespace standard_kinds

// The span views the static array, so it stays valid for the whole run and the caller frees
// nothing.
std::span<const TStandardEnterpriseKind> StandardEnterpriseKinds() { return standard_kinds::kKinds; }

const TStandardEnterpriseKind* FindStandardEnterpriseKind(int AKind) {
  // The range test comes before the cast, since a negative number would turn into a huge index.
  return AKind >= 0 && AKind < kStandardEnterpriseKinds ? &standard_kinds::kKinds[static_cast<size_t>(AKind)] : nullptr;
}

// An unknown number gets 100, not 0, so the result can serve as a divisor when scaling.
int StandardBaseCount(int AKind) {
  const TStandardEnterpriseKind* kind = FindStandardEnterpriseKind(AKind);
  return kind ? kind->BaseCount : 100;
}

std::string StandardLongCaption(int AKind) {
  const TStandardEnterpriseKind* kind = FindStandardEnterpriseKind(AKind);
  // The number is written even when no kind is found: 15 gives "15 ".
  return std::to_string(AKind) + " " + (kind ? kind->MenuCaption : "");
}

std::string StandardShortName(int AKind) {
  const TStandardEnterpriseKind* kind = FindStandardEnterpriseKind(AKind);
  return kind ? kind->ShortName : "";
}

std::string StandardUnitSuffix(int AKind) {
  const TStandardEnterpriseKind* kind = FindStandardEnterpriseKind(AKind);
  return kind ? kind->UnitSuffix : "";
}
