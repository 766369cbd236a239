/*
 * Prices one class of stock per kilogram and per head. A price is normally the class's relativity
 * times the group's indicator for the month; an override replaces that product, and long-term-only
 * mode switches to a table of twelve calendar months. The per-head price then adds the weight
 * band's increment and passes through the group's charges, so a class outside a group has neither
 * indicator nor charges. Month codes carry the calendar month in their last two digits.
 * Relativities can also be derived from older price tables, for which the group's indicators must
 * already be set.
 */
#include "model/finance/stock_price_class.h"

#include "common/month_code.h"
#include "common/persist/stream_version.h"
#include "common/series/monthly_single.h"
#include "common/series/undo_single_array12.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/finance/old_schedule.h"
#include "model/finance/old_store_prices.h"
#include "model/finance/sale_charges.h"
#include "model/finance/schedule_increment.h"
#include "model/finance/schedule_increment_list.h"
#include "model/finance/stock_price_group.h"

namespace {

bool IsCalendarMonth(int AMonth) { return AMonth >= 1 && AMonth <= 12; }

}  // namespace

TStockPriceClass::TStockPriceClass(TUndoObject* AParent, std::string ACaption, float ASampleWt, bool AIsWorks)
    : TFarmObject(AParent),
      FCaption(std::move(ACaption)),
      FSampleWt(ASampleWt),
      FIsWorks(AIsWorks),
      FRelativity(std::make_unique<TMonthlySingle>(this)),
      FPriceOverride(std::make_unique<TMonthlySingle>(this)),
      FLTRelativity(std::make_unique<TUndoSingleArray12>(this)),
      FLTPriceOverride(std::make_unique<TUndoSingleArray12>(this)) {
  FRelativity->SetDataType(dtSimple);
  FPriceOverride->SetDataType(dtSimple);
  if (AIsWorks) {
    FIncrements = std::make_unique<TScheduleIncrementList>(this);
    // ACaption was moved from above, so the caption has to come from the field.
    FIncrements->SetCaption(FCaption);
  }
}

TStockPriceClass::~TStockPriceClass() = default;

TStockPriceGroup* TStockPriceClass::GetGroup() const { return dynamic_cast<TStockPriceGroup*>(GetParent()); }

TSaleCharges* TStockPriceClass::GetCharges() const {
  const TStockPriceGroup* group = GetGroup();
  return group ? &group->GetCharges() : nullptr;
}

float TStockPriceClass::GetIndicator(int AMonthCode) const {
  const TStockPriceGroup* group = GetGroup();
  return group ? group->GetIndicator(AMonthCode) : 0;
}

float TStockPriceClass::GetPricePerKg(int AMonthCode) const {
  const TStockPriceGroup* group = GetGroup();
  // Long-term-only mode comes first and so hides monthly overrides; after it an override wins over
  // the product. Relativity 0.8 at an indicator of 5.5 gives 4.4.
  if (group && group->GetLongTermOnly()) return GetLTPricePerKg(AMonthCode % 100);
  if (GetHasPriceOverride(AMonthCode)) return GetPriceOverride(AMonthCode);
  return static_cast<float>(double{GetRelativity(AMonthCode)} * GetIndicator(AMonthCode));
}

float TStockPriceClass::AdjustedPricePerKg(int AMonthCode, float AWt) const {
  double price = GetPricePerKg(AMonthCode);
  if (FIncrements)
    if (const TScheduleIncrement* band = FIncrements->FindByCwt(AWt)) price += band->GetIncrement();
  // A negative increment cannot push the price below zero: 0.3 with -0.5 gives 0.
  return price < 0 ? 0.0f : static_cast<float>(price);
}

float TStockPriceClass::PricePerHead(int AMonthCode, float AWt, bool APurchase, bool ATransfer) const {
  const float gross = static_cast<float>(double{AdjustedPricePerKg(AMonthCode, AWt)} * AWt);
  const TSaleCharges* charges = GetCharges();
  return charges ? charges->NetPerHead(gross, FIsWorks, APurchase, ATransfer) : gross;
}

// Leaves out the band increment and the charges that PricePerHead applies, so the two can differ
// for the same weight.
float TStockPriceClass::CapitalValuePerHead(int AMonthCode, float AWt) const {
  return static_cast<float>(double{GetPricePerKg(AMonthCode)} * AWt);
}

float TStockPriceClass::GetRelativity(int AMonthCode) const {
  // Works backwards from the override so that relativity times indicator still returns it: 4.4 at
  // 5.5 gives 0.8. A zero indicator gives 0.
  if (GetHasPriceOverride(AMonthCode)) {
    const float indicator = GetIndicator(AMonthCode);
    return indicator > 0 ? static_cast<float>(double{GetPriceOverride(AMonthCode)} / indicator) : 0.0f;
  }
  const float stored = FRelativity->GetByCode(AMonthCode);
  // Zero or less means nothing is stored for the month, so the long-term relativity stands in.
  return stored <= 0 ? GetLTRelativity(AMonthCode % 100) : stored;
}

void TStockPriceClass::SetRelativity(int AMonthCode, float AValue) { FRelativity->SetByCode(AMonthCode, AValue); }

bool TStockPriceClass::GetHasRelativity(int AMonthCode) const { return FRelativity->GetByCode(AMonthCode) > 0; }

float TStockPriceClass::GetPriceOverride(int AMonthCode) const {
  return static_cast<float>(double{FPriceOverride->GetByCode(AMonthCode)} - 1);
}

void TStockPriceClass::SetPriceOverride(int AMonthCode, float AValue) {
  // Stored one higher so that a price of 0 can be told from no override: 0 is kept as 1, while a
  // stored 0 means none and reads back as -1.
  FPriceOverride->SetByCode(AMonthCode, static_cast<float>(double{AValue} + 1));
}

bool TStockPriceClass::GetHasPriceOverride(int AMonthCode) const {
  return FPriceOverride->GetByCode(AMonthCode) > 0;
}

float TStockPriceClass::GetLTRelativity(int AMonth) const {
  if (!IsCalendarMonth(AMonth)) return 0;
  if (GetHasLTPriceOverride(AMonth)) {
    const TStockPriceGroup* group = GetGroup();
    // GetHasLTPriceOverride is true only with a group, so group is not null here. With base 5.5
    // and seasonal 1.2 the divisor is 6.6, and an override of 3.3 gives 0.5.
    const float base = static_cast<float>(double{group->GetBaseIndicator()} * group->GetLTSeasonal(AMonth));
    return base > 0 ? static_cast<float>(double{FLTPriceOverride->GetValue(AMonth)} / base) : 0.0f;
  }
  return FLTRelativity->GetValue(AMonth);
}

void TStockPriceClass::SetLTRelativity(int AMonth, float AValue) {
  if (IsCalendarMonth(AMonth)) FLTRelativity->SetValue(AMonth, AValue);
}

float TStockPriceClass::GetLTPriceOverride(int AMonth) const {
  return IsCalendarMonth(AMonth) ? FLTPriceOverride->GetValue(AMonth) : 0.0f;
}

void TStockPriceClass::SetLTPriceOverride(int AMonth, float AValue) {
  if (IsCalendarMonth(AMonth)) FLTPriceOverride->SetValue(AMonth, AValue);
}

// Long-term overrides are stored without the added one, so 0 means none, and they count only while
// the group is in long-term-only mode.
bool TStockPriceClass::GetHasLTPriceOverride(int AMonth) const {
  const TStockPriceGroup* group = GetGroup();
  return group && group->GetLongTermOnly() && GetLTPriceOverride(AMonth) > 0;
}

float TStockPriceClass::GetLTPricePerKg(int AMonth) const {
  if (GetHasLTPriceOverride(AMonth)) return GetLTPriceOverride(AMonth);
  const TStockPriceGroup* group = GetGroup();
  if (!group) return 0;
  return static_cast<float>(double{GetLTRelativity(AMonth)} * group->GetBaseIndicator() *
                            group->GetLTSeasonal(AMonth));
}

void TStockPriceClass::ResetRelativities() {
  FRelativity->Clear();
  FPriceOverride->Clear();
  // With the monthly values gone, 1 here makes a month price at the indicator itself outside
  // long-term-only mode.
  for (int m = 1; m <= 12; ++m) FLTRelativity->SetValue(m, 1);
}

namespace {

// Calls AVisit with each month code of the farm's run range.
template <class TVisit>
void ForEachRunMonth(const TFarmObject& AObject, TVisit AVisit) {
  const TCalendar* cal = AObject.GetCal();
  if (!cal) return;
  int code = cal->GetRun().GetStart1Code();
  for (int i = 0; i < cal->GetRun().GetCount(); ++i, code = NextMonthCode(code)) AVisit(code);
}

}  // namespace

// Divides the old price by the indicator so that their product gives the old price back. The old
// table is read by two-month periods: (month + 1) / 2 puts January and February in 1 and December
// in 6. Months without an indicator keep their relativity.
void TStockPriceClass::EstablishStoreRelativities(const TOldStorePrices& AOldStore, int ACode) {
  ForEachRunMonth(*this, [&](int AMonthCode) {
    const float indicator = GetIndicator(AMonthCode);
    if (indicator > 0)
      SetRelativity(AMonthCode, static_cast<float>(
                                    double{AOldStore.GetDollars(ACode, (AMonthCode % 100 + 1) / 2)} / indicator));
  });
}

void TStockPriceClass::EstablishWorksRelativities(const TOldSchedule& AOldWorks) {
  const int band = AOldWorks.IndexForCwt(FSampleWt);
  if (band <= 0) return;
  ForEachRunMonth(*this, [&](int AMonthCode) {
    const float indicator = GetIndicator(AMonthCode);
    if (indicator > 0)
      SetRelativity(AMonthCode, static_cast<float>(
                                    double{AOldWorks.GetPrice(band, (AMonthCode % 100 + 1) / 2)} / indicator));
  });
}

// The increments are differences from the sample band, whose price the relativities carry: mean
// prices 4.0, 4.6 and 4.4 with sample band 2 give -0.6, 0 and -0.2.
void TStockPriceClass::EstablishScheduleIncrements(const TOldSchedule& AOldWorks) {
  const int sampleBand = AOldWorks.IndexForCwt(FSampleWt);
  // Checked before Clear, so a failed lookup leaves the present increments alone.
  if (!FIncrements || sampleBand <= 0) return;
  FIncrements->Clear();
  const double base = AOldWorks.MeanPrice(sampleBand);
  for (int i = 1; i <= AOldWorks.GetRange(); ++i) {
    TScheduleIncrement* increment = FIncrements->AddIncrement();
    increment->SetMinCwt(AOldWorks.GetMinCwt(i));
    increment->SetIncrement(static_cast<float>(AOldWorks.MeanPrice(i) - base));
  }
}

TUndoObject* TStockPriceClass::GetChild(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FRelativity.get();
    case 1:
      return FPriceOverride.get();
    case 2:
      return FLTRelativity.get();
    case 3:
      return FLTPriceOverride.get();
    case 4:
      return FIncrements.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TStockPriceClass::GetChildName(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return "Relativity";
    case 1:
      return "PriceOverride";
    case 2:
      return "LTRelativity";
    case 3:
      return "LTPriceOverride";
    case 4:
      if (FIsWorks) return "Increments";
      break;
  }
  return TFarmObject::GetChildName(AIndex);
}

void TStockPriceClass::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  FRelativity->ReadStream(AStream);
  // Records below 6354 hold neither the override nor the long-term relativity, and those below
  // 6360 no long-term override; a field the record lacks keeps its present value.
  if (v > 6353) {
    FPriceOverride->ReadStream(AStream);
    FLTRelativity->ReadStream(AStream);
  }
  if (v > 6359) FLTPriceOverride->ReadStream(AStream);
  // Nothing read here says whether increments follow, so the class must be built with the same
  // works flag as when it was written.
  if (FIncrements) FIncrements->ReadStream(AStream);
}

void TStockPriceClass::WriteStream(TMemoryStream& AStream) const {
  FRelativity->WriteStream(AStream);
  FPriceOverride->WriteStream(AStream);
  FLTRelativity->WriteStream(AStream);
  FLTPriceOverride->WriteStream(AStream);
  if (FIncrements) FIncrements->WriteStream(AStream);
}

// Drops months before the group's cutoff from the two monthly series, so sizing or saving changes
// the object in memory; the long-term tables go by calendar month and are left whole.
void TStockPriceClass::PruneHistory() const {
  const TStockPriceGroup* group = GetGroup();
  int before = 0;
  if (!group || !group->GetPrunesHistory(before)) return;
  FRelativity->DropBefore(before);
  FPriceOverride->DropBefore(before);
}

// The parent asks the size before it writes: both prune first, so the size matches what is written.
int TStockPriceClass::GetSize() const {
  PruneHistory();
  return TFarmObject::GetSize();
}

void TStockPriceClass::WriteStream2(TMemoryStream& AStream) const {
  PruneHistory();
  TFarmObject::WriteStream2(AStream);
}
