/*
 * Prices a group of livestock classes from one indicator price that is built up month by month. A
 * month's indicator is its raw indicator times its seasonal factor; the raw indicator is the
 * month's own stored value, or an earlier one carried forward through monthly market factors, or
 * the base indicator with the seasonal factor divided out. The setters invert these formulas, so
 * callers can enter prices or factors in either form. Values of 0 or less in the monthly series
 * count as not set. The tagged writing path first fixes the month before the farm's run, so that
 * older history can be dropped without moving later prices.
 */
#include "model/finance/stock_price_group.h"

#include <algorithm>
#include <vector>

#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_single.h"
#include "common/series/monthly_single_item.h"
#include "common/series/monthly_single.h"
#include "common/series/undo_single_array12.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/calendar/month_range.h"
#include "model/finance/old_schedule.h"
#include "model/finance/price_group_owner.h"
#include "model/finance/sale_charge_item.h"
#include "model/finance/sale_charges.h"
#include "model/finance/stock_price_class.h"

namespace {

// A code is year × 100 + month, so 202407 passes and 202413 does not. The look-ups use this to
// keep codes with no real calendar month out of the price chain.
bool IsMonthCode(int ACode) { return ACode > 0 && ACode % 100 >= 1 && ACode % 100 <= 12; }

// Calls AVisit(code) for each month code above 0 whose value is above 0, in one pass over the entries: the price
// look-ups run often. The price series hold whole months only (dtSimple), so each month's value is its own entry's.
template <class TVisit>
void ForEachSetCode(const TMonthlySingle& ASeries, TVisit AVisit) {
  // Entries come in the order the series holds them, so callers take a minimum or maximum or sort
  // what they collect. AVisit should leave the visited series alone, because the loop walks it by
  // index.
  for (int i = 0; i < ASeries.GetItemCount(); ++i) {
    const auto* item = static_cast<const TMonthlySingleItem*>(ASeries.GetItem(i));
    const int code = item->GetMonthCode();
    if (item->GetValid() && item->GetSubCode() == 0 && code > 0 && item->GetValue() > 0) AVisit(code);
  }
}

// Returns 0 when nothing is set. The first code seeds the minimum, since starting from 0 would
// keep 0 for good.
int FirstSetCode(const TMonthlySingle& ASeries) {
  int first = 0;
  ForEachSetCode(ASeries, [&](int ACode) { first = first == 0 ? ACode : std::min(first, ACode); });
  return first;
}

// The latest month code before ACode: the walk back from a later month reaches it first.
int MonthBefore(int ACode) {
  // Codes with an odd month part step to a real month too: 202407 gives 202406, 202401 and 202400
  // give 202312, and 202415 gives 202412.
  const int year = ACode / 100, month = ACode % 100;
  if (month > 12) return year * 100 + 12;
  if (month <= 1) return (year - 1) * 100 + 12;
  return year * 100 + month - 1;
}

}  // namespace

// Every child gets this group as its parent. The class list starts empty and is filled through
// AddClass.
TStockPriceGroup::TStockPriceGroup(TUndoObject* AParent)
    : TFarmObject(AParent),
      FCharges(std::make_unique<TSaleCharges>(this)),
      FIndicators(std::make_unique<TMonthlySingle>(this)),
      FSeasonal(std::make_unique<TMonthlySingle>(this)),
      FMarket(std::make_unique<TMonthlySingle>(this)),
      FLTSeasonal(std::make_unique<TUndoSingleArray12>(this)),
      FBaseIndicator(std::make_unique<TUndoSingle>(this)),
      FLongTermOnly(std::make_unique<TUndoBoolean>(this)) {
  // ForEachSetCode treats each entry as the value of its own month alone, which holds only for
  // this data type.
  for (TMonthlySingle* series : {FIndicators.get(), FSeasonal.get(), FMarket.get()}) series->SetDataType(dtSimple);
  // The sample month is December of the year in which the display range starts: a start of 202407
  // gives 202412.
  if (const TCalendar* cal = GetCal()) FSampleMonthCode = MonthCodeYear(cal->GetDisplay().GetStart1Code()) * 100 + 12;
}

TStockPriceGroup::~TStockPriceGroup() = default;

// Gives nullptr when the parent is not a price group owner, which is why the callers test the
// result.
TPriceGroupOwner* TStockPriceGroup::GetOwner() const { return dynamic_cast<TPriceGroupOwner*>(GetParent()); }

// The order of the calls fixes each class's index, and with it the child name, the place in the
// stream and the column in the long-term table. The group keeps ownership; the returned pointer
// survives later additions because the vector holds pointers, not the classes themselves.
TStockPriceClass* TStockPriceGroup::AddClass(const char* ACaption, float ASampleWt, bool AIsWorks) {
  FClasses.push_back(std::make_unique<TStockPriceClass>(this, ACaption, ASampleWt, AIsWorks));
  return FClasses.back().get();
}

TStockPriceClass* TStockPriceGroup::GetClassByIndex(int AIndex) const {
  return AIndex >= 0 && AIndex < static_cast<int>(FClasses.size()) ? FClasses[static_cast<size_t>(AIndex)].get()
                                                                     : nullptr;
}

// Rows count from 1: the works classes, one row without a class, then the store classes. With 3
// works classes, rows 1 to 3 are works classes 0 to 2, row 4 gives nullptr and row 5 is store
// class 0.
TStockPriceClass* TStockPriceGroup::GetRowClass(int ARow) const {
  const int works = GetWorksCount();
  if (ARow >= 1 && ARow <= works) return GetWorksClass(ARow - 1);
  if (ARow > works + 1) return GetStoreClass(ARow - works - 2);
  return nullptr;
}

// This is the owner's calendar, which sets the initial month, the averages and the totals. The
// pruning goes by the run range of GetCal instead.
TCalendar* TStockPriceGroup::GetPriceCal() const {
  const TPriceGroupOwner* owner = GetOwner();
  return owner ? owner->GetPriceCal() : nullptr;
}

// The month just before the display range, whose raw indicator is the reference level for
// GetMarket and SetMarket. It is 0 without a price calendar.
int TStockPriceGroup::GetInitialCode() const {
  const TCalendar* cal = GetPriceCal();
  return cal ? PrevMonthCode(cal->GetDisplay().GetStart1Code()) : 0;
}

bool TStockPriceGroup::GetInPriceSet() const {
  const TPriceGroupOwner* owner = GetOwner();
  return owner && owner->GetInPriceSet();
}

void TStockPriceGroup::InitialiseWithData() {}

void TStockPriceGroup::SetDefaultChargesAndMode(float APurchaseTransport, float AKillCharge) {
  FCharges->GetCommission().SetStore(5.5f);
  FCharges->GetCommission().SetPurchase(0);
  FCharges->GetTransport().SetPurchase(APurchaseTransport);
  FCharges->SetKillCharge(AKillCharge);
  // In this mode the classes price from their long-term values, and GetQAString shows the base
  // indicator instead of the average.
  SetLongTermOnly(true);
}

// Age classes 1 to 3 lie side by side from index AFirst: with AFirst 4, age class 2 is index 5.
// Other age classes give nullptr.
TStockPriceClass* TStockPriceGroup::StoreClassByAge(int AFirst, int AAgeClass) const {
  return AAgeClass >= 1 && AAgeClass <= 3 ? GetClassByIndex(AFirst + AAgeClass - 1) : nullptr;
}

// ATable holds 12 rows of GetCount() + 1 floats: the seasonal factor, then one relativity per
// class in index order. The classes must therefore be added first, as their count sets the row
// length: with 5 classes, March starts at element 12.
void TStockPriceGroup::SetLongTermTable(const float* ATable) {
  const int columns = GetCount() + 1;
  for (int m = 1; m <= 12; ++m) {
    const float* row = ATable + (m - 1) * columns;
    SetLTSeasonal(m, row[0]);
    for (int i = 0; i < GetCount(); ++i) GetClassByIndex(i)->SetLTRelativity(m, row[i + 1]);
  }
}

// The array stores 1 minus the factor, so a stored 0 reads as the neutral factor 1 and a factor of
// 1.25 is held as -0.25. Months outside 1 to 12 also read 1, which covers month code 0.
float TStockPriceGroup::GetLTSeasonal(int AMonth) const {
  if (AMonth < 1 || AMonth > 12) return 1;
  return static_cast<float>(1.0 - FLTSeasonal->GetValue(AMonth));
}

// The month's own factor wins when it is above 0; otherwise the long-term factor of its calendar
// month applies.
float TStockPriceGroup::GetSeasonal(int AMonthCode) const {
  const float own = FSeasonal->GetByCode(AMonthCode);
  return own > 0 ? own : GetLTSeasonal(AMonthCode % 100);
}

bool TStockPriceGroup::GetHasIndicator(int AMonthCode) const { return FIndicators->GetByCode(AMonthCode) > 0; }
bool TStockPriceGroup::GetHasMarket(int AMonthCode) const { return FMarket->GetByCode(AMonthCode) > 0; }
bool TStockPriceGroup::GetHasSeasonal(int AMonthCode) const { return FSeasonal->GetByCode(AMonthCode) > 0; }

int TStockPriceGroup::GetFirstIndicatorMonth() const { return FirstSetCode(*FIndicators); }

int TStockPriceGroup::GetLastIndicatorMonth() const {
  int last = 0;
  ForEachSetCode(*FIndicators, [&](int ACode) { last = std::max(last, ACode); });
  return last;
}

// Market factors count only when there is at least one indicator. With indicators from 202406 and
// market factors from 202403 the result is 202403; with market factors alone it is 0, because no
// indicator gives 0 and no code lies below that.
int TStockPriceGroup::GetEarliestDataMonth() const {
  const int indicator = GetFirstIndicatorMonth();
  const int market = FirstSetCode(*FMarket);
  return market > 0 && market < indicator ? market : indicator;
}

// The base indicator already includes the season, so the seasonal factor is divided out here and
// GetIndicator multiplies it back in: base 5 with factor 1.25 gives raw 4 and an indicator of 5
// again.
float TStockPriceGroup::BaseRawIndicator(int AMonthCode) const {
  const float seasonal = GetSeasonal(AMonthCode);
  const float base = GetBaseIndicator();
  return seasonal > 0 ? static_cast<float>(double{base} / seasonal) : base;
}

// The walk back month by month ends at the latest indicator at or before the month, or at the month before the
// earliest data month; months it passes without a market factor multiply by 1. So it starts there and applies the
// stored market factors of the months between, in order, each product rounded to a float as a step of the walk is.
float TStockPriceGroup::GetRawIndicator(int AMonthCode) const {
  const float own = FIndicators->GetByCode(AMonthCode);
  if (own > 0) return own;
  int firstIndicator = 0, from = 0;
  ForEachSetCode(*FIndicators, [&](int ACode) {
    firstIndicator = firstIndicator == 0 ? ACode : std::min(firstIndicator, ACode);
    if (IsMonthCode(ACode) && ACode <= AMonthCode) from = std::max(from, ACode);
  });
  // Without any indicator the market factors are not applied, and each month prices from the base.
  if (firstIndicator == 0) return BaseRawIndicator(AMonthCode);
  int firstMarket = 0;
  std::vector<int> markets;
  ForEachSetCode(*FMarket, [&](int ACode) {
    firstMarket = firstMarket == 0 ? ACode : std::min(firstMarket, ACode);
    if (IsMonthCode(ACode) && ACode <= AMonthCode) markets.push_back(ACode);
  });
  const int earliest = firstMarket > 0 && firstMarket < firstIndicator ? firstMarket : firstIndicator;
  if (AMonthCode < earliest) return BaseRawIndicator(AMonthCode);
  float raw;
  if (from > 0) {
    raw = FIndicators->GetByCode(from);
  } else {
    // Reached, for example, when market factors precede the first indicator. With market factors
    // from 202403, a first indicator in 202406 and 202404 asked for, the start is the base raw
    // value of 202402, and the factors of 202403 and 202404 are then applied.
    from = MonthBefore(earliest);
    raw = BaseRawIndicator(from);
  }
  // The starting value already stands for the month `from`, so a factor in that month or earlier
  // must not be applied again. An indicator of 4 in 202401 with factors 1.5 in 202403 and 0.5 in
  // 202404 gives 6 and then 3, which is also the value for 202405.
  std::erase_if(markets, [&](int ACode) { return ACode <= from; });
  std::sort(markets.begin(), markets.end());
  for (int code : markets) raw = static_cast<float>(double{raw} * FMarket->GetByCode(code));
  return raw;
}

float TStockPriceGroup::GetIndicator(int AMonthCode) const {
  return static_cast<float>(double{GetRawIndicator(AMonthCode)} * GetSeasonal(AMonthCode));
}

// The change from the month before, not from the initial month. A month with its own indicator
// derives it from the two raw values, so 6 after 5 gives 1.2; other months, and those whose
// previous raw value is not above 0, use the stored factor, or 1 when there is none.
float TStockPriceGroup::GetRawMarket(int AMonthCode) const {
  if (GetHasIndicator(AMonthCode)) {
    const float previous = GetRawIndicator(PrevMonthCode(AMonthCode));
    if (previous > 0) return static_cast<float>(double{GetRawIndicator(AMonthCode)} / previous);
  }
  const float own = FMarket->GetByCode(AMonthCode);
  return own > 0 ? own : 1.0f;
}

// The cumulative change since the initial month, whereas GetRawMarket gives the step from one
// month to the next.
float TStockPriceGroup::GetMarket(int AMonthCode) const {
  const float initial = GetInitialRawIndicator();
  return initial > 0 ? static_cast<float>(double{GetRawIndicator(AMonthCode)} / initial) : 1.0f;
}

// Falls back from the raw indicator to the base and then to 1, so the result is never 0. A
// negative value can still come through, hence the test in GetMarket.
float TStockPriceGroup::GetInitialRawIndicator() const {
  float value = GetRawIndicator(GetInitialCode());
  if (value == 0) value = GetBaseIndicator();
  if (value == 0) value = 1;
  return value;
}

void TStockPriceGroup::SetInitialRawIndicator(float AValue) { SetRawIndicator(GetInitialCode(), AValue); }

// Clearing the market factor leaves the month with a single source for its raw indicator. Setting
// 0 removes both, and the month is again derived from earlier data or the base.
void TStockPriceGroup::SetRawIndicator(int AMonthCode, float AValue) {
  FMarket->SetByCode(AMonthCode, 0);
  FIndicators->SetByCode(AMonthCode, AValue);
}

// The inverse of GetIndicator: a price of 5 in a month with seasonal factor 1.25 is stored as raw
// 4. A seasonal factor of 0 is taken as 1 to avoid dividing by 0.
void TStockPriceGroup::SetIndicator(int AMonthCode, float AValue) {
  float seasonal = GetSeasonal(AMonthCode);
  if (seasonal == 0) seasonal = 1;
  SetRawIndicator(AMonthCode, static_cast<float>(double{AValue} / seasonal));
}

void TStockPriceGroup::SetRawMarket(int AMonthCode, float AValue) { FMarket->SetByCode(AMonthCode, AValue); }

// Turns a change since the initial month into the one-month step that is stored. With an initial
// raw indicator of 4, AValue 1.5 aims at 6; if the previous month stands at 5, the stored factor
// is 1.2. A previous value not above 0 stores 1.
void TStockPriceGroup::SetMarket(int AMonthCode, float AValue) {
  const float target = static_cast<float>(double{GetInitialRawIndicator()} * AValue);
  const float previous = GetRawIndicator(PrevMonthCode(AMonthCode));
  SetRawMarket(AMonthCode, previous > 0 ? static_cast<float>(double{target} / previous) : 1.0f);
}

void TStockPriceGroup::SetSeasonal(int AMonthCode, float AValue) { FSeasonal->SetByCode(AMonthCode, AValue); }

// Stores the complement that GetLTSeasonal undoes; months outside 1 to 12 are ignored.
void TStockPriceGroup::SetLTSeasonal(int AMonth, float AValue) {
  if (AMonth >= 1 && AMonth <= 12) FLTSeasonal->SetValue(AMonth, static_cast<float>(1.0 - AValue));
}

float TStockPriceGroup::GetBaseIndicator() const { return FBaseIndicator->GetValue(); }
void TStockPriceGroup::SetBaseIndicator(float AValue) { FBaseIndicator->SetValue(AValue); }
bool TStockPriceGroup::GetLongTermOnly() const { return FLongTermOnly->GetValue(); }
void TStockPriceGroup::SetLongTermOnly(bool AValue) { FLongTermOnly->SetValue(AValue); }

int TStockPriceGroup::GetFirstRelativityMonth() const {
  int result = 0;
  for (size_t i = 0; i < FClasses.size(); ++i) {
    const int code = FClasses[i]->GetRelativitySeries().GetEarliestNonEmptyCode();
    // The first class seeds the result, because a minimum started at 0 would stay there. Without
    // classes the result is 0.
    result = i == 0 ? code : std::min(result, code);
  }
  return result;
}

int TStockPriceGroup::GetLastRelativityMonth() const {
  int result = 0;
  for (size_t i = 0; i < FClasses.size(); ++i) {
    const int code = FClasses[i]->GetRelativitySeries().GetLatestNonEmptyCode();
    result = i == 0 ? code : std::max(result, code);
  }
  return result;
}

float TStockPriceGroup::GetAvgIndicator1() const {
  const TCalendar* cal = GetPriceCal();
  const int count = cal ? cal->GetDisplay().GetCount() : 0;
  // No calendar or an empty range gives 0, which also keeps the division below from dividing by 0.
  if (count <= 0) return 0;
  double sum = 0;
  int code = cal->GetDisplay().GetStart1Code();
  for (int i = 0; i < count; ++i, code = NextMonthCode(code))
    sum += static_cast<float>(double{GetIndicator(code)} * GetSeasonal(code));
  return static_cast<float>(sum / count);
}

float TStockPriceGroup::GetSeasonalTot() const {
  const TCalendar* cal = GetPriceCal();
  const int count = cal ? cal->GetDisplay().GetCount() : 0;
  double sum = 0;
  int code = count > 0 ? cal->GetDisplay().GetStart1Code() : 0;
  for (int i = 0; i < count; ++i, code = NextMonthCode(code)) sum += GetSeasonal(code);
  return static_cast<float>(sum);
}

// Twelve neutral factors add up to 12, which is the level to compare a seasonal pattern with.
float TStockPriceGroup::GetLTSeasonalTot() const {
  double sum = 0;
  for (int m = 1; m <= 12; ++m) sum += GetLTSeasonal(m);
  return static_cast<float>(sum);
}

// Long-term-only groups show the base indicator marked "(LT)", others the average over the display
// range. The plain "$" serves when the group is not inside a farm.
std::string TStockPriceGroup::GetQAString() const {
  const auto* farm = dynamic_cast<const TFarm*>(GetFarm());
  const std::string sign = farm ? farm->GetContext().GetDollarSign() : "$";
  if (GetLongTermOnly()) return sign + FormatPattern(GetBaseIndicator(), "0.00") + " (LT)";
  return sign + FormatPattern(GetAvgIndicator1(), "0.00");
}

// Empty until both a sample class and a sample month are set. Works weights are labelled as
// carcass weight and store weights as live weight.
std::string TStockPriceGroup::GetSampleString() const {
  if (!FSampleClass || FSampleMonthCode <= 0) return std::string();
  return FSampleClass->GetCaption() + ", " + MonthCodeCaption(FSampleMonthCode) + ", " +
         FormatPattern(FSampleClass->GetSampleWt(), "0") +
         (FSampleClass->GetIsWorks() ? " kg Cwt, Works" : " kg Lwt, Store");
}

// The flags choose between the group's own monthly series and the relativities of its classes.
// Long-term values, the base indicator and the classes' price overrides stay as they are.
void TStockPriceGroup::DropAfter(int ACode, bool AIndicators, bool ARelativities) {
  if (AIndicators)
    for (TMonthlySingle* series : {FSeasonal.get(), FMarket.get(), FIndicators.get()}) series->DropAfter(ACode);
  if (ARelativities)
    for (const auto& item : FClasses) item->GetRelativitySeries().DropAfter(ACode);
}

void TStockPriceGroup::DropBefore(int ACode, bool AIndicators, bool ARelativities) {
  if (AIndicators)
    for (TMonthlySingle* series : {FSeasonal.get(), FMarket.get(), FIndicators.get()}) series->DropBefore(ACode);
  if (ARelativities)
    for (const auto& item : FClasses) item->GetRelativitySeries().DropBefore(ACode);
}

void TStockPriceGroup::Scale(float AProportion) {
  FCharges->Scale(AProportion);
  SetBaseIndicator(static_cast<float>(double{GetBaseIndicator()} * AProportion));
}

// ABefore is written only when the result is true. History is kept without a calendar, outside a
// price set and on a reference farm; otherwise everything before the month preceding the run may
// go.
bool TStockPriceGroup::GetPrunesHistory(int& ABefore) const {
  const TCalendar* cal = GetCal();
  if (!cal || !GetInPriceSet()) return false;
  const auto* farm = dynamic_cast<const TFarm*>(GetFarm());
  if (farm && farm->GetReference()) return false;
  ABefore = PrevMonthCode(cal->GetRun().GetStart1Code());
  return true;
}

// Stores the derived values of p, the month before the run, as its own, so that later months no
// longer depend on older entries. With a run from 202407, an indicator of 4 in 202401 and a market
// factor of 1.5 in 202403, 202406 gets its own indicator of 6, and 202407 still reads 6 once the
// older entries are gone. The method is const but does change the series it points to.
void TStockPriceGroup::AnchorAndPrune() const {
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const int p = PrevMonthCode(cal->GetRun().GetStart1Code());
  // Only data at or before p can make p's raw indicator differ from the base: a group whose data start later, or
  // that has none, keeps pricing from the base as it did.
  const int earliest = GetEarliestDataMonth();
  if (earliest > 0 && earliest <= p) {
    // All three are read before any is stored: once p holds its own indicator, GetRawMarket would
    // work from the raw values instead of the stored factor.
    const float seasonal = GetSeasonal(p);
    const float market = GetRawMarket(p);
    const float raw = GetRawIndicator(p);
    FSeasonal->SetByCode(p, seasonal);
    // A month holding its own indicator needs no market factor; leaving it alone keeps the anchoring repeatable.
    if (!GetHasIndicator(p)) FMarket->SetByCode(p, market);
    FIndicators->SetByCode(p, raw);
  }
  // Anchoring happens even where history is kept; only the dropping depends on this test. It must
  // come last, since the values of p are derived from the entries dropped here.
  int before = 0;
  if (!GetPrunesHistory(before)) return;
  for (TMonthlySingle* series : {FSeasonal.get(), FIndicators.get(), FMarket.get()}) series->DropBefore(before);
}

// Anchoring and pruning change what will be written, so they must come before the measuring or the
// size would not match the record from WriteStream2.
int TStockPriceGroup::GetSize() const {
  AnchorAndPrune();
  return TFarmObject::GetSize();
}

// Repeats the preparation made in GetSize, so the same data is written whether or not the size was
// asked for first.
void TStockPriceGroup::WriteStream2(TMemoryStream& AStream) const {
  AnchorAndPrune();
  TFarmObject::WriteStream2(AStream);
}

// Seven fixed children follow those of the base class, then the classes in index order. Indexes,
// names and the 7 used as offset must stay in step with GetChildName.
TUndoObject* TStockPriceGroup::GetChild(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  switch (i) {
    case 0:
      return FCharges.get();
    case 1:
      return FIndicators.get();
    case 2:
      return FSeasonal.get();
    case 3:
      return FMarket.get();
    case 4:
      return FLTSeasonal.get();
    case 5:
      return FBaseIndicator.get();
    case 6:
      return FLongTermOnly.get();
    default:
      if (i >= 7) return GetClassByIndex(i - 7);
      // Negative values of i belong to the base class's children and end up here as well.
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TStockPriceGroup::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  switch (i) {
    case 0:
      return "Charges";
    case 1:
      return "Indicators";
    case 2:
      return "Seasonal";
    case 3:
      return "Market";
    case 4:
      return "LTSeasonal";
    case 5:
      return "BaseIndicator";
    case 6:
      return "LongTermOnly";
    default:
      if (i >= 7) return "Class" + std::to_string(i - 7);
      return TFarmObject::GetChildName(AIndex);
  }
}

// The older, untagged record: its fields have no names, so the stream version alone decides which
// are present, and each read must match the written order.
void TStockPriceGroup::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  FCharges->ReadStream(AStream);
  float oldBase = 0;
  // Versions 6209 and 6210 hold both the old base price and the indicator series. Earlier ones
  // hold only the base, so an empty series counts as a difference of 0 and each month of the run
  // gets the base price itself.
  if (v < 6211) oldBase = AStream.ReadSingle();
  if (v > 6208) FIndicators->ReadStream(AStream);
  if (v > 6357) {
    FLongTermOnly->ReadStream(AStream);
    FBaseIndicator->ReadStream(AStream);
    FSeasonal->ReadStream(AStream);
    FMarket->ReadStream(AStream);
    FLTSeasonal->ReadStream(AStream);
  }
  if (v < 6211) {
    // Old files kept each month's indicator as a percentage difference from a base price.
    if (const TCalendar* cal = GetCal()) {
      // A base of 4 with a stored 10 becomes 4 × 110 / 100 = 4.4. Only months of the run range are
      // converted.
      int code = cal->GetRun().GetStart1Code();
      for (int i = 0; i < cal->GetRun().GetCount(); ++i, code = NextMonthCode(code))
        FIndicators->SetByCode(code,
                               static_cast<float>(double{oldBase} * (double{FIndicators->GetByCode(code)} + 100) / 100));
    }
  }
  // The base indicator of an older record is the first price: taken after the percentages have become prices.
  if (v <= 6357) {
    // The base includes the season, so it is taken from GetIndicator and not from the raw value.
    // Without indicators it becomes 0.
    const int first = GetFirstIndicatorMonth();
    SetBaseIndicator(first > 0 ? GetIndicator(first) : 0.0f);
  }
  // The record holds no class count and reading creates no classes, so the same classes must
  // already have been added in the order they had when written.
  for (const auto& item : FClasses) item->ReadStream(AStream);
}

// The order must match what ReadStream expects for versions above 6357. Unlike WriteStream2, this
// neither anchors nor prunes.
void TStockPriceGroup::WriteStream(TMemoryStream& AStream) const {
  FCharges->WriteStream(AStream);
  FIndicators->WriteStream(AStream);
  FLongTermOnly->WriteStream(AStream);
  FBaseIndicator->WriteStream(AStream);
  FSeasonal->WriteStream(AStream);
  FMarket->WriteStream(AStream);
  FLTSeasonal->WriteStream(AStream);
  for (const auto& item : FClasses) item->WriteStream(AStream);
}

// Takes the mean price of the weight band holding the indicator class's sample weight as the raw
// indicator of the initial month. When no band holds that weight nothing changes.
void TStockPriceGroup::EstablishIndicatorPrice(const TOldSchedule& AOldWorks) {
  const int band = AOldWorks.IndexForCwt(GetIndicatorClass()->GetSampleWt());
  if (band > 0) SetInitialRawIndicator(AOldWorks.MeanPrice(band));
}

namespace {

// The month codes of the class's own relativities in ascending order, calendar months 1-12 only.
std::vector<int> RelativityCodes(const TStockPriceClass& AClass) {
  std::vector<int> codes;
  ForEachSetCode(AClass.GetRelativitySeries(), [&](int ACode) {
    // The month part is used as an index into the long-term values, which exist for months 1 to 12
    // only.
    if (ACode % 100 >= 1 && ACode % 100 <= 12) codes.push_back(ACode);
  });
  std::sort(codes.begin(), codes.end());
  return codes;
}

}  // namespace

// Moves the seasonal pattern of the indicator class out of the relativities and into the group's
// seasonal factors. If July stands at 1.25 for the indicator class and 1.5 for another, the
// seasonal factor becomes 1.25 and the other class's relativity 1.2, so their product is still
// 1.5.
void TStockPriceGroup::ConvertToSeasonalFormat() {
  // The codes ascend, so the latest year decides each calendar month: 1.1 in 202307 followed by
  // 1.2 in 202407 leaves July at 1.2.
  for (const auto& item : FClasses)
    for (const int code : RelativityCodes(*item)) item->SetLTRelativity(code % 100, item->GetRelativity(code));
  // Must come after the long-term relativities are filled and before the loop below divides them.
  for (int m = 1; m <= 12; ++m) SetLTSeasonal(m, GetIndicatorClass()->GetLTRelativity(m));
  for (const auto& item : FClasses) {
    for (int m = 1; m <= 12; ++m) {
      const float seasonal = GetLTSeasonal(m);
      if (seasonal > 0) item->SetLTRelativity(m, static_cast<float>(double{item->GetLTRelativity(m)} / seasonal));
    }
    for (const int code : RelativityCodes(*item)) {
      const float seasonal = GetLTSeasonal(code % 100);
      // The monthly relativities are divided by the same long-term factor, keeping them on one
      // scale with the long-term ones. A factor not above 0 leaves the relativity as it is.
      if (seasonal > 0) item->SetRelativity(code, static_cast<float>(double{item->GetRelativity(code)} / seasonal));
    }
  }
}

// Gives each month with its own indicator a seasonal factor of its own, equal to the one now in
// force, so a later change of the long-term pattern does not move its price. Raw 4 with a
// long-term factor of 1.25 stays at 5 even if that factor becomes 1.5. Months that already have a
// factor keep it.
void TStockPriceGroup::StabiliseIndicators() {
  std::vector<int> codes;
  ForEachSetCode(*FIndicators, [&](int ACode) { codes.push_back(ACode); });
  for (const int code : codes)
    if (!GetHasSeasonal(code)) SetSeasonal(code, GetSeasonal(code));
}
