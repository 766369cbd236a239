/*
 * Counts the head sold or bought per stock class block, line and week, and lays the counts out as
 * rows of text. The steps build on each other: BuildLines makes the blocks and lines, BuildWeeks
 * spans the run ranges of those lines' plans, and FillFromFarms then walks blocks, lines and
 * chosen weeks. The Total fields of lines and weeks are shared working sums, restarted for each
 * block, so after a fill they hold the last block's figures.
 */
#include "reports/finance/weekly/calderhay_data.h"

#include <algorithm>

#include "common/text/text_utils.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/allocation.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/ownership.h"
#include "model/stock/sex_object.h"
#include "model/stock/sex_type.h"

namespace {

// Built-in stock class indices.
constexpr int kEweLamb = 0, kEweHogget = 1, kRamLamb = 3, kRamHogget = 4, kWetherLamb = 6, kWetherHogget = 7;
constexpr int kBullCalf = 13, kYearBull = 14, kTwoYearBull = 15;
constexpr int kMixedLamb = 30, kMixedHogget = 31;

// Walks each mob of the plan once per block, line and week, and sums the head of the events that
// pass every test. The tests on the mob come first, so a mob that fails one is dropped before its
// events are read.
int CountInWeek(const TCalderhayFarm& ALine, const TCalderhayStockClass& ABlock, const TCalderhayWeek& AWeek,
                bool APurchases) {
  int count = 0;
  const TEnterpriseList& enterprises = ALine.Plan->GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    const TMobList& mobs = enterprises.GetEnterprise(e)->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      TMob& mob = *mobs.GetMob(m);
      if (mob.GetOwnership() != osNormal) continue;
      if (!ABlock.IncludeBySex(mob.GetMobClass().GetSex().GetSex())) continue;
      for (TMobEvent* event : mob.GetEvents().GetAll().GetEvents()) {
        if (!event || event->GetIsNull()) continue;
        const int day = event->GetDateInt();
        if (!AWeek.GetContains(day)) continue;
        // The allocation is asked for the event's own day, so a mob that changes farmlet counts
        // for the one it was on when sold or bought. A whole-farm line has Farmlet -1 and skips
        // this test.
        if (ALine.Farmlet >= 0 && mob.GetAllocation().GetByDate(day) != ALine.Farmlet) continue;
        // The class is also taken on the event's day: the same bull mob can count under code 1 for
        // an early sale and under code 2 for a later one.
        if (!ABlock.IncludeByStockClass(mob.GetStockClassByDate(event->GetEventDate()))) continue;
        const TMobEventType type = event->GetEventType();
        // The event type is tested before the cast, since the static_cast itself checks nothing.
        if (APurchases && type == etPurchase)
          count += static_cast<const TAcquire&>(*event).GetNumber();
        else if (!APurchases && type == etSale)
          count += static_cast<const TDisposeEvent&>(*event).GetNumber();
      }
    }
  }
  return count;
}

}  // namespace

std::string TCalderhayStockClass::GetName() const {
  switch (Code) {
    case 0:
      return "Lambs";
    case 1:
      return "R1 Bulls";
    default:
      return "R2 Bulls";
  }
}

bool TCalderhayStockClass::IncludeBySex(int ASex) const {
  if (Code == 0) return ASex == sxEwe || ASex == sxRam || ASex == sxWether || ASex == sxMixedSheep;
  return ASex == sxBull;
}

bool TCalderhayStockClass::IncludeByStockClass(int AIndex) const {
  switch (Code) {
    case 0:
      return AIndex == kEweLamb || AIndex == kEweHogget || AIndex == kRamLamb || AIndex == kRamHogget ||
             AIndex == kWetherLamb || AIndex == kWetherHogget || AIndex == kMixedLamb || AIndex == kMixedHogget;
    case 1:
      return AIndex == kBullCalf || AIndex == kYearBull;
    default:
      return AIndex == kTwoYearBull;
  }
}

void TCalderhayStockClassList::Build() {
  FList.clear();
  for (int code = 0; code < 3; ++code) FList.emplace_back(code);
}

// Each line is its own heap object, so the returned reference stays valid when later lines make
// the vector grow.
TCalderhayFarm& TCalderhayFarmList::Add(const std::string& AName, TPlan* APlan, int AFarmlet) {
  auto& line = *FList.emplace_back(std::make_unique<TCalderhayFarm>());
  line.Name = AName;
  line.Plan = APlan;
  line.Farmlet = AFarmlet;
  return line;
}

std::string TCalderhayFarmList::LongestName() const {
  std::string longest;
  for (const auto& line : FList)
    if (CharacterCount(line->Name) > CharacterCount(longest)) longest = line->Name;
  return longest;
}

int TCalderhayFarmList::MinDate() const {
  int date = 0;
  for (const auto& line : FList) {
    if (!line->Plan || !line->Plan->GetCal()) continue;
    const int start = line->Plan->GetCal()->GetRun().GetStartDateInt();
    // Zero means that no date has been found yet; without that test the minimum would stay at 0
    // for ordinary positive day numbers.
    if (date == 0 || start < date) date = start;
  }
  return date;
}

int TCalderhayFarmList::MaxDate() const {
  int date = 0;
  for (const auto& line : FList) {
    if (!line->Plan || !line->Plan->GetCal()) continue;
    date = std::max(date, line->Plan->GetCal()->GetRun().GetEndDateInt());
  }
  return date;
}

int TCalderhayFarmList::GrandTotal() const {
  int total = 0;
  for (const auto& line : FList) total += line->Total;
  return total;
}

std::string TCalderhayFarmList::GrandTotalAsString() const {
  const int total = GrandTotal();
  // A zero total gives blank text, as in the cells of the weeks.
  return total == 0 ? std::string() : std::to_string(total);
}

std::string TCalderhayRow::GetCell(int AIndex) const {
  // An index outside the row reads as empty text, so rows of different lengths can be read alike.
  return AIndex >= 0 && AIndex < ColCount() ? Cells[static_cast<size_t>(AIndex)] : std::string();
}

void TCalderhayRow::SetCell(int AIndex, const std::string& AText) {
  if (AIndex < 0) return;
  if (AIndex >= ColCount()) Cells.resize(static_cast<size_t>(AIndex) + 1);
  Cells[static_cast<size_t>(AIndex)] = AText;
}

TCalderhayRow& TCalderhayRowList::Add() { return *FList.emplace_back(std::make_unique<TCalderhayRow>()); }

void TCalderhayData::FillFromFarms(bool APurchases, int AToday) {
  Rows.Clear();
  // The count is already limited to the weeks from first onwards, so first + w stays inside the
  // list; without weeks it is 0 and the week loops do nothing.
  const int first = Weeks.GetSelIndex(AToday);
  const int count = Weeks.GetSelCount(AToday);
  for (int b = 0; b < StockClasses.GetCount(); ++b) {
    const TCalderhayStockClass& block = StockClasses.Get(b);
    TCalderhayRow& heading = Rows.Add();
    heading.LineAbove = heading.Bold = heading.Header = true;
    heading.SetCell(0, block.GetName());
    heading.SetCell(1, "Total");
    for (int w = 0; w < count; ++w) {
      TCalderhayWeek& week = Weeks.GetWeek(first + w);
      // The week objects outlast the block, so the previous block's sum has to go before the lines
      // add to it.
      week.Total = 0;
      heading.SetCell(w + 2, week.Caption());
    }
    for (int f = 0; f < Farms.GetCount(); ++f) {
      TCalderhayFarm& line = Farms.Get(f);
      line.Total = 0;
      TCalderhayRow& row = Rows.Add();
      row.SetCell(0, line.Name);
      for (int w = 0; w < count; ++w) {
        TCalderhayWeek& week = Weeks.GetWeek(first + w);
        const int n = line.Plan ? CountInWeek(line, block, week, APurchases) : 0;
        // A week without head leaves its cell unset, which reads as blank.
        if (n == 0) continue;
        row.SetCell(w + 2, std::to_string(n));
        week.Total += n;
        line.Total += n;
      }
      row.SetCell(1, line.TotalAsString());
      // Writes the last cell back to itself to stretch the row to its full count + 2 cells. With 4
      // weeks and sales in the first one only, the row has 3 cells before this and 6 after.
      row.SetCell(count + 1, row.GetCell(count + 1));
    }
    TCalderhayRow& total = Rows.Add();
    total.Bold = total.LineBelow = true;
    total.SetCell(0, "Total");
    // Sums the line totals, which at this point belong to this block alone because each was
    // restarted in the loop above.
    total.SetCell(1, Farms.GrandTotalAsString());
    for (int w = 0; w < count; ++w) total.SetCell(w + 2, Weeks.GetWeek(first + w).TotalAsString());
  }
}

void TCalderhayData::BuildLines(const TOpenFarmList& AFarms, bool AFarmlets) {
  StockClasses.Build();
  Farms.Clear();
  for (int i = 0; i < AFarms.GetCount(); ++i) {
    TFarm& farm = *AFarms.GetFarm(i);
    TPlan* plan = farm.GetPlan();
    if (!plan) continue;
    const int farmlets = plan->GetFarmlets().Count();
    // A plan with a single farmlet gets a whole-farm line even in farmlet mode, so its events are
    // not filtered by allocation.
    if (AFarmlets && farmlets > 1) {
      for (int u = 0; u < farmlets; ++u)
        Farms.Add(farm.GetName() + " " + plan->GetFarmlets().GetUnit(u)->GetName(), plan, u);
    } else {
      Farms.Add(farm.GetName(), plan, -1);
    }
  }
}

void TCalderhayData::BuildWeeks() {
  Weeks.Clear();
  // Without lines both dates would be 0 and Build would make a one-day week of day 0, so the list
  // is left empty instead.
  if (Farms.GetCount() > 0) Weeks.Build(Farms.MinDate(), Farms.MaxDate());
}
