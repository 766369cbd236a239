/*
 * Reads one month of the model into a plain struct, then turns that struct and a report field into
 * the number, decimals and caption of a row. The Read functions go from plan or mob to unit to
 * month, and a missing link leaves the zeros the struct starts with. The Value functions pick a
 * struct member by the field's code letter and do not touch the model themselves.
 */
#include "reports/stock/custom/custom_report_values.h"

#include "common/text/text_utils.h"
#include "model/core/plan.h"
#include "model/events/event_data.h"
#include "model/events/event_data_set.h"
#include "model/events/acquire.h"
#include "model/events/event_display_set.h"
#include "model/periods/cover_field.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/simple_field.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "reports/stock/custom/custom_report_field.h"

namespace {

// Shared by CustomMobValue and CustomRowCaption, so that the sheep figure in grams and its caption
// in grams stay tied to the same field.
constexpr char16_t kLiveWtGainCode = u'F';

}  // namespace

TCustomFarmMonth ReadCustomFarmMonth(TPlan& APlan, int AUnit, int AMonthCode) {
  TCustomFarmMonth month;
  TModelPeriodListSet* lists = APlan.GetModelPeriods();
  TModelPeriodList* list = lists ? lists->GetByUnit(AUnit) : nullptr;
  // Part 0 asks for the whole month, not one of its ten-day parts. Each step passes null on, so a
  // single test below covers a missing list, unit or month.
  TModelPeriodSet* set = list ? list->GetMonthByCode(AMonthCode, 0) : nullptr;
  if (!set) return month;
  const TPastureData& pasture = set->GetData().GetPasture();
  month.StartCover = pasture.GetStartCover();
  month.StartMinCover = pasture.GetMinCover().GetStartPerGrazeHa();
  month.PastureGrowth = set->GetPGR();
  return month;
}

TCustomMobMonth ReadCustomMobMonth(TMob& AMob, int AUnit, int AMonthCode) {
  TCustomMobMonth month;
  // Periods and events are looked up independently: a mob with periods but no events for the month
  // still gets its numbers and weights, and the other way round.
  if (TMobPeriodList* periods = AMob.GetMobPeriods().GetByUnit(AUnit)) {
    if (const TMobPeriodSet* set = periods->GetMonthByCode(AMonthCode, 0)) {
      month.EndNumber = set->EndNumber();
      month.EndLiveWt = set->EndLiveWt();
      month.LiveWtGain = set->AvgLiveWtGain();
      month.DailyDM = set->GetAvgDailyDMPerHead(efTotal);
    }
  }
  TEventDataSet* events = AMob.GetEventData();
  TEventData* data = events ? events->GetByUnit(AUnit) : nullptr;
  if (const TEventDisplaySet* set = data ? data->GetMonthByCode(AMonthCode, 0) : nullptr) {
    month.Sold = set->SaleNumber(saMain);
    month.SaleLwtPerHead = set->SaleLwtPerHead();
    month.SaleIncome = set->SaleIncome();
    month.Bought = set->PurchaseNumber(saMain);
    month.PurchaseWtPerHead = set->PurchaseWtPerHead();
    month.PurchaseCostPerHead = set->PurchaseCostPerHead();
    month.TransfersOut = set->TransferOutNumber1(saMain);
    month.TransfersIn = set->TransferInNumber1(saMain);
    month.Weaned = set->WeanNumber();
    month.Died = set->DeathNumber2(saMain);
    month.Lost = set->LostNumber(saMain);
    month.Found = set->FoundNumber(saMain);
  }
  return month;
}

TCustomValue CustomFarmValue(const TCustomReportField& AField, const TCustomFarmMonth& AMonth) {
  TCustomValue value{0, AField.GetDecimals()};
  switch (AField.GetCode()) {
    case u'A':
      value.Value = AMonth.StartCover;
      break;
    case u'B':
      value.Value = AMonth.StartMinCover;
      break;
    case u'C':
      value.Value = AMonth.PastureGrowth;
      break;
    default:
      break;
  }
  return value;
}

TCustomValue CustomMobValue(const TCustomReportField& AField, const TCustomMobMonth& AMonth, bool ASheep) {
  TCustomValue value{0, AField.GetDecimals()};
  // Sheep weigh little: their weights show a decimal more and their gains in grams.
  const auto weight = [&](float AKg) {
    // The field's own decimals stand for other species; only sheep override them.
    value.Value = AKg;
    if (ASheep) value.Decimals = 1;
  };
  switch (AField.GetCode()) {
    case u'D':
      value.Value = AMonth.EndNumber;
      break;
    case u'E':
      weight(AMonth.EndLiveWt);
      break;
    case kLiveWtGainCode:
      // A sheep gain of 0.15 kg/day becomes 150 with no decimals, while other species keep 0.15
      // and show it with one.
      value.Value = ASheep ? AMonth.LiveWtGain * 1000.0 : AMonth.LiveWtGain;
      value.Decimals = ASheep ? 0 : 1;
      break;
    case u'G':
      value.Value = AMonth.DailyDM;
      break;
    case u'H':
      value.Value = AMonth.Sold;
      break;
    case u'I':
      weight(AMonth.SaleLwtPerHead);
      break;
    case u'J':
      // The income is for all head sold, so 4800 from 40 sold gives 120 a head. The test keeps a
      // month without sales at 0 instead of dividing by zero.
      if (AMonth.Sold > 0) value.Value = static_cast<double>(AMonth.SaleIncome) / AMonth.Sold;
      break;
    case u'K':
      value.Value = AMonth.Bought;
      break;
    case u'L':
      weight(AMonth.PurchaseWtPerHead);
      break;
    case u'M':
      value.Value = AMonth.PurchaseCostPerHead;
      break;
    case u'N':
      value.Value = AMonth.TransfersOut;
      break;
    case u'O':
      value.Value = AMonth.TransfersIn;
      break;
    case u'P':
      value.Value = AMonth.Weaned;
      break;
    case u'Q':
      // Found stock offsets the deaths: 5 died, 2 lost and 3 found give 4. The result is negative
      // when more were found than died and were lost.
      value.Value = AMonth.Died + AMonth.Lost - AMonth.Found;
      break;
    default:
      break;
  }
  return value;
}

std::string CustomRowCaption(const TCustomReportField& AField, bool ASheep, const std::string& ADollarSign) {
  // Must agree with the factor of 1000 in CustomMobValue, or the row would show grams under a
  // kilogram caption.
  if (ASheep && AField.GetCode() == kLiveWtGainCode) return "LW Gain (g/d)";
  return ReplaceAll(AField.GetCaption(), "$", ADollarSign);
}
