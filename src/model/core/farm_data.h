#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "common/persist/store_object.h"
#include "model/core/model_lock.h"
#include "model/stock/livestock_species.h"
#include "model/stock/run_stability_query.h"

class TAggregatePlan;
class TAppLog;
class TCalendar;
class TFarm;
class TFarmContext;
class TFeatureSet;
class TMobCluster;
class TOpenFarmList;
class TPastureLibrary;
class TCloudData;
class TCloudServices;
class TProxy;
class TPeriodList;
class TSingleShotTimer;
class TStability;
class TTimeKeeper;

// The set of farms open in the program: the open farms (its one tree child, so a snapshot or undo taken on the set
// reaches every farm) and the current one, the set's calendar (run range the union of the farms' runs, display range
// chosen from their intersection, years optionally aligned), the end of the change chain and the services shared by
// the farms (application log, feature switches, run timer, a farm context of region 0). The set itself is never
// stored: each farm has its own file.
//
// Change chain: every change notice of a farm climbs to the set, which stops its change timer and, unless the set is
// suppressed, suspended, being created or temporary (a pending notice is then dropped), confirms the undo log's
// pending entry and starts the timer again; 100 ms after the last notice of a burst, the aggregate plan's lists are
// touched and OnChange fires once. The timer
// comes from the program's timer factory (platform/timer), which must be installed before a set is created.
//
// Mob results: every mob's period lists fill through the set's mob-run slot, which holds RunMobs: a farmlet's list is
// built from the mob's all-units list, and reading an all-units list runs the cluster of mobs linked to that mob
// (TMobCluster) with the set's notices suppressed. The runs report how far their exchanged figures have settled to the
// set's stability record (the run's stability query); a mob whose Unstable flag changes marks the set's tree changed,
// and a cluster run that changed one fires OnTreeChange.
//
// One global instance lives from start-up to shut-down (CreateGlobalFarmData, GetFarmData); other instances are made
// for short-lived work and freed by their maker. The set owns the pasture growth library, created and freed with it.
// The set owns the aggregate plan too (Combined), whose lists the change timer touches before OnChange. The global set
// also owns the cloud services the program's start installs (InstallCloudServices): the user's proxy settings
// (GetProxy) and the manifest root of the user's cloud farms (GetCloud), freed last; other sets have neither.
//
// Main thread only (the thread that created the set), with one exception: a worker thread may change and run a plan
// (a Modify search) while it holds the set's model lock (GetModelLock), which the main thread then takes for any model
// read of its own. Notices stay on the main thread: a change notice, a status notice or a tree-change notice that
// reaches the set on another thread is only recorded (the change timer, the undo log and the window's handlers are
// not touched), and ResumeNotices, called by the main thread once the worker is done, gives them: the status notice
// and the tree-change notice once each if they came, then one change notice.
class TFarmData : public TStoreObject, public TRunStabilityQuery {
  UNDO_CLASS(TFarmData, TStoreObject)
public:
  using TNotifyEvent = std::function<void(TFarmData& ASender)>;
  static constexpr int kChangeDelay = 100;  // ms

  explicit TFarmData(TUndoObject* AParent);
  ~TFarmData() override;

  // Membership.
  // Appends a new empty farm named by the list ("Farm 1" in an empty set), saved and current; realigns calendars.
  TFarm& AddFarm();
  // Frees the current farm, if any, realigns calendars and resolves transfers on the global set.
  void CloseCurrent();
  // Frees every farm, realigns calendars and fires OnChange at once.
  void CloseAll();
  // The current farm: nullptr with no farm; the first farm when one farm is open or the stored one is not open.
  TFarm* GetCurrent();
  void SetCurrent(TFarm* AFarm) { FCurrent = AFarm; }
  // The first farm that is not the current one; nullptr with fewer than two farms.
  TFarm* NextCurrent();
  TFarm* Base() const;  // the first farm
  bool Any() const;
  bool None() const { return !Any(); }

  // Queries over the open farms.
  bool AllSaved() const;
  bool AllSameFarm() const;
  bool AllUK() const;
  // Whether some enterprise of some plan of some farm is not dairy; whether some farm has an enterprise of a species
  // of ASpecies (TFarm::GetAnyBySpecies).
  bool AnyNonDairy() const;
  bool AnyBySpecies(const TSpeciesSet& ASpecies) const;
  // The first farm's context when every farm lies in the UK, else the set's own (region 0).
  TFarmContext& GetContext() const;
  bool GetHideMinCover() const;
  int EarliestStartYear() const;  // the calendar year in which the set's run starts
  // Whether some farm's run fails to cover the set's display range (its years shifted by its CalDelta).
  bool RangeWarning() const;

  // Operations over the open farms.
  void Change() override;
  void StatusChanged();
  // On the main thread, the notices recorded on other threads since the last call: status, tree change, then one
  // change notice (each only if it came). Nothing when none came.
  void ResumeNotices();
  // The change notice at once, instead of at the end of the change timer's delay: stops the timer, touches the
  // aggregate plan's lists and calls OnChange. A window that kept OnChange detached while a tool changed the model
  // gives its one notice so.
  void NotifyChangeNow() { ChangeTimerFired(); }
  TModelLock& GetModelLock() { return FModelLock; }
  bool OnMainThread() const { return std::this_thread::get_id() == FMainThread; }
  bool GetAlignYears() const { return FAlignYears; }
  // A different value is stored, the calendars realigned and a change notice sent.
  void SetAlignYears(bool AValue);
  void AlignCalendars();
  void MarkAllAsSaved();
  // Every farm's TouchAll, in list order, then the aggregate plan's.
  void TouchAll();
  // The aggregate plan's sets rebuilt from the calendar.
  void RefreshSets();
  void RebuildIcons();
  void BuildCompareNames();
  // Splits every farm that holds more than one plan into an "Actual" copy (its last plan) and a "Plan" farm (the
  // rest); with AMessage a warning says so. True when a farm was split.
  bool SplitPlans(bool AMessage);
  // Links the stock transfers between the open farms, keeps the saved state of a lone farm, and ends with a snapshot.
  void ResolveAllTransfers();

  TOpenFarmList& GetFarms() const { return *FFarms; }
  TCalendar& GetCal() const { return *FCal; }
  // The sum of the open farms' current plans. FindCombined is nullptr while the set is being freed.
  TAggregatePlan& GetCombined() const { return *FCombined; }
  TAggregatePlan* FindCombined() const { return FCombined.get(); }
  TAppLog& GetAppLog() const { return *FAppLog; }
  TFeatureSet& GetFeatures() const { return *FFeatures; }
  TTimeKeeper& GetTimeKeeper() const { return *FTimeKeeper; }
  TPastureLibrary& GetPastureLibrary() const { return *FPastureLibrary; }
  // The installed cloud services (InstallCloudServices): none in other sets, nor in the global set before the
  // program's start installs them. The user's proxy settings and the manifest root are theirs; nullptr without them.
  TCloudServices* GetCloudServices() const { return FCloudServices.get(); }
  void SetCloudServices(std::unique_ptr<TCloudServices> AServices);
  TProxy* GetProxy() const;
  TCloudData* GetCloud() const;
  bool GetExpanded() const { return FExpanded; }
  void SetExpanded(bool AValue) { FExpanded = AValue; }
  bool GetTreeChanged() const { return FTreeChanged; }
  void SetTreeChanged(bool AValue) { FTreeChanged = AValue; }
  bool GetTemporary() const { return FTemporary; }
  void SetTemporary(bool AValue) { FTemporary = AValue; }
  bool GetTempUK() const { return FTempUK; }
  void SetTempUK(bool AValue) { FTempUK = AValue; }
  const std::string& GetLastUsedDir() const { return FLastUsedDir; }
  void SetLastUsedDir(const std::string& AValue) { FLastUsedDir = AValue; }
  bool GetCreating() const { return FCreating; }

  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent AEvent) { FOnChange = std::move(AEvent); }
  // The mob-run slot, through which every mob's mob period lists fill (FillMobPeriods): RunMobs from creation on. A
  // test may put its own run there; an empty slot leaves the lists empty.
  using TRunMobsEvent = std::function<void(TPeriodList& AList)>;
  const TRunMobsEvent& GetOnRunMobs() const { return FOnRunMobs; }
  void SetOnRunMobs(TRunMobsEvent AEvent) { FOnRunMobs = std::move(AEvent); }
  void FillMobPeriods(TPeriodList& AList) {
    if (FOnRunMobs) FOnRunMobs(AList);
  }
  // The fill of a mob period list (ASender): a unit's list (0 and up) is built from the mob's all-units list; the
  // all-units list runs the cluster built around its mob, with TreeChanged cleared first and the set's notices
  // suppressed meanwhile, and fires OnTreeChange afterwards when a mob's Unstable flag changed (not when the run
  // failed: the error goes on to the reader). A list that is not a mob period list, or whose parent is not a mob, is
  // a programming error (std::logic_error).
  void RunMobs(TPeriodList& ASender);
  TMobCluster& GetCluster() const { return *FCluster; }
  // The stability record of the cluster run, into which the mobs' runs report.
  TStability& GetStability() const;
  // The run's stability query of the mobs below the set: the global set's record, since every mob's run goes through
  // the global set's cluster (this set's own when there is no global set).
  TStability& GetRunStability() override;
  void SetOnStatusChange(TNotifyEvent AEvent) { FOnStatusChange = std::move(AEvent); }
  void SetOnTreeChange(TNotifyEvent AEvent) { FOnTreeChange = std::move(AEvent); }
  const TNotifyEvent& GetOnTreeChange() const { return FOnTreeChange; }
  // The change timer, for tests and the console run that advances it.
  TSingleShotTimer& GetChangeTimer() const { return *FChangeTimer; }

  int GetChildCount() const override { return TStoreObject::GetChildCount() + 1; }
  TUndoObject* GetChild(int AIndex) const override;
  char GetCode() const override { return 'A'; }
  std::string GetCaption() const override { return {}; }
  bool GetCanDelete() const override { return false; }
  bool GetCanDuplicate() const override { return false; }

private:
  void ChangeTimerFired();
  void TreeChanged();

  std::unique_ptr<TSingleShotTimer> FChangeTimer;
  bool FCreating = true;
  TFarm* FCurrent = nullptr;  // not owned; repaired by GetCurrent
  bool FExpanded = true;
  std::unique_ptr<TOpenFarmList> FFarms;
  std::unique_ptr<TCalendar> FCal;
  std::unique_ptr<TFarmContext> FContext;
  std::unique_ptr<TAggregatePlan> FCombined;
  std::unique_ptr<TMobCluster> FCluster;
  TNotifyEvent FOnChange;
  TNotifyEvent FOnStatusChange;
  TNotifyEvent FOnTreeChange;
  TRunMobsEvent FOnRunMobs;
  bool FTreeChanged = false;
  bool FTemporary = false;
  std::unique_ptr<TAppLog> FAppLog;
  std::string FLastUsedDir;
  bool FAlignYears = false;
  std::unique_ptr<TFeatureSet> FFeatures;
  std::unique_ptr<TTimeKeeper> FTimeKeeper;
  std::unique_ptr<TPastureLibrary> FPastureLibrary;
  std::unique_ptr<TCloudServices> FCloudServices;
  bool FTempUK = false;
  TModelLock FModelLock;
  std::thread::id FMainThread = std::this_thread::get_id();
  std::atomic<bool> FWorkerChange{false};
  std::atomic<bool> FWorkerStatus{false};
  std::atomic<bool> FWorkerTreeChange{false};
};

// The program's set of open farms. The start-up code creates it after the product information, the settings store
// and the undo log (CreateGlobalFarmData: it also binds the undo log's OnRatify to the set's application log and
// installs the set's calendar and run timer for the model), then installs the cloud services into it
// (InstallCloudServices, which also installs their manifest root as the program's cloud status and the set's
// application log's cloud), and the shut-down code frees it (FreeGlobalFarmData, which first uninstalls the manifest
// root wherever it is still installed).
// GetFarmData raises std::logic_error when there is none; FindFarmData returns nullptr then.
TFarmData& GetFarmData();
TFarmData* FindFarmData();
TFarmData& CreateGlobalFarmData();
// The global set takes AServices (std::logic_error without a global set or when it has services already).
void InstallCloudServices(std::unique_ptr<TCloudServices> AServices);
void FreeGlobalFarmData();
