/*
 * Maps a cell of the store price table to a stock class and a two-month period. Each lookup is
 * static and starts from a tab and row, which ClassIndex turns into one class index; names and
 * prices are then read by it. Positions outside the layout give null, -1, an empty text or 0.
 */
#include "reports/finance/prices/store_price_table.h"

#include "model/finance/old_store_prices.h"
#include "model/stock/stock_class.h"
#include "model/stock/stock_class_list.h"

namespace {

// The index ranges follow on without gaps: 0-8, 9-20 and 21-29, so a changed row count shifts the
// tabs after it.
constexpr TStorePriceTab kStoreTabs[TStorePriceTable::kTabs] = {
    {"Sheep", 0, 9}, {"Beef", 9, 12}, {"Deer", 21, 9}};
constexpr const char* kStorePeriodCaptions[TStorePriceTable::kPeriods] = {"Jan-Feb", "Mar-Apr", "May-Jun",
                                                                     "Jul-Aug", "Sep-Oct", "Nov-Dec"};

}  // namespace

const TStorePriceTab* TStorePriceTable::Tab(int ATab) {
  return ATab >= 0 && ATab < kTabs ? &kStoreTabs[ATab] : nullptr;
}

int TStorePriceTable::ClassIndex(int ATab, int ARow) {
  const TStorePriceTab* tab = Tab(ATab);
  // Row 3 of tab 1 gives 9 + 3 = 12.
  return tab && ARow >= 0 && ARow < tab->Rows ? tab->FirstClass + ARow : -1;
}

std::string TStorePriceTable::ClassName(int ATab, int ARow) {
  const int index = ClassIndex(ATab, ARow);
  const TStockClass* stockClass = index < 0 ? nullptr : GetStockClassList().GetItem(index);
  return stockClass ? stockClass->Name() : std::string();
}

std::string TStorePriceTable::PeriodCaption(int APeriod) {
  return APeriod >= 1 && APeriod <= kPeriods ? kStorePeriodCaptions[APeriod - 1] : "";
}

float TStorePriceTable::Price(const TOldStorePrices* ATable, int ATab, int ARow, int ACol) {
  const int index = ClassIndex(ATab, ARow);
  if (!ATable || index < 0 || ACol < 1 || ACol > kPeriods) return 0;
  return ATable->GetDollars(index, ACol);
}

bool TStorePriceTable::IsCarried(const TOldStorePrices* ATable, int ATab, int ARow, int ACol) {
  if (!ATable || ACol < 2 || ACol > kPeriods || ClassIndex(ATab, ARow) < 0) return false;
  // The floats are compared exactly, and two zero prices also count as carried.
  return Price(ATable, ATab, ARow, ACol) == Price(ATable, ATab, ARow, ACol - 1);
}
