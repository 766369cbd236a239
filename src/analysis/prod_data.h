#pragma once

#include <cstdint>
#include <string>

#include "analysis/prod_period.h"
#include "analysis/prod_period_list.h"
#include "model/periods/filter_types.h"
#include "model/stock/livestock_species.h"

class TCalendar;
class TEnterprise;
class TMob;
class TPlan;
class TSpeciesGroup;

// The production tree of a mob, an enterprise, a species group or a plan: the stock that enters and leaves it by
// month, by ten-day part of a month and over the calendar's display range, built from the mobs' events after their
// runs. Each fill makes the periods afresh from the object's calendar (its run range with KPIExtract, else its display
// range) and leaves the switches as the caller set them. A mob grazed off the farm adds nothing unless the fill
// includes off-farm mobs.
class TProdData {
public:
  TProdData();
  TProdData(const TProdData&) = delete;
  TProdData& operator=(const TProdData&) = delete;

  TProdPeriodList& GetMonths() { return FMonths; }
  const TProdPeriodList& GetMonths() const { return FMonths; }
  TProdPeriodList& GetSubMonths() { return FSubMonths; }
  const TProdPeriodList& GetSubMonths() const { return FSubMonths; }
  TProdPeriod& GetDisplay() { return FDisplay; }
  const TProdPeriod& GetDisplay() const { return FDisplay; }

  // Switches, set before a fill.
  bool ValueDeaths = false;     // deaths count as outgoing
  bool ValueLostFound = false;  // losses count as outgoing, finds as incoming
  bool UseModelWts = false;     // disposals, shearings and velvetings at the model's weights
  bool InclAdult = true;        // the adult part of events
  bool InclMinor = true;        // the offspring part of events
  TProductionCode Code = pcPwt;  // what Weight holds
  bool KPIExtract = false;      // periods over the run range instead of the display range
  std::string Name;

  // Empties both lists and zeroes Display.
  void Clear();
  // AUnit: an allocation unit, -1 for all.
  void FillFromMob(TMob& AMob, int AUnit, bool AIncludeOffFarm);
  void FillFromEnterprise(TEnterprise& AEnt, int AUnit, bool AIncludeOffFarm);
  void FillFromGroup(TSpeciesGroup& AGroup, int AUnit, bool AIncludeOffFarm);
  void FillFromPlan(TPlan& APlan, int AUnit, bool AIncludeOffFarm);
  void FillFromPlan1(TPlan& APlan, int AUnit, TSpecies ASpecies, bool AIncludeOffFarm);
  // Display again for the calendar's present display range from the month periods; a display month without a month
  // period adds nothing.
  void BuildDisplay(const TCalendar& ACal);

  void MakePeriods(const TCalendar& ACal);
  void AddMob(TMob& AMob, int AUnit, bool AIncludeOffFarm);
  // Adds the mob's events to one list: the month list takes month openings and closings only, the ten-day list the
  // ten-day ones too.
  void AddMobEvents(TProdPeriodList& AList, TMob& AMob, int AUnit, bool AIsMonthList);

private:
  void BuildMonths(int AFirstCode, int ACount);
  void BuildSubMonths(int AFirstCode, int ACount);

  TProdPeriodList FMonths{this};
  TProdPeriodList FSubMonths{this};
  TProdPeriod FDisplay{this};
};
