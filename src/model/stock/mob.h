#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/persist/owner_lookup.h"
#include "model/core/farm_object.h"
#include "model/events/mob_owner_query.h"
#include "model/feed/mob_demand_query.h"
#include "model/periods/allocation_owner.h"
#include "model/periods/stock_fill_inputs.h"
#include "model/stock/livestock_species.h"
#include "model/stock/mob_plan_cost_query.h"
#include "model/stock/mob_class_owner.h"
#include "model/stock/mob_plan_cost_query.h"
#include "model/stock/ownership.h"

class TAllocation;
class TCorpMobList;
class TImportMob;
class TImportMobs;
class TDailySingle;
class TDisposeEvent;
class TDestMobList;
class TEnterprise;
class TFarm;
class TPlan;
class TRunStabilityQuery;
class TEventDataSet;
class THerd;
class THist;
class TLifetimeID;
class TMatingList;
class TMonth;
class TMobClass;
class TMobHist;
class TMobEvent;
class TMobPeriod;
class TMobState;
class TMonthFinal;
class TMobIntake;
class TMonthlyBoolean;
class TMonthlySingle;
class TMonthlyString;
class TMobPeriodListSet;
class TRation;
class TContract;
class TMobPeriodSet;
class TStockFinancialPeriodList;
class TStability;
class TStockFinancialPeriodListSet;
class TStockPeriodList;
class TStockPeriodSet;
class TStockPeriodListSet;
class TTarget;
class TTransferIn;
class TTreeImage;
class TUndoBoolean;
class TWeight;
class TUndoByte;
class TUndoInteger;
class TUndoObjectPointer;
class TUndoSingle;
class TUndoString;
enum TContractType : uint8_t;

// How a mob opens its run: aged from OtherMob, born (a legacy state the mob list converts on reading), or standing
// alone. Stored as one byte holding the ordinal.
enum TOpenState : uint8_t { osAged = 0, osBorn = 1, osNone = 2 };

// The legacy category of a mob, stored only.
enum TMobCategory : uint8_t { mcDefault = 0, mcFinishing = 1, mcBreeding = 2 };

// ABase less its trailing blanks and digits, followed by " 2", " 3", ... : the first for which ATaken is false. The
// rule by which a new mob's name is made unique among the mobs of its enterprise.
std::string MakeUniqueMobName(std::string_view ABase, const std::function<bool(const std::string&)>& ATaken);

// One mob: animals of one species, one class and (unless mixed-age) one age, run together through the plan's run
// range. It holds what the user enters about the mob (opening state and events, matings, names by month, daily gain
// table, class and age, ownership and grazing contract, the mob it ages from) and owns the three period list sets the
// model fills on demand: mob periods, stock periods and monthly financial periods. A change of any input touches
// those sets, the plan's feed demand and the mobs that age from this one; nothing is recomputed until a reader asks.
//
// Abstract: a species class (made through the species registry, TMobSpeciesRegistry) passes its species to the
// constructor and supplies the species-dependent slots. The mob's parent is its mob list (or, in tests, any farm
// object under a farm); the mobs it links to by OtherMob are items of that list.
//
// Ages are in months (999 for a mixed-age mob), weights kg per head, gains kg per head per day, dates day numbers,
// month codes yyyymm. Children (tagged ids in brackets): Name [0], AdjustMatureWt [1], LegacyBwg [2],
// StartTM1Code [4], StartTM1Month [5], CorpMobs [6], ImportMobs [7], ExcludeRepro [8], ExcludeHealth [9],
// FixedStartLwt1 [10], HasCapitalValue [11], Matings [12], MixedAge [13], Finishing [14], MobClass [15], StartAge
// [16], WeanedThisYear [17], WeanedWeeks [18], Names [19], OpenState [20], OtherFarm [21], OtherMob [22], Events
// [23], Ownership [24], Contract [25], ContractType [26], CRSEnterprise [27], CRSStockClass [28], Intake [128],
// InitialUnit [130], BWG [131], GrazeFarm [132], GrazeSource [133], LifetimeID [135].
class TMob : public TFarmObject,
             public TMobOwnerQuery,
             public TMobDemandQuery,
             public TMobClassOwner,
             public TAllocationOwner {
  UNDO_CLASS(TMob, TFarmObject)
public:
  static constexpr int kChildCount = 34;
  static constexpr int kImportMobsChild = 6;

  TMob(TUndoObject* AParent, TSpecies ASpecies);
  ~TMob() override;

  // Species slots.
  TSpecies GetSpecies() const { return FSpecies; }
  // Handler of the dam breed's change notice.
  virtual void BreedChanged() {}
  // Draws the species' icon into the image (its redraw handler).
  virtual void DrawTreeIcon(TTreeImage& AImage) = 0;
  // 1, 2 or 3 at a month code, by the species' rule.
  int GetAgeClass(int ACode) const override = 0;
  virtual int GetDisplayLwtDecimals() const = 0;
  virtual int GetDisplayRangeMax() const = 0;
  // The display range's purchase cost plus the animal-health cost; sheep and deer add their own.
  virtual float GetExpenses();
  // The display range's sale income; sheep and deer add their own.
  virtual float GetIncome();
  virtual float GetIParam() const = 0;
  virtual float GetPreferenceGreen() const = 0;
  virtual float GetPreferenceDead() const = 0;
  // Live weight per bin of the mob's weight distribution, kg.
  virtual float GetUnitsPerBin() const = 0;
  virtual int GetOverseerClass() const { return 0; }
  // Fleece total of a sheep mob and velvet weight of a deer mob (kg); 0 for others.
  virtual float GetTotalWool() { return 0; }
  virtual float GetTotalVelvet() { return 0; }
  virtual float GetWoolIncome() { return 0; }

  // Tree and change notices.
  char GetCode() const override { return 'M'; }
  void Change() override;
  void Touch() { Change(); }
  void TouchFinancial() override;
  // Brings the price of ATransfer, one of the mob's transfers in, up to date; when it moved, the money results that
  // read it (the mob's, its enterprise's and its plan's) are marked stale, and nothing else. True when it moved.
  bool UpdateTransferPrice(TTransferIn& ATransfer);
  void TouchAllExceptMobPeriods();
  void TouchMatureLwts() override;
  void RebuildIcons();
  // The live-weight targets are not among the stored children, but undo reaches them as it reaches the children.
  void SaveSnapshot() override;
  void Purge(double ABefore) override;
  void Undo(double ABackTo) override;
  void RecoverMemory() override;
  // The opening event's number-change handler: may ask whether overridden mating numbers should be reset.
  void InitialNumberChanging(bool& AAllow);

  // Children.
  int GetChildCount() const override { return kChildCount; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;

  // Owned objects.
  TAllocation& GetAllocation() const { return *FAllocation; }
  TMobIntake& GetIntake() const { return *FIntake; }
  TEventList& GetEvents() const { return *FEvents; }
  TMatingList* GetMatings() const override { return FMatings.get(); }
  // The mob periods by unit (filled by the set of open farms' mob run).
  TMobPeriodListSet& GetMobPeriods() const { return *FMobPeriods; }
  TStockPeriodListSet& GetStockPeriods() const { return *FStockPeriods; }
  TStockFinancialPeriodListSet& GetFinancialPeriods() const { return *FFinancialPeriods; }
  // The owner that answers the plan's costs and supplement shares (the plan); nullptr outside one.
  TMobPlanCostQuery* GetPlanCosts() const;
  // The mob's farm as the farm class; nullptr outside one (or under a farm of another class).
  TFarm* GetOwnerFarm() const;
  // The plan up the owner chain, as TPlan::GetOwnerPlan finds it; nullptr outside one.
  TPlan* GetOwnerPlan() const;
  TMonthlyString& GetNames() const { return *FNames; }
  TMobClass& GetMobClass() const { return *FMobClass; }
  TTarget& GetTarget() const { return *FTarget; }
  TCorpMobList& GetCorpMobs() const { return *FCorpMobs; }
  // The imported animal groups linked to the mob, for adults and for offspring.
  TImportMobs& GetImportMobs() const { return *FImportMobs; }
  // Whether the mob is linked to AGroup for the age class AAge (a TImportMobAge): the list of that age holds a
  // group that is the same as AGroup. Never for no group or another age value.
  bool GetLinkedToImportMob(int AAge, const TImportMob* AGroup) const;
  TLifetimeID& GetLifetimeID() const { return *FLifetimeID; }
  TTreeImage& GetImage() const { return *FImage; }
  TDailySingle& GetBWG() const { return *FBWG; }
  TMonthlySingle& GetLegacyBwg() const { return *FLegacyBwg; }
  TDestMobList& GetCalvingMobCowsNotUsed() const { return *FCalvingMobCowsNotUsed; }
  TDestMobList& GetCalvingMobFemaleNotUsed() const { return *FCalvingMobFemaleNotUsed; }
  TDestMobList& GetCalvingMobMaleNotUsed() const { return *FCalvingMobMaleNotUsed; }
  // The half-month rations of old files, half-month 1 (1-15 January) to kRationCount (16-31 December); read only
  // from files older than version 6122, never stored.
  static constexpr int kRationCount = 24;
  TRation& GetRation(int AHalfMonth) const { return *FRation.at(static_cast<size_t>(AHalfMonth - 1)); }

  // Stored values.
  float GetAdjustMatureWt() const;
  // Accepts 0 to 5 on a UK farm, else 0 to 2; a refused value is not stored, but the change notice still goes out.
  void SetAdjustMatureWt(float AValue);
  bool GetHasCapitalValue() const;  // false for stock grazed on
  void SetHasCapitalValue(bool AValue);
  bool GetMixedAge() const override;
  void SetMixedAge(bool AValue);
  bool GetFinishing() const override;
  void SetFinishing(bool AValue);
  // The stored flag while the mob can be mated at the end of the run, else false.
  bool GetExcludeRepro() const override;
  void SetExcludeRepro(bool AValue);
  bool GetExcludeHealth() const;
  void SetExcludeHealth(bool AValue);
  int GetStartAge() const override;
  void SetStartAge(int AValue);
  bool GetWeanedThisYear() const;
  void SetWeanedThisYear(bool AValue);
  int GetWeanedWeeks() const;
  void SetWeanedWeeks(int AValue);
  TOwnership GetOwnership() const override;
  // A new value clears the contract and redraws the icon.
  void SetOwnership(TOwnership AValue);
  TContractType GetContractType() const;
  void SetContractType(TContractType AValue);
  TUndoObjectPointer& GetContractPointer() const { return *FContract; }
  uint8_t GetCategoryNotUsed() const;
  // A new value touches the plan's financial results first.
  void SetCategoryNotUsed(uint8_t AValue);
  int GetStartTM1Code() const;
  void SetStartTM1Code(int AValue);
  int GetStartTM1Month() const;
  void SetStartTM1Month(int AValue);
  std::string GetOtherFarm() const;
  void SetOtherFarm(const std::string& AValue);
  std::string GetCRSEnterprise() const;
  void SetCRSEnterprise(const std::string& AValue);
  std::string GetCRSStockClass() const;
  void SetCRSStockClass(const std::string& AValue);
  std::string GetGrazeFarm() const;
  void SetGrazeFarm(const std::string& AValue);
  TUndoObjectPointer& GetGrazeSourcePointer() const { return *FGrazeSource; }
  int GetFutureExpansion1() const;
  int GetFutureExpansion2() const;
  // A negative stored unit reads as 0; a new unit rebuilds the allocation.
  int GetInitialUnit() const override;
  void SetInitialUnit(int AValue) override;
  bool GetUnstable() const { return FUnstable; }
  // A new value is stored, marks the global set's tree changed and redraws the icon.
  void SetUnstable(bool AValue);
  // Unstable, and the all-units mob period list is intact.
  bool GetDisplayUnstable() const;

  // Ageing links (over the mob's list).
  // The stored state when OtherMob is set and the farm is long-term, else osNone (as an int, for the event queries).
  int GetOpenState() const override;
  int GetRawOpenState() const override;
  // Stores the state; an aged mob then has an age (MixedAge cleared).
  void SetOpenState(TOpenState AValue);
  TMob* GetOtherMobObject() const;
  TMobOwnerQuery* GetOtherMob() const override { return GetOtherMobObject(); }
  void SetOtherMob(TMob* AMob);
  TUndoObjectPointer& GetOtherMobPointer() const { return *FOtherMob; }
  TMob* Predecessor1() const;
  TMob* Predecessor2() const;
  // The first mob of the list that ages from this one; none when none does.
  TMob* GetAgesIntoMob() const;
  TMobOwnerQuery* GetAgesInto() const override { return GetAgesIntoMob(); }
  // The mobs of the list holding this one, in order (empty outside a list).
  std::vector<TMob*> ListMobs() const;

  // Gain table and anchors.
  bool GetFixedStartLwt(int ACode) const;
  void SetFixedStartLwt(int ACode, bool AValue);
  void ClearLwtAnchors();
  // The daily gain at month code ACode, part ASub (0 the whole month, 1-3 its ten-day parts).
  float GetBwg(int ACode, int ASub) const;
  // FBWGStore := FBWG; and back, with the mob's notices suppressed.
  void SaveBWGs();
  void RestoreBWGs();
  // The table the passes of a cluster run start from (with the weighings' corrections).
  const TDailySingle& GetBWGStore() const { return *FBWGStore; }
  // Before a cluster run: SaveBWGs, unless the gain table is as the last cluster run left it (the feed's constraints
  // in it are that run's): the passes then start from the table that run's passes started from. After the run,
  // EndClusterBWGs keeps the table as the run leaves it.
  void StartClusterBWGs();
  void EndClusterBWGs();
  // After a pass of a cluster run: the table the next pass starts from, the run's start table with each weighing's
  // correction over its span (TWeight::Correction), added in date order. What the passes exchange then depends only
  // on the corrections, not on the order in which the passes reached them.
  void RebuildBWGStore();

  // Ages and eligibility.
  int AgeAtYearStart() const;
  int GetAge1(int ACode) const override;
  float GetAgeByDate(double ADate) const override;
  // The age on ADate of a mob that is not mixed-age, AAgeAtYearStart months old at a run starting on ARunStart:
  // GetAgeByDate's working once its flag, start age and calendar are known.
  float AgeFromRunStart(int AAgeAtYearStart, double ARunStart, double ADate) const;
  // What a period's age follows: the mixed-age flag, the age at the run's start (0 when mixed-age), the calendar
  // (none when mixed-age) and the run's start date (0 without a calendar). A run holds them for its periods, which
  // ask at every energy and intake formula, from the opening it sets until it closes: nothing in between changes them.
  // Otherwise (and in the debug build, checked against the held ones) they are asked of the mob and its farm.
  struct TAgeSource {
    bool MixedAge = false;
    int AgeAtYearStart = 0;
    const TCalendar* Cal = nullptr;
    double RunStart = 0;
  };
  TAgeSource GetAgeSource() const;
  double BirthDate() const;
  double GetEarliestMateDate() const override;
  bool GetCanBeMated(double ADate) const;
  bool GetCanGiveBirth(double ADate) const;
  bool GetCanBeWeaned(double ADate, bool AMatingScreen) const;
  float GetOffspringAgeByDate(double ADate) const;
  std::string GetAgeClassLabel(int ACode) const;

  // Stock classes (index of the built-in class) and class texts.
  int GetStockClass1(int ACode) const override;
  int GetStockClassByDate(double ADate) const;
  std::string GetNewStockClass(int ACode) const;
  std::string GetClassicStockClass(int ACode) const;
  std::string FinalNewStockClass() const;
  std::string FinalClassicStockClass() const;
  // TM1 codes.
  int GetTM1Code(int ACode) const;
  int TM1Compatibility(int AMonthCode, int ATM1Code) const;
  void SetTM1Code(int ACode, int AValue);

  // Mature weight (kg per head) and its powers, cached until TouchMatureLwts.
  float GetMatureLwt() const override;
  float GetMatureLwt027() const;
  float GetMatureLwt073() const;
  float GetMatureLwt075() const;
  float GetDefaultLwt1(int ACode) const override;

  // Results (the period lists fill themselves on demand).
  bool Any();
  bool AnyDisplay();
  bool AnyInFinalYear();
  bool AnyInPrevFinalYear();
  bool Empty() const;
  bool CanBeDeleted();
  bool HasConceptus();
  bool Visible();
  int GetMonthlyEndNumber(int ACode, int ASub);
  float GetMonthlyEndWeight(int ACode, int ASub);
  float GetDenom(char ACode, int ADate1, int ADate2, int AFarmlet) override;
  float AnimalHealthCost();
  float Margin() { return GetIncome() - GetExpenses(); }

  // Report texts.
  std::string BirthDateAsString() const;
  std::string ShearingAsString() const;
  std::string ReproAsString() const;

  // Further queries.
  float GetFirstAge() const;
  float GetFirstBodyWt() const;
  bool GetLivedThroughJuly(int ACode) const;
  bool GetFreshStock(int ACode);
  bool GetZeroStock(int ACode);
  bool HasLactation();
  std::string ReallyLongName() const;
  std::string SingleName() const;
  float GetStartLwt1(int ACode);
  float WRecOpen() const;
  float WRecClose();
  float WRecDie();
  float WRecChange();
  void SetTargetLwt3(int ACode, float ALwt);
  int GetDependsOn3(const TMob* AMob, int ABefore) const;

  // End of the last run.
  float GetFinalNumber() const { return FFinalNumber; }
  float GetFinalLiveWt() const { return FFinalLiveWt; }
  float GetFinalLiveCV() const { return FFinalLiveCV; }
  float GetFinalPregPct() const { return FFinalPregPct; }
  float GetFinalLactPct() const { return FFinalLactPct; }
  float GetFinalWoolWt() const { return FFinalWoolWt; }

  // Scratch and run state that other operations read and write.
  TMob* GetExtendTemplateMob() const { return FExtendTemplate; }
  void SetExtendTemplate(TMob* AMob) { FExtendTemplate = AMob; }
  bool GetHasNewMating() const { return FHasNewMating; }
  void SetHasNewMating(bool AValue) { FHasNewMating = AValue; }
  int32_t GetTempCount1() const { return FTempCount1; }
  void SetTempCount1(int32_t AValue) { FTempCount1 = AValue; }
  int32_t GetTempCount2() const { return FTempCount2; }
  void SetTempCount2(int32_t AValue) { FTempCount2 = AValue; }
  bool GetWeanFeedback() const { return FWeanFeedback; }
  void SetWeanFeedback(bool AValue) { FWeanFeedback = AValue; }
  int32_t GetTreeViewCount() const { return FTreeViewCount; }
  void SetTreeViewCount(int32_t AValue) { FTreeViewCount = AValue; }
  bool GetEstablishingDefaultLwg() const { return FEstablishingDefaultLwg; }
  void SetEstablishingDefaultLwg(bool AValue) { FEstablishingDefaultLwg = AValue; }
  bool GetDroppingFirstYear() const { return FDroppingFirstYear; }
  void SetDroppingFirstYear(bool AValue) { FDroppingFirstYear = AValue; }
  int32_t GetDragCode() const { return FDragCode; }
  float GetDragLwt() const { return FDragLwt; }
  // The month whose opening live weight the user drags (0 none) and the weight dragged to, kg.
  void SetDrag(int32_t ACode, float ALwt) {
    FDragCode = ACode;
    FDragLwt = ALwt;
  }
  bool GetTempBool() const { return FTempBool; }
  void SetTempBool(bool AValue) { FTempBool = AValue; }
  int32_t GetLastWeanDay() const { return FLastWeanDay; }
  void SetLastWeanDay(int32_t AValue) { FLastWeanDay = AValue; }
  std::vector<std::string>& GetTempDiag() { return FTempDiag; }

  // The mob owner query of the events (what is not above).
  TSpecies GetMobSpecies() const override { return FSpecies; }
  TSexType GetMobSex() const override;
  std::string GetEssentialName(int ACode) const override;
  int GetUnitOn(double ADate) const override;
  void TouchAllocation() override;
  const TAllocationCache& GetRunUnits() override;
  TEventDataSet* GetEventData() const override { return FEventData.get(); }
  // The enterprise's tallies (none outside an enterprise).
  void UpdateMatingTallies() override;
  int32_t GetMobFinalNumber() override { return static_cast<int32_t>(std::lround(GetFinalNumber())); }
  // GetDependsOn2 with the plan's visit marks cleared first.
  bool DependsOnMob(const TMobOwnerQuery* AOther) override;
  bool GetIsPregnant(double ADate) const override;
  bool GetIsLactating(double ADate) const override;
  TMobOwnerQuery* GetExtendTemplate() const override { return FExtendTemplate; }
  TEventList* GetMobEvents() const override { return FEvents.get(); }
  TCalendar* GetMobCalendar() const override { return GetCal(); }
  const TEventPricingQuery* GetPricing() const override;
  TBreedType GetDamBreed() const override;
  TBreedType GetSireBreed() const override;
  void SetClassBreeds(TBreedType ADam, TBreedType ASire) override;
  int GetPeriodIndexOn(double ADate) override;
  int GetPeriodCount() override;
  TMobPeriodWeights GetPeriodWeights(int AIndex) override;
  TUndoList* GetMobList() const override;
  void TouchMob() override { Change(); }
  void ReportWeaningDifference(double ADate, const std::string& ACaption, float AA, float AB) override;
  TMating* FindNearestMating(double ADate) const override;
  bool GetMobPeriodOn(double ADate, TMobPeriodState& AState) const override;
  void RefillMobPeriods() override;
  void FillStockPeriods() override;
  void ReportSaleNumberChange(double ADate, const std::string& ACaption, double ANewValue,
                              double AOldValue) override;
  bool GetRunBodyWt(bool AAtEnd, float& AWeight) override;
  bool GetWoolType(TWoolType& AType) const override;
  TUndoObject* GetEnterpriseObject() const override;
  TUndoObject* GetPlanObject() const override;
  bool GetPlanActive() const override;
  bool GetIsFarmPlan() const override;
  const TTransferFarmSet* GetFarmSet() const override;
  std::string GetMostRecentName(int ACode) const override;
  void SetNameByCode(const std::string& AName, int ACode) override;
  void ClearImportedMobs() override;
  void ReportTransferDifference(double ADate, const std::string& ACaption, double ANewValue,
                                double AOldValue) override;

  // The run (mob_run.cpp): simulates the mob through the plan's run range into its all-units mob period list, with
  // its gain table, events and matings; see RunMob. The caller marks the list running (the cluster driver, or
  // RunWhileDragging). An exception reaches the caller after the closing work. Virtual so that a test can stand in
  // a run of its own.
  virtual void RunMob(bool AFirstTime, bool AConstrain, bool AGatherNumbers);
  // One run alone while a target live weight is dragged; the list is marked intact again also when the run throws.
  void RunWhileDragging();
  bool NeedsBalancedFleece();
  bool NeedsBalancedRepro() const;
  // The allocation's update handler: the initial unit from the run's first day, then each unit move of the event list
  // in list order from its day on.
  void UpdateAllocation(TAllocation& AAllocation);
  // The persisted monthly gain table from the daily one (before writing) and back (after reading).
  void BwgToLegacy();
  void BwgFromLegacy();
  // The daily gain of part ASub of month ACode (0 the whole month) becomes AValue, kg per head per day. Outside a run
  // the mob is run at once and the value written again, so that it holds where the run rewrote it; inside one it is
  // only written.
  void SetBwg(int ACode, int ASub, float AValue);
  // The parts of a month whose days run from AMonthStart to AMonthEnd: each the day before its first day and its last
  // day. Ten-day parts (1-10, 11-20, 21 to the end), or with AFifteenDay 1-15 and 16 to the end.
  struct TMonthPart {
    int32_t Before;
    int32_t Last;
  };
  // Two or three parts, held in place: the run splits every month of every mob on every pass.
  struct TMonthParts {
    TMonthPart Parts[3];
    size_t Count;
    size_t size() const { return Count; }
    const TMonthPart& operator[](size_t AIndex) const { return Parts[AIndex]; }
  };
  static TMonthParts SplitMonth(int32_t AMonthStart, int32_t AMonthEnd, bool AFifteenDay);
  // Where the run and the events report on the cluster's stability: the record on the owner chain
  // (TRunStabilityQuery: the set of open farms, or a test's), else the global set's, else a record of the mob's own
  // that nothing reads.
  TStability& GetRunStability();

  // Sale drafting (mob_draft.cpp): takes a stock-out event's animals out of the run state and records in the event
  // what it took. DraftAdults takes at most AMaxNum adults; CalcCarcassAndGrades sets the carcass weight of sold part
  // APart (saMain adults, saMinor young) from the live weights AHist and, with AGrades, the sale's carcass grades.
  void DraftHist(TDisposeEvent& ASale, TMobState& AState);
  void DraftAdults(TDisposeEvent& ASale, TMobHist& AMobHist, int32_t AMaxNum);
  void DraftOffspring(TDisposeEvent& ASale, THerd& AHerd);
  void CalcCarcassAndGrades(TDisposeEvent& ASale, int APart, const THist& AHist, bool AGrades);

  // The mob-periods query of the intake: head-day weighted daily ME per head over the all-units periods of a month
  // part.
  float GetDailyMEPerHead(int ACode, int APart) override;
  // The allocation question of the mob's stock and mob period lists (akStock: the mob's own allocation).
  bool GetUnitFacts(TAllocationKind AKind, int AUnit, std::vector<TUnitFacts>& AFacts) override;

  // Names and links over the mob's list and enterprise.
  // The names over the display range ("Ewes -> Old ewes"); the store object's own Name is never shown.
  std::string GetName() const override;
  // The enterprise's caption, " : " and the name in force at the display range's first month.
  std::string GetCaption() const override;
  // "<enterprise>: <Name>".
  std::string LongName() const;
  // "[farm] " with AInclFarm, "<enterprise>: " with AInclEnt, then the name in force at AMonthCode.
  std::string QualifiedName(bool AInclFarm, bool AInclEnt, int AMonthCode) const;
  // "<plan> <Name>".
  std::string NameWithPlan() const;
  // "M", the position in the list, then the enterprise's ID string ("M0E0").
  std::string GetIDString() const override;
  // When another mob of the list has this mob's own name at the run's first month, that name less its trailing
  // blanks and digits, with " 2", " 3", ... the first that no other mob has there.
  void MakeNameUnique();
  // The Name of the mob aged from, "None", or empty for the legacy born state.
  std::string GetOpenStateAsString() const;
  // "None" stands alone; the Name of another mob of the list ages from it; any other text changes nothing.
  void SetOpenStateAsString(std::string_view AValue);
  // The mobs this one may age from (no loop, not mixed-age, same sex, not already aged from), then "None".
  void FillOpenStateMenu(std::vector<std::string>& AItems) const;
  // Whether this mob is AMob or ages from it, directly or through others.
  bool GetDependsOn(const TMob* AMob) const;
  // GetDependsOn, or AMob transfers out into this mob.
  bool GetDependsOn1(const TMob* AMob) const;
  // GetDependsOn widened by transfers from mobs of the plan's enterprises of the species; the caller clears the
  // plan's visit marks first (they stay set).
  bool GetDependsOn2(const TMob* AMob);
  // Whether AMob has a transfer out whose destination is this mob.
  bool HasTransfersFromMob(const TMob* AMob) const;
  // Whether some mob of the enterprise has a transfer out whose destination is this mob.
  bool HasTransfersFrom(const TEnterprise* AEnterprise) const;
  // In a long-term plan, whether this mob's numbers reach AMob's: it is AMob, a mob aging from it does, or a transfer
  // out after day AAfter with a verb other than a number leads to a mob that does. With AFix such transfers are
  // turned into fixed numbers (their sold adults), with a message each, instead of answering true.
  bool AffectsNumbersOf(const TMob* AMob, int AAfter, bool AFix);
  TEnterprise* GetEnterprise() const;

  // The fill handlers of the stock and financial period lists, each given the list of one unit (mob_fills.cpp). A
  // list stays empty for a unit the mob never visits and for a mob system of the plan that does not hold the mob; a
  // mob system that holds it gets the mob's whole results. Stock periods follow the all-units mob periods, filled
  // where the mob is in the unit on their first day (the on-farm records not for stock grazed off); financial periods
  // are the run months, with the grazing contract, capital values, health cost and interest of the months that start
  // in the unit and the money of the events in it.
  // A stock list whose last fill read the same mob periods and the same answers besides (TStockSubData::
  // ReadFillInputs: the plan's supplement shares, qualities and utilisations, the mob's own feeding and pasture, its
  // unit) and has not changed since is kept as it is: a change of another mob reaches every mob's stock lists through
  // the enterprise list, and most of them it does not alter. Of a list whose mob periods are the same but some
  // periods' answers differ, only those periods are made again.
  void FillStockPeriods(TStockPeriodList& AList);
  void FillFinancialPeriods(TStockFinancialPeriodList& AList);
  // Marks every stock list of the mob stale and drops what their fills kept: each is laid out again when read.
  void TouchStockPeriods();
  // Names the present layout of the mob's periods: it moves with every run of the mob, and no other mob of the
  // process, made before or after this one, ever names a layout with the same value.
  std::uint64_t GetPeriodRuns() const { return FPeriodRuns; }

  // Stored forms (mob_store.cpp). The legacy record reads every file version from the oldest the farm accepts by
  // the stream version, and is written in the newest layout, shortened while a farm is saved in an older one; the
  // gain table is rebuilt from the daily one first. The tagged stream and JSON hold the children; their reads clear
  // the lifetime stamp first and end with the read fix-ups (names before the run dropped, the contract found in
  // the farm's list of ContractType, the daily gains rebuilt from the legacy table when the file held none, the
  // allocation rebuilt when next read). OtherMob and GrazeSource are resolved by the mob list. A stream that ends
  // early raises TReadError; what was read stays, and the records made only for old versions are freed.
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;
  // The tagged form's size: the legacy gain table is rebuilt first, as the tagged write rebuilds it, so the size
  // stored before the mob counts what the write then holds (a table kept from a longer run would count months the
  // write leaves out, and the file would not read back).
  int GetSize() const override;
  char ReadJSON(TMemoryStream& AStream) override;
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;
  // The extended JSON children: "StockPeriods" (the all-units stock list run, the plan's all-units model list run
  // and its pasture quality updated from this mob's stock periods) and "FinancialPeriods".
  int GetChildCountEx() const override;
  TJSONObject* GetChildEx(int AIndex) const override;
  std::string GetChildNameEx(int AIndex) const override;
  // The contract pointer's list: the farm's contract list of AType (none for ctNotUsed or outside a farm).
  void BindContract(TContractType AType) const;
  // Files older than 6109 carry the opening deaths as a percentage of the start number, and files older than 6120
  // gains that include fleece and conceptus growth; both need the mob's run, which cannot run while the farm is half
  // read. The legacy read keeps them here and the farm applies them once it is read whole; applying clears them.
  bool GetHasPendingReadSteps() const { return FPendingDeathPct || FPendingNetGains; }
  void ApplyPendingReadSteps();

  // Editing the mob as a whole and the plan-year operations (mob_edit.cpp).
  // Gain table by target weights: the gain of part ASub of month ACode grows so that the part's end live weight in
  // the all-units mob periods moves to ANewWt (kg); nothing for a negative weight.
  void SetMonthlyEndWeight(int ACode, int ASub, float ANewWt);
  // A weight dragged in a plot: at the run's first month the opening weight, else the opening weight of month ACode
  // for one run alone (the drag is over afterwards, also when the run throws). The saved gain table is put back first.
  void SetTargetLwt(int ACode, float ALwt);
  // An end live weight typed into a grid: up to three corrections of the part's gain (one for dairy), each followed
  // by a run alone, until the end weight is within 10^(-3 - display decimals) kg; a weight already within it changes
  // nothing and sends no notice.
  void SetTargetLwt2(int ACode, int ASub, float ALwt);
  // The gain table of a new mob: dairy by age month by month, every other species the bin width per day for every
  // month, then one run that establishes the default gains.
  void InitialiseLwgs();
  // After the run range grew by AMonths months: gains, names (when the name in force agrees with the template's at
  // the first new month), events, matings and diet copied from the extension template over the new months. Nothing
  // without a template.
  void Extend(int AMonths);
  // Dropping the first year, around the farm's own steps: the matings first (the mob marked as dropping), then the
  // gains and anchors before month ACode, then the mark cleared.
  void DropBefore1(int ACode);
  void DropBefore2(int ACode);
  void DropBefore3(int ACode);
  // Dropping the last year: gains, anchors and events after month ACode.
  void DropAfter2(int ACode);
  // Gains, names, matings, events and anchors moved by whole years.
  void MoveYear(int AYears);
  // The end of the last run becomes the opening: number, live weight and its CV; the matings wrap.
  void Wrap();
  // Over the run range: the gains, anchors and names of ASource (of another farm's run range) month for month.
  void CopyArraysByMonth(const TMob& ASource);
  // Chooses the extension template among the mobs of ASrcPlan (the enterprise of the same name and species first) or
  // of ASrcEnt alone: same sex, then by name, by a year's difference in age, the youngest older mob, the same age;
  // none when nothing fits. A template held already is kept unless a pass finds another.
  void SetDefaultExtendMob(const TPlan& ASrcPlan);
  void SetDefaultExtendMobFromEnterprise(const TEnterprise& ASrcEnt);
  // The three passes that resolve transfers after loading, each over every mob before the next: transfers and
  // wean-ins lose their matched mark; transfers out find or make their counterparts and mark them; transfers and
  // wean-ins from a mob of an open farm, within that farm's run range, that no transfer out claimed are deleted.
  void MarkTransfersIn();
  void ResolveTransfersOut();
  void ResolveTransfersIn();
  // The matings to the long-term form, or to the short-term one.
  void ConvertMatings(bool ALongTerm);
  // Files older than 6387: disposals of the adults become disposals of all, of the empty or of the dry adults by the
  // reproductive state at their dates (all again for a rule by percent, cut-off or all).
  void ConvertDisposeEvents();
  // After the unit of index AUnit was deleted: an initial unit there becomes 0, a later one moves down one.
  void AdjustForUnitDeletion(int AUnit);

private:
  struct TChildSlot;
  struct TRunContext;
  void RunOpening(TRunContext& ARun);
  void RunMonth(TRunContext& ARun, const TMonth& AMonth);
  void RunEnd(TRunContext& ARun);
  // The gains over AFrom..ADay moved to meet AWeight's weight (see TWeight::Correction), in the table run and in the
  // table the next pass starts from.
  // ACarried (kg per head) is what the corrections of the run's earlier weighings will add by ADay; this one's
  // moved correction is added to it.
  void CorrectForWeighing(TWeight& AWeight, int32_t AFrom, int32_t ADay, double& ACarried);
  // Every weighing's correction back to none, as the run starts from a table without them.
  void StartWeighingCorrections();
  void OpenPeriod(TRunContext& ARun, int32_t AStart, int32_t AEnd);
  void SetPeriodOpening(TRunContext& ARun, TMobPeriod& APeriod);
  void CutPeriod(TRunContext& ARun, int32_t ADay);
  void ClosePeriod(TRunContext& ARun);
  void ApplyEvent(TRunContext& ARun, TMobEvent& AEvent);
  void FillMonthFinal(TRunContext& ARun, TMonthFinal& AEvent);
  static const TChildSlot kChildren[kChildCount];

  bool NoticesOff() const;
  // Mob fills: the unit a list of unit AListUnit is filled for (−1 all units), false when it stays empty; whether
  // the mob is in that unit on a day.
  bool GetFillUnit(int AListUnit, int& AUnit);
  bool InFillUnit(int AUnit, int32_t ADay);
  void FillFinancialMonths(TStockFinancialPeriodList& AList, int AUnit, const TCalendar& ACal);
  float ContractValue(const TContract& AContract, int ACode, const TStockPeriodSet& AStock,
                      const TMobPeriodSet& AMob) const;
  void BookFinancialEvents(TStockFinancialPeriodList& AList, int AUnit);
  // Runs AWork with the mob's change notices suppressed, also when it throws.
  void WithoutNotices(const std::function<void()>& AWork);
  // The passes of SetDefaultExtendMob over AMobs (AOneEnterprise: those of one enterprise, with its year pass).
  void ChooseExtendTemplate(const std::vector<TMob*>& AMobs, bool AOneEnterprise);
  void TouchEventData();
  void TouchAgedMobs();

  TSpecies FSpecies;
  bool FCreating = true;  // the children's notices during construction go nowhere
  // Declared in creation order (the child table fixes the stored ids).
  std::unique_ptr<TUndoSingle> FAdjustMatureWt;
  std::unique_ptr<TAllocation> FAllocation;
  std::unique_ptr<TMonthlySingle> FLegacyBwg;
  std::unique_ptr<TDailySingle> FBWG;
  std::unique_ptr<TDailySingle> FBWGStore;  // no parent: not recorded for undo
  std::vector<uint8_t> FBWGLeft;            // the stored form of the table the last cluster run left; empty before
  std::unique_ptr<TDailySingle> FBWGStart;  // the table the last cluster run's passes started from; no parent
  std::unique_ptr<TMonthlyBoolean> FFixedStartLwt1;  // no parent
  std::unique_ptr<TUndoBoolean> FHasCapitalValue;
  std::unique_ptr<TUndoBoolean> FMixedAge;
  std::unique_ptr<TUndoBoolean> FFinishing;
  std::unique_ptr<TUndoBoolean> FExcludeRepro;
  std::unique_ptr<TUndoBoolean> FExcludeHealth;
  std::unique_ptr<TMobClass> FMobClass;
  std::unique_ptr<TUndoInteger> FStartAge;
  std::unique_ptr<TEventList> FEvents;
  std::unique_ptr<TEventDataSet> FEventData;
  std::unique_ptr<TUndoBoolean> FWeanedThisYear;
  std::unique_ptr<TUndoInteger> FWeanedWeeks;
  std::unique_ptr<TMonthlyString> FNames;
  std::unique_ptr<TMobIntake> FIntake;
  std::array<std::unique_ptr<TRation>, kRationCount> FRation;  // owned, not children
  std::unique_ptr<TTarget> FTarget;
  std::unique_ptr<TUndoByte> FOwnership;
  std::unique_ptr<TUndoObjectPointer> FContract;
  std::unique_ptr<TUndoByte> FContractType;
  std::unique_ptr<TUndoString> FOtherFarm;
  std::unique_ptr<TUndoByte> FOpenState;
  std::unique_ptr<TUndoObjectPointer> FOtherMob;
  std::unique_ptr<TDestMobList> FCalvingMobCowsNotUsed;
  std::unique_ptr<TDestMobList> FCalvingMobFemaleNotUsed;
  std::unique_ptr<TDestMobList> FCalvingMobMaleNotUsed;
  std::unique_ptr<TUndoInteger> FFutureExpansion1;
  std::unique_ptr<TUndoInteger> FFutureExpansion2;
  std::unique_ptr<TUndoByte> FCategoryNotUsed;
  std::unique_ptr<TUndoInteger> FStartTM1Code;
  std::unique_ptr<TUndoInteger> FStartTM1Month;
  std::unique_ptr<TCorpMobList> FCorpMobs;
  std::unique_ptr<TImportMobs> FImportMobs;
  std::unique_ptr<TUndoString> FCRSEnterprise;
  std::unique_ptr<TUndoString> FCRSStockClass;
  std::unique_ptr<TUndoInteger> FInitialUnit;
  std::unique_ptr<TLifetimeID> FLifetimeID;
  std::unique_ptr<TMobPeriodListSet> FMobPeriods;
  std::unique_ptr<TStockPeriodListSet> FStockPeriods;
  std::unique_ptr<TStockFinancialPeriodListSet> FFinancialPeriods;
  // What the last fill of a stock list read, by the list's unit index: the mob run it followed, the list's mark after
  // it, whether the on-farm records were filled and the inputs of each mob period in order. Dropped by every change
  // of the mob and by TouchStockPeriods; a fill that reads the same again keeps the list, one that reads other inputs
  // for some periods makes those periods again and keeps the rest.
  struct TStockFillMemo {
    std::uint64_t PeriodRuns = 0;
    std::uint64_t Stamp = 0;
    bool OnFarm = false;
    std::vector<TStockFillInputs> Inputs;
  };
  std::map<int, TStockFillMemo> FStockFillMemos;
  // Mob runs so far, from a start of the mob's own: each run lays the mob periods out again.
  std::uint64_t FPeriodRuns = FirstPeriodRuns();
  static std::uint64_t FirstPeriodRuns();
  TAgeSource FRunAgeSource;         // held while FRunAgeSourceHeld, by the run
  bool FRunAgeSourceHeld = false;
  // The dates of the list's weaning events, gathered by the first draft of a run that asks (FRunWeanDatesRun, the
  // run's FPeriodRuns) and read by its later drafts: the run's events keep their dates and null flags while it drafts.
  std::vector<double> FRunWeanDates;
  std::uint64_t FRunWeanDatesRun = 0;
  bool DraftJustWeaned(double ADate);
  TAgeSource AskAgeSource() const;
  bool FEstablishingDefaultLwg = false;
  int32_t FDragCode = 0;
  float FDragLwt = 0;
  float FFinalNumber = 0, FFinalLiveWt = 0, FFinalLiveCV = 0, FFinalPregPct = 0, FFinalLactPct = 0,
        FFinalWoolWt = 0;
  mutable float FMatureLwt = -1, FMatureLwt027 = -1, FMatureLwt073 = -1, FMatureLwt075 = -1;
  int32_t FLastWeanDay = 0;
  bool FHasNewMating = false;
  TMob* FExtendTemplate = nullptr;  // not owned: a mob of another plan
  bool FDroppingFirstYear = false;
  int32_t FTempCount1 = 0, FTempCount2 = 0;
  bool FWeanFeedback = false;
  bool FUnstable = false;
  std::unique_ptr<TUndoString> FGrazeFarm;
  std::unique_ptr<TUndoObjectPointer> FGrazeSource;
  int32_t FTreeViewCount = 0;
  std::unique_ptr<TTreeImage> FImage;
  std::unique_ptr<TMatingList> FMatings;
  TOwnerLookup<TMobPlanCostQuery> FPlanCosts;
  TOwnerLookup<TFarm> FOwnerFarm;  // the energy model asks for the farm's settings for every mob day
  TOwnerLookup<TPlan> FOwnerPlan;  // the money fills ask for the plan's valuation for every mob period
  // The calendar parts GetAgeByDate works out of a date, kept for the last two dates asked: the energy model asks the
  // age on a period's first day and on the day after its last, over and over. A function of the date alone, so
  // nothing clears them.
  struct TAgeDate {
    bool Known = false;
    double Date = 0;
    int Day = 0;            // of the month
    double MonthStart = 0;  // the first day of Date's month
    int MonthDays = 0;
  };
  const TAgeDate& AgeDateOf(double ADate) const;
  mutable TAgeDate FAgeDates[2];
  mutable int FAgeDateOlder = 0;  // the entry the next new date replaces
  bool FTempBool = false;
  std::vector<std::string> FTempDiag;
  std::unique_ptr<TStability> FOwnStability;  // made when no stability record is on the owner chain
  TOwnerLookup<TRunStabilityQuery> FRunStabilityQuery;  // the owner that answers GetRunStability, once found
  // Stored forms: the legacy read steps left for the farm (see ApplyPendingReadSteps).
  void ReadFixUps();
  void ReadOldGains(TMemoryStream& AStream, int AVersion);
  void ReadOwnership(TMemoryStream& AStream);
  std::optional<float> FPendingDeathPct;  // percent of the start number
  bool FPendingNetGains = false;
};
