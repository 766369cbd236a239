/*
 * Turns a production period and the stock behind it into the figures of the production table.
 * ReadProductionStock takes the divisors out of the stock data for one denominator code, and
 * ProductionCellValue then works out a cell from them, so both calls must be given the same code.
 * An empty optional means that there is no figure, which is not the same as a figure of 0.
 */
#include "reports/stock/production/production_values.h"

#include "analysis/prod_field.h"
#include "analysis/prod_period.h"
#include "model/periods/compound_field.h"
#include "model/periods/stock_sub_data.h"

namespace {

constexpr int kValueGainCol = 16;
constexpr int kValueDailyGainCol = 17;
constexpr int kValueLiveWtCol = 18;

// The amount of a value column (2 to 15) of a field; none for another column.
std::optional<float> ColumnAmount(const TProdField& AField, int ACol) {
  switch (ACol) {
    case 2:
      return AField.GetInitial().GetValue();
    case 3:
      return AField.GetBought().GetValue();
    case 4:
      return AField.GetTrIn().GetValue();
    case 5:
      return AField.GetWeanIn().GetValue();
    case 6:
      return AField.GetFound().GetValue();
    case 7:
      return AField.GetIncoming();
    case 8:
      return AField.GetSold().GetValue();
    case 9:
      return AField.GetShear().GetValue();
    case 10:
      return AField.GetTrOut().GetValue();
    case 11:
      return AField.GetWeanOut().GetValue();
    case 12:
      return AField.GetLost().GetValue();
    case 13:
      return AField.GetDied().GetValue();
    case 14:
      return AField.GetOutgoing();
    case 15:
      return AField.GetFinal().GetValue();
    default:
      return std::nullopt;
  }
}

// A divisor of 0 or less gives no value, so missing area or head never turns into an infinity or
// NaN in a cell.
std::optional<double> Divided(double AValue, double ADivisor) {
  if (ADivisor > 0) return AValue / ADivisor;
  return std::nullopt;
}

}  // namespace

TProductionStock ReadProductionStock(const TStockSubData& AData, char ACode) {
  TProductionStock stock;
  stock.Denom = AData.GetDenom(ACode);
  stock.HeadCount = AData.GetDenom('H');
  stock.NumberTotal = AData.GetNumber().GetTotal();
  stock.Days = AData.GetDays();
  stock.NonEmptyDays = AData.GetNonEmptyDays();
  stock.LiveWt = AData.GetLiveWt().GetDaily();
  return stock;
}

std::string ProductionUnitText(char ACode) {
  switch (ACode) {
    case 'A':
      return "kg/ total ha";
    case 'E':
      return "kg/ effective ha";
    case 'F':
      return "kg/ farm ha";
    case 'G':
      return "kg/ graze ha";
    case 'H':
      return "kg/hd";
    case 'T':
      return "kg";
    default:
      return std::string();
  }
}

int ProductionDecimals(char ACode, int ACol) {
  const int decimals = ACode == 'T' ? 0 : 1;
  return ACol == kValueDailyGainCol ? decimals + 1 : decimals;
}

std::optional<double> ProductionCellValue(const TProdPeriod& APeriod, const TProductionStock& AStock, int ACol,
                                          char ACode, bool AIncludeEmptyDays) {
  const bool perHead = ACode == 'H';
  const TProdField& weight = APeriod.GetWeight();
  // ColumnAmount chooses by column alone, so a column that has a weight has a head count too, and
  // the dereference below needs no test of its own.
  if (const std::optional<float> amount = ColumnAmount(weight, ACol)) {
    const float divisor = perHead ? *ColumnAmount(APeriod.GetNumber(), ACol) : AStock.Denom;
    return Divided(*amount, divisor);
  }
  const float gain = weight.GetGain();
  switch (ACol) {
    case kValueGainCol: {
      // For 'H' with 3000 head days over 20 stocked days the divisor is 150 head, so a gain of
      // 3000 kg gives 20 kg/hd. Without stocked days the daily head count stands in, which avoids
      // dividing by 0.
      float divisor = AStock.Denom;
      // Per head of the average over the days on which stock was present.
      if (perHead)
        divisor = AStock.NonEmptyDays > 0 ? AStock.NumberTotal / static_cast<float>(AStock.NonEmptyDays)
                                          : AStock.HeadCount;
      return Divided(gain, divisor);
    }
    case kValueDailyGainCol: {
      const double d = perHead ? AStock.HeadCount : AStock.Denom;
      // The || binds before the ?:, so either condition selects all days. A gain of 3000 kg on 50
      // ha over 30 days, 20 of them stocked, gives 2 with the empty days counted and 3 without.
      const double n = AIncludeEmptyDays || perHead ? AStock.Days : static_cast<float>(AStock.NonEmptyDays);
      return Divided(gain, d * n);
    }
    case kValueLiveWtCol:
      return Divided(AStock.LiveWt, AStock.Denom);
    default:
      return std::nullopt;
  }
}
