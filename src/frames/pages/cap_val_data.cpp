/*
 * Collects the opening and closing stock of mobs for a capital value report and derives its totals
 * and per-unit values. A fill clears the rows, lets AddMobs append one per mob, and then drops
 * those without head at either end. The totals and the longest name are worked out from the
 * remaining rows at each call.
 */
#include "frames/pages/cap_val_data.h"

#include <algorithm>

#include "common/period_pos.h"
#include "common/text/text_utils.h"
#include "model/core/livestock_group.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"

float TCapValPoint::GetPerHead() const { return FNumber > 0 ? FTotal / FNumber : 0; }

// A total of 12,000 for 40 head of 50 kg is 12,000 / 2,000 = 6 per kg. No head or no weight gives
// 0 instead of a division by zero.
float TCapValPoint::GetPerKg() const {
  const float kg = FLiveWt * FNumber;
  return kg > 0 ? FTotal / kg : 0;
}

TCapValRow& TCapValData::Add() { return *FList.emplace_back(std::make_unique<TCapValRow>()); }

void TCapValData::Clear() {
  while (!FList.empty()) FList.pop_back();
}

void TCapValData::FillFromEnterprise(TEnterprise& AEnterprise, int AUnit) {
  Clear();
  AddMobs(AEnterprise, AUnit);
  DropEmptyRows();
}

void TCapValData::FillFromGroup(TSpeciesGroup& AGroup, int AUnit) {
  Clear();
  // Clearing before the loop and dropping after it lets the enterprises' rows gather in one list.
  for (int i = 0; i < AGroup.GetCount(); ++i) AddMobs(*AGroup.GetEnterprise(i), AUnit);
  DropEmptyRows();
}

void TCapValData::AddMobs(TEnterprise& AEnterprise, int AUnit) {
  const TMobList& mobs = AEnterprise.GetMobs();
  for (int m = 0; m < mobs.GetCount(); ++m) {
    TMob& mob = *mobs.GetMob(m);
    // The row is added before the periods are looked at; a mob that has none to show keeps zeros
    // here and relies on DropEmptyRows to remove it.
    TCapValRow& row = Add();
    row.SetName(mob.GetName());
    TMobPeriodList* periods = mob.GetMobPeriods().GetByUnit(AUnit);
    if (!periods) continue;
    const TMobPeriodSet& shown = periods->GetDisplay();
    // Must precede First and Last, whose results are dereferenced unchecked.
    if (shown.GetNone()) continue;
    const TMobPeriod& first = *shown.First();
    const TMobPeriod& last = *shown.Last();
    row.GetStart().SetTotal(shown.GetCapitalValue(ppStart));
    // Opening figures come from the first period's initial values and closing ones from the last
    // period's end, so a single period serves both.
    row.GetStart().SetNumber(static_cast<float>(first.GetInitialNumber()));
    row.GetStart().SetLiveWt(first.GetInitialLiveWt());
    row.GetFinish().SetTotal(shown.GetCapitalValue(ppFinish));
    row.GetFinish().SetNumber(static_cast<float>(last.GetNumber()));
    row.GetFinish().SetLiveWt(last.GetEndLiveWt());
  }
}

void TCapValData::DropEmptyRows() {
  // Head alone decides: a mob that opens with 0 and closes with 30 stays, and the order of the
  // remaining rows is unchanged.
  std::erase_if(FList, [](const std::unique_ptr<TCapValRow>& ARow) { return !ARow->GetAny(); });
}

float TCapValData::GetTotStart() const {
  float total = 0;
  for (const auto& row : FList) total += row->GetStart().GetTotal();
  return total;
}

float TCapValData::GetTotFinish() const {
  float total = 0;
  for (const auto& row : FList) total += row->GetFinish().GetTotal();
  return total;
}

std::string TCapValData::GetLongestName() const {
  const TCapValRow* longest = nullptr;
  size_t most = 0;
  for (const auto& row : FList) {
    const size_t length = CharacterCount(row->GetName());
    if (!longest || length > most) {
      longest = row.get();
      most = length;
    }
  }
  return longest ? longest->GetName() : std::string();
}
