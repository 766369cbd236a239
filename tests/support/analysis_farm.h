#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/month_final.h"
#include "model/events/month_initial.h"
#include "model/events/sale.h"
#include "model/events/shear.h"
#include "model/events/sub_month_final.h"
#include "model/events/sub_month_initial.h"
#include "model/events/transfer_out.h"
#include "model/events/unit_move2.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/finance/plan_financial_period.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/periods/compound_field.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/period_list.h"
#include "model/periods/period_list_set.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/velvet.h"
#include "support/enterprise_plan.h"
#include "support/period_builder.h"
#include "support/stretch_mobs.h"

// A small open farm for the analyses, built through the model's API: a sheep enterprise with stretch mobs (their
// mob periods laid out from tables, see TStretchMobs) whose events the test adds by hand, month openings and closings
// included, and the plan's own lists filled by hand when a test asks, so that figures can be worked by hand. Run and display ranges start at AStartCode and last ACount months.
class TAnalysisFarm {
public:
  explicit TAnalysisFarm(int AStartCode = 202401, int ACount = 3) : Farm(AStartCode, ACount, true), Mobs(Farm) {}
  TAnalysisFarm(const TAnalysisFarm&) = delete;
  TAnalysisFarm& operator=(const TAnalysisFarm&) = delete;

  TCalendar& Cal() const { return Farm.Farm->GetCalendar(); }
  void SetDisplay(int AStartCode, int ACount) const {
    Cal().GetDisplay().SetStart1Code(AStartCode);
    Cal().GetDisplay().SetCount(ACount);
  }

  // A mob of the enterprise on the farm (unit AUnit) with AHead head over the whole run, in a period for each ten-day
  // part of a month as a run makes them.
  TTestMob& AddMob(TEnterprise& AEnterprise, const std::string& AName, int AHead = 100, int AUnit = 0) {
    const TMonthRange& run = Cal().GetRun();
    std::vector<TStretch> stretches;
    int code = run.GetStart1Code();
    for (int m = 0; m < run.GetCount(); ++m, code = NextMonthCode(code))
      for (int part = 1; part <= 3; ++part)
        stretches.push_back({SubMonthStartDay(code, part), SubMonthDays(code, part), AUnit, AHead});
    return Mobs.AddMob(AEnterprise, AName, std::move(stretches));
  }

  // What a mob eats on the farm in a month (kg DM, MJ ME of pasture), its mean head, the live weight and daily gain of
  // a head (kg) and the supplement it eats (kg DM, MJ ME).
  struct TStockMonth {
    float DM = 0;
    float ME = 0;
    float Head = 0;
    float LiveWt = 0;
    float Gain = 0;
    float SuppDM = 0;
    float SuppME = 0;
  };
  // Replaces the mob's stock fill by a hand fill: each ten-day part of a listed run month eats a third of the month's
  // pasture and supplement and holds its head, on the farm; every other part is empty. Any unit's list is filled
  // alike.
  void HandFillStock(TMob& AMob, std::map<int, TStockMonth> AMonths) {
    AMob.GetStockPeriods().SetOnFill([this, months = std::move(AMonths)](TPeriodList& AList) {
      auto& list = static_cast<TStockPeriodList&>(AList);
      list.Clear();
      const TMonthRange& run = Cal().GetRun();
      int code = run.GetStart1Code();
      for (int m = 0; m < run.GetCount(); ++m, code = NextMonthCode(code))
        for (int part = 1; part <= 3; ++part) {
          TStockPeriod& period = list.Add();
          period.SetStartDate(SubMonthStartDay(code, part));
          period.SetEndDate(SubMonthEndDay(code, part));
          const auto month = months.find(code);
          if (month == months.end()) continue;
          TStockSubData& onFarm = period.GetData().GetOnFarm();
          TIntakeSubField& eaten = onFarm.GetDemandInclShed().GetPasture().GetEaten();
          const TStockMonth& m = month->second;
          eaten.GetDM().SetTotal(m.DM / 3);
          eaten.GetME().SetTotal(m.ME / 3);
          TIntakeSubField& supplement = onFarm.GetDemandInclShed().GetSupplement().GetEaten();
          supplement.GetDM().SetTotal(m.SuppDM / 3);
          supplement.GetME().SetTotal(m.SuppME / 3);
          const auto headDays = m.Head * static_cast<float>(SubMonthDays(code, part));
          onFarm.GetNumber().SetTotal(headDays);
          onFarm.GetLiveWt().SetAllTotals(headDays * m.LiveWt);
          onFarm.GetBodyWtGain().SetTotal(headDays * m.Gain);
        }
      list.RefreshSets();
    });
    AMob.GetStockPeriods().Touch();
  }

  // Replaces the fill of one of the plan's list sets by a hand fill: a period for each ten-day part of every run
  // month, its figures set by ASet(period, month code, part) after its dates. Every list of the set fills alike.
  template <class TList, class TPeriodT, class TSet>
  void HandFill(TSet& AListSet, std::function<void(TPeriodT&, int, int)> ASet) {
    AListSet.SetOnFill([this, set = std::move(ASet)](TPeriodList& AList) {
      auto& list = static_cast<TList&>(AList);
      list.Clear();
      const TMonthRange& run = Cal().GetRun();
      int code = run.GetStart1Code();
      for (int m = 0; m < run.GetCount(); ++m, code = NextMonthCode(code))
        for (int part = 1; part <= 3; ++part) {
          TPeriodT& period = list.Add();
          period.SetStartDate(SubMonthStartDay(code, part));
          period.SetEndDate(SubMonthEndDay(code, part));
          if (set) set(period, code, part);
        }
      list.RefreshSets();
    });
    AListSet.Touch();
  }
  void HandFillLand(std::function<void(TLandPeriod&, int, int)> ASet) {
    HandFill<TLandPeriodList>(*Farm.Plan.GetLandPeriods(), std::move(ASet));
  }
  void HandFillModel(std::function<void(TModelPeriod&, int, int)> ASet) {
    HandFill<TModelPeriodList>(*Farm.Plan.GetModelPeriods(), std::move(ASet));
  }
  void HandFillFinancial(std::function<void(TPlanFinancialPeriod&, int, int)> ASet) {
    HandFill<TPlanFinancialPeriodList>(*Farm.Plan.GetFinancialPeriods(), std::move(ASet));
  }
  // The plan's own stock list (not its mobs').
  void HandFillPlanStock(std::function<void(TStockPeriod&, int, int)> ASet) {
    HandFill<TStockPeriodList>(*Farm.Plan.GetStockPeriods(), std::move(ASet));
  }

  // A pastoral block of AArea ha.
  TPastoralBlock& AddBlock(const std::string& AName, float AArea = 100) {
    auto& block = static_cast<TPastoralBlock&>(*Farm.Plan.GetPastoralBlocks().AddItem());
    block.SetName(AName);
    block.SetArea(AArea);
    return block;
  }
  // An application of ANitrogen kg N of AType over 10 ha of the block on ADay.
  static TNitrogen& AddNitrogen(TPastoralBlock& ABlock, int ADay, float ANitrogen, TFertType AType) {
    auto& nitrogen = *static_cast<TNitrogen*>(ABlock.GetNitrogen().AddItem());
    nitrogen.SetDate1(ADay);
    nitrogen.SetArea(10);
    nitrogen.SetRate(ANitrogen / 10);
    nitrogen.SetFertType(AType);
    return nitrogen;
  }

  TEnterprisePlan Farm;
  TStretchMobs Mobs;
};

// Events added by hand, each followed by a refresh of the mob's event sets.
namespace analysis_events {

template <class T>
T& Add(TMob& AMob, int ADay, const std::function<void(T&)>& ASet) {
  auto& event = *static_cast<T*>(AMob.GetEvents().AddEvent(&T::ClassInfo()));
  event.SetEventDate(ADay);
  ASet(event);
  AMob.GetEvents().RefreshSets();
  return event;
}

// An opening or closing event (TMonthInitial, TSubMonthInitial, TMonthFinal, TSubMonthFinal) of AHead adults.
template <class T>
T& AddCount(TMob& AMob, int ADay, int AHead, float ALiveWt = 40, float AWoolWt = 0) {
  return Add<T>(AMob, ADay, [&](T& AEvent) {
    AEvent.GetAdult().SetNumber(AHead);
    AEvent.GetAdult().SetLiveWt(ALiveWt);
    AEvent.GetAdult().SetWoolWt(AWoolWt);
  });
}

// Month opening on the first day and closing on the last of the month AMonthCode.
inline void AddMonthCounts(TMob& AMob, int AMonthCode, int AOpen, int AClose, float ALiveWt = 40) {
  AddCount<TMonthInitial>(AMob, SubMonthStartDay(AMonthCode, 0), AOpen, ALiveWt);
  AddCount<TMonthFinal>(AMob, SubMonthEndDay(AMonthCode, 0), AClose, ALiveWt);
}

// A disposal whose adults (or offspring) are AHead head at the model weights given per head.
template <class T>
T& AddDisposal(TMob& AMob, int ADay, int AHead, float ALiveWt, float ACarcWt, float AWoolWt, bool AOffspring = false) {
  return Add<T>(AMob, ADay, [&](T& AEvent) {
    TDisposeAge& part = AOffspring ? AEvent.GetOffspring() : AEvent.GetAdult();
    part.SetModelNum(AHead);
    part.ModelLiveWt = ALiveWt;
    part.ModelCarcWt = ACarcWt;
    part.WoolWt = AWoolWt;
  });
}

// A shearing of AHead head at AFleece kg each, as the run would leave it.
inline TShear& AddShearing(TMob& AMob, int ADay, int AHead, float AFleece) {
  return Add<TShear>(AMob, ADay, [&](TShear& AShear) {
    AShear.InitialCount = AHead;
    AShear.ModelFleeceWeight = AFleece;
  });
}

// A velveting of AHead head at AVelvet kg each, recorded.
inline TVelvet& AddVelveting(TMob& AMob, int ADay, int AHead, float AVelvet) {
  return Add<TVelvet>(AMob, ADay, [&](TVelvet& AEvent) {
    AEvent.SetActualNumberVelveted(AHead);
    AEvent.SetActualVelvetWeight(AVelvet);
  });
}

// A move of AHead adults from unit AFrom to unit ATo, as the run leaves it.
inline TUnitMove2& AddUnitMove(TMob& AMob, int ADay, int AFrom, int ATo, int AHead, float ALiveWt = 40) {
  return Add<TUnitMove2>(AMob, ADay, [&](TUnitMove2& AMove) {
    AMove.SetDestIndex(ATo);
    AMove.SourceIndex = AFrom;
    AMove.GetAdult().SetNumber(AHead);
    AMove.GetAdult().SetLiveWt(ALiveWt);
  });
}

}  // namespace analysis_events
