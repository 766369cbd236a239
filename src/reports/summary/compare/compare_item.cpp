/*
 * Chooses an item's two header lines: the made-up kinds override the stored names, and the
 * difference wins over the total.
 */
#include "reports/summary/compare/compare_item.h"

std::string TCompareItem::GetName1() const {
  if (FDifference) return "Difference";
  if (FTotal) return "Total";
  return FName1;
}

std::string TCompareItem::GetName2() const {
  if (FDifference || FTotal) return {};
  return FName2;
}
