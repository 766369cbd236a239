/*
 * Keeps a list of expense years, finds the one that applies to a month or date, adds new ones with
 * starting costs, and brings the list into line with another farm's. A date before July belongs to
 * the previous year unless the farm is in the United Kingdom, and both lookups apply that rule.
 * The lookup behind UpdateFrom takes the last match in list order, so it relies on the years
 * standing in ascending order, which SortByYear provides.
 */
#include "model/finance/expense_year_list.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "common/day_number.h"
#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_plan_query.h"
#include "model/finance/expense_year.h"
#include "platform/clock/clock.h"

namespace {

constexpr int kFirstFinancialMonth = 7;

}  // namespace

// The class given to the base is what the casts of AddItem's and GetItem's results to TExpenseYear
// rely on.
TExpenseYearList::TExpenseYearList(TUndoObject* AParent) : TFarmList(AParent, &TExpenseYear::ClassInfo()) {}

void TExpenseYearList::ReadStream2(TMemoryStream& AStream) {
  Clear();
  const int count = ReadInt(AStream);
  // The stored count is checked before the loop makes any year from it.
  CheckStoredCount(count, AStream);
  for (int k = 0; k < count; ++k) {
    auto* year = static_cast<TExpenseYear*>(Add(std::make_unique<TExpenseYear>(this, TExpenseYear::TToBeRead())));
    // Must come before ReadStream2, while the stream still stands at the start of this year's
    // form. The standard percentages are given only when the form brings no irrigation timing of
    // its own.
    if (!year->HoldsIrrigationTiming(AStream)) year->SetIrrigationPercentages();
    year->ReadStream2(AStream);
  }
}

bool TExpenseYearList::GetUK() const {
  const TFarmContext* context = FindFarmContext(GetFarm());
  return context && context->GetUK();
}

// Only the ten model categories are given a basis here; the others stay as the constructor made
// them.
TExpenseYear* TExpenseYearList::AddBlankYear() {
  const int32_t next = GetNextAvailableYear();
  auto* year = static_cast<TExpenseYear*>(AddItem());
  year->SetYear(next);
  year->SetModelFlags(true);
  return year;
}

// Per SU: Wages 32, MgtWage 50, Freight 10, ACC 1; per ha: FertExclN 540, WeedPest 27, Vehicles 88, Fuel 100, RM 250,
// Admin 110, Insurance 18, Rates 95, Depreciation 350; Irrigation a total of 0; the ten model categories on the model.
TExpenseYear* TExpenseYearList::AddDefaultYear1() {
  const int32_t next = GetNextAvailableYear();
  auto* year = static_cast<TExpenseYear*>(AddItem());
  year->SetYear(next);
  year->GetField(ecWages).SetPerSU(32);
  year->GetField(ecMgtWage).SetPerSU(50);
  // None of the ten categories switched here is given a figure by hand in this method, so the
  // order of the calls does not matter. Lime, Electricity, Misc, Lease, Interest, Principal,
  // Drawings and Taxation keep their constructor state.
  year->SetModelFlags(true);
  year->GetField(ecFertExclN).SetPerHa(540);
  year->GetField(ecIrrigation).SetTotal(0);
  year->GetField(ecWeedPest).SetPerHa(27);
  year->GetField(ecVehicles).SetPerHa(88);
  year->GetField(ecFuel).SetPerHa(100);
  year->GetField(ecRM).SetPerHa(250);
  year->GetField(ecFreight).SetPerSU(10);
  year->GetField(ecAdmin).SetPerHa(110);
  year->GetField(ecInsurance).SetPerHa(18);
  year->GetField(ecACC).SetPerSU(1);
  year->GetField(ecRates).SetPerHa(95);
  year->GetField(ecDepreciation).SetPerHa(350);
  return year;
}

// Starts at the financial year of today and moves up to the first free one. In March 2024 the
// start is 2023; with 2023 and 2024 taken the answer is 2025, and a gap at 2023 is filled even
// when 2024 exists.
int32_t TExpenseYearList::GetNextAvailableYear() const {
  int year = 0, month = 0, day = 0;
  DecodeDate(IncMonth(GetClock().Now(), -6), year, month, day);
  while (GetYearExists(year)) ++year;
  return year;
}

bool TExpenseYearList::GetYearExists(int32_t AYear) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetYear(i)->GetYear() == AYear) return true;
  return false;
}

TExpenseYear* TExpenseYearList::GetYear(int AIndex) const {
  if (AIndex < 0 || AIndex >= GetCount()) throw std::out_of_range("expense year index");
  return static_cast<TExpenseYear*>(GetItem(AIndex));
}

// With duplicate years the first in the list is returned. A year made here does not go through
// SetModelFlags, unlike one from AddBlankYear.
TExpenseYear* TExpenseYearList::FindOrCreateByYear(int32_t AYear) {
  for (int i = 0; i < GetCount(); ++i)
    if (GetYear(i)->GetYear() == AYear) return GetYear(i);
  auto* year = static_cast<TExpenseYear*>(AddItem());
  year->SetYear(AYear);
  return year;
}

// GetCanDelete refuses a year in use, so after this only the System mark still holds one back.
void TExpenseYearList::ClearInUseFlags() {
  for (int i = 0; i < GetCount(); ++i) GetYear(i)->SetInUse(false);
}

void TExpenseYearList::SortByYear() {
  Sort([](const TUndoObject* A, const TUndoObject* B) {
    const int32_t a = static_cast<const TExpenseYear*>(A)->GetYear();
    const int32_t b = static_cast<const TExpenseYear*>(B)->GetYear();
    // Compared rather than subtracted, as a difference of two int32 values could overflow.
    return a < b ? -1 : a > b ? 1 : 0;
  });
}

// Never returns nullptr, but may change the list, since an empty one first gets a blank year.
TExpenseYear* TExpenseYearList::GetNearestByCode(int AMonthCode) {
  if (GetCount() == 0) AddBlankYear();
  if (GetCount() == 1) return GetYear(0);
  // A month code is year x 100 + month: 202003 gives 2020 and month 3, hence 2019 outside the
  // United Kingdom.
  int year = AMonthCode / 100;
  if (AMonthCode % 100 < kFirstFinancialMonth && !GetUK()) --year;
  TExpenseYear* nearest = nullptr;
  int64_t best = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const int64_t distance = std::llabs(int64_t{year} - GetYear(i)->GetYear());
    // The strict comparison lets the earlier item win a tie: for 2019, with 2018 and 2020 in
    // ascending order, 2018 is chosen.
    if (!nearest || distance < best) {
      nearest = GetYear(i);
      best = distance;
    }
  }
  return nearest;
}

float TExpenseYearList::GetArea(TExpensePlanQuery* APlan) { return APlan ? APlan->GetDenomArea(-1) : 0.0f; }

float TExpenseYearList::GetSU(int AMonthCode, TExpensePlanQuery* APlan) {
  return APlan ? APlan->GetDenomSU(AMonthCode) : 0.0f;
}

int32_t TExpenseYearList::UpdateYear(double ADate, const TExpenseYearList& ASource) const {
  int year = 0, month = 0, day = 0;
  DecodeDate(ADate, year, month, day);
  if (month < kFirstFinancialMonth && !GetUK()) --year;
  // Gives the last year in list order that is not after the wanted one, or 0 for none. With 2018
  // and 2020 here, 2019 in the source and a date in May 2020, the two results are 2018 and 2019,
  // and 2019 is returned.
  const auto lastUpTo = [year](const TExpenseYearList& AList) {
    int32_t found = 0;
    for (int i = 0; i < AList.GetCount(); ++i)
      if (AList.GetYear(i)->GetYear() <= year) found = AList.GetYear(i)->GetYear();
    return found;
  };
  const int32_t latest = std::max(lastUpTo(*this), lastUpTo(ASource));
  if (latest != 0) return latest;
  // Used when neither list reaches back to the date. 9999 stands for an empty list, so the other
  // list's first year wins.
  const auto first = [](const TExpenseYearList& AList) { return AList.GetCount() > 0 ? AList.GetYear(0)->GetYear() : 9999; };
  return std::min(first(*this), first(ASource));
}

// The update of a farm's benchmark years from another farm's: the years from the one in force at the start of the
// run range to the one in force at its end are copied from the source where it has them (made here when missing),
// and every other year of this list is deleted.
void TExpenseYearList::UpdateFrom(const TExpenseYearList& ASource) {
  const auto* farm = dynamic_cast<const TFarm*>(GetFarm());
  const TCalendar* cal = GetCal();
  // A reference farm keeps its own years, and without a calendar there is no run range to work
  // from.
  if ((farm && farm->GetReference()) || !cal) return;
  const int32_t first = UpdateYear(cal->GetRun().GetStartDate(), ASource);
  const int32_t last = UpdateYear(cal->GetRun().GetEndDate(), ASource);
  if (first == 0 || last == 0) return;
  // Copying comes before deleting. A year inside the range that only this list has is neither
  // overwritten nor removed.
  for (int i = 0; i < ASource.GetCount(); ++i) {
    const TExpenseYear& source = *ASource.GetYear(i);
    if (source.GetYear() >= first && source.GetYear() <= last) FindOrCreateByYear(source.GetYear())->Assign(source);
  }
  // Runs backwards because a deletion moves the later items down, which would make a forward loop
  // skip one.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetYear(i)->GetYear() < first || GetYear(i)->GetYear() > last) DeleteItem(i);
}
