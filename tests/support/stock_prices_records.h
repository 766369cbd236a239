#pragma once

// Price records in the layouts of older files, for the readers' tests: the stock prices of a price set and whole
// price sets.

#include "common/persist/memory_stream.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/finance/old_schedule.h"
#include "model/finance/old_store_prices.h"
#include "model/finance/price.h"
#include "support/legacy_bytes.h"
#include "model/finance/dairy_prices.h"
#include "model/finance/sale_charges.h"
#include "model/finance/schedule_increment_list.h"
#include "model/finance/stock_price_class.h"
#include "model/finance/stock_prices.h"
#include "common/series/monthly_single.h"
#include "model/finance/bull_prices.h"
#include "model/finance/deer_prices.h"
#include "model/finance/prime_prices.h"
#include "model/finance/sheep_prices.h"

// The stock prices' record in the layout of AVersion (6211 or later): the groups' records without the fields that
// version did not have, the dairy group only after 6353 (before, the prime record carries the bobby calf's).
inline TMemoryStream StockPricesRecordOfVersion(const TStockPrices& APrices, int AVersion) {
  TMemoryStream out;
  TStockPriceGroup* groups[] = {&APrices.GetBull(), &APrices.GetDeer(), &APrices.GetPrime(), &APrices.GetSheep(),
                                &APrices.GetDairy()};
  const auto writeClass = [&](const TStockPriceClass& AClass) {
    AClass.GetRelativitySeries().WriteStream(out);
    if (AVersion > 6353) {
      AClass.GetPriceOverrideSeries().WriteStream(out);
      AClass.GetChild(3)->WriteStream(out);
    }
    if (AVersion > 6359) AClass.GetChild(4)->WriteStream(out);
    if (AClass.GetIncrements()) AClass.GetIncrements()->WriteStream(out);
  };
  for (TStockPriceGroup* group : groups) {
    if (group == &APrices.GetDairy() && AVersion <= 6353) break;
    group->GetCharges().WriteStream(out);
    group->GetIndicators().WriteStream(out);
    if (AVersion > 6357)
      for (int child : {7, 6, 3, 4, 5}) group->GetChild(child)->WriteStream(out);
    for (int i = 0; i < group->GetCount(); ++i) writeClass(*group->GetClassByIndex(i));
    if (group == &APrices.GetPrime() && AVersion > 6334 && AVersion < 6354) {
      TStockPriceClass bobby(nullptr, "", 0, false);
      bobby.Assign(APrices.GetDairy().GetBobby());
      writeClass(bobby);
    }
  }
  return out;
}

// A price set's record of a file before 6302 (the set's own local prices by their gates), before 6208 with old
// schedules and a store table in place of stock prices.
inline TMemoryStream OldPriceSetRecord(int AVersion, TFarm& AFarm, bool AAuto) {
  TLegacyBytes bytes;
  bytes.Text("Old set");
  if (AVersion > 6210) {
    bytes.Bool(AAuto).Double(0);
    TCalendar cal(nullptr);
    TMemoryStream calendar;
    cal.WriteStream(calendar);
    bytes.Append(calendar);
  }
  if (AVersion < 6208) {
    TOldSchedule schedule(&AFarm, spSheep);
    TMemoryStream schedules;
    const int count = AVersion >= 6131 ? 7 : (AVersion >= 5552 ? 4 : 3);
    for (int i = 0; i < count; ++i) schedule.WriteStream(schedules);
    TOldStorePrices store(&AFarm);
    for (int period = 1; period <= 6; ++period) store.SetDollars(0, period, 2.5f);
    store.WriteStream(schedules);
    TMemoryStream all(schedules.AsString().substr(0, schedules.Size() - (AVersion > 5546 ? 0 : 24)));
    bytes.Append(all);
  }
  bytes.Single(1.5f);  // N price
  if (AVersion > 5574) bytes.Single(650);
  bytes.Bool(false);
  for (int i = 0; i < 9; ++i) bytes.Single(4.0f + static_cast<float>(i));
  bytes.Single(2).Single(2.5f).Single(3);
  for (int i = 0; i <= 28; ++i) bytes.Single(6);
  if (AVersion > 5546) {
    bytes.Single(7).Single(16);
    for (int i = 1; i <= 5; ++i) bytes.Single(30.0f + static_cast<float>(i));
  }
  if (AVersion > 5570) bytes.Single(9.5f);
  if (AVersion > 6207) {
    TPrice defaults(nullptr);
    defaults.GetStockPrices().GetSheep().GetCharges().SetKillCharge(3.5f);
    bytes.Append(StockPricesRecordOfVersion(defaults.GetStockPrices(), AVersion));
  }
  return bytes.Stream();
}
