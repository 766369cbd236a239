#pragma once

#include <string>
#include <vector>

#include "analysis/qa/qa_input.h"

class TCalendar;
class TEnterprise;
class TMob;
class TPlan;

// The quality checks' input over a real plan. The plan's mobs and enterprises are listed when it is made, and a
// mob's events the first time they are asked for, so it lives for one fill and the plan must not change meanwhile;
// periods and results are read when asked, and reading them may run the plan's model. A mob's events are those of
// its display range that the checks read (sales, purchases, shearings, transfers and weighings): the run's own
// openings and closings of every month are passed over. A plan outside a farm has no months.
class TPlanQAInput : public TQAInput {
public:
  explicit TPlanQAInput(TPlan& APlan);

  std::string GetPlanName() override;
  bool GetMonitoring() override;
  int GetRunCount() override;
  int GetDisplayCount() override;
  int GetDisplayCode(int AIndex) override;
  bool GetDisplayFuture(int AIndex) override;
  int GetCurrentCode() override;
  float GetGrowth(int AMonthCode) override;
  bool GetAnyCover(int AMonthCode) override;

  int GetSuppCount() override;
  bool GetSuppHasFeed(int ASupp) override;
  TFeedClass GetSuppFeedClass(int ASupp) override;
  std::string GetSuppCaption(int ASupp) override;
  float GetSuppTotalBought(int ASupp) override;
  float GetSuppPctOfDemand(int ASupp, int AMonthCode) override;

  int GetBlockCount() override;
  std::string GetBlockName(int ABlock) override;
  bool GetBlockCropAreaExceeded(int ABlock) override;

  int GetMobCount() override;
  std::string GetMobName(int AMob) override;
  TSpecies GetMobSpecies(int AMob) override;
  TSexType GetMobSex(int AMob) override;
  bool GetMobMixedAge(int AMob) override;
  TOwnership GetMobOwnership(int AMob) override;
  bool GetMobHasContract(int AMob) override;
  float GetMobGrazingDollars(int AMob) override;
  bool GetMobHasPeriods(int AMob, int AMonthCode) override;
  float GetMobGain(int AMob, int AMonthCode) override;
  int GetEventCount(int AMob) override;
  TQAEvent GetEvent(int AMob, int AEvent) override;
  int GetMatingCount(int AMob) override;
  TQAMating GetMating(int AMob, int AMating) override;

  int GetEnterpriseCount() override;
  std::string GetEnterpriseName(int AEnterprise) override;
  TSpecies GetEnterpriseSpecies(int AEnterprise) override;
  float GetEnterpriseRevenue(int AEnterprise) override;
  float GetEnterpriseEaten(int AEnterprise) override;

private:
  struct TPlanMob {
    TMob* Mob;
    TSpecies Species;  // the enterprise's
    bool EventsRead = false;
    std::vector<TQAEvent> Events;
  };
  TMob& Mob(int AMob) const { return *FMobs.at(static_cast<size_t>(AMob)).Mob; }
  const std::vector<TQAEvent>& Events(int AMob);
  TEnterprise& Enterprise(int AEnterprise) const { return *FEnterprises.at(static_cast<size_t>(AEnterprise)); }

  TPlan& FPlan;
  TCalendar* FCal;  // the farm's; none outside a farm
  std::vector<TEnterprise*> FEnterprises;
  std::vector<TPlanMob> FMobs;
};
