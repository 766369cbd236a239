#pragma once

#include <cstdint>
#include <string>

class TCustomReportField;
class TMob;
class TPlan;

// What the farm block of the custom report reads of one month: the pasture cover and the minimum cover at its start
// (kg DM per grazed hectare) and the pasture growth rate (kg DM/ha/day). Zero where the month has no model period set.
struct TCustomFarmMonth {
  float StartCover = 0;
  float StartMinCover = 0;
  float PastureGrowth = 0;
};

// What a mob's block of the custom report reads of one month: the mob periods' numbers and weights (kg a head) and
// the adults of its events. Zero where the month has no set.
struct TCustomMobMonth {
  int32_t EndNumber = 0;
  float EndLiveWt = 0;
  float LiveWtGain = 0;   // kg/day, the mean over the head-days
  float DailyDM = 0;      // kg DM a head a day, the head-day mean of the whole demand
  int32_t Sold = 0;
  float SaleLwtPerHead = 0;
  float SaleIncome = 0;   // $
  int32_t Bought = 0;
  float PurchaseWtPerHead = 0;
  float PurchaseCostPerHead = 0;  // $
  int32_t TransfersOut = 0;
  int32_t TransfersIn = 0;
  int32_t Weaned = 0;
  int32_t Died = 0;
  int32_t Lost = 0;
  int32_t Found = 0;
};

// A month's value as its cell shows it: the number and its decimals (zero shows blank).
struct TCustomValue {
  double Value = 0;
  int Decimals = 0;
};

// The month AMonthCode of the plan's model periods, or of the mob's periods and events, for the unit (−1 all units).
TCustomFarmMonth ReadCustomFarmMonth(TPlan& APlan, int AUnit, int AMonthCode);
TCustomMobMonth ReadCustomMobMonth(TMob& AMob, int AUnit, int AMonthCode);

// The value of a farm field (codes 65-67) or a mob field (68-81) with the field's decimals, but: for sheep the weights
// with 1 decimal and the live-weight gain in g/day with none; the sale price a head only when some were sold (else 0);
// the deaths as died + lost − found. A code outside the field's kind gives 0.
TCustomValue CustomFarmValue(const TCustomReportField& AField, const TCustomFarmMonth& AMonth);
TCustomValue CustomMobValue(const TCustomReportField& AField, const TCustomMobMonth& AMonth, bool ASheep);

// The row caption of the field: every "$" as ADollarSign, and the live-weight gain of a sheep mob "LW Gain (g/d)".
std::string CustomRowCaption(const TCustomReportField& AField, bool ASheep, const std::string& ADollarSign);
