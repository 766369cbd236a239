/*
 * Supplies the farm property page with its item lists and texts, and applies the user's choices to
 * the farm, its calendar and its plan. List positions are translated to stored values through
 * fixed tables, with -1 or false for a position that has none. Changes that affect prices refresh
 * them after the new value is set, and a shift of the start month or year first records an undo
 * entry. Schedule choices are made for the whole plan by giving one price set to all its
 * enterprises.
 */
#include "frames/properties/farm_sheet_values.h"

#include <array>
#include <iterator>

#include "common/app/undo_log.h"
#include "common/month_code.h"
#include "common/text/date_time_format.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/core/farm_names.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"

namespace farm_sheet {

namespace {

// The stored farm class of each list item: the list keeps the North Island classes together ahead of the South
// Island ones, while the stored codes put "SI Finishing Breeding" first.
constexpr std::array<int, 9> kFarmClassOfIndex = {0, 2, 3, 4, 1, 5, 6, 7, 8};

constexpr std::array<const char*, 5> kCapValCaptions = {"Use Tax Values", "Use Store Prices",
                                                         "Use Store Prices (fixed month)", "Set to Zero",
                                                         "Market Value %"};
// Runs parallel to the captions above, so both must keep the same order. The market value entry
// must stay last, because the lists outside the UK are made by dropping the final item.
constexpr std::array<TCapValMethod, 5> kCapValMethods = {cmTax, cmStore, cmStoreFixed, cmZero, cmDefra};

// Called before the farm is altered, so the snapshot holds the state before the change. The
// snapshot is saved even when there is no undo log.
void AddUndoEntry(TFarm& AFarm, const std::string& AElement) {
  if (TUndoLog* log = FindUndoLog()) log->Add("", AElement, "");
  AFarm.SaveSnapshot();
}

void SetScheduleOfEnterprises(TPlan& APlan, TPrice* APrice) {
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i) enterprises.GetEnterprise(i)->SetSchedule(APrice);
}

}  // namespace

// Item 0 is a blank line for stored class 0, so labels are fetched from index 1 on.
std::vector<std::string> FarmClassItems() {
  std::vector<std::string> items{""};
  for (size_t i = 1; i < kFarmClassOfIndex.size(); ++i) {
    std::string label;
    FarmClassLabel(kFarmClassOfIndex[i], label);
    items.push_back(label);
  }
  return items;
}

int FarmClassStored(int AIndex) {
  return AIndex >= 0 && AIndex < static_cast<int>(kFarmClassOfIndex.size()) ? kFarmClassOfIndex[static_cast<size_t>(AIndex)]
                                                                              : -1;
}

// Inverse of FarmClassStored: stored 1 is found at index 4, and stored 2 at index 1.
int FarmClassIndex(int AStored) {
  for (size_t i = 0; i < kFarmClassOfIndex.size(); ++i)
    if (kFarmClassOfIndex[i] == AStored) return static_cast<int>(i);
  return -1;
}

// Returns true only when the class really changed; an invalid index or the present class leaves
// the prices alone.
bool ChooseFarmClass(TFarm& AFarm, int AIndex) {
  const int stored = FarmClassStored(AIndex);
  if (stored < 0 || stored == AFarm.GetFarmClass()) return false;
  AFarm.SetFarmClass(stored);
  AFarm.UpdatePrices();
  return true;
}

std::vector<std::string> CapValItems(bool AUK) {
  std::vector<std::string> items(std::begin(kCapValCaptions), std::end(kCapValCaptions));
  if (!AUK) items.pop_back();
  return items;
}

int CapValIndex(TCapValMethod AMethod) {
  for (size_t i = 0; i < kCapValMethods.size(); ++i)
    if (kCapValMethods[i] == AMethod) return static_cast<int>(i);
  return -1;
}

bool CapValMethodAt(int AIndex, bool AUK, TCapValMethod& AMethod) {
  // Outside the UK the count is 4, so index 4, the market value method, is refused just as it is
  // missing from the list.
  const int count = static_cast<int>(kCapValMethods.size()) - (AUK ? 0 : 1);
  if (AIndex < 0 || AIndex >= count) return false;
  AMethod = kCapValMethods[static_cast<size_t>(AIndex)];
  return true;
}

// The code is year * 100 + month: 202007 splits into 2020 and 7. A code whose month part is not 1
// to 12, such as 0, gives an empty text.
std::string CapValMonthText(int ACode) {
  const int year = ACode / 100;
  const int month = ACode - 100 * year;
  if (month < 1 || month > 12) return {};
  return LongMonthName(month) + " " + std::to_string(year);
}

void StepCapValMonth(TPlan& APlan, bool ANext) {
  const int code = APlan.GetCapValMonthCode();
  APlan.SetCapValMonthCode(ANext ? NextMonthCode(code) : PrevMonthCode(code));
  APlan.TouchFinancial();
}

std::vector<std::string> StartMonthNames(int AStartMonth) {
  std::vector<std::string> names;
  // The remainder wraps past December: with start month 7, i = 5 gives 12 and i = 6 gives 1.
  for (int i = 0; i < 12; ++i) names.push_back(LongMonthName((AStartMonth - 1 + i) % 12 + 1));
  return names;
}

std::string CurrentMonthText(int ACode) {
  if (ACode == 0) return "<none>";
  const int year = MonthCodeYear(ACode) % 100;
  return LongMonthName(MonthCodeMonth(ACode)) + " " + (year < 10 ? "0" : "") + std::to_string(year);
}

bool StartYearReadOnly(const TFarm& AFarm, bool ALocked) {
  const TCalendar& cal = AFarm.GetCalendar();
  return ALocked || cal.GetDisplay().GetStart1Code() != cal.GetRun().GetStart1Code();
}

// The conditions that lock the year also lock the month, even in diagnostic mode. Beyond that, one
// plan reporting stock is enough to lock it, unless diagnostic mode is on.
bool StartMonthReadOnly(const TFarm& AFarm, bool ALocked, bool ADiagnostic) {
  if (StartYearReadOnly(AFarm, ALocked)) return true;
  if (ADiagnostic) return false;
  const TPlanList& plans = AFarm.GetPlans();
  for (int i = 0; i < plans.GetCount(); ++i)
    if (plans.GetPlan(i)->GetAnyStock(-1)) return true;
  return false;
}

// The index is the number of months to shift, matching a list that begins with the present start
// month; 0 therefore means no change and leaves no undo entry.
void ChangeStartMonth(TFarm& AFarm, int AIndex) {
  if (AIndex <= 0) return;
  AddUndoEntry(AFarm, "Start Month");
  AFarm.ShiftStartMonth(AIndex);
  AFarm.UpdatePrices();
}

void ChangeStartYear(TFarm& AFarm, int AYear) {
  TCalendar& cal = AFarm.GetCalendar();
  const int year = cal.GetRun().GetStart1Year();
  // The old year is read before the calendar moves, since MoveYear takes the difference: from 2019
  // to 2021 it gets 2. Run and display ranges are set to the same year. TouchAll follows even when
  // the year is unchanged.
  if (AYear != year) {
    AddUndoEntry(AFarm, "Start Year");
    cal.GetRun().SetStart1Year(AYear);
    cal.GetDisplay().SetStart1Year(AYear);
    AFarm.MoveYear(AYear - year);
    AFarm.UpdatePrices();
  }
  AFarm.TouchAll();
}

void StepCurrentMonth(TFarm& AFarm, bool ANext) {
  TCalendar& cal = AFarm.GetCalendar();
  const int code = cal.GetCurrent1Code();
  // With no current month set, the first step in either direction lands on the run's first month.
  if (code <= 0)
    cal.SetCurrent1Code(cal.GetRun().GetStart1Code());
  else
    cal.SetCurrent1Code(ANext ? NextMonthCode(code) : PrevMonthCode(code));
  AFarm.TouchAll();
}

std::string LocalCopyText(const TFarm& AFarm) {
  const TPrice* autoPrices = AFarm.GetSchedules().GetAutoPrices();
  return autoPrices ? "<Local copy of " + autoPrices->GetName() + ">" : "";
}

// Each call adds a new price set to the farm's list, or returns null when there are no automatic
// prices to copy. The auto mark is cleared after Assign, so the copy ends without it whatever
// Assign carried over.
TPrice* AddLocalCopy(TFarm& AFarm) {
  TPriceList& list = AFarm.GetSchedules();
  const TPrice* autoPrices = list.GetAutoPrices();
  if (!autoPrices) return nullptr;
  auto* copy = static_cast<TPrice*>(list.AddItem());
  copy->Assign(*autoPrices);
  copy->SetAuto(false);
  return copy;
}

TScheduleItems FarmScheduleItems(const TFarm& AFarm, const TPlan& APlan) {
  TScheduleItems result;
  const TPriceList& list = AFarm.GetSchedules();
  const std::string planSchedule = APlan.GetScheduleName();
  for (int i = 0; i < list.GetCount(); ++i) {
    result.Items.push_back(list.GetPrice(i)->GetName());
    if (result.Selected < 0 && result.Items.back() == planSchedule) result.Selected = i;
  }
  result.LocalCopy = LocalCopyText(AFarm);
  if (!result.LocalCopy.empty()) result.Items.push_back(result.LocalCopy);
  // A plan schedule name that matches no price set is shown as an extra last item and selected:
  // with three sets and a local-copy item it becomes index 4. When names repeat, the first match
  // is selected.
  if (result.Selected < 0) {
    result.Items.push_back(planSchedule);
    result.Selected = static_cast<int>(result.Items.size()) - 1;
  }
  return result;
}

void ChooseFarmSchedule(TFarm& AFarm, TPlan& APlan, int AIndex, const std::string& AText) {
  const std::string localCopy = LocalCopyText(AFarm);
  if (!localCopy.empty() && AText == localCopy) {
    // The copy is made once and shared by all the plan's enterprises.
    SetScheduleOfEnterprises(APlan, AddLocalCopy(AFarm));
    return;
  }
  const TPriceList& list = AFarm.GetSchedules();
  // The extra item for an unmatched schedule name lies beyond the price sets, so choosing it
  // changes nothing.
  if (AIndex >= 0 && AIndex < list.GetCount()) SetScheduleOfEnterprises(APlan, list.GetPrice(AIndex));
}

}  // namespace farm_sheet
