#include "model/events/mating_year_list.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_year.h"

TMatingYearList::TMatingYearList(TMatingList* AOwner) : FOwner(AOwner) {}

TMatingYearList::~TMatingYearList() = default;

TMatingYear* TMatingYearList::Add() {
  FItems.push_back(std::make_unique<TMatingYear>(FOwner));
  return FItems.back().get();
}

void TMatingYearList::Clear() { FItems.clear(); }

void TMatingYearList::UnmarkAll() {
  for (const auto& item : FItems) item->Marked = false;
}

TMatingYear* TMatingYearList::FindOrCreateAndMark(TMating* AMating, int AYearsBack) {
  for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
    if ((*it)->GetRawMating() == AMating && (*it)->YearsBack == AYearsBack) return it->get();
  TMatingYear* item = Add();
  item->SetMating(AMating);
  item->YearsBack = AYearsBack;
  item->Marked = true;
  return item;
}

void TMatingYearList::DeleteUnmarked() {
  std::erase_if(FItems, [](const std::unique_ptr<TMatingYear>& AItem) { return !AItem->Marked; });
}

void TMatingYearList::SortByDate() {
  // The dates are read through each item first: reading one sets the shared mating's view. The list is nearly always
  // in order already (it is sorted on every reading of a mob's matings), and then it stays as it is.
  double previous = -std::numeric_limits<double>::infinity();
  bool sorted = true;
  for (const auto& item : FItems) {
    const TMating* mating = item->GetMating();
    const double date = mating ? mating->GetMateDate() : 0;
    if (date < previous) sorted = false;
    previous = date;
  }
  if (sorted) return;
  std::vector<std::pair<double, std::unique_ptr<TMatingYear>>> keyed;
  keyed.reserve(FItems.size());
  for (auto& item : FItems) {
    const TMating* mating = item->GetMating();
    keyed.emplace_back(mating ? mating->GetMateDate() : 0, std::move(item));
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
  for (size_t i = 0; i < keyed.size(); ++i) FItems[i] = std::move(keyed[i].second);
}
