#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/cache_single.h"
#include "model/core/farm_object.h"
#include "model/core/plan_query.h"
#include "model/core/plan_results_query.h"
#include "model/core/unit_cache.h"
#include "model/events/mob_plan_query.h"
#include "model/events/remote_mob.h"
#include "model/feed/pasture_quality_query.h"
#include "model/feed/unit_mob_query.h"
#include "model/land/cover_log_owner.h"
#include "model/land/decay_owner_query.h"
#include "model/land/nitrogen_price_query.h"
#include "model/land/paddock_list_owner.h"
#include "model/stock/mob_plan_cost_query.h"
#include "model/finance/account_owner_query.h"
#include "model/finance/expense_plan_query.h"
#include "model/finance/plan_financial_source.h"
#include "model/periods/allocation_owner.h"
#include "model/periods/area_source.h"
#include "model/periods/model_list_owner.h"
#include "model/periods/stock_merge_memo.h"
#include "model/stock/persist_mob.h"

class TAccountList;
class TBlocks;
class TCoverLogList;
class TDemandPeriodListSet;
class TLandPeriodListSet;
class TMob;
class TModelPeriodListSet;
class TMonthPeriodList;
class TPastoralBlock;
class TPeriodList;
class TPlanFinancialData;
class TPlanFinancialPeriodList;
class TPlanFinancialPeriodListSet;
class TStockPeriodListSet;
class TTreeViewUtil;
class TConstraintList;
class TEnterpriseList;
class TCoverEventList;
class TBlockCoverEventList;
class TCoverLog;
class TDairyShare;
class TDecayList;
class TExpensePlan;
class TExpenseYear;
class TFarm;
class TFarmContext;
class TFarmletData;
class TMobSystemList;
class TMultiBlockPastureModel;
class TOldCoverData;
class TOverseerPlanFields;
class TPaddockList;
class TPastoralBlockList;
class TSpeciesGroupList;
class TSupplementList;
class TPastureModel;
class TImportFlags;
class TImportMob;
class TQAIssueList;
class TUndoBoolean;
class TUndoByte;
class TUndoInteger;
class TUndoObjectPointer;
namespace mating_report {
class TMatingPeriodGroup;
}

// How stock is valued for the capital value; stored as one byte.
enum TCapValMethod : uint8_t { cmStoreFixed = 0, cmTax = 1, cmStore = 2, cmZero = 3, cmDefra = 4 };

// The caption of a method ("Fixed Month Store Price", "Tax Value", "Store Price", "Zero", "% of Market"); empty for
// another value.
std::string CapValMethodCaption(int AMethod);

// One model of a farm: its settings, its land and stock (as their classes are built) and the farmlets. A plan lives
// in its farm's plan list and is created under it, so the creation defaults can ask the farm's context and calendar;
// a plan made outside a farm (tests) skips them.
//
// The plan owns its own paddocks (those in no block), the farm cover log, the measuring occasions (cover events), the
// older form of its covers and its pastoral, forestry and other blocks; it answers its farm log's and its paddocks'
// questions (TCoverLogOwner, TPaddockListOwner) and lists the pastoral blocks' logs and every paddock's log below the
// farm log. The older covers ("Cover") are refreshed from the farm log before the legacy and tagged streams are
// written, and converted into the farm log and own paddocks after a legacy or tagged read that found no farm log;
// JSON does neither. It answers what its blocks and crops ask of it: the decay lists (TDecayOwnerQuery), the
// controlled pasture quality (TPastureQualityQuery) and its results (TPlanResultsQuery), the nitrogen price
// (TNitrogenPriceQuery) and the animal-health cost (TMobPlanCostQuery) of its expense year.
//
// Results on demand (plan_fills.cpp): the plan owns its derived lists, all stale at creation and filled by its own
// handlers when read: the stock, land, model (with the block-average list) and financial list sets, the feed-demand
// set (one intact flag for the whole set, filled by DemandPeriods), the month sums and mating lists of sheep, beef and
// deer. A change of any child marks them, the caches and the tree widths stale (Change); nothing is worked out until
// a reader asks. The lists' unit questions (TAllocationOwner: the mobs' allocations for stock, the pastoral blocks'
// for land), their areas (TAreaSource: a unit's pastoral area and land list) and the model set's questions
// (TModelListOwner) are answered here, and so are the financial fill's (TPlanFinancialSource) and the accounts'
// (TAccountOwnerQuery).
//
// Children, by index: 26, with fixed tagged ids and names (JSON key: the name with its first letter lowered):
// Name 0, Accounts 5, Unlocked 6, OldBlocks 7, CapValMethod 8, CapValMonthCode 9, Cover 10, Current 11,
// Enterprises 12, ExpensePlan 13, IsActual 14, IsPlan 15, Sharing 16, Show 17, ScheduleIndex 18, Supps 19, QA 20,
// Overseer 21, FixSubstitution 22, Farmlets 23, MobSystems 24, Paddocks2 25, Covers 26, CoverEvents 27, Blocks 28,
// Decay 29. JSON leaves out Accounts, Unlocked, Current, IsActual, IsPlan, Sharing and Show. OldBlocks is the
// pastoral group's list, which Blocks holds too: a file holding either fills the pastoral group. The import flags
// (ImportFlags) are the plan's own but neither a child nor stored. The JSON writer's extended output adds
// "StockPeriods", "LandPeriods", "ModelPeriods" and "FinancialPeriods", each filled first.
//
// Changes are ignored while the plan is being constructed. Readers throw TReadError.
class TPlan : public TFarmObject,
              public TPlanQuery,
              public TCoverLogOwner,
              public TPaddockListOwner,
              public TMobPlanQuery,
              public TEnterpriseOwnerQuery,
              public TMobPositionQuery,
              public TUnitMobQuery,
              public TDecayOwnerQuery,
              public TPastureQualityQuery,
              public TPlanResultsQuery,
              public TNitrogenPriceQuery,
              public TMobPlanCostQuery,
              public TAllocationOwner,
              public TAreaSource,
              public TModelListOwner,
              public TPlanFinancialSource,
              public TAccountOwnerQuery,
              public TExpensePlanQuery {
  UNDO_CLASS(TPlan, TFarmObject)
public:
  explicit TPlan(TUndoObject* AParent);
  ~TPlan() override;

  // The plan's farm as a TFarm; nullptr outside one.
  TFarm* GetOwnerFarm() const;
  // The nearest plan on the chain AObject, parent, ... root; nullptr if none.
  static TPlan* GetOwnerPlan(const TUndoObject* AObject);

  // True when the plan's own flag is off or its farm is read-only.
  bool GetLocked() const override;
  void SetLocked(bool AValue);
  bool GetActive() const;  // the farm's Active; true outside a farm
  TFarmContext* GetContext() const;  // the farm's context; nullptr outside a farm
  bool GetShowFarmlets() const override;
  bool GetShowSpecies() const;
  bool GetShowBlockGroups() const;

  // A stored cmDefra reads as cmStoreFixed outside the United Kingdom.
  TCapValMethod GetCapValMethod() const;
  // The stored value (child "CapValMethod"), as the user chose it whatever the farm's country.
  TCapValMethod GetStoredCapValMethod() const;
  void SetCapValMethod(TCapValMethod AValue);
  // In the United Kingdom the month code of the run's first April (of the run's start when it holds no April);
  // elsewhere the stored value.
  int32_t GetCapValMonthCode() const;
  void SetCapValMonthCode(int32_t AValue);
  int32_t GetScheduleIndex() const;
  void SetScheduleIndex(int32_t AValue);
  // The position of the first enterprise's own price set; with no enterprise that names one, 0 when the farm has any
  // price set, else -1.
  int32_t GetScheduleIndex1() const;
  // The name of the price set the enterprises use, "(multiple)" when their names differ; empty without enterprises.
  std::string GetScheduleName() const;
  // The species of the enterprises, each once in order of first use, joined by "/" ("Sheep/Beef").
  std::string GetSpeciesList() const;
  std::string GetOverrideLabel() const { return "Actual"; }
  bool GetFixSubstitution() const;
  void SetFixSubstitution(bool AValue);
  bool GetIsActual() const;
  bool GetIsPlan() const;
  bool GetCurrent() const;
  bool GetShow() const;
  TUndoObjectPointer& GetExpensePlanPointer() const { return *FExpensePlan; }
  // The expense plan the plan uses: the one it names while its farm holds it, else the farm's first; nullptr when
  // the farm has none (or outside a farm). Setting a different plan stores it (undoable) and marks the financial
  // results stale.
  TExpensePlan* GetExpensePlan() const;
  void SetExpensePlan(TExpensePlan* AValue);
  // The year of the expense plan nearest a month code (an empty plan first gains a blank year); nullptr without an
  // expense plan. The unit costs below are read from it, 0 without one.
  TExpenseYear* GetExpenseYear(int AMonthCode) const;
  // Shearing, or with ACrutch crutching, per head of a sheep stock class (currency/head).
  float GetShearCostPerHead(int AStockClass, int AMonthCode, bool ACrutch) const;
  float GetVelvetCostPerHead(int AMonthCode) const;  // currency/head
  float GetInterestRate(int AMonthCode) const override;  // percent
  // Marks the expense year nearest a month code as in use.
  void UseExpenseYear(int AMonthCode, TUndoObject* AUser) override;
  // The annual animal-health cost per head of a stock class (currency/head/year).
  float GetAnimalHealthCost(int AStockClass, int AMonthCode) const override;
  // The nitrogen price (currency/kg N).
  float GetNitrogenPrice(int AMonthCode) const override;
  TUndoObjectPointer& GetSharingPointer() const { return *FSharing; }
  // The dairy sharing scheme of the plan, one of its farm's schemes; nullptr when none. Setting a different scheme
  // stores it (undoable) and marks the financial results stale.
  TDairyShare* GetSharing() const;
  void SetSharing(TDairyShare* AValue);
  bool GetUseBlockAvg() const override { return FUseBlockAvg; }
  // A new value is stored and announced as a change of the plan.
  void SetUseBlockAvg(bool AValue);
  float GetDisplayTotalMS() const { return 0; }
  float GetDisplayTotalMilkVol() const { return 0; }
  float GetDisplayTotalMilkFat() const { return 0; }
  float GetDisplayLactLength() const { return 0; }
  float GetDisplayDairyWt() const { return 0; }
  int32_t GetDisplayOADMilk() const { return 1; }

  bool GetJustOptimised() const { return FJustOptimised; }
  void SetJustOptimised(bool AValue) { FJustOptimised = AValue; }
  bool GetExpanded() const { return FExpanded; }
  void SetExpanded(bool AValue) { FExpanded = AValue; }
  int32_t GetDropDownX() const { return FDropDownX; }
  void SetDropDownX(int32_t AValue) { FDropDownX = AValue; }
  TPlan* GetExtendTemplate() const { return FExtendTemplate; }
  void SetExtendTemplate(TPlan* APlan) { FExtendTemplate = APlan; }
  int32_t GetDenomSUYear() const { return FDenomSUYear; }

  // The plan's accounts ("Accounts"; not in JSON).
  TAccountList& GetAccounts() const { return *FAccounts; }
  TFarmletData& GetFarmlets() const { return *FFarmlets; }
  // What the export to the Overseer nutrient model keeps of the plan.
  TOverseerPlanFields& GetOverseer() const { return *FOverseer; }
  // The plan's own paddocks ("Paddocks2"), the farm cover log ("Covers"), the cover events ("CoverEvents") and the
  // blocks ("Blocks").
  TPaddockList& GetPaddocks2() const { return *FPaddocks2; }
  TCoverLog& GetCovers() const { return *FCovers; }
  TCoverEventList& GetCoverEventList() const { return *FCoverEvents; }
  TBlocks& GetBlocks() const { return *FBlocks; }
  // The pastoral blocks: the list of the blocks' pastoral group.
  TPastoralBlockList& GetPastoralBlocks() const;
  // The decay percents the whole-farm model reads: the plan's own list (IsPlan), made from the pastoral blocks' lists.
  TDecayList& GetDecay() const { return *FDecay; }
  // The plan's mob systems ("MobSystems"), unit 1000 and on of its views.
  TMobSystemList& GetMobSystems() const { return *FMobSystems; }
  // The supplements ("Supps").
  TSupplementList& GetSupps() const { return *FSupps; }
  // The enterprises ("Enterprises"), with their mobs.
  TEnterpriseList& GetEnterprises() const { return *FEnterprises; }
  // The four species groups over the enterprises (derived, not stored).
  TSpeciesGroupList& GetSpeciesGroups() const { return *FSpeciesGroups; }
  // Clears the visit mark of every mob of every enterprise.
  void ClearTempFlags();

  // Tools over the whole plan (plan_tools.cpp).
  // Makes the plan a pure forecast. ACovers: the growth the measured covers implied (the whole-farm model's
  // potential growth of every block, by ten-day part of the run) becomes each block's growth rate, and every cover
  // measurement and measuring occasion not dated on the run's first day goes. AMating: every mating of every mob
  // forgets its actual results. Each half adds its undo-log entry ("Strip" / "Actual Covers" or "Actual Mating") and
  // snapshots the plan's farm (the plan outside a farm) first, and runs with the plan suspended and the busy cursor
  // shown; the plan resumes and the scratch series are freed also when it fails.
  void StripActuals(bool ACovers, bool AMating);
  // Moves the plan's dated data by AYears: decay, pastoral blocks, enterprises, supplements and the farm cover log
  // (not the cover events).
  void MoveYear(int AYears);
  // Clears the sold numbers of every disposal event that is not null, in every mob.
  void ClearSoldNumbers();
  // Whether a mob linked to AGroup for the age class AAge (a TImportMobAge) has an event whose import source carries
  // AEventID. Never for no group.
  bool MatchingEventFound(std::string_view AEventID, const TImportMob* AGroup, int AAge) const;
  // In every mob not linked to AGroup for AAge (every mob for no group), each event whose import source carries
  // AEventID is marked deleted (esDeleted) and made null; true when at least one was.
  bool DeleteEvents(std::string_view AEventID, const TImportMob* AGroup, int AAge);
  // Every stock event's import source, and that of the measuring occasion of every farm cover point, back to the
  // program's own (esTovrel).
  void ResetEventSources();
  // After loading: the mobs' old rations, the pastoral blocks' pasture types and crops, and the supplements find
  // their feeds (and types) by their stored references.
  void ResolveFeedsEtc();
  // Every mob and pastoral block whose initial unit names no farmlet moves to unit 0.
  void EnsureValidFarmlets();
  // Appends " Plan" to the farm named on the far side of every live transfer out, in every mob.
  void AdjustPlanTransfers();
  // Scales every pastoral block's growth rates over the display range by the whole-farm model's net feed eaten over
  // its net pasture growth (whole run); nothing unless both are above 0.
  void MatchGrowthToDemand();
  // The grazing constraint lists of the pastoral blocks, in block order.
  std::vector<TConstraintList*> GetConstraintLists() const;
  // The sanity check's and the mob systems' questions about the enterprises.
  bool HoldsEnterprise(const TUndoObject* AEnterprise) const override;
  TMob* GetMobAt(int AEntIndex, int AMobIndex) const override;
  bool FindMobPosition(const TMob& AMob, int& AEntIndex, int& AMobIndex) const override;
  // The unit feeding's questions: the periods of the mobs' lists of a unit (the all-units lists for -1), and touching
  // the mobs that use a unit (every mob for -1).
  void ForEachMobPeriod(int AUnit, const TPeriodVisitor& AVisit) override;
  void TouchMobsOnUnit(int AUnit) override;
  // The plan's pasture models (not stored): the whole-farm model behind the plan's model periods, and the model of
  // every pastoral block on its own.
  TPastureModel& GetModel() const { return *FModel; }
  TMultiBlockPastureModel& GetMultiBlockModel() const { return *FMultiBlockModel; }
  // Whether a long-term run of the whole-farm model sustains its pasture: the first model period's start cover and
  // the last one's finish cover differ by less than 20 kg DM/ha. Always true outside long-term mode.
  bool GetSustainable();
  // The same of the multi-block model: the pastoral blocks' first start covers and last finish covers summed differ
  // by less than 20 kg DM/ha per block (so never without pastoral blocks). Always true outside long-term mode.
  bool GetSustainable1();
  // The covers in their older form ("Cover").
  TOldCoverData& GetOldCovers() const { return *FOldCovers; }
  // The quality issues and their exception entries (child "QA").
  TQAIssueList& GetQA() const { return *FQA; }
  TImportFlags& GetImportFlags() const { return *FImportFlags; }
  // Empties the enterprises, the farmlets, the own paddocks, the farm log, the cover events, the decay list and the
  // blocks.
  void Clear();

  // The plan's owner query: its farmlets, the blocks of its pastoral (0), forestry (1) and other (2) groups, and the
  // pastoral area of a farmlet.
  TFarmletData* GetFarmletData() const override { return FFarmlets.get(); }
  TPlanQuery* GetPlanQuery() override { return this; }
  // What transfers between mobs ask: the enterprise of that name; the index of the farmlet named so (-1 when none
  // is).
  TUndoObject* FindEnterpriseByName(std::string_view AName) const override;
  int FindUnitByName(std::string_view AName) const override;
  std::string GetFarmletAreaAsString(int AUnit) const override;
  int GetBlockCount(int AGroup) const override;
  TBlockQuery& GetBlock(int AGroup, int AIndex) const override;

  // The farm log's and the own paddocks' questions. The area on a day is that of the pastoral blocks until the plan's
  // land periods are built.
  std::string GetCoverLogName() const override { return GetName(); }
  void SetCoverLogName(std::string_view AName) override { SetName(AName); }
  float GetCoverLogArea() override;
  float GetCoverLogAreaOn(int ADay) override;
  std::string GetCoverLogBlockName() const override { return "<none>"; }
  TCoverLog* GetParentLog() const override { return nullptr; }
  TCoverLog* GetFarmLog() const override { return FCovers.get(); }
  TCoverEventList* GetCoverEvents() const override { return FCoverEvents.get(); }
  int GetPastoralLogCount() const override;
  TCoverLog* GetPastoralLog(int AIndex) const override;
  TBlockCoverEventList* GetPastoralOldCovers(int AIndex) const override;
  TCalendar* GetCoverCalendar() const override { return GetCal(); }
  bool GetHasOwnPaddocks() const override;
  TPaddockList* GetPaddockListByBlockName(std::string_view AName) override;
  TCoverLog* GetPaddockOwnerLog() const override { return FCovers.get(); }
  // A plan's own paddock lies in no block and has no growth rate to read.
  float GetPaddockGrowthRate(int /*ACode*/, int /*APart*/) const override { return 0; }

  // The decay lists' questions: the plan's list, and its pastoral blocks' lists and areas.
  TDecayList* GetPlanDecay() override { return FDecay.get(); }
  int GetDecayBlockCount() override;
  TDecayList& GetBlockDecay(int AIndex) override;
  float GetDecayBlockArea(int AIndex) override;
  // The pastoral blocks' area-weighted controlled quality (MJ ME/kg DM).
  float GetControlledQuality(int ACode, int APart) const override;
  // A crop's change: the supplements' periods go stale.
  void TouchSupplements() override;
  // The expense year's regrassing cost (currency/ha).
  float GetRegrassingCostHa(int AMonthCode) const override;
  // Runs the multi-block model.
  void RunMultiBlockModel() override;

  // What the mobs' stock and money fills ask besides the expense years above: the supplements from the plan's
  // supplement list and its units' intakes (the demand shares are with the derived lists above).
  bool GetAnySupplements() override;
  void CalculateMobDemands() override;
  float GetUnitSuppQuality(int AUnit, int ADate1, int ADate2) override;
  float GetUnitSuppUtilisation(int AUnit, int ADate1, int ADate2) override;
  // Keeps each unit's supplement quality and utilisation over a span of days (GetUnitSuppQuality and
  // GetUnitSuppUtilisation) for its length: every stock record of every mob asks both for its unit and its days, and
  // each answer walks the span's days for every feed of the unit. Only the user edits what the units are fed and the
  // feeds' qualities and utilisations, never a run, so no notice clears the kept answers: they are dropped when the
  // outermost scope ends, and a fill after an edit asks again (the debug build checks each kept answer against a
  // fresh one). Scopes nest.
  class TUnitSuppScope {
  public:
    explicit TUnitSuppScope(TPlan& APlan);
    ~TUnitSuppScope();
    TUnitSuppScope(const TUnitSuppScope&) = delete;
    TUnitSuppScope& operator=(const TUnitSuppScope&) = delete;

  private:
    TPlan& FPlan;
  };
  float GetFarmSuppQuality(int ACode) override;
  float GetFarmSuppUtilisation(int ACode) override;

  // The change chain: unless the plan is being constructed, clears JustOptimised, touches every derived list, cache
  // and tree-width utility (the farmlets, blocks, supplements, the demand, stock, land, model and financial sets, the
  // month and mating lists, the caches, the plan's and every unit's tree widths) and the unit feeding, also while the
  // plan is suspended; then the notice climbs on.
  void Change() override;
  // Takes the plan's edits since ABackTo back, then marks the money stale, the enterprises' and mobs' too: the notices
  // of the restored values leave the money lists of the enterprises and mobs as the runs since ABackTo filled them,
  // and the plan's money reads those.
  void Undo(double ABackTo) override;
  // What Change marks stale but the land lists of the plan and of its pastoral blocks, which read the blocks, their
  // calendar, the cover points and the farm's targets and never the stock: what a change of the enterprises leaves as
  // it was.
  void TouchAllButLand();
  // While one lives, a change that reaches the plan came from its enterprises, their mobs and events (the enterprise
  // list opens one around its notice) and marks stale what TouchAllButLand does: an edit of the stock does not make
  // every land list fill again. A change from anywhere else, and one held back by a suspended or holding owner and
  // sent on later, marks everything. Scopes nest.
  class TStockNoticeScope {
  public:
    explicit TStockNoticeScope(TPlan& APlan);
    ~TStockNoticeScope();
    TStockNoticeScope(const TStockNoticeScope&) = delete;
    TStockNoticeScope& operator=(const TStockNoticeScope&) = delete;

  private:
    TPlan& FPlan;
  };
  // Every derived list stale: the supplements, the stock, demand and land sets, the month and mating lists, the
  // enterprises, the blocks, the model and financial sets, the stock-unit cache and the farmlets.
  void TouchAll() override;
  // TouchAll without the enterprises, the blocks, the farmlets and the plan's land lists: what a run of linked mobs
  // leaves stale.
  void TouchAllExceptEnterprises();
  // The financial results stale: the enterprises' financial lists, the plan's financial set, the supplements and the
  // eleven model-cost caches (not the stock-unit cache).
  void TouchFinancial() override;
  // Fills the all-units financial list at once when it is stale.
  void RefreshFinancial();
  // Rebuilds the sets (whole run, months, display range) of every derived list, the enterprises' and the blocks';
  // works nothing out (the supplements are touched).
  void RefreshSets();
  // Runs every mob's all-units stock list in order; with AAlways each is touched first.
  void RunAllMobs(bool AAlways);
  // After the calendar's display range moved: JustOptimised cleared, the stock-unit cache and the visible and
  // display parts of the mobs and pastoral blocks stale.
  void DisplayRangeChanged();
  // "Feasible" when the display set of the all-units model list is feasible, else "Not Feasible" (filling it first).
  std::string GetStatus();

  // The derived lists. The sets fill each list when it is read; the demand set is filled (once for the whole set)
  // by DemandPeriods.
  TStockPeriodListSet* GetStockPeriods() override { return FStockPeriods.get(); }
  TLandPeriodListSet* GetLandPeriods() override { return FLandPeriods.get(); }
  TModelPeriodListSet* GetModelPeriods() const { return FModelPeriods.get(); }
  // Made on the first request: a plan read only to be written or closed never builds its financial periods.
  TPlanFinancialPeriodListSet* GetFinancialPeriods() const;
  TDemandPeriodListSet& DemandPeriods();
  // Sales and purchases by month (species 0 sheep, 1 beef, 2 deer; others nullptr), and the mating lists.
  TMonthPeriodList* GetMonthPeriods(int ASpecies) const;
  mating_report::TMatingPeriodGroup* GetMatingPeriods(int ASpecies) const;
  // The caches: the stock-unit denominator (with the first month index of its window), and the annualised model
  // costs by unit, filled by the plan's queries.
  TCacheSingle& GetDenomSUCache() { return FDenomSU; }
  void SetDenomSUYear(int32_t AValue) { FDenomSUYear = AValue; }
  TUnitCache& GetModelConservationCache() { return FModelConservation; }
  TUnitCache& GetModelCashCropCache() { return FModelCashCrop; }
  TUnitCache& GetModelForageCache() { return FModelForage; }
  TUnitCache& GetModelFeedCache() { return FModelFeed; }
  TUnitCache& GetModelCalfFeedCache() { return FModelCalfFeed; }
  TUnitCache& GetModelGrazingCache() { return FModelGrazing; }
  TUnitCache& GetModelNitrogenCache() { return FModelNitrogen; }
  TUnitCache& GetModelRegrassingCache() { return FModelRegrassing; }
  TUnitCache& GetModelHealthCache() { return FModelHealth; }
  TUnitCache& GetModelShearCache() { return FModelShear; }
  TUnitCache& GetModelVelvetCache() { return FModelVelvet; }
  // The widths of the farm tree's columns beside the plan's farmlets.
  TTreeViewUtil& GetTreeViewUtil() const { return *FTreeViewUtil; }

  // The fill handlers of the derived lists and the builders of the plan's derived cover and decay lists.
  void FillStockPeriods(TStockPeriodList& AList);
  void FillModelPeriods(TModelPeriodList& AList);
  void FillModelAvgPeriods(TModelPeriodList& AList);
  void FillLandPeriods(TLandPeriodList& AList);
  void FillFinancialPeriods(TPlanFinancialPeriodList& AList);
  void FillMonthPeriods(TMonthPeriodList& AList);
  void FillDemandPeriods(TDemandPeriodListSet& ASet);
  // What one mob's periods add to the demand periods: days First to Last of the run (indices from its first day) take
  // Demand, the mob's field demand, and Supplement, its own field supplement (MJ ME/day).
  struct TMobDemandSpan {
    int First = 0;
    int Last = 0;
    float Demand = 0;
    float Supplement = 0;
  };
  // The spans of the mob's all-units periods over ADays days of the run from AFirstDay, in date order: those the
  // last fill kept while the periods' layout stands (the mob's run count, TMob::GetPeriodRuns, and their list's fill
  // stamp), else read. AKeep tells whether the periods are laid out in full, so that the spans may be kept. The debug
  // build reads kept spans afresh as well and raises when they differ.
  std::vector<TMobDemandSpan> MobDemandSpans(TMob& AMob, int AFirstDay, int ADays, bool& AKeep);
  void BuildBlockCoverLogs(TCoverLogList& AList);
  void BuildPaddockCoverLogs(TCoverLogList& AList);
  void BuildPlanDecay(TDecayList& AList);

  // The lists' questions: the units of the mobs' (stock) or pastoral blocks' (land) allocations; a unit's pastoral
  // area (farm and total alike) and land list.
  bool GetUnitFacts(TAllocationKind AKind, int AUnit, std::vector<TUnitFacts>& AFacts) override;
  float GetSourceFarmArea(int AUnit) override;
  float GetSourceTotalArea(int AUnit) override;
  TLandPeriodList* GetSourceLandList(int AUnit) override;
  // Keeps each unit's land list (GetSourceLandList) for its length: every stock record asks for its unit's with its
  // grazed area, and each answer asks every pastoral block whether it lies in the unit. Nothing edits the blocks, their
  // allocations or the plan's land list set while a run fills its lists, and the set never frees a unit's list, so no
  // notice clears the kept answers: they are dropped when the outermost scope ends, and a fill after an edit asks
  // again. Scopes nest.
  class TLandSourceScope {
  public:
    explicit TLandSourceScope(TPlan& APlan);
    ~TLandSourceScope();
    TLandSourceScope(const TLandSourceScope&) = delete;
    TLandSourceScope& operator=(const TLandSourceScope&) = delete;

  private:
    TPlan& FPlan;
  };
  // The denominators of the plan's results for unit AUnit over the days ADate1 to ADate2: "A" all blocks' area and
  // "F" the pastoral area (ha); "B", "D", "H", "S" the unit's average head on the farm, "E", "G" its average land
  // area (0 without the unit's list); "T" 1; any other letter 0.
  float GetDenom(char ACode, int ADate1, int ADate2, int AUnit) override;
  // The plan's own results: the stock list of a unit (the all-units list for a negative unit; none when no mob is
  // ever in the unit), the all-units land list and the whole-farm model list.
  TStockPeriodList* GetPlanStockPeriods(int AUnit) override;
  TLandPeriodList* GetPlanLandPeriods() override;
  TModelPeriodList* GetPlanModelPeriods() override;
  // The shares of a unit's demand met by its own and by the whole farm's supplements between two days (the demand
  // periods filled first).
  void GetDemandShares(int AUnit, int ADate1, int ADate2, float& AUnitShare, float& AFarmShare) override;

  // The financial fill's questions.
  std::vector<int> GetRunMonthCodes() override;
  TExpensePlan* GetExpensePlan() override;
  TExpensePlanQuery* GetExpensePlanQuery() override;
  bool GetHasStockList(int AUnit) override;
  double GetEnergyEaten(int AMonthCode, int AUnit) override;
  void RefreshSupplements() override;
  int GetSupplementCount() override;
  TFeedClass GetSupplementFeedClass(int AIndex) override;
  TSupplementMonthMoney GetSupplementMonth(int AIndex, int AMonthCode) override;
  int GetEnterpriseCount() override;
  TSpecies GetEnterpriseSpecies(int AIndex) override;
  TStockFinancialPeriodList* GetEnterpriseFinancial(int AIndex, int AUnit) override;
  int GetMobCount(int AEnterprise) override;
  TStockFinancialPeriodList* GetMobFinancial(int AEnterprise, int AMob, int AUnit) override;
  int GetPastoralBlockCount() override;
  float GetBlockNitrogenCost(int ABlock, int AMonthCode, int AUnit) override;
  void RunUnitLists(int AUnit) override;
  // The accounts' question: the all-units financial results over the run.
  TPlanFinancialData* GetWholeRunFinancial() override;

  // The plan's queries of its own results (plan_queries.cpp), for the reports, the expense years, the pasture models
  // and the nutrient-model export; each fills the lists it reads. Units as GetDenom's; the plan's own stock is that of
  // its mobs not grazed off. The pastoral area of a unit (ha; for 1000 and up the mob system's area, 0 without it).
  float GetDenomArea(int AUnit) override;
  // "A" and "F" as GetDenom; another code the area of that code in the display set of the unit's land list (ha), 0
  // without the list.
  float GetArea(int AUnit, char ACode);
  // The stock units of the 12-month block of the run holding the month (the first block for a month outside the
  // run; the last block ends on the run's last month and reaches 12 months back): the standard dry matter all stock
  // ate in it ÷ 550 kg DM. Cached for one block at a time.
  float GetDenomSU(int AMonthCode) override;
  // Whether any enterprise (of the species) has a mob that is not empty in the unit (any unit when negative).
  bool GetAnyStock() override;
  bool GetAnyStock(int AUnit) const;
  bool GetAnyBySpecies(TSpecies ASpecies, int AUnit) const;
  // Breeding statistics of the species' female mobs over their apparent matings in the display range (0 without
  // any): the tailing percentage weighted by the mated at birth (matings weaned in the range); the mean birth date
  // (born in the range) and weaning date and weight (weaned in the range), weighted by the mated; and the mixed-age
  // females' replacement percentage, 100 × (died + sold + transferred out) ÷ their opening number.
  float GetBirthPct(TSpecies ASpecies);
  double GetBirthDate(TSpecies ASpecies);
  double GetWeanDate(TSpecies ASpecies);
  float GetWeanWt(TSpecies ASpecies);  // kg
  float GetReplacementPct(TSpecies ASpecies);
  // The species' stock units over the display range: the ME its enterprises ate on the farm ÷ 6000 MJ.
  float GetRevisedStockUnits(TSpecies ASpecies);
  // The fleece of the sheep's and the velvet of the deer's events in the display range (kg).
  float GetDisplayTotalWool();
  float GetDisplayTotalVelvet();
  // The nutrient-model animal type the supplements are fed to, by the species that ate the most on the farm over the
  // display range: 2 sheep, 3 beef, 4 deer (dairy not counted; beef before deer, deer on ties with sheep).
  int OverseerAnimalTypeFedTo();
  // The model amounts of the expense categories the model costs (currency): for a month code that month's amount in
  // the unit's financial list; for code 0 the display range's amount annualised (× 12 ÷ its months), kept per unit
  // until the financial results go stale.
  float GetModelConservation(int AMonthCode, int AUnit) override;
  float GetModelCashCrop(int AMonthCode, int AUnit) override;
  float GetModelForage(int AMonthCode, int AUnit) override;
  float GetModelFeed(int AMonthCode, int AUnit) override;
  float GetModelGrazing(int AMonthCode, int AUnit) override;
  float GetModelNitrogen(int AMonthCode, int AUnit) override;
  float GetModelRegrassing(int AMonthCode, int AUnit) override;
  float GetModelHealth(int AMonthCode, int AUnit) override;
  float GetModelShear(int AMonthCode, int AUnit) override;
  float GetModelVelvet(int AMonthCode, int AUnit) override;
  // The whole run's entered shearing expense over the stock's model shearing cost; 0 without model shearing.
  float ShearCostRatio();

  int GetChildCountEx() const override { return 4; }
  TJSONObject* GetChildEx(int AIndex) const override;
  std::string GetChildNameEx(int AIndex) const override;
  int GetChildCount() const override { return kChildCount; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  bool GetIncludeChildInJSON(int AIndex) const override;
  char GetCode() const override { return 'P'; }
  std::string GetCaption() const override;  // the farm's name
  bool GetCanDelete() const override { return false; }
  bool GetCanDuplicate() const override { return false; }
  bool GetCanRename() const override { return false; }

  // The legacy record by StreamVersion; see plan.cpp for the layout. Converts the older covers at the end.
  void ReadStream(TMemoryStream& AStream) override;
  // Refreshes the older covers and sets ScheduleIndex to ScheduleIndex1 first; in the 6.3.71 layout turns cmStore
  // into cmStoreFixed (in the plan) and leaves CapValMonthCode out.
  void WriteStream(TMemoryStream& AStream) const override;
  // Clears FixSubstitution, reads the children, then resolves the two pointers and the mob systems, touches the
  // mobs' allocations, converts the older covers and moves mobs and blocks of missing farmlets to unit 0.
  void ReadStream2(TMemoryStream& AStream) override;
  // Refreshes the older covers and stores the blocks' display order (StoreBlockOrder), then writes the children.
  void WriteStream2(TMemoryStream& AStream) const override;
  // Store the blocks' display order first (StoreBlockOrder), then write the children.
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;
  void WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                const std::string& AHeader) const override;
  // Refreshes the older covers first, as the tagged write will hold them: the size stored before the plan counts
  // what the write then adds.
  int GetSize() const override;
  // Reads the children, then resolves as the tagged read does and moves mobs and blocks of missing farmlets to unit
  // 0; FixSubstitution is left as it was and the older covers are not converted. (The legacy stream holds none of the own paddocks, covers, cover events and forestry and other
  // blocks, only the pastoral blocks and the older covers; after a tagged read the display order of the blocks is
  // stored, the pastoral blocks of older land kinds are moved into their groups and the order is rebuilt.)
  char ReadJSON(TMemoryStream& AStream) override;

private:
  static constexpr int kChildCount = 26;
  struct TChildSlot {
    int ID;
    const char* Name;
    bool InJSON;
    TUndoObject* (*Get)(const TPlan& APlan);
  };
  static const TChildSlot kChildren[kChildCount];

  int32_t LastRunMonthCode() const;  // 0 without a calendar or without run months
  // OldBlocks is written ahead of Blocks, whose writers store each block's display position in its SortIndex: a block
  // added since the last write would go into OldBlocks at its old position and into Blocks at its new one, and a
  // second write would differ from the first. The writers store the order before either copy is written.
  void StoreBlockOrder() const;
  void CreateDerivedLists();
  // The touches Change, TouchAll and TouchAllExceptEnterprises share.
  void TouchDerivedLists();
  // Change's touches; the land lists of the plan and of its pastoral blocks, and the areas the enterprises' and mobs'
  // stock lists divide by, only with ALand.
  void TouchForChange(bool ALand);
  void TouchCaches();
  // The mobs of every enterprise of a species, in order.
  std::vector<TMob*> MobsOfSpecies(TSpecies ASpecies) const;
  // The pastoral blocks of a unit: every block for a negative unit, else those whose initial unit it is.
  std::vector<TPastoralBlock*> PastoralBlocksOfUnit(int AUnit) const;
  void SetComputedCovers(TModelPeriodList& AList);
  void ResolvePointers();
  // After a legacy or tagged read: the older covers fill the farm log and own paddocks when no log was read.
  void ConvertOldCovers();

  // First, so that the notices of the children being built already find them set.
  bool FCreating = true;
  bool FJustOptimised = false;
  // What the last fill of each unit's stock list summed, by unit (FillStockPeriods).
  std::map<int, TStockMergeMemo> FStockMergeMemos;
  // The land lists kept inside a TLandSourceScope, by unit.
  std::map<int, TLandPeriodList*> FKeptLandSources;
  int FLandSourceScopes = 0;
  // The unit supplement answers kept inside a TUnitSuppScope, by unit and days: quality and utilisation.
  struct TUnitDaysHash {
    size_t operator()(const std::tuple<int, int, int>& AKey) const noexcept {
      const auto [unit, first, last] = AKey;
      return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(static_cast<std::uint32_t>(unit)) << 42) ^
                                        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(first)) << 21) ^
                                        static_cast<std::uint32_t>(last));
    }
  };
  std::unordered_map<std::tuple<int, int, int>, std::pair<float, float>, TUnitDaysHash> FKeptUnitSupps;
  // The spans of the last demand fill, by the run count of each mob's periods (with the fill stamp of their list), and
  // the run's days they count from.
  struct TKeptDemandSpans {
    std::uint64_t FillStamp = 0;
    std::vector<TMobDemandSpan> Spans;
  };
  std::unordered_map<std::uint64_t, TKeptDemandSpans> FKeptDemandSpans;
  int FKeptDemandFirstDay = 0;
  int FKeptDemandDays = 0;
  int FUnitSuppScopes = 0;
  // The kept pair of AUnit's days, made on first asking.
  const std::pair<float, float>& KeptUnitSupp(int AUnit, int ADate1, int ADate2);
  int FStockNoticeScopes = 0;
  std::unique_ptr<TUndoBoolean> FUnlocked;
  std::unique_ptr<TUndoByte> FCapValMethod;
  std::unique_ptr<TUndoInteger> FCapValMonthCode;
  std::unique_ptr<TUndoBoolean> FCurrent;
  std::unique_ptr<TUndoObjectPointer> FExpensePlan;
  std::unique_ptr<TUndoBoolean> FIsActual;
  std::unique_ptr<TUndoBoolean> FIsPlan;
  std::unique_ptr<TUndoInteger> FScheduleIndex;
  std::unique_ptr<TUndoObjectPointer> FSharing;
  std::unique_ptr<TAccountList> FAccounts;
  std::unique_ptr<TUndoBoolean> FShow;
  std::unique_ptr<TUndoInteger> FFutureExpansion1;
  std::unique_ptr<TUndoInteger> FFutureExpansion2;
  std::unique_ptr<TUndoBoolean> FFixSubstitution;
  std::unique_ptr<TOverseerPlanFields> FOverseer;
  std::unique_ptr<TFarmletData> FFarmlets;
  std::unique_ptr<TPaddockList> FPaddocks2;
  std::unique_ptr<TOldCoverData> FOldCovers;
  std::unique_ptr<TCoverLog> FCovers;
  std::unique_ptr<TCoverEventList> FCoverEvents;
  std::unique_ptr<TBlocks> FBlocks;
  std::unique_ptr<TDecayList> FDecay;
  std::unique_ptr<TMobSystemList> FMobSystems;
  std::unique_ptr<TSupplementList> FSupps;
  std::unique_ptr<TQAIssueList> FQA;
  std::unique_ptr<TImportFlags> FImportFlags;
  std::unique_ptr<TEnterpriseList> FEnterprises;
  std::unique_ptr<TPastureModel> FModel;
  std::unique_ptr<TMultiBlockPastureModel> FMultiBlockModel;
  std::unique_ptr<TSpeciesGroupList> FSpeciesGroups;
  std::unique_ptr<TTreeViewUtil> FTreeViewUtil;
  // The derived lists: made after every child they read, freed before them.
  std::unique_ptr<TDemandPeriodListSet> FDemandPeriods;
  std::unique_ptr<TStockPeriodListSet> FStockPeriods;
  std::unique_ptr<TLandPeriodListSet> FLandPeriods;
  std::unique_ptr<TModelPeriodListSet> FModelPeriods;
  mutable std::unique_ptr<TPlanFinancialPeriodListSet> FFinancialPeriods;
  mutable std::once_flag FFinancialPeriodsMade;
  // The set once made, for the touches, which make nothing: read while another thread may be making it.
  mutable std::atomic<TPlanFinancialPeriodListSet*> FFinancialPeriodsIfMade{nullptr};
  // The financial periods when they are made, else nullptr.
  TPlanFinancialPeriodListSet* FinancialPeriodsIfMade() const {
    return FFinancialPeriodsIfMade.load(std::memory_order_acquire);
  }
  std::unique_ptr<TMonthPeriodList> FMonthPeriodsSheep;
  std::unique_ptr<TMonthPeriodList> FMonthPeriodsBeef;
  std::unique_ptr<TMonthPeriodList> FMonthPeriodsDeer;
  std::unique_ptr<mating_report::TMatingPeriodGroup> FMatingPeriodsSheep;
  std::unique_ptr<mating_report::TMatingPeriodGroup> FMatingPeriodsBeef;
  std::unique_ptr<mating_report::TMatingPeriodGroup> FMatingPeriodsDeer;
  TCacheSingle FDenomSU;
  TUnitCache FModelConservation;
  TUnitCache FModelCashCrop;
  TUnitCache FModelForage;
  TUnitCache FModelFeed;
  TUnitCache FModelCalfFeed;
  TUnitCache FModelGrazing;
  TUnitCache FModelNitrogen;
  TUnitCache FModelRegrassing;
  TUnitCache FModelHealth;
  TUnitCache FModelShear;
  TUnitCache FModelVelvet;
  bool FExpanded = false;
  bool FUseBlockAvg = false;
  int32_t FDenomSUYear = 0;
  int32_t FDropDownX = 0;
  TPlan* FExtendTemplate = nullptr;  // not owned
};
