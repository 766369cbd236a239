/*
 * Builds a financial year's expense categories from fixed tables, works out report totals from
 * them on request, and reads and writes the year in a versioned record and in a tagged form.
 * Category rows, totals and report rows refer to each other by position, a total being written as
 * a negative number so that one int can name either kind. The constructor makes every category
 * field up front; totals are made the first time a report row asks for them and refigured on every
 * request. The record's reader and writer walk the same sequence of groups, so a change of order
 * in one needs the same change in the other.
 */
#include "model/finance/expense_year.h"

#include <cstdio>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/suppressed_notices.h"
#include "common/persist/tagged_scan.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_integer.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/lifetime_id.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_plan_query.h"
#include "model/finance/expense_timing.h"
#include "platform/clock/clock.h"

namespace {

// Files from this version on hold the model, the Year, Lime and no group totals.
constexpr int kFirstPlanYearVersion = 6409;
// Files after this one hold Principal, Drawings and Taxation.
constexpr int kLastShortYearVersion = 6406;
// Files of these versions hold one more total after Taxation.
constexpr int kFirstTrailingTotalVersion = 6409;
constexpr int kLastTrailingTotalVersion = 6411;

// The payment pattern a new category starts with; SetTiming turns it into a frequency and a first
// month.
enum TTimingKind { tkMonthly, tkSixOctober, tkIrrigation, tkSixJuly, tkQuarterJuly };

// Name is what GetChildName returns for the category, so it identifies stored data, while Caption
// is the text handed to the field. Model is emNone for a category that has no value in the expense
// model.
struct TCategoryInfo {
  const char* Name;
  const char* Caption;
  TExpModel Model;
  TTimingKind Timing;
};

// Rows stand in the order of TExpenseCategory, because the constructor and GetChildName reach them
// by index alone. A row left out would still compile, but it would shift the later categories and
// leave a null Name and Caption at the end.
constexpr TCategoryInfo kCategories[TExpenseYear::kInternalCount] = {
    {"Wages", "Wages", emNone, tkMonthly},
    {"MgtWage", "Management Wage", emNone, tkMonthly},
    {"Health", "Animal Health", emHealth, tkMonthly},
    {"Shearing", "Shearing", emShear, tkMonthly},
    {"Velveting", "Velveting", emVelvet, tkMonthly},
    {"Conservation", "Conservation", emCons, tkMonthly},
    {"CashCrop", "Cash Crops", emCash, tkMonthly},
    {"ForageCrop", "Forage Crops", emForage, tkMonthly},
    {"BoughtFeed", "Purchased Feeds", emFeed, tkMonthly},
    {"Regrassing", "Regrassing", emRegrassing, tkMonthly},
    {"Grazing", "Grazing", emGrazing, tkMonthly},
    {"FertExclN", "Fertiliser (Excl. N & Lime)", emNone, tkSixOctober},
    {"Nitrogen", "Nitrogen", emNitrogen, tkMonthly},
    {"Lime", "Lime", emNone, tkSixOctober},
    {"Irrigation", "Irrigation Charges", emNone, tkIrrigation},
    {"WeedPest", "Weed & Pest Control", emNone, tkMonthly},
    {"Vehicles", "Vehicle Expenses", emNone, tkMonthly},
    {"Fuel", "Fuel", emNone, tkMonthly},
    {"RM", "Repairs & Maintenance", emNone, tkMonthly},
    {"Freight", "Freight & Cartage", emNone, tkMonthly},
    {"Electricity", "Electricity", emNone, tkMonthly},
    {"Admin", "Administration Expenses", emNone, tkMonthly},
    {"Misc", "Other Expenses", emNone, tkMonthly},
    {"Insurance", "Insurance", emNone, tkMonthly},
    {"ACC", "ACC Levies", emNone, tkSixJuly},
    {"Rates", "Rates", emNone, tkQuarterJuly},
    {"Depreciation", "Depreciation", emNone, tkMonthly},
    {"Lease", "Rent/Lease", emNone, tkMonthly},
    {"Interest", "Interest", emNone, tkMonthly},
    {"Principal", "Principal", emNone, tkMonthly},
    {"Drawings", "Drawings", emNone, tkMonthly},
    {"Taxation", "Taxation", emNone, tkQuarterJuly},
};

// The totals: caption and members, a category by its index or another total as -(its index + 1).
struct TTotalInfo {
  const char* Caption;
  int Members[8];
  // The number of Members in use. The unused slots are 0, which is also the index of ecWages, so a
  // loop that ran past Count would add Wages again.
  int Count;
};

// Positions in kTotals and in FTotals, which must agree. A total made of other totals has a higher
// index than each of its parts, so the recursion in UpdateTotal comes to an end.
constexpr int kWagesTotal = 0, kStockTotal = 1, kFeedTotal = 2, kFertTotal = 3, kWorkingTotal = 4,
              kStandingTotal = 5, kCashTotal = 6, kFarmTotal = 7, kOtherTotal = 8, kAllTotal = 9;

// The extra 1 keeps total 0 apart from category 0: TotalRef(0) is -1 and TotalRef(9) is -10. The
// reverse is -ref - 1.
constexpr int TotalRef(int ATotal) { return -(ATotal + 1); }

// Each of the 32 categories reaches Total Expenses exactly once: 26 through the six groups of
// Total Cash Expenses, Depreciation through Total Farm Expenses and five through Total Other
// Expenses. A new category must be put in one group only, or the grand total misses it or counts
// it twice.
constexpr TTotalInfo kTotals[] = {
    {"Total Wages", {ecWages, ecMgtWage}, 2},
    {"Total Stock", {ecHealth, ecShearing, ecVelveting}, 3},
    {"Total Feed/Crops/Grazing", {ecConservation, ecCashCrop, ecForageCrop, ecBoughtFeed, ecRegrassing, ecGrazing}, 6},
    {"Total Fertiliser", {ecFertExclN, ecNitrogen, ecLime}, 3},
    {"Total Other Farm Working",
     {ecIrrigation, ecWeedPest, ecVehicles, ecFuel, ecRM, ecFreight, ecElectricity, ecMisc},
     8},
    {"Total Standing Charges", {ecAdmin, ecInsurance, ecACC, ecRates}, 4},
    {"Total Cash Expenses",
     {TotalRef(kWagesTotal), TotalRef(kStockTotal), TotalRef(kFeedTotal), TotalRef(kFertTotal),
      TotalRef(kWorkingTotal), TotalRef(kStandingTotal)},
     6},
    {"Total Farm Expenses", {TotalRef(kCashTotal), ecDepreciation}, 2},
    {"Total Other Expenses", {ecPrincipal, ecDrawings, ecTaxation, ecLease, ecInterest}, 5},
    {"Total Expenses", {TotalRef(kFarmTotal), TotalRef(kOtherTotal)}, 2},
};

// The report rows: a category by its index or a total as -(its index + 1).
constexpr int kReportRows[TExpenseYear::kReportCount] = {
    ecWages, ecMgtWage, TotalRef(kWagesTotal), ecHealth, ecShearing, ecVelveting, TotalRef(kStockTotal),
    ecConservation, ecCashCrop, ecForageCrop, ecBoughtFeed, ecRegrassing, ecGrazing, TotalRef(kFeedTotal),
    ecFertExclN, ecNitrogen, ecLime, TotalRef(kFertTotal), ecIrrigation, ecWeedPest, ecVehicles, ecFuel, ecRM,
    ecFreight, ecElectricity, ecMisc, TotalRef(kWorkingTotal), ecAdmin, ecInsurance, ecACC, ecRates,
    TotalRef(kStandingTotal), TotalRef(kCashTotal), ecDepreciation, TotalRef(kFarmTotal), ecLease, ecInterest,
    ecPrincipal, ecDrawings, ecTaxation, TotalRef(kOtherTotal), TotalRef(kAllTotal)};

// The same ten categories whose row in kCategories has a model other than emNone; the two lists
// have to be changed together.
constexpr TExpenseCategory kModelCategories[] = {ecHealth,     ecShearing,   ecVelveting,  ecConservation, ecCashCrop,
                                                 ecForageCrop, ecBoughtFeed, ecRegrassing, ecGrazing,      ecNitrogen};

// Expects a timing fresh from its constructor, monthly from July, which is why tkMonthly needs no
// case and the July kinds set no first month.
void SetTiming(TExpenseTiming& ATiming, TTimingKind AKind) {
  switch (AKind) {
    case tkSixOctober:
      // The frequency goes first, because changing it puts From back to July and would undo an
      // earlier SetFrom. Six-monthly from October makes October and April the due months.
      ATiming.SetFrequency(efSixMonth);
      ATiming.SetFrom(10);
      break;
    case tkSixJuly:
      ATiming.SetFrequency(efSixMonth);
      break;
    case tkQuarterJuly:
      ATiming.SetFrequency(efQuarter);
      break;
    case tkIrrigation:
      // Only the frequency is set here. The percentages come from SetIrrigationPercentages or from
      // the stored timing.
      ATiming.SetFrequency(efCustom);
      break;
    default:
      break;
  }
}

// A total record of a file's older layout, read and thrown away.
void SkipTotal(TMemoryStream& AStream) { TExpenseField(nullptr).ReadStream(AStream); }

// An empty total record (basis and previous basis edTotal, value 0).
void WriteEmptyTotal(TMemoryStream& AStream) { TExpenseField(nullptr).WriteStream(AStream); }

}  // namespace

// The percentages are added after the delegated constructor has finished, since they need the
// irrigation field and its custom frequency in place.
TExpenseYear::TExpenseYear(TUndoObject* AParent) : TExpenseYear(AParent, TToBeRead()) { SetIrrigationPercentages(); }

TExpenseYear::TExpenseYear(TUndoObject* AParent, TToBeRead)
    : TFarmObject(AParent),
      FSystem(std::make_unique<TUndoBoolean>(this)),
      FModel(std::make_unique<TExpenseModel>(this)),
      FYear(std::make_unique<TUndoInteger>(this)),
      FLifetimeID(std::make_unique<TLifetimeID>(this)) {
  // Building the year is no change of its plan.
  SetSuppressed(true);
  FModel->SetDefault();
  // Fields are appended in category order, so that field i is the one GetField finds for the
  // category numbered i.
  for (int i = 0; i < kInternalCount; ++i) {
    const TCategoryInfo& info = kCategories[i];
    // A part of the year being built, which is no change: made without notices.
    TExpenseField& field = FFields.Emplace(this, info.Caption, info.Model, TExpenseTiming::TBuiltQuietly());
    SetTiming(field.GetTiming(), info.Timing);
  }
  SetSuppressed(false);
}

// Defined here, where the types held by unique_ptr are complete; the header only declares them.
TExpenseYear::~TExpenseYear() = default;

// The shares add up to a full year: 15 in October and 5 x 17 = 85 in the other months. The timing
// must already be custom, as a change to another frequency empties the list.
void TExpenseYear::SetIrrigationPercentages() {
  TExpenseTiming& timing = GetField(ecIrrigation).GetTiming();
  const TSuppressedNotices quiet(*this);
  timing.SetPctByMonth(10, 15);
  for (int m : {11, 12, 1, 2, 3}) timing.SetPctByMonth(m, 17);
}

// Looks ahead with two nested walks: the outer one finds the irrigation field among the year's
// children, the inner one looks for the timing's id inside that field. Nothing is read into the
// year, so the real read can follow.
bool TExpenseYear::HoldsIrrigationTiming(TMemoryStream& AStream) const {
  const size_t start = AStream.Position();
  const TExpenseField& field = GetField(ecIrrigation);
  const int timingID = TaggedIDOf(field, field.GetTiming());
  bool held = false;
  try {
    held = TaggedFormHoldsChild(AStream, TaggedIDOf(*this, field), [timingID](TMemoryStream& AField) {
      return TaggedFormHoldsChild(AField, timingID, [](TMemoryStream&) { return true; });
    });
  } catch (const TReadError&) {
    held = false;
  }
  // Reached both after a finished walk and after a read error, so the caller's ReadStream2 starts
  // at the same byte either way.
  AStream.SetPosition(start);
  return held;
}

bool TExpenseYear::GetSystem() const { return FSystem->GetValue(); }

void TExpenseYear::SetSystem(bool AValue) { FSystem->SetValue(AValue); }

int32_t TExpenseYear::GetYear() const { return FYear->GetValue(); }

void TExpenseYear::SetYear(int32_t AValue) { FYear->SetValue(AValue); }

TExpenseField* TExpenseYear::GetInternalField(int AIndex) const {
  return AIndex >= 0 && AIndex < kInternalCount ? &FFields[static_cast<size_t>(AIndex)] : nullptr;
}

// For a total the pointer leads to a cached field that the next request refills, perhaps for
// another month code, so its figures should be used before asking again. Row 2 holds -1 and gives
// total 0, Total Wages.
TExpenseField* TExpenseYear::GetReportField(int AMonthCode, int ARow) const {
  if (ARow < 0 || ARow >= kReportCount) return nullptr;
  const int ref = kReportRows[ARow];
  return ref >= 0 ? GetInternalField(ref) : &UpdateTotal(-ref - 1, AMonthCode);
}

// Makes the total if needed, then adds up its members, bringing nested totals up to date first.
// The object is kept between calls but its figures are not reused, so a changed category shows at
// the next request.
TExpenseField& TExpenseYear::UpdateTotal(int ATotal, int AMonthCode) const {
  const TTotalInfo& info = kTotals[ATotal];
  auto& total = FTotals[static_cast<size_t>(ATotal)];
  if (!total) {
    // A total is worked out on reading and never stored: made, it tells the farm of no change.
    total = std::make_unique<TExpenseField>(const_cast<TExpenseYear*>(this), info.Caption, emNone,
                                            TExpenseTiming::TBuiltQuietly());
    total->SetIsTotal(true);
  }
  // The per-hectare and per-SU figures are sums of the members' own rates, not the summed money
  // divided afterwards. Adding in double and narrowing once at the end keeps rounding errors
  // small.
  double sum = 0, perHa = 0, perSU = 0;
  for (int i = 0; i < info.Count; ++i) {
    const int ref = info.Members[i];
    const TExpenseField& member = ref >= 0 ? FFields[static_cast<size_t>(ref)] : UpdateTotal(-ref - 1, AMonthCode);
    // Nested totals are left out of this branch because the call just above has already worked
    // their model categories in.
    if (!member.GetIsTotal() && member.GetDenom() == edModel) {
      // A category on the model counts, as its row shows it, with the model's whole year for the whole farm, not
      // the one month its own total reads.
      TExpensePlanQuery* plan = GetCostingPlan();
      // With an annual value of 12000, an area of 200 and 3000 SU, the category adds 12000 to the
      // sum, 60 per hectare and 4 per SU. Without a plan, or with an area or SU of 0, the money
      // still counts and the rate adds 0, which avoids a division by zero.
      const double annual = member.GetModelValue(0, -1);
      const double area = plan ? plan->GetDenomArea(-1) : 0;
      const double su = plan ? plan->GetDenomSU(AMonthCode) : 0;
      sum += annual;
      perHa += area > 0 ? annual / area : 0;
      perSU += su > 0 ? annual / su : 0;
      continue;
    }
    sum += member.GetTotal(AMonthCode);
    perHa += member.GetPerHa(AMonthCode);
    perSU += member.GetPerSU(AMonthCode);
  }
  total->SetTotalFigures(static_cast<float>(sum), static_cast<float>(perHa), static_cast<float>(perSU));
  return *total;
}

TExpensePlanQuery* TExpenseYear::GetCostingPlan() const {
  if (FPlan) return FPlan;
  // Without a plan of its own the year is costed for the farm's plan in use, as the financial fill would.
  auto* farm = dynamic_cast<TFarm*>(GetFarm());
  // The count is tested before GetPlan is called, so a farm without plans gives nullptr here.
  if (!farm || farm->GetPlans().GetCount() == 0) return nullptr;
  return dynamic_cast<TExpensePlanQuery*>(farm->GetPlan());
}

bool TExpenseYear::GetCanDelete() const { return !GetSystem() && !FInUse; }

bool TExpenseYear::GetUK() const {
  const TFarmContext* context = FindFarmContext(this);
  return context && context->GetUK();
}

// The plan is looked up two levels above, as the owner of the list that holds the year. Without
// such an owner the name is the range alone, and without a range it is the plan's name alone.
std::string TExpenseYear::GetName() const {
  const TUndoObject* list = GetParent();
  const auto* plan = list ? dynamic_cast<const TStoreObject*>(list->GetParent()) : nullptr;
  const std::string planName = plan ? plan->GetName() : std::string();
  const std::string range = YearRangeAsString();
  if (range.empty()) return planName;
  return planName.empty() ? range : planName + " " + range;
}

std::string TExpenseYear::YearRangeAsString() const {
  // Held in 64 bits so that year + 1 cannot overflow for the largest stored Year. The second part
  // is cut to two digits with a leading zero: 1999 gives "1999-00".
  const int64_t year = GetYear();
  if (year <= 1000) return std::string();
  if (GetUK()) return std::to_string(year);
  char next[8];
  std::snprintf(next, sizeof next, "%02d", static_cast<int>((year + 1) % 100));
  return std::to_string(year) + "-" + next;
}

std::string TExpenseYear::DateRangeAsString() const {
  const int64_t year = GetYear();
  if (year < 1000) return std::string();
  if (GetUK()) return "(Jan-Dec " + std::to_string(year) + ")";
  return "(Jul " + std::to_string(year) + " - Jun " + std::to_string(year + 1) + ")";
}

// Switching off does not bring back the basis a category had before: one that was entered as a
// total comes back per hectare or per SU.
void TExpenseYear::SetModelFlags(bool AOn) {
  for (TExpenseCategory category : kModelCategories) {
    const bool perSU = category == ecHealth || category == ecShearing || category == ecVelveting;
    GetField(category).SetDenom(AOn ? edModel : perSU ? edPerSU : edPerHa);
  }
}

TUndoObject* TExpenseYear::GetChild(int AIndex) const {
  // The year's own children follow those of the base class. Any index outside them, including one
  // that makes i negative, falls through to the base class.
  const int i = AIndex - TFarmObject::GetChildCount();
  switch (i) {
    case 0: return FSystem.get();
    case 1: return FModel.get();
    case 2: return FYear.get();
    case 3: return FLifetimeID.get();
    default:
      if (i >= 4 && i < 4 + kInternalCount) return &FFields[static_cast<size_t>(i - 4)];
      return TFarmObject::GetChild(AIndex);
  }
}

// LifetimeID has an id outside the run, so the categories continue directly after Year: Wages
// takes the id that LifetimeID's index would have given. Stored forms are matched by these ids, so
// inserting or reordering children changes what existing data means.
int TExpenseYear::GetChildID(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i == 3) return 99;
  if (i >= 4 && i < 4 + kInternalCount) return AIndex - 1;
  return TFarmObject::GetChildID(AIndex);
}

std::string TExpenseYear::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  switch (i) {
    case 0: return "System";
    case 1: return "Model";
    case 2: return "Year";
    case 3: return "LifetimeID";
    default:
      if (i >= 4 && i < 4 + kInternalCount) return kCategories[i - 4].Name;
      return TFarmObject::GetChildName(AIndex);
  }
}

// The legacy record: name, System, Model and Year (files from 6409 on), the categories in the order below with a
// group total after each group in files before 6409, Lime only from 6409 on, Principal, Drawings and Taxation only
// after 6406, one more total in files of 6409-6411 and two closing totals in files before 6409. A file without the
// model and the Year gives the default model and the calendar year six months before today. The 6.3.71 layout writes
// what such a file held: no Model, Year, Lime, Principal, Drawings or Taxation, an empty total after each group, and
// the two closing empty totals that a reader of those versions expects.
void TExpenseYear::ReadStream(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  const int v = GetStreamVersion();
  const bool grouped = v < kFirstPlanYearVersion;
  TFarmObject::ReadStream(AStream);
  FSystem->ReadStream(AStream);
  if (grouped) {
    FModel->SetDefault();
    int year = 0, month = 0, day = 0;
    // Going back six months turns a date into the July-to-June year it lies in: March 2020 becomes
    // September 2019 and gives 2019, August 2020 becomes February 2020 and gives 2020.
    DecodeDate(IncMonth(GetClock().Now(), -6), year, month, day);
    SetYear(year);
  } else {
    FModel->ReadStream(AStream);
    FYear->ReadStream(AStream);
  }
  // ATotalAfter marks where the older layout has a group total; for newer files it has no effect.
  const auto read = [&](std::initializer_list<TExpenseCategory> ACategories, bool ATotalAfter) {
    for (TExpenseCategory category : ACategories) GetField(category).ReadStream(AStream);
    if (ATotalAfter && grouped) SkipTotal(AStream);
  };
  read({ecWages, ecMgtWage}, true);
  read({ecHealth, ecShearing, ecVelveting}, true);
  read({ecConservation, ecCashCrop, ecForageCrop, ecBoughtFeed, ecRegrassing}, true);
  read({ecGrazing}, true);
  read({ecFertExclN, ecNitrogen}, false);
  // Lime stands between Nitrogen and the group's total, so this group cannot use the helper's
  // flag. In a grouped file the Lime field keeps what it held before the read.
  if (!grouped) GetField(ecLime).ReadStream(AStream);
  if (grouped) SkipTotal(AStream);
  // The record has its own order, with Misc ahead of Freight and Electricity, unlike the enum.
  // Sorting this list to match the enum would read figures into the wrong categories.
  read({ecIrrigation, ecWeedPest, ecVehicles, ecFuel, ecRM, ecMisc, ecFreight, ecElectricity}, true);
  read({ecAdmin, ecInsurance, ecACC, ecRates}, true);
  read({ecDepreciation}, true);
  read({ecLease, ecInterest}, false);
  // Tested apart from grouped, since files of 6407 and 6408 have group totals and these three
  // categories as well.
  if (v > kLastShortYearVersion) read({ecPrincipal, ecDrawings, ecTaxation}, false);
  if (v >= kFirstTrailingTotalVersion && v <= kLastTrailingTotalVersion) SkipTotal(AStream);
  if (grouped) {
    SkipTotal(AStream);
    SkipTotal(AStream);
  }
}

// Writes one of two layouts, chosen by the legacy flag: the one ReadStream takes as ungrouped,
// without the extra total of 6409-6411, or the grouped one.
void TExpenseYear::WriteStream(TMemoryStream& AStream) const {
  const bool old = GetLegacyLayout6371();
  TFarmObject::WriteStream(AStream);
  FSystem->WriteStream(AStream);
  if (!old) {
    FModel->WriteStream(AStream);
    FYear->WriteStream(AStream);
  }
  const auto write = [&](std::initializer_list<TExpenseCategory> ACategories, bool ATotalAfter) {
    for (TExpenseCategory category : ACategories) GetField(category).WriteStream(AStream);
    if (ATotalAfter && old) WriteEmptyTotal(AStream);
  };
  write({ecWages, ecMgtWage}, true);
  write({ecHealth, ecShearing, ecVelveting}, true);
  write({ecConservation, ecCashCrop, ecForageCrop, ecBoughtFeed, ecRegrassing}, true);
  write({ecGrazing}, true);
  write({ecFertExclN, ecNitrogen}, false);
  if (!old) GetField(ecLime).WriteStream(AStream);
  if (old) WriteEmptyTotal(AStream);
  write({ecIrrigation, ecWeedPest, ecVehicles, ecFuel, ecRM, ecMisc, ecFreight, ecElectricity}, true);
  write({ecAdmin, ecInsurance, ecACC, ecRates}, true);
  write({ecDepreciation}, true);
  write({ecLease, ecInterest}, false);
  if (!old) {
    write({ecPrincipal, ecDrawings, ecTaxation}, false);
  } else {
    WriteEmptyTotal(AStream);
    WriteEmptyTotal(AStream);
  }
}

void TExpenseYear::ReadStream2(TMemoryStream& AStream) {
  // Cleared before the children are read, so a form that leaves the stamp out cannot leave the
  // previous one in place.
  FLifetimeID->Clear();
  TFarmObject::ReadStream2(AStream);
}

char TExpenseYear::ReadJSON(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  return TFarmObject::ReadJSON(AStream);
}
