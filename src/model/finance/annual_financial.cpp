/*
 * Works out totals for a year's farm accounts and the capital value of its grazing stock. The
 * account totals are computed from their fields at each call, so they cannot go stale. The grazing
 * list owns its lines and keeps opening and closing values per species apart from them. Adding a
 * line does not change those values; UpdateCapitalValuesFromPlan has to run again after the lines
 * change.
 */
#include "model/finance/annual_financial.h"

#include <initializer_list>
#include <stdexcept>

#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/finance/stock_prices.h"

namespace {

// Adds in double and rounds once: 16777216 + 1 + 1 gives 16777218, where adding in float would
// stay at 16777216.
float SumOf(std::initializer_list<double> AValues) {
  double total = 0;
  for (const double v : AValues) total += v;
  return static_cast<float>(total);
}

}  // namespace

float TAFFarm::AreaTotal() const { return SumOf({AreaFreehold, AreaLeasehold}); }

float TAFCapital::Assets() const { return SumOf({Land, Plant, Other}); }

float TAFCapital::NetAssets() const { return SumOf({Land, Plant, Other, -double{Liabilities}}); }

float TAFOtherIncome::CropGM() const { return SumOf({CropSales, -double{CropExp}}); }

float TAFOtherIncome::Total() const { return SumOf({CropSales, -double{CropExp}, Other}); }

float TAFExpenditure::TotGeneral() const { return SumOf({Health, Power, Freight, Feed, Shear, Vehicle, Fertiliser}); }

float TAFExpenditure::TotRM() const { return SumOf({Fence, Track, Building, OtherRM}); }

float TAFExpenditure::TotStanding() const { return SumOf({Insurance, Rates, OtherStanding}); }

float TAFExpenditure::TotOther() const { return SumOf({Administration, Depreciation}); }

// Interest and rent are not part of this total; InterestAndRent gives them separately.
float TAFExpenditure::TotWorking() const {
  return SumOf({Wages, TotGeneral(), TotRM(), TotStanding(), TotOther()});
}

float TAFExpenditure::InterestAndRent() const { return SumOf({Interest, Rent}); }

float TAFLabour::Total() const { return SumOf({Owners, Staff}); }

// A weight of 0 or less gives 0 instead of a division; an income of 1200 for a weight of 300 gives
// 4.
float TAFWool::Rate() const { return Weight > 0 ? static_cast<float>(double{Income} / Weight) : 0.0f; }

void TAFGrazing::Clear() { *this = TAFGrazing(); }

// Each line has its own allocation, so the returned reference stays valid as the list grows, until
// the line is removed.
TAFGrazing& TAFGrazingList::Add() { return *FLines.emplace_back(std::make_unique<TAFGrazing>()); }

void TAFGrazingList::Clear() {
  FLines.clear();
  FOpenSheep = FOpenBeef = FOpenDeer = 0;
  FCloseSheep = FCloseBeef = FCloseDeer = 0;
}

TAFGrazing& TAFGrazingList::GetGrazing(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) throw std::out_of_range("Grazing line out of range");
  return *FLines[static_cast<size_t>(AIndex)];
}

float TAFGrazingList::GetCapValOpen() const { return SumOf({FOpenSheep, FOpenBeef, FOpenDeer}); }

float TAFGrazingList::GetCapValClose() const { return SumOf({FCloseSheep, FCloseBeef, FCloseDeer}); }

// The price set of the plan's first enterprise (its own, else the farm's first); the farm's first without
// enterprises.
void TAFGrazingList::UpdateCapitalValuesFromPlan(const TPlan& APlan) {
  // Cleared before the price set is looked up, so a plan without one ends with zeros and not the
  // values of an earlier run.
  FOpenSheep = FOpenBeef = FOpenDeer = 0;
  FCloseSheep = FCloseBeef = FCloseDeer = 0;
  const TFarm* farm = APlan.GetOwnerFarm();
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  const TPrice* price = enterprises.GetCount() > 0 ? enterprises.GetEnterprise(0)->GetSchedule()
                        : farm && farm->GetSchedules().GetCount() > 0 ? farm->GetSchedules().GetPrice(0)
                                                                        : nullptr;
  if (!price) return;
  const TStockPrices& prices = price->GetStockPrices();
  // Lines of one species add up: 10 head at 100 and 5 at 80 give 1400. Opening and closing figures
  // use their own weight and number but the same price set.
  for (const auto& line : FLines) {
    float* open = nullptr;
    float* close = nullptr;
    switch (line->Species) {
      case 0:
        open = &FOpenSheep;
        close = &FCloseSheep;
        break;
      case 1:
        open = &FOpenBeef;
        close = &FCloseBeef;
        break;
      case 2:
        open = &FOpenDeer;
        close = &FCloseDeer;
        break;
      // Lines of another species count towards no total; the continue also keeps the null pointers
      // from being used below.
      default:
        continue;
    }
    *open += prices.GetCapitalValueByPriceStockClass(APlan, line->PriceStockClass, line->OpenWt) *
             static_cast<float>(line->OpenNum);
    *close += prices.GetCapitalValueByPriceStockClass(APlan, line->PriceStockClass, line->CloseWt) *
              static_cast<float>(line->CloseNum);
  }
}
