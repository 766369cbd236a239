#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/modify/modify.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_property.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "support/standard_farm.h"

// A standard farm of 2026 (display July 2026 to June 2027, long-term) with the given standard enterprises, its
// growth brought to the stock's demand, and what the Modify tests read of it.
struct TModifyScene : TStandardFarmScene {
  explicit TModifyScene(std::initializer_list<TStandardKindSize> AKinds, bool AMatchGrowth = true)
      : TStandardFarmScene(2026, AKinds) {
    if (AMatchGrowth) Plan().MatchGrowthToDemand();
  }
  // A moment taken here (Before) keeps this thread's records after it until the scene ends.
  ~TModifyScene() { EndUndoMoments(); }

  // The moment before a search, strictly after the farm was built, with a snapshot of the farm.
  double Before() {
    const double moment = TakeUndoMoment();
    Farm.SaveSnapshot();
    return moment;
  }

  TPlan& Plan() const { return *Farm.GetPlan(); }
  TModelPeriodList& Model() const { return *Plan().GetModelPeriods()->GetAllUnits(); }
  std::vector<int> DisplayCodes() const {
    std::vector<int> codes;
    const TMonthList& months = Farm.GetCalendar().GetDisplay().GetMonths();
    for (int i = 0; i < months.GetCount(); ++i) codes.push_back(months.GetMonth(i)->GetCode());
    return codes;
  }
  bool MonthFeasible(int ACode) const { return Model().GetMonthByCode(ACode, 0)->GetFeasible(); }
  bool DisplayFeasible() const { return Model().GetDisplay().GetFeasible(); }
  bool RunFeasible() const { return Model().GetAll().GetFeasible(); }
  // "1" for a feasible display month, "0" for another.
  std::string Months() const {
    std::string flags;
    for (const int code : DisplayCodes()) flags += MonthFeasible(code) ? '1' : '0';
    return flags;
  }
  // The mob whose long name ends in ": " + AName.
  TMob& Mob(const std::string& AName) const {
    const TEnterpriseList& enterprises = Plan().GetEnterprises();
    for (int i = 0; i < enterprises.GetMobCount(); ++i)
      if (enterprises.GetMob(i)->LongName().ends_with(": " + AName)) return *enterprises.GetMob(i);
    throw std::logic_error("no mob " + AName);
  }
  // The farm's tagged stream.
  std::string Tagged() const {
    TMemoryStream stream;
    Farm.WriteStream2(stream);
    return stream.AsString();
  }
};

// Ticks the items whose names end in ": " + AName (mobs) or are AName (blocks, enterprises, feeds) and unticks the
// rest.
inline void Tick(TModify& ATool, const std::vector<std::string>& ANames) {
  for (int i = 0; i < ATool.Count(); ++i) {
    const std::string& name = ATool.GetItem(i)->GetName();
    bool ticked = false;
    for (const std::string& wanted : ANames) ticked = ticked || name == wanted || name.ends_with(": " + wanted);
    ATool.GetItem(i)->SetSelected(ticked);
  }
}

// What a search run on its thread did: its passes (progress notices), its finish notices and the error text.
struct TSearchRun {
  int Passes = 0;
  int Finished = 0;
  std::string Error;
};

// Lists the items, refreshes them and runs the search on its thread to the end; AOnPass sees each pass's number on
// the worker (it may ask the search to stop). ATick chooses the items first.
inline TSearchRun RunSearch(TModify& ATool, const std::function<void(TModify&)>& ATick,
                            const std::function<void(TModify&, int)>& AOnPass = {}) {
  TSearchRun run;
  ATool.FillObjectList();
  ATool.UpdateDisplayData();
  if (ATick) ATick(ATool);
  ATool.SetOnProgress([&](TModify& ASender) {
    ++run.Passes;
    if (AOnPass) AOnPass(ASender, run.Passes);
  });
  ATool.SetOnFinished([&](TModify&, const std::string& AError) {
    ++run.Finished;
    run.Error = AError;
  });
  ATool.Start();
  ATool.Join();
  return run;
}
