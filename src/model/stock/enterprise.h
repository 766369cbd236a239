#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/core/farm_object.h"
#include "model/events/event_pricing_query.h"
#include "model/events/mob_enterprise_query.h"
#include "model/events/remote_mob.h"
#include "model/periods/allocation_owner.h"
#include "model/periods/stock_merge_memo.h"
#include "model/stock/livestock_species.h"
#include "model/stock/month_period_list.h"

class TEntExclusions;
class TLifetimeID;
class TMemoryStream;
class TMob;
class TMobList;
class TPrice;
class TStockFinancialPeriodList;
class TStockFinancialPeriodListSet;
class TStockPeriodList;
class TStockPeriodListSet;
class TUndoBoolean;
class TUndoByte;
class TUndoInteger;
class TUndoObjectPointer;
namespace mating_report {
class TMatingPeriodGroup;
}

// The words of an enterprise category code for a species: 0 "unassigned", 1 "Breeding", 2 "Finishing Prime" (beef)
// or "Finishing", 3 "Breeding/Finishing", 4 "Grazers/Contract", 5 "Stud", 6 "Finishing Bull"; empty for another code.
std::string EnterpriseCategoryWords(int ACategory, TSpecies ASpecies);

// The mobs of one species that a plan manages together, with a category ("Breeding", "Finishing", ...), the price
// set that values its stock (the farm's first when it names none), its per-year exclusions and its lifetime
// identity. It owns its mob list and the period structures that sum its mobs' results (stock and financial periods
// by allocation unit, month periods, mating periods), which go stale on every change of the enterprise and refill
// when read.
//
// Its parent is the plan's enterprise list. Children: Name, Species, Mobs, CorvithShow, Category, Exclusions,
// Schedule, LifetimeID. CorvithShow has no owner in the tree: its changes do not climb. It answers the transfers'
// questions about its mobs (TMobEnterpriseQuery), the sanity check's (TMobHolderQuery) and the allocation question
// of its stock lists from its mobs' allocations (TAllocationOwner) and the month periods' question for its stock list
// (TMonthPeriodOwner). Its mobs' events are priced through it (TEventPricingQuery): from the classes of its price
// set, the farm's dressing-out table and the farm's local prices.
//
// Renaming asks, through the message prompt, before breaking transfers with farms that are not loaded, and points
// the loaded farms' counterpart transfers at the new name.
class TEnterprise : public TFarmObject,
                    public TMobEnterpriseQuery,
                    public TMobHolderQuery,
                    public TAllocationOwner,
                    public TMonthPeriodOwner,
                    public TEventPricingQuery {
  UNDO_CLASS(TEnterprise, TFarmObject)
public:
  static constexpr int kChildCount = 8;

  explicit TEnterprise(TUndoObject* AParent);
  ~TEnterprise() override;

  TMobList& GetMobs() const { return *FMobs; }
  TStockPeriodListSet& GetStockPeriods() const { return *FStockPeriods; }
  TStockFinancialPeriodListSet& GetFinancialPeriods() const { return *FFinancialPeriods; }
  mating_report::TMatingPeriodGroup& GetMatingPeriods() const { return *FMatingPeriods; }
  TEntExclusions& GetExclusions() const { return *FExclusions; }
  TLifetimeID& GetLifetimeID() const { return *FLifetimeID; }
  TUndoObjectPointer& GetSchedulePointer() const { return *FSchedule; }

  TSpecies GetSpecies() const;
  void SetSpecies(TSpecies AValue);
  int GetCategory() const;
  void SetCategory(int AValue);
  std::string GetCategoryAsString() const;
  bool GetCorvithShow() const;
  void SetCorvithShow(bool AValue);
  // The price set named, else the farm's first; none when the farm has none.
  TPrice* GetSchedule() const;
  // A different set is stored and the financial results go stale.
  void SetSchedule(TPrice* AValue);
  // The position of the named set in the farm's list; -1 when none is named.
  int GetScheduleIndex() const;
  int32_t GetDefaultUnit() const { return FDefaultUnit; }
  void SetDefaultUnit(int32_t AValue) { FDefaultUnit = AValue; }
  int32_t GetTreeViewCount() const { return FTreeViewCount; }
  void SetTreeViewCount(int32_t AValue) { FTreeViewCount = AValue; }
  bool GetExpanded() const { return FExpanded; }
  void SetExpanded(bool AValue) { FExpanded = AValue; }
  bool GetLoading() const { return FLoading; }
  void SetLoading(bool AValue) { FLoading = AValue; }
  bool GetMerging() const { return FMerging; }
  void SetMerging(bool AValue) { FMerging = AValue; }
  float GetShearCostRatio() const { return 0; }
  // The colour in the monthly planning grid by the enterprise's position modulo 8 (0xBBGGRR).
  uint32_t GetCorvithColor() const;

  // The plan's caption, " : " and the name.
  std::string GetCaption() const override;
  // "E" and the position in the list.
  std::string GetIDString() const override;
  char GetCode() const override { return 'E'; }
  bool GetCanScale() const override { return true; }
  // Renames, first asking before transfers with farms that are not loaded break (Cancel keeps the name and raises a
  // change), then pointing the loaded farms' counterpart transfers at the new name and resolving all transfers again.
  void SetName(std::string_view AValue) override;

  // Whether some mating of some mob is mated or weaned in the present; whether some mob's all-units set of the month
  // is pregnant or lactating.
  bool GetIsBreeding() const;
  bool GetIsBreedingByMonth(int AMonthCode) const;
  // Some mob is not empty and (for AUnit 0 and above) uses the unit some day of the run.
  bool GetAnyStock(int AUnit) const;
  // No mobs, or some mob visible.
  bool GetVisible() const;
  // True for a negative unit; without mobs only the default unit; else some mob's allocation uses the unit in the
  // display range (ForUnit) or the run range (ForUnitAll).
  bool GetVisibleForUnit(int AUnit) const;
  bool GetVisibleForUnitAll(int AUnit) const;
  // Over the mixed-age mobs' display-range stock data: the head-weighted live weight (kg) and the share sold or died
  // of the opening number (%); 0 without a positive divisor.
  float GetAvgMatureWt() const;
  float GetAvgReplacementRate() const;
  // "A", "E", "F", "G" from the plan; "B", "D", "H", "S" the average head on the farm of the stock list of the unit
  // (0 without one); "T" 1; otherwise 0.
  float GetDenom(char ACode, int ADate1, int ADate2, int AFarmlet) override;
  // AItems := the mobs that AMob may age from (their plan-qualified names and the mobs).
  void FillAgeingList(std::vector<std::pair<std::string, TMob*>>& AItems, const TMob& AMob) const;
  // The tallies of the offspring sold or died of every mating of every mob, brought up to date once after a change.
  void UpdateMatingTallies();

  void TouchAll() override;
  void TouchAllExceptMobs();
  void TouchAllocations();
  void TouchFinancial() override;
  // The stale marks: the enterprise's period structures (and its first mob's money), the tallies; then the change
  // climbs.
  void Change() override;

  int GetChildCount() const override { return kChildCount; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;

  // The transfers' questions.
  std::string GetEnterpriseName() const override { return GetName(); }
  int GetMobCount() const override;
  TMobOwnerQuery* GetMobAt(int AIndex) const override;
  TMobOwnerQuery* FindMobByName(std::string_view AName, int ACode) const override;
  TMobOwnerQuery* FindMobByExtendedName(std::string_view AName) const override;
  std::string UniqueMobName(std::string_view AName) const override;
  // A new mob of the enterprise's species holding a copy of AMob with identities of its own (its links still to be
  // set by the caller).
  TMobOwnerQuery* AddSpeciesMob(const TMobOwnerQuery& AMob) override;
  // The mob whose extend template is named so at ACode; none when none is.
  TMob* FindMobByTemplate(std::string_view AName, int ACode) const;
  bool HoldsMob(const TUndoObject* AMob) const override;
  // The stock lists follow the mobs' allocations.
  bool GetUnitFacts(TAllocationKind AKind, int AUnit, std::vector<TUnitFacts>& AFacts) override;

  // The pricing of the mobs' events. Without a price set no class prices anything; without a dressing-out item for
  // the sex the weights convert to 0. Shearing and velvetting cost what the plan's expense year nearest the month
  // says (0 outside a plan).
  float PricePerHead(TSexType ASex, int AAge, int AAgeClass, int ACode, float AWeight, bool AWorks, bool APurchase,
                     bool ATransfer) const override;
  float CapitalValuePerHead(TSexType ASex, int AAge, int AAgeClass, int ACode, int AValueCode,
                            float AWeight) const override;
  float GetCarcassWt(TSexType ASex, int AAge, float ALiveWt, float AWoolWt, bool AAtWeaning) const override;
  void GetCarcassWts(TSexType ASex, int AAge, const float* ALiveWts, const float* AWoolWts, size_t ACount,
                     bool AAtWeaning, float* ACarcassWts) const override;
  float GetLiveWt(TSexType ASex, int AAge, float ACarcassWt, float AWoolWt, bool AAtWeaning) const override;
  float GetWoolPrice(TWoolType AWoolType, int AStockClass) const override;
  float GetShearCostPerHead(int AStockClass, int ACode, bool ACrutch) const override;
  float GetVelvetCostPerHead(int ACode) const override;
  float GetVelvetPricePerKg(int AAgeMonths) const override;
  // The bands of the class the price set's look-up finds, none for a store class or where no class prices the stock.
  std::vector<TCarcassRange> GetCarcassIncrements(TSexType ASex, int AAge, int AAgeClass, bool AWorks) const override;

  // The enterprise's sums of its mobs' results, each filled when read after a change (enterprise_fills.cpp).
  // The month periods: one per run month with the mobs' sales and purchases.
  TMonthPeriodList& GetMonthPeriods() const { return *FMonthPeriods; }
  // The product of the month periods is read from the all-units stock list.
  TStockPeriodList* GetMonthStockPeriods() override;

  // Stored forms and whole-enterprise operations (enterprise_store.cpp).
  //
  // Legacy record: a reserved 4-byte 0, the name, the mob list, CorvithShow, (the 6.3.71 layout: eight 4-byte
  // zeros), Category, the exclusions, a reserved 4-byte integer, the schedule pointer, (the 6.3.71 layout: one 4-byte
  // zero). The reader follows the file version and, for the schedule, the version that saved the farm; the species
  // follows the first mob. Every read first clears the lifetime identity and ends with the schedule resolved.
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;
  // Copies AEnt's mobs in as new mobs of this enterprise's species, with their ageing links and weaning mobs pointing
  // at the copies, then renames AEnt to this name under the merging messages (the caller deletes AEnt). A dairy
  // enterprise stops at the first mob with the dairy refusal.
  void MergeFrom(TEnterprise& AEnt);
  // Lengthens the run of every mob, then of the yearly exclusions, by AMonths at its end.
  void Extend(int AMonths);
  // Settles the transfers of the enterprise's own mobs: every mob marks its transfers in, then every mob resolves its
  // transfers out, then every mob its transfers in.
  void ResolveTransfers();

private:
  // Installs the fills of the stock, financial, mating and month periods.
  void SetFillHandlers();
  // A unit's stock list: a period from every 1st, 11th and 21st of the run and every start of a mob's period in the
  // unit, each summing the mobs' periods it lies in (on the farm only for mobs not grazed off). A list whose last fill
  // summed the same mobs' lists, unchanged since (by their marks), over the same run, and that has not changed itself
  // is kept as it is; where some of those lists have since made periods afresh in place of others with the same dates,
  // only the periods over those are summed again.
  void FillStockPeriods(TStockPeriodList& AList);
  // A unit's money: one period per run month summing the mobs' months, after the transfer prices are brought up to
  // date.
  void FillFinancialPeriods(TStockFinancialPeriodList& AList);
  std::vector<TMob*> MobsInOrder() const;

  bool VisibleForUnit(int AUnit, bool AAllTime) const;

  bool FCreating = true;
  std::unique_ptr<TStockPeriodListSet> FStockPeriods;
  // What the last fill of each stock list summed, by the list's unit index.
  std::map<int, TStockMergeMemo> FStockMergeMemos;
  bool FExpanded = false;
  std::unique_ptr<TEntExclusions> FExclusions;
  std::unique_ptr<TUndoBoolean> FCorvithShow;  // no parent: its changes do not climb
  std::unique_ptr<TUndoInteger> FCategory;
  std::unique_ptr<TStockFinancialPeriodListSet> FFinancialPeriods;
  std::unique_ptr<TMonthPeriodList> FMonthPeriods;
  std::unique_ptr<mating_report::TMatingPeriodGroup> FMatingPeriods;
  std::unique_ptr<TMobList> FMobs;
  std::unique_ptr<TUndoByte> FSpecies;
  std::unique_ptr<TUndoInteger> FFutureExpansion1;
  bool FTallyIntact = false;
  std::unique_ptr<TUndoObjectPointer> FSchedule;
  int32_t FDefaultUnit = -1;
  int32_t FTreeViewCount = 0;
  std::unique_ptr<TLifetimeID> FLifetimeID;
  bool FLoading = false;
  bool FMerging = false;
};
