#pragma once

#include <memory>

#include "common/persist/store_object.h"
#include "model/periods/area_source.h"
#include "model/periods/calendar_source.h"
#include "model/periods/denom_source.h"

class TBlocks;
class TFarmData;
class TLandPeriodList;
class TModelPeriodList;
class TPlanFinancialPeriodList;
class TStockPeriodList;

// The sum of the open farms' current plans, which the reports over all open farms read: a stock, land, financial and
// model period list (each one all-units list, owned, filled on demand from the same kind of all-units list of every
// open farm's current plan). Its time line is the set's calendar: the lists start from one period per month of the
// set's run range, and each farm's periods are placed into them moved back by the farm's year offset (OffsetYears,
// written by TFarmData::AlignCalendars). The stock, land and model fills place the farm periods by their dates, split
// the aggregate's periods at their edges and add each farm period's results to the periods it covers; a period that
// ended with February keeps ending with it when moved into a leap year. The financial fill adds each farm's month set
// by month code, for the months of that farm's run.
//
// It has no blocks or mobs of its own: its areas are those of the open farms' plans summed (FarmArea, TotalArea), its
// denominators those of its own land and stock lists (TDenomSource). It answers the stock list's areas (TAreaSource,
// code "L") and gives its lists the set's calendar (TCalendarSource). The parent is the set of open farms, which owns
// it and touches its lists; never stored. Main thread only.
class TAggregatePlan : public TStoreObject, public TAreaSource, public TDenomSource, public TCalendarSource {
  UNDO_CLASS(TAggregatePlan, TStoreObject)
public:
  explicit TAggregatePlan(TUndoObject* AParent);
  ~TAggregatePlan() override;

  char GetCode() const override { return 'L'; }

  TStockPeriodList& GetStockPeriods() const { return *FStockPeriods; }
  TLandPeriodList& GetLandPeriods() const { return *FLandPeriods; }
  TPlanFinancialPeriodList& GetFinancialPeriods() const { return *FFinancialPeriods; }
  TModelPeriodList& GetModelPeriods() const { return *FModelPeriods; }

  // "A", "E", "F", "G": the land list's average area over the days; "B", "D", "H", "S": the stock list's average
  // on-farm head; "T" 1; any other letter 0. The unit is not used.
  float GetDenom(char ACode, int ADate1, int ADate2, int AUnit) override;
  // The whole-farm farm and total areas of every open farm's current plan, summed (ha).
  float FarmArea() const;
  float TotalArea() const;

  // Marks the land, stock, financial and model lists stale.
  void TouchAll();
  // Rebuilds the four lists' sets from the calendar, computing nothing.
  void RefreshSets();

  // The stock list's questions: the summed areas whatever the unit, and the own land list.
  float GetSourceFarmArea(int AUnit) override;
  float GetSourceTotalArea(int AUnit) override;
  TLandPeriodList* GetSourceLandList(int AUnit) override;
  // The set's calendar; none outside a set.
  TCalendar* GetCal() const override;

  // Where a farm period of AStart to AEnd (day numbers) lands when moved back AOffsetYears years: both days moved by
  // calendar months, the day of the month clamped to the target month, and an end on 28 February of a year that was
  // not a leap year taken to 29 February when the target year is one.
  static void ShiftPeriod(int AStart, int AEnd, int AOffsetYears, int& AShiftedStart, int& AShiftedEnd);

private:
  TFarmData* GetSet() const;
  // The whole-farm area that AArea gives of the blocks of every open farm's current plan, summed (ha).
  float SumOfPlans(float (TBlocks::*AArea)(int) const) const;
  void FillStockPeriods(TStockPeriodList& AList);
  void FillLandPeriods(TLandPeriodList& AList);
  void FillModelPeriods(TModelPeriodList& AList);
  void FillFinancialPeriods(TPlanFinancialPeriodList& AList);
  // The month periods of the set's run range, empty, in order.
  template <class TList>
  void AddRunMonths(TList& AList) const;
  // The stock, land and model fill: the run's months, then the periods of the list of each open farm's current plan
  // that ASource gives (none: the farm adds nothing) placed by their dates.
  template <class TList, class TSource>
  void FillByDates(TList& AList, TSource ASource);

  std::unique_ptr<TStockPeriodList> FStockPeriods;
  std::unique_ptr<TLandPeriodList> FLandPeriods;
  std::unique_ptr<TPlanFinancialPeriodList> FFinancialPeriods;
  std::unique_ptr<TModelPeriodList> FModelPeriods;
};
