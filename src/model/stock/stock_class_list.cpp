/*
 * Builds the fixed classes once and finds them by index, by sex and age stage, or by name. The age
 * lookups all go through FindByAge, which turns a sex and a table column into an index for
 * GetItem. The items do not change after construction, so the pointers handed out hold as long as
 * the list does.
 */
#include "model/stock/stock_class_list.h"

namespace {

// Per sex: the birth, 1-year, 2-year, 3-year and adult classes.
constexpr int kSexClasses[kSexCount][5] = {
    {0, 1, 2, 2, 2},        // sxEwe
    {3, 4, 5, 5, 5},        // sxRam
    {6, 7, 8, 8, 8},        // sxWether
    {9, 10, 11, 12, 12},    // sxHeifer
    {13, 14, 15, 16, 16},   // sxBull
    {17, 18, 19, 20, 20},   // sxSteer
    {21, 22, 23, 24, 24},   // sxHind
    {25, 26, 27, 28, 29},   // sxStag
    {30, 31, 34, 34, 34},   // sxMixedSheep
    {32, 35, 35, 35, 35},   // sxMixedBeef
    {33, 36, 36, 36, 36},   // sxMixedDeer
    {37, 38, 39, 40, 40},   // sxDairyHeifer
    {41, 42, 43, 44, 44},   // sxDairyBull
    {45, 46, 46, 46, 46},   // sxMixedDairy
};

}  // namespace

TStockClassList::TStockClassList() {
  FItems.reserve(TStockClass::kCount);
  // Position i must hold class i, since the table's numbers serve as positions.
  for (int i = 0; i < TStockClass::kCount; ++i) FItems.emplace_back(i);
}

const TStockClass* TStockClassList::GetItem(int AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? &FItems[AIndex] : nullptr;
}

// AColumn must be 0-4. A sex with fewer stages repeats its last class: sxEwe gives 2 for two
// years, three years and adult.
const TStockClass* TStockClassList::FindByAge(TSexType ASex, int AColumn) const {
  return ASex < kSexCount ? GetItem(kSexClasses[ASex][AColumn]) : nullptr;
}

const TStockClass* TStockClassList::FindBirthClass(TSexType ASex) const { return FindByAge(ASex, 0); }
const TStockClass* TStockClassList::Find1YrClass(TSexType ASex) const { return FindByAge(ASex, 1); }
const TStockClass* TStockClassList::Find2YrClass(TSexType ASex) const { return FindByAge(ASex, 2); }
const TStockClass* TStockClassList::Find3YrClass(TSexType ASex) const { return FindByAge(ASex, 3); }
const TStockClass* TStockClassList::FindAdultClass(TSexType ASex) const { return FindByAge(ASex, 4); }

const TStockClass* TStockClassList::FindByName(const std::string& AText) const {
  const TStockClass* found = nullptr;
  // No early return: a later dairy class must replace a beef match.
  for (const auto& item : FItems)
    if (item.Name() == AText || item.PluralName() == AText) found = &item;
  return found;
}

const TStockClassList& GetStockClassList() {
  static const TStockClassList list;
  return list;
}
