/*
 * Supplies the enterprise property page with its lists and turns a chosen item back into model
 * values. Categories pass through a per-species table that maps list positions to stored codes,
 * and the same table serves both directions. The schedule part works on the farm behind the
 * enterprise and shares the local-copy logic with the farm page, so both pages offer the same item
 * text.
 */
#include "frames/properties/enterprise_sheet_values.h"

#include <algorithm>
#include <array>

#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/livestock_species.h"

namespace enterprise_sheet {

namespace {

// The stored category of each list item: beef shows "Finishing Bull" (6) right after "Finishing Prime".
constexpr std::array<int, 6> kCategoryOfIndex = {0, 1, 2, 3, 4, 5};
constexpr std::array<int, 7> kBeefCategoryOfIndex = {0, 1, 2, 6, 3, 4, 5};

std::vector<int> CategoriesOf(TSpecies ASpecies) {
  if (ASpecies == spBeef) return {kBeefCategoryOfIndex.begin(), kBeefCategoryOfIndex.end()};
  return {kCategoryOfIndex.begin(), kCategoryOfIndex.end()};
}

// Null when the enterprise's farm is not a TFarm; the schedule list is then empty and a choice
// does nothing.
TFarm* FarmOf(const TEnterprise& AEnterprise) { return dynamic_cast<TFarm*>(AEnterprise.GetFarm()); }

}  // namespace

std::vector<std::string> CategoryItems(TSpecies ASpecies) {
  std::vector<std::string> items;
  for (const int stored : CategoriesOf(ASpecies)) {
    const std::string words = EnterpriseCategoryWords(stored, ASpecies);
    items.push_back(stored == 0 ? "<" + words + ">" : words);
  }
  return items;
}

int CategoryStored(int AIndex, TSpecies ASpecies) {
  const std::vector<int> categories = CategoriesOf(ASpecies);
  return AIndex >= 0 && AIndex < static_cast<int>(categories.size()) ? categories[static_cast<size_t>(AIndex)] : -1;
}

// For beef, stored 3 sits at index 4 because 6 is listed before it; for other species 6 is not in
// the table and gives -1.
int CategoryIndex(int AStored, TSpecies ASpecies) {
  const std::vector<int> categories = CategoriesOf(ASpecies);
  const auto found = std::find(categories.begin(), categories.end(), AStored);
  return found == categories.end() ? -1 : static_cast<int>(found - categories.begin());
}

std::string CategoryExplanation(int AStored, TSpecies ASpecies) {
  std::string text;
  switch (AStored) {
    case 1: text = "No animals are purchased in to trade."; break;
    case 2:
    case 6: text = "No breeding stock, all animals are purchased in (purchases may be from another enterprise)."; break;
    case 3: text = "A significant amount of animals are bought into a breeding herd and traded."; break;
    case 4: text = "Not owned by the business but grazed under a contract agreement."; break;
    case 5: text = "A significant number of male offspring are sold as breeding animals."; break;
    default: break;
  }
  // The replacement is five letters long, so the search resumes at + 5, just behind the inserted
  // word.
  if (ASpecies == spSheep)
    for (size_t at = text.find("herd"); at != std::string::npos; at = text.find("herd", at + 5))
      text.replace(at, 4, "flock");
  return text;
}

std::vector<int> JulJunYears(const TMonthRange& ARange) {
  std::vector<int> years;
  const TMonthList& months = ARange.GetMonths();
  for (int i = 0; i < months.GetCount(); ++i) {
    const int year = months.GetMonth(i)->GetJulJunYear();
    if (std::find(years.begin(), years.end(), year) == years.end()) years.push_back(year);
  }
  return years;
}

std::string JulJunYearHeader(int AYear) {
  // Adding 100 before the second remainder keeps the tail within 0 to 99 even for a negative year.
  // Year 2000 gives "1999-00" and 2009 gives "2008-09".
  const int tail = ((AYear % 100) + 100) % 100;
  return std::to_string(AYear - 1) + "-" + (tail < 10 ? "0" : "") + std::to_string(tail);
}

farm_sheet::TScheduleItems ScheduleItems(const TEnterprise& AEnterprise) {
  farm_sheet::TScheduleItems result;
  const TFarm* farm = FarmOf(AEnterprise);
  if (!farm) return result;
  const TPriceList& list = farm->GetSchedules();
  for (int i = 0; i < list.GetCount(); ++i) result.Items.push_back(list.GetPrice(i)->GetName());
  result.Selected = AEnterprise.GetScheduleIndex();
  result.LocalCopy = farm_sheet::LocalCopyText(*farm);
  // The local-copy item goes behind the price sets, so list positions below the set count remain
  // valid indexes into the farm's schedules.
  if (!result.LocalCopy.empty()) result.Items.push_back(result.LocalCopy);
  return result;
}

void ChooseSchedule(TEnterprise& AEnterprise, int AIndex, const std::string& AText) {
  TFarm* farm = FarmOf(AEnterprise);
  if (!farm) return;
  // The local-copy item is recognised by its text and tested first, since its index equals the set
  // count and would fail the range check below. Any other index out of range leaves the
  // enterprise's schedule as it was.
  const std::string localCopy = farm_sheet::LocalCopyText(*farm);
  if (!localCopy.empty() && AText == localCopy) {
    AEnterprise.SetSchedule(farm_sheet::AddLocalCopy(*farm));
    return;
  }
  const TPriceList& list = farm->GetSchedules();
  if (AIndex >= 0 && AIndex < list.GetCount()) AEnterprise.SetSchedule(list.GetPrice(AIndex));
}

}  // namespace enterprise_sheet
