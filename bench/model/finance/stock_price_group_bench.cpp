#include <benchmark/benchmark.h>

#include "common/month_code.h"
#include "model/finance/prime_prices.h"
#include "model/finance/stock_price_class.h"
#include "support/fake_clock.h"
#include "support/price_records.h"

namespace {

// A prime group with ten years of monthly data before the months priced: an indicator every third month and a
// market factor in the others, as a monitored farm's price history grows.
struct TPricedGroup {
  TFakeClock Clock{45000.5};
  TPriceRecordHolder Holder{TPriceRecordKind::Prime};
  TPrimePrices& Prime = static_cast<TPrimePrices&>(Holder.Record());

  TPricedGroup() {
    Prime.SetLongTermOnly(false);
    int code = 201401;
    for (int i = 0; i < 120; ++i, code = NextMonthCode(code)) {
      if (i % 3 == 0)
        Prime.SetIndicator(code, 4.0f + 0.01f * static_cast<float>(i));
      else
        Prime.SetRawMarket(code, 1.01f);
      Prime.GetR2Steer().SetRelativity(code, 0.55f);
    }
  }
};

// The indicator of each month of a two-year run: what every price of a month starts from.
void BM_IndicatorOverARun(benchmark::State& state) {
  TPricedGroup g;
  for (auto _ : state) {
    double sum = 0;
    for (int code = 202307; code <= 202506; code = NextMonthCode(code)) sum += g.Prime.GetIndicator(code);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 24);
}
BENCHMARK(BM_IndicatorOverARun);

// A sale priced per head through a store class and a works class with its carcass-weight band.
void BM_PricePerHead(benchmark::State& state) {
  TPricedGroup g;
  for (auto _ : state) {
    benchmark::DoNotOptimize(g.Prime.GetR2Steer().PricePerHead(202405, 480, false, false));
    benchmark::DoNotOptimize(g.Prime.GetWorksSteer().PricePerHead(202405, 290, false, false));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_PricePerHead);

}  // namespace
