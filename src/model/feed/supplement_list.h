#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/series/daily_cache.h"
#include "model/core/farm_list.h"
#include "model/feed/feed.h"

class TDailySingle;
class TPlan;
class TPlanMobsQuery;
class TSupplement;

// A plan's supplements, one per feed that the plan feeds, grows, buys or sells, and what they share: the feeding of
// mobs and of allocation units (rebuilt on demand after TouchMobFeeding and TouchUnitFeeding), the mobs' ME demand by
// ten-day part (MJ, totals per part; two series owned here but outside the object tree, so neither announced nor
// undone), and the quality and utilisation of all supplement fed, cached per part.
//
// The mobs are those of the plan's mob query (SetMobs; none while it is unset). A change notice of the list marks the
// demand and caches stale and, unless the list is rebuilding its own feeding or members, touches the plan's derived
// data and climbs on; it is ignored while suppressed. Empty supplements are purged before either binary stream is
// written, except while NoPurge is set or a backup is written (GetSavingBackup); JSON does not purge.
class TSupplementList : public TFarmList {
  UNDO_CLASS(TSupplementList, TFarmList)
public:
  explicit TSupplementList(TUndoObject* AParent);
  ~TSupplementList() override;

  TPlan* GetPlan() const;
  TPlanMobsQuery* GetMobs() const { return FMobs; }
  void SetMobs(TPlanMobsQuery* AMobs) { FMobs = AMobs; }
  TSupplementList* GetExtendTemplate() const { return FExtendTemplate; }
  void SetExtendTemplate(TSupplementList* AValue) { FExtendTemplate = AValue; }
  bool GetIntact() const { return FIntact; }
  bool GetNoPurge() const { return FNoPurge; }
  void SetNoPurge(bool AValue) { FNoPurge = AValue; }
  bool GetRefreshing() const { return FRefreshing; }
  bool GetMobFeedingIntact() const { return FMobFeedingIntact1; }
  bool GetUnitFeedingIntact() const { return FUnitFeedingIntact1; }
  bool GetMobDemandsIntact() const { return FMobDemandsIntact; }

  TUndoObject* AddItem() override;
  TSupplement* GetSupp(int AIndex) const;
  TSupplement* FindByFeed(const TFeed* AFeed) const;
  TSupplement& FindOrCreateByFeed(TFeed* AFeed);

  void UpdateFromMobs();
  void UpdateFromUnits();
  void TouchMobFeeding() { FMobFeedingIntact1 = false; }
  void TouchUnitFeeding() { FUnitFeedingIntact1 = false; }
  void CalculateMobDemands();
  void TouchMobDemands() { FMobDemandsIntact = false; }
  // The mobs' total and net ME demand of a part (MJ), after CalculateMobDemands.
  float GetMobDemandME(int ACode, int APart);
  float GetNetDemandME(int ACode, int APart);
  float GetPctOfDemand1(int ACode, int APart, int ACategory);
  float MaxDemand();  // kg standard DM per month

  float GetQuality(int ACode, int APart);  // MJ ME/kg DM
  float GetUtilisation(int ACode, int APart);  // percent
  float GetFedToMobsDM(int ACode, int APart, bool AUtilised);
  float GetFedToUnitsDM(int ACode, int APart, bool AUtilised);
  float GetFedToFarmDM(int ACode, int APart, bool AUtilised);
  float GetFedToMobsME(int ACode, int APart, bool AUtilised);
  float GetFedToUnitsME(int ACode, int APart, bool AUtilised);
  float GetFedToFarmME(int ACode, int APart, bool AUtilised);
  float GetFedToMobsStdDM(int ACode, int APart, bool AUtilised);
  float GetFedToUnitsStdDM(int ACode, int APart, bool AUtilised);
  float GetFedToFarmStdDM(int ACode, int APart, bool AUtilised);
  float GetFedToMobsStdDM1(int ACode, int APart, int ACategory, bool AUtilised);
  float GetFedToUnitsStdDM1(int ACode, int APart, int ACategory, bool AUtilised);
  float GetFedToFarmStdDM1(int ACode, int APart, int ACategory, bool AUtilised);
  float GetPctBought(int ACode, int APart);  // a fraction
  float GetDailyDMPerHa(int ACode, int APart);  // kg standard DM/ha/day
  float Cost();
  float Income();
  float GetCostByClass(TFeedClass AClass);
  float GetIncomeByClass(TFeedClass AClass);
  float DMSold();
  bool GetBeingFed(const TFeed* AFeed);
  bool GetBeingProduced(const TFeed* AFeed);
  bool GetInUse(const TFeed* AFeed);
  bool GetDisplayInUse(const TFeed* AFeed);

  void Refresh();
  void TouchAll();
  void UnmarkAll();
  void PurgeEmptySupplements();
  void PurgeSupplementForFeed(const TFeed* AFeed);
  void IncludeCrops();
  void IncludeMobs();
  // After the run grew by AMonths at its end: the new months take the template plan's fed-to-farm, bought and sold.
  void Extend(int AMonths);
  void DropAfter(int ACode);
  void DropBefore(int ACode);
  void MoveYear(int AYears);
  // Files older than half-month rations' end: every ration of every mob becomes fed-to-farm of its month.
  void ConvertFromRations();

  void Change() override;
  void Undo(double ABackTo) override;
  int GetSize() const override;
  void WriteStream(TMemoryStream& AStream) const override;
  void WriteStream2(TMemoryStream& AStream) const override;

private:
  // Purges unless a backup is being written (the binary writers' step).
  void PurgeBeforeWrite() const;
  template <class TGetter>
  float SumOver(TGetter AGet, int ACategory) const;
  float DemandPercent(int ACode, int APart, double AStdDM);

  TSupplementList* FExtendTemplate = nullptr;  // not owned
  TPlanMobsQuery* FMobs = nullptr;  // not owned
  bool FIntact = false;
  TDailySingleCache FQualCache;
  TDailySingleCache FUtilCache;
  bool FMobFeedingIntact1 = false;
  bool FUnitFeedingIntact1 = false;
  bool FNoPurge = false;
  std::unique_ptr<TDailySingle> FMobDemandME;  // MJ per part; no parent
  std::unique_ptr<TDailySingle> FNetDemandME;  // MJ per part; no parent
  bool FMobDemandsIntact = false;
  // What the last demand sums read of one mob's all-units periods, by the run count that names their layout (TMob::
  // GetPeriodRuns), with the list's fill stamp (a test may lay periods out without a run): for every part of the run
  // months in order, the total and net ME of each period of the part's set, in the set's order. A mob whose periods
  // are as they were adds these again instead of asking its periods: the sums take the same values in the same
  // order. The debug build asks the periods too and raises when one differs.
  struct TMobDemandTerms {
    std::uint64_t FillStamp = 0;
    std::vector<std::uint32_t> PartEnds;  // per part of the run months, where its terms end
    std::vector<std::pair<double, double>> Terms;  // total and net ME (MJ)
  };
  bool FSummingDemands = false;
  std::vector<int> FDemandCodes;  // the run months the kept terms are laid out by
  std::unordered_map<std::uint64_t, TMobDemandTerms> FMobDemandTerms;
  bool FRefreshing = false;
};
