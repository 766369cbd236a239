/*
 * Gathers the monthly and per-period stock figures of compared plans into summary lines, one per
 * stock class or per mob. A fill runs from plan to enterprise to mob, handing the year offset down
 * on the way, and FillFromMob does the adding. FillAllStockClasses can lay out the class lines
 * beforehand, and PurgeEmpties drops those that stayed empty. Figures are added to what is already
 * there, so filling the same plan twice at one index counts it twice.
 */
#include "reports/summary/stock/farm_sc_list.h"

#include <algorithm>
#include <cmath>

#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/periods/simple_field.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/stock_class_line.h"
#include "model/stock/stock_class_rule.h"
#include "model/stock/stock_class_scheme.h"
#include "model/stock/stock_class_scheme_list.h"

namespace {

// The sheep, beef and deer lines of a scheme; the dairy lines after them have no place in the summary.
constexpr int kSummaryLines = 11;
constexpr int kFirstBeefLine = 4;
constexpr int kLastBeefLine = 7;

void ReplaceAll(std::string& AText, const std::string& AFrom, const std::string& ATo) {
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // cannot loop for ever.
  for (size_t at = AText.find(AFrom); at != std::string::npos; at = AText.find(AFrom, at + ATo.size()))
    AText.replace(at, AFrom.size(), ATo);
}

// A date moved by AMonths months, as a whole day number.
int ShiftDay(double ADate, int AMonths) {
  return static_cast<int>(std::trunc(AMonths == 0 ? ADate : IncMonth(ADate, AMonths)));
}

void AddTo(float& ATotal, double AValue) { ATotal = static_cast<float>(static_cast<double>(ATotal) + AValue); }

}  // namespace

std::string TFarmSCList::MakePlural(const std::string& AName) {
  // A plain "s" is added and the irregular endings are then mended: "Bull Calf" becomes "Bull
  // Calfs", then "Bull Calves". The match is case-sensitive.
  std::string result = AName + "s";
  ReplaceAll(result, "Calfs", "Calves");
  ReplaceAll(result, "Sheeps", "Sheep");
  ReplaceAll(result, "Beefs", "Beef");
  ReplaceAll(result, "Deers", "Deer");
  return result;
}

TFarmSC& TFarmSCList::FindOrAdd(const std::string& AEntName, const std::string& AName) {
  // Enterprise and name together form the key, so mobs of the same name in different enterprises
  // keep separate lines.
  for (const auto& item : FList)
    if (item->EntName() == AEntName && item->Name() == AName) return *item;
  return *FList.emplace_back(std::make_unique<TFarmSC>(AEntName, AName));
}

void TFarmSCList::FillAllStockClasses(bool /*AIsOffset*/) {
  Clear();
  const TStockClassScheme* scheme = GetStockClassSchemes().Current();
  // Without a current scheme the list stays empty, and lines then appear in the order in which
  // FindOrAdd first meets them.
  if (!scheme) return;
  for (int i = 0; i < kSummaryLines; ++i) {
    const TStockClassLine* line = scheme->GetLine(i);
    if (!line) continue;
    for (int r = 0; r < line->Count(); ++r) {
      auto& item = *FList.emplace_back(
          std::make_unique<TFarmSC>(std::string(), MakePlural(line->GetRule(r)->GetNewStockClass())));
      // Both bounds are included, so the scheme lines with index 4 to 7 are marked as beef.
      item.SetIsBeef(i >= kFirstBeefLine && i <= kLastBeefLine);
    }
  }
}

void TFarmSCList::FillFromPlan(TPlan& APlan, int AIndex, bool AIsOffset, bool AByMob) {
  const int years = APlan.GetStockPeriods()->GetAllUnits()->GetOffsetYears();
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i) {
    TEnterprise& ent = *enterprises.GetEnterprise(i);
    // FillFromMob reads the offset from the mob's own lists, so it must be handed down before the
    // mobs are visited. It stays set there after the fill.
    ent.GetStockPeriods().GetAllUnits()->SetOffsetYears(years);
    FillFromEnterprise(ent, AIndex, AIsOffset, AByMob);
  }
}

void TFarmSCList::FillFromEnterprise(TEnterprise& AEnt, int AIndex, bool AIsOffset, bool AByMob) {
  const int years = AEnt.GetStockPeriods().GetAllUnits()->GetOffsetYears();
  TMobList& mobs = AEnt.GetMobs();
  for (int i = 0; i < mobs.GetCount(); ++i) {
    TMob& mob = *mobs.GetMob(i);
    mob.GetStockPeriods().GetAllUnits()->SetOffsetYears(years);
    // Both lists get the same offset, because FillFromMob takes the years from the stock periods
    // and applies them to dates in the mob periods too.
    mob.GetMobPeriods().GetAllUnits()->SetOffsetYears(years);
    FillFromMob(mob, AIndex, AIsOffset, AByMob);
  }
}

void TFarmSCList::FillFromMob(TMob& AMob, int AIndex, bool AIsOffset, bool AByMob) {
  if (!FCal || AMob.GetOwnership() == osGrazedOff) return;
  TStockPeriodList& stock = *AMob.GetStockPeriods().GetAllUnits();
  TMobPeriodList& mobPeriods = *AMob.GetMobPeriods().GetAllUnits();
  const int listYears = stock.GetOffsetYears();
  const int years = AIsOffset ? listYears : 0;
  const TCalendar* mobCal = AMob.GetCal();
  const TEnterprise* ent = AMob.GetEnterprise();
  const std::string entName = ent ? ent->GetName() : std::string();
  const TMonthList& months = FCal->GetDisplay().GetMonths();
  for (int m = 0; m < months.GetCount(); ++m) {
    const int code = months.GetMonth(m)->GetCode();
    TFarmSC* item;
    if (AByMob) {
      item = &FindOrAdd(entName, AMob.GetName());
      item->SetIsBeef(AMob.GetSpecies() == spBeef);
    } else {
      // The class is looked up month by month, so a mob that changes class adds to several lines.
      // Each offset year adds 100 to the code: two years raise it by 200.
      item = &FindOrAdd(std::string(), MakePlural(AMob.GetNewStockClass(years * 100 + code)));
    }
    TFarmSCPlan& plan = item->GetByIndex(FCal, AIndex);
    TFarmSCMonth& month = plan.GetMonths().GetByCode(code);
    // Line and plan already exist at this point, so a month outside the mob's run can leave a line
    // to which nothing was added.
    if (!mobCal || !mobCal->GetRun().GetMonthCodeInRangeOffset(code, AIsOffset)) continue;
    const TMobPeriodSet* set = mobPeriods.GetMonthByCodeOffset(code, 0, AIsOffset);
    if (!set) continue;

    const double avgNumber = set->AvgNumber();
    if (const TMobPeriod* last = set->Last()) {
      month.FEndNumber += last->GetNumber();
      // Weights are summed as head times weight, so that mobs of different size can be combined:
      // 100 head at 400 and 50 head at 460 give 63000, or 420 a head over 150.
      AddTo(month.FTotEndLwt, static_cast<double>(last->GetNumber()) * last->GetEndLiveWt());
    }
    AddTo(month.FNumber, avgNumber);
    if (const TStockPeriodSet* stockSet = stock.GetMonthByCodeOffset(code, 0, AIsOffset))
      AddTo(month.FTotBWG, avgNumber * stockSet->GetData().GetInclOffFarm().GetBodyWtGain().GetDailyPerHead());
    AddTo(month.FTotIntake, avgNumber * set->GetAvgDailyDMPerHead(efTotal));

    TFarmSCPeriodList& periods = plan.GetPeriods();
    for (int i = 0; i < set->GetCount(); ++i) {
      const TMobPeriod& p = *set->GetPeriod(i);
      // Dates move back by the offset, so the plan's periods lie on the display calendar: an
      // offset of 2 years shifts them by -24 months.
      periods.EnsureExists(ShiftDay(p.GetStartDate(), -12 * years), ShiftDay(p.GetEndDate(), -12 * years));
    }
    // The plan's whole list is walked, not just this mob's periods, since other mobs on the same
    // line add theirs to it too.
    for (int i = 0; i < periods.Count(); ++i) {
      TFarmSCPeriod& period = periods.GetPeriod(i);
      if (period.FCode != code) continue;
      // This undoes the shift above: the middle day goes forward again by the offset years, to the
      // date under which the mob's own periods are found.
      const int day = AIsOffset ? ShiftDay(period.DayMean(), 12 * listYears) : period.DayMean();
      // A middle day in no period of the mob adds nothing: inside the run every day has a period.
      TMobPeriod* mp = mobPeriods.GetByDate(day);
      if (!mp) continue;
      const double n = mp->GetNumber();
      period.FNumber += mp->GetNumber();
      // Start and end totals use the same head count, that of the mob's period on the middle day,
      // so both can be divided by FNumber.
      AddTo(period.FTotLwt1, n * mp->GetStartLiveWt());
      AddTo(period.FTotLwt2, n * mp->GetEndLiveWt());
      AddTo(period.FTotIntake1, n * mp->GetDailyDMPerHead(efTotal, ppStart, false));
      AddTo(period.FTotIntake2, n * mp->GetDailyDMPerHead(efTotal, ppFinish, false));
    }
  }
}

void TFarmSCList::PurgeEmpties() {
  // A line goes only when all its plans are empty, so this belongs after the last compared plan is
  // filled. Lines that never got a plan count as empty too. Removed lines are freed, which ends
  // any reference FindOrAdd gave to them.
  std::erase_if(FList, [](const std::unique_ptr<TFarmSC>& AItem) { return AItem->Empty(); });
}
