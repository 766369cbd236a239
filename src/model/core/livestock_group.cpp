/*
 * Gathers a plan's enterprises by species into four groups and sums their stock and financial
 * periods on demand. GetGroup is the usual way in: it refills a group's enterprise list when that
 * is stale, and the counts, unit tests, mob lookup and period sums then work on the list as it
 * stands. Touch marks the enterprise list stale and passes the touch to both period sets, which
 * call back into the group's fill methods for their contents. The tree picture is likewise drawn
 * by a callback.
 */
#include "model/core/livestock_group.h"

#include <initializer_list>

#include "common/draw/bitmap_painter.h"
#include "common/draw/flood_fill.h"
#include "common/palette.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/periods/date_cache.h"
#include "model/periods/period_merge.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob_list.h"
#include "platform/canvas/system_colors.h"

namespace {

// The silhouettes of the species pictures, each one closed line.
const std::initializer_list<TPoint> kSheepOutline = {
    {3, 5},  {6, 2},   {8, 4},   {15, 4},  {16, 5}, {16, 8}, {15, 9}, {15, 11}, {14, 12}, {13, 11}, {13, 10},
    {12, 9}, {9, 9},   {8, 10},  {8, 11},  {7, 12}, {6, 11}, {6, 7},  {5, 6},   {4, 6},   {3, 5}};
const std::initializer_list<TPoint> kCattleOutline = {
    {3, 5},  {5, 3},   {6, 3},   {7, 4},   {16, 4}, {17, 5}, {17, 11}, {16, 12}, {15, 11}, {15, 10}, {14, 9},
    {10, 9}, {9, 10},  {9, 11},  {8, 12},  {7, 11}, {7, 9},  {6, 7},   {5, 6},   {4, 6},   {3, 5}};
const std::initializer_list<TPoint> kDeerOutline = {
    {3, 3},   {4, 2},   {5, 2},  {6, 1},   {7, 2},  {7, 3},  {8, 4},  {16, 4}, {17, 5}, {17, 6},
    {16, 7},  {17, 8},  {17, 11}, {16, 12}, {15, 11}, {15, 9}, {14, 8}, {11, 8}, {10, 9}, {10, 11},
    {9, 12},  {8, 11},  {8, 8},  {6, 6},   {6, 5},  {5, 4},  {4, 4},  {3, 3}};
// The node's frame with cut corners.
const std::initializer_list<TPoint> kFrame = {{2, 0},   {18, 0}, {20, 2}, {20, 12}, {18, 14},
                                              {2, 14},  {0, 12}, {0, 2},  {2, 0}};

// The line closes because an outline's last point repeats its first. The list must not be empty,
// as the first point is read without a check.
void DrawClosedLine(TBitmapPainter& APainter, const std::initializer_list<TPoint>& APoints) {
  const TPoint* first = APoints.begin();
  APainter.MoveTo(first->X, first->Y);
  for (const TPoint* p = first + 1; p != APoints.end(); ++p) APainter.LineTo(p->X, p->Y);
}

// Matched by index with the species array in the TSpeciesGroupList constructor; reordering one
// without the other would misname the groups.
const char* const kGroupNames[] = {"Sheep", "Beef", "Deer", "Dairy"};

}  // namespace

// TSpeciesGroup

TSpeciesGroup::TSpeciesGroup(TUndoObject* AParent)
    : TFarmObject(AParent),
      FStockPeriods(std::make_unique<TStockPeriodListSet>(this, TPlan::GetOwnerPlan(AParent))),
      FFinancialPeriods(std::make_unique<TStockFinancialPeriodListSet>(this)) {
  // The callbacks hold this group's address, which stays valid while the list grows because
  // TSpeciesGroupList keeps its groups behind unique_ptr.
  FImage.SetOnRebuild([this](TTreeImage& AImage) { RebuildImage(AImage); });
  FStockPeriods->SetOnFill([this](TPeriodList& AList) { FillStockPeriods(static_cast<TStockPeriodList&>(AList)); });
  FFinancialPeriods->SetOnFill(
      [this](TPeriodList& AList) { FillFinancialPeriods(static_cast<TStockFinancialPeriodList&>(AList)); });
}

TSpeciesGroup::~TSpeciesGroup() = default;

std::string TSpeciesGroup::GetCaption() const {
  const TPlan* plan = TPlan::GetOwnerPlan(this);
  // Outside a plan the first part is empty, giving " : Sheep" for the sheep group.
  return (plan ? plan->GetCaption() : std::string()) + " : " + GetName();
}

void TSpeciesGroup::FillEnterprises() {
  FList.clear();
  if (const TPlan* plan = TPlan::GetOwnerPlan(this)) {
    const TEnterpriseList& enterprises = plan->GetEnterprises();
    for (int i = 0; i < enterprises.GetCount(); ++i) {
      TEnterprise* ent = enterprises.GetEnterprise(i);
      if (ent->GetSpecies() == FSpecies) FList.push_back(ent);
    }
  }
  // Set even when no plan was found: such a group stays empty and is not gathered again by
  // GetGroup until the next touch.
  FIntact = true;
}

int TSpeciesGroup::IndexOf(const TEnterprise* AEnt) const {
  for (size_t i = 0; i < FList.size(); ++i)
    if (FList[i] == AEnt) return static_cast<int>(i);
  return -1;
}

bool TSpeciesGroup::GetAnyForUnit(int AUnit) const {
  for (const TEnterprise* ent : FList)
    if (ent->GetVisibleForUnit(AUnit)) return true;
  return false;
}

bool TSpeciesGroup::GetVisibleForUnit(int AUnit) const { return AUnit < 0 || GetAnyForUnit(AUnit); }

// Like GetVisibleForUnit, but asks the enterprises their stricter or wider "all" question instead.
// An empty group still shows for a negative unit and is hidden for the others.
bool TSpeciesGroup::GetVisibleForUnitAll(int AUnit) const {
  if (AUnit < 0) return true;
  for (const TEnterprise* ent : FList)
    if (ent->GetVisibleForUnitAll(AUnit)) return true;
  return false;
}

int TSpeciesGroup::GetCountForUnit(int AUnit) const {
  int count = 0;
  for (const TEnterprise* ent : FList)
    if (ent->GetVisibleForUnit(AUnit)) ++count;
  return count;
}

int TSpeciesGroup::GetMobCount() const {
  int count = 0;
  for (const TEnterprise* ent : FList) count += ent->GetMobCount();
  return count;
}

TMob* TSpeciesGroup::GetMob(int AIndex) const {
  if (AIndex < 0) return nullptr;
  for (const TEnterprise* ent : FList) {
    const int count = ent->GetMobCount();
    if (AIndex < count) return ent->GetMobs().GetMob(AIndex);
    // AIndex becomes relative to the next enterprise. With 3 and 2 mobs, index 4 passes the first
    // as 4 - 3 = 1 and finds mob 1 of the second; index 5 runs off the end and gives null.
    AIndex -= count;
  }
  return nullptr;
}

// FList keeps its old pointers, which the group does not own. A caller holding a group across a
// touch must go through GetGroup or FillEnterprises again before relying on its enterprises.
void TSpeciesGroup::Touch() {
  FIntact = false;
  FStockPeriods->Touch();
  FFinancialPeriods->Touch();
}

void TSpeciesGroup::FillStockPeriods(TStockPeriodList& AList) {
  const TCalendar* cal = GetCal();
  // Without a calendar there is no run to span, so the list is emptied rather than left with
  // earlier periods.
  if (!cal) {
    AList.Clear();
    return;
  }
  const int unit = AList.GetUnitIndex();
  std::vector<TStockPeriodList*> sources;
  for (TEnterprise* ent : FList)
    if (TStockPeriodList* list = ent->GetStockPeriods().GetByUnit(unit)) {
      // The merge reads the source's records directly, so the source must be up to date first. An
      // enterprise with no list for the unit is left out.
      list->RunIfNeeded();
      sources.push_back(list);
    }
  const TMonthRange& run = cal->GetRun();
  // One set of ten-daily starts over the whole run gives the merged list its periods, into which
  // the enterprises' records are added.
  TDateCache starts(run.GetStartDateInt(), run.GetEndDateInt());
  starts.BuildTenDailyPeriods();
  MergePeriodLists(AList, starts, sources, [](size_t /*AIndex*/, TStockPeriod& APeriod, const TStockPeriod& ASource) {
    APeriod.GetData().AddRecordsFrom(ASource.GetData(), true);
  });
}

void TSpeciesGroup::FillFinancialPeriods(TStockFinancialPeriodList& AList) {
  const TCalendar* cal = GetCal();
  if (!cal) {
    AList.Clear();
    return;
  }
  std::vector<TStockFinancialPeriodList*> sources;
  for (TEnterprise* ent : FList) sources.push_back(ent->GetFinancialPeriods().GetByUnit(AList.GetUnitIndex()));
  // Financial sums go by month, not by ten-daily period: the run's first month code and its month
  // count fix the range.
  const TMonthRange& run = cal->GetRun();
  SumStockFinancialByMonth(AList, run.GetStart1Code(), run.GetCount(), sources);
}

float TSpeciesGroup::AverageNumber(char ACode, int ADate1, int ADate2, int AUnit) {
  TStockPeriodList* list = FStockPeriods->GetByUnit(AUnit);
  return list ? list->AvgNumberBetween(ACode, ADate1, ADate2, true) : 0;
}

float TSpeciesGroup::GetDenom(char ACode, int ADate1, int ADate2, int AUnit) {
  // 'S', 'B' and 'D' answer just in the group of their own species, so 'B' on the sheep group
  // gives 0, and the dairy group gives 0 for all three. 'H', 'M', 'N' and 'X' are averaged
  // whatever the species.
  switch (ACode) {
    case 'S':
      return FSpecies == spSheep ? AverageNumber(ACode, ADate1, ADate2, AUnit) : 0;
    case 'B':
      return FSpecies == spBeef ? AverageNumber(ACode, ADate1, ADate2, AUnit) : 0;
    case 'D':
      return FSpecies == spDeer ? AverageNumber(ACode, ADate1, ADate2, AUnit) : 0;
    case 'H':
    case 'M':
    case 'N':
    case 'X':
      return AverageNumber(ACode, ADate1, ADate2, AUnit);
    case 'A':
    case 'E':
    case 'F':
    case 'G': {
      // The farm's current plan answers the areas, whichever plan holds the group.
      auto* farm = dynamic_cast<TFarm*>(GetFarm());
      return farm ? farm->GetPlan()->GetDenom(ACode, ADate1, ADate2, AUnit) : 0;
    }
    case 'T':
      // A constant 1 leaves a figure divided by it unchanged.
      return 1;
    default:
      return 0;
  }
}

void TSpeciesGroup::RebuildImage(TTreeImage& AImage) const {
  TBitmap bitmap(21, 16);
  TBitmapPainter painter(bitmap);
  painter.SetBrushColour(static_cast<TColour>(GetListViewFaceColor()));
  painter.FillRect({0, 0, 21, 16});
  painter.SetPenColour(clBlack);
  DrawClosedLine(painter, kFrame);
  // Must come before the silhouette: the deer's leg runs from (10,9) to (10,11), so the start
  // point (10,10) would then lie on a black line.
  FloodFillToBorder(bitmap, 10, 10, clBlack, clWhite);
  switch (FSpecies) {
    case spSheep: DrawClosedLine(painter, kSheepOutline); break;
    case spDeer: DrawClosedLine(painter, kDeerOutline); break;
    case spBeef:
    case spDairy: DrawClosedLine(painter, kCattleOutline); break;
  }
  // The point (10,7) lies inside the body of all three outlines; a changed silhouette must still
  // enclose it, or the silver would fill the background instead.
  FloodFillToBorder(bitmap, 10, 7, clBlack, clSilver);
  AImage.SetBitmap(std::move(bitmap));
}

// TSpeciesGroupList

TSpeciesGroupList::TSpeciesGroupList(TUndoObject* AParent) : TFarmObject(AParent) {
  // The groups are made here once and start stale, so their enterprises are gathered at the first
  // GetGroup.
  const TSpecies species[] = {spSheep, spBeef, spDeer, spDairy};
  for (size_t i = 0; i < 4; ++i) {
    auto group = std::make_unique<TSpeciesGroup>(this);
    group->SetSpecies(species[i]);
    group->SetName(kGroupNames[i]);
    FList.push_back(std::move(group));
  }
}

TSpeciesGroupList::~TSpeciesGroupList() { Clear(); }

// Destroys the groups from last to first. Nothing here makes them again, so GetGroup throws for
// any index afterwards.
void TSpeciesGroupList::Clear() {
  while (!FList.empty()) FList.pop_back();
}

TSpeciesGroup* TSpeciesGroupList::GetGroup(int AIndex) const {
  // An index out of range throws; a negative one does too, since it converts to a huge unsigned
  // value.
  TSpeciesGroup* group = FList.at(static_cast<size_t>(AIndex)).get();
  if (!group->GetIntact()) group->FillEnterprises();
  return group;
}

int TSpeciesGroupList::IndexOf(const TSpeciesGroup* AGroup) const {
  for (size_t i = 0; i < FList.size(); ++i)
    if (FList[i].get() == AGroup) return static_cast<int>(i);
  return -1;
}

// No enterprises are gathered here, so repeated touches before the next read cost one gathering
// per group.
void TSpeciesGroupList::Touch() {
  for (const std::unique_ptr<TSpeciesGroup>& group : FList) group->Touch();
}
