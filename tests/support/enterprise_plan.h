#pragma once

#include <optional>
#include <string>

#include "common/day_number.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/general.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/transfer_out.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "fake_clock.h"
#include "farm_set_env.h"
#include "test_mob.h"

// A real farm (run and display ranges from AStartCode for ACount months) whose plan holds enterprises of mobs of the
// test species, made through the enterprise and mob lists. The settings store and undo log are installed and the
// clock fixed; with AOpen the farm is one of a global set of open farms (transfers resolve among them), else there is
// no set and period lists never run.
class TEnterprisePlan {
public:
  explicit TEnterprisePlan(int AStartCode = 202007, int ACount = 12, bool AOpen = false)
      : Env(AOpen), Farm(AOpen ? &Env.Set().AddFarm() : &FOwnFarm.emplace(nullptr)), Plan(*Farm->GetPlan()) {
    for (TMonthRange* range : {&Farm->GetCalendar().GetRun(), &Farm->GetCalendar().GetDisplay()}) {
      range->SetStart1Code(AStartCode);
      range->SetCount(ACount);
    }
  }
  TEnterprisePlan(const TEnterprisePlan&) = delete;
  TEnterprisePlan& operator=(const TEnterprisePlan&) = delete;

  TEnterprise& AddEnterprise(TSpecies ASpecies = spSheep, const std::string& AName = "") {
    auto& enterprise = *static_cast<TEnterprise*>(Plan.GetEnterprises().AddItem());
    enterprise.SetSpecies(ASpecies);
    if (!AName.empty()) enterprise.SetName(AName);
    return enterprise;
  }

  // A mob of the enterprise's species named AName from the run's first month.
  TTestMob& AddMob(TEnterprise& AEnterprise, const std::string& AName) {
    auto& mob = *static_cast<TTestMob*>(AEnterprise.GetMobs().AddSpeciesItem(AEnterprise.GetSpecies()));
    mob.GetNames().SetByCode(FirstCode(), AName);
    return mob;
  }

  int FirstCode() const { return Farm->GetCalendar().GetRun().GetStart1Code(); }
  void SetLongTerm(bool AValue) { Farm->GetGeneral().SetLongTerm(AValue); }

  TFakeClock Clock{EncodeDate(2021, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TTestSpecies Species;

private:
  std::optional<TFarm> FOwnFarm;

public:
  TFarm* Farm;
  TPlan& Plan;
};

// A transfer out of AFrom on ADate to the mob named AToName of the same enterprise and farm.
inline TTransferOut& AddTestTransfer(TMob& AFrom, const std::string& AToName, double ADate) {
  auto& transfer = *static_cast<TTransferOut*>(AFrom.GetEvents().AddEvent(&TTransferOut::ClassInfo()));
  transfer.SetEventDate(ADate);
  transfer.GetDest().GetMobPart().SetName(AToName);
  AFrom.GetEvents().RefreshSets();
  return transfer;
}
