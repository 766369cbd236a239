#pragma once

#include <cstdint>
#include <string>

#include "analysis/gh_period.h"
#include "analysis/gh_period_list.h"
#include "analysis/ghg_fert.h"
#include "analysis/ghg_stock.h"
#include "analysis/prod_data.h"
#include "model/stock/livestock_species.h"

class TCalendar;
class TDenomSource;
class TEnterprise;
class TFarmData;
class TMob;
class TMobPeriodSet;
class TNitrogen;
class TPastoralBlock;
class TPlan;
class TProdPeriod;
class TSpeciesGroup;
class TStockPeriodSet;

// The greenhouse-gas tree of a pastoral block (its nitrogen fertiliser), a mob, an enterprise, a species group, a plan
// (or one species of it) or all open farms: emissions by month, by ten-day part of a month and over the display range,
// raw and as carbon-dioxide equivalents. The stock's intake and head come from the mobs' stock periods, the gains that
// enter their nitrogen balance from a production tree of each mob. Each fill builds the tree afresh and sets Name,
// Operand (which answers the denominators) and Farmlet; KPIExtract is the caller's.
//
// A deer mob period outside the years 1900-2099 raises std::runtime_error "invalid year" out of the fill, which
// leaves the tree as far as it got.
class TGHData {
public:
  TGHData();
  TGHData(const TGHData&) = delete;
  TGHData& operator=(const TGHData&) = delete;

  TGHPeriodList& GetMonths() { return FMonths; }
  const TGHPeriodList& GetMonths() const { return FMonths; }
  TGHPeriodList& GetSubMonths() { return FSubMonths; }
  const TGHPeriodList& GetSubMonths() const { return FSubMonths; }
  TGHPeriod& GetDisplay() { return FDisplay; }
  const TGHPeriod& GetDisplay() const { return FDisplay; }

  bool KPIExtract = false;  // periods over the run range instead of the display range
  std::string Name;
  TDenomSource* Operand = nullptr;  // not owned
  int32_t Farmlet = -1;             // the unit of the fill, -1 for all
  int32_t UnknownFerts = 0;         // applications of an unrecognised fertiliser met by the fill
  TGHGFert Fert;                    // scratch calculators
  TGHGStock Stock;

  // Empties both lists and clears the display data.
  void Clear();
  void FillFromBlock(TPastoralBlock& ABlock, int AUnit);
  // The mob whatever its ownership.
  void FillFromMob(TMob& AMob, int AUnit);
  // The mobs not grazed off.
  void FillFromEnterprise(TEnterprise& AEnt, int AUnit);
  void FillFromGroup(TSpeciesGroup& AGroup, int AUnit);
  // The mobs not grazed off, then every pastoral block.
  void FillFromPlan(TPlan& APlan, int AUnit);
  // The mobs not grazed off of the enterprises of one species; no blocks.
  void FillFromPlan1(TPlan& APlan, int AUnit, TSpecies ASpecies);
  // The current plan of each open farm, all units, over the set's calendar.
  void FillFromAllFarms(TFarmData& AData);
  // Display again for the calendar's present display range, from the month periods; a display month without a
  // month period adds nothing.
  void BuildDisplay(const TCalendar& ACal);

  void MakePeriods(const TCalendar& ACal);
  void AddBlock(TPastoralBlock& ABlock, int AUnit);
  void AddNitrogen(TGHPeriodData& AData, const TNitrogen& ANitrogen);
  void AddMob(const TCalendar& ACal, TMob& AMob, int AUnit);
  // AProduction: the mob's production tree over the run (KPIExtract), deaths and lost and found stock valued, product
  // weight, recorded weights, filled for AUnit without off-farm stock; it gives the gains.
  void AddMobPeriods(const TCalendar& ACal, TMob& AMob, TGHPeriodList& AList, int AUnit, bool AIsMonthList,
                     const TProdData& AProduction);
  void AddStockPeriod(const TMob& AMob, const TMobPeriodSet& AMobSet, const TStockPeriodSet& AStockSet,
                      const TProdPeriod* AProdPeriod, TGHPeriodData& ATarget);

private:
  // Starts a fill: no unknown fertilisers, periods made afresh.
  void Begin(const TCalendar* ACal, TDenomSource* AOperand, int AUnit);
  void AddPlanMobs(TPlan& APlan, const TCalendar& ACal, int AUnit, bool AOneSpecies, TSpecies ASpecies);
  void AddPlanBlocks(TPlan& APlan, int AUnit);

  TGHPeriodList FMonths{this};
  TGHPeriodList FSubMonths{this};
  TGHPeriod FDisplay{this};
  TProdData FProduction;  // scratch: the production tree of the mob being added
};
