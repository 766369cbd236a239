#pragma once

#include <cstdint>
#include <string>

#include "model/stock/breed_type.h"
#include "model/stock/livestock_species.h"
#include "model/stock/ownership.h"
#include "model/stock/sex_type.h"
#include "model/stock/wool_type.h"

class TAllocationCache;
class TCalendar;
class TEventDataSet;
class TEventList;
class TEventPricingQuery;
class TMating;
class TMatingList;
class TTransferFarmSet;
class TUndoList;
class TUndoObject;

// What a mating reads of one of its mob's periods (all allocation units): whether it holds animals and its mean live
// and fleece weights (kg per head).
struct TMobPeriodWeights {
  bool Any = false;
  float MeanLiveWt = 0;
  float MeanFleeceWt = 0;
};

// The mob period (all units) that holds a date, as the event sets read it: head counts and start weights (kg per head).
struct TMobPeriodState {
  int32_t Number = 0;  // animals in the period
  int32_t InitialNumber = 0;  // adults at its start
  int32_t InitialOffspring = 0;  // offspring at its start
  float StartLiveWt = 0;
  float StartFleeceWt = 0;
};

// What a mob's events, its event list and its transfers' remote references ask of the mob that owns them. The mob
// (the event list's parent) implements it; the events find it through their list. Ages are in months (999 for a
// mixed-age mob), weights in kg per head, dates day numbers.
class TMobOwnerQuery {
public:
  virtual ~TMobOwnerQuery() = default;

  virtual TSpecies GetMobSpecies() const = 0;
  virtual TSexType GetMobSex() const = 0;
  virtual bool GetMixedAge() const = 0;
  virtual bool GetFinishing() const = 0;
  virtual float GetMatureLwt() const = 0;
  // The default live weight at a month code.
  virtual float GetDefaultLwt1(int ACode) const = 0;
  virtual int GetAge1(int ACode) const = 0;
  // The age on a day, with the part of the month gone by.
  virtual float GetAgeByDate(double ADate) const = 0;
  // The age class at a month code, by which price classes are found.
  virtual int GetAgeClass(int ACode) const = 0;
  // The mob's name at a month code, trimmed, with trailing digits removed.
  virtual std::string GetEssentialName(int ACode) const = 0;
  virtual TOwnership GetOwnership() const = 0;
  // The allocation unit the mob is in on a day.
  virtual int GetUnitOn(double ADate) const = 0;
  // Marks the mob's allocation for rebuilding (after its unit moves changed).
  virtual void TouchAllocation() = 0;
  // The units the mob is in over the run range (its allocation's cache, rebuilt first when stale).
  virtual const TAllocationCache& GetRunUnits() = 0;
  // The mob's events for the reports by unit; its event list touches it whenever it frees events.
  virtual TEventDataSet* GetEventData() const = 0;
  // The mob's enterprise brings the tallies of its mobs' matings up to date.
  virtual void UpdateMatingTallies() = 0;
  // The mob's number at the end of the run.
  virtual int32_t GetMobFinalNumber() = 0;
  // Whether the mob's stock comes from AOther (or it is AOther), asked afresh: the plan's visit flags are cleared
  // before the search.
  virtual bool DependsOnMob(const TMobOwnerQuery* AOther) = 0;
  virtual bool GetIsPregnant(double ADate) const = 0;
  virtual bool GetIsLactating(double ADate) const = 0;
  // The mob whose events a plan extension copies; none when there is none.
  virtual TMobOwnerQuery* GetExtendTemplate() const = 0;
  virtual TEventList* GetMobEvents() const = 0;
  virtual TCalendar* GetMobCalendar() const = 0;
  // How the mob's stock is priced; none when the mob has no price schedule to ask.
  virtual const TEventPricingQuery* GetPricing() const = 0;

  // What the matings the mob stores ask of it.
  virtual int GetStartAge() const = 0;  // months at the start of the run range
  virtual double GetEarliestMateDate() const = 0;  // 0 for a mixed-age mob
  // The stored opening state (0 aged, 1 born, 2 none) as the long-term run reads it.
  virtual int GetOpenState() const = 0;
  // The mob of the same list that this one ages into; none when there is none.
  virtual TMobOwnerQuery* GetAgesInto() const = 0;
  // The dam and sire breeds of the mob's class, and setting both (on a weaning destination).
  virtual TBreedType GetDamBreed() const = 0;
  virtual TBreedType GetSireBreed() const = 0;
  virtual void SetClassBreeds(TBreedType ADam, TBreedType ASire) = 0;
  // The mob's periods of all units, filled on demand: the index of the one holding a date (-1 when none), their
  // count and each one's weights.
  virtual int GetPeriodIndexOn(double ADate) = 0;
  virtual int GetPeriodCount() = 0;
  virtual TMobPeriodWeights GetPeriodWeights(int AIndex) = 0;
  // The mob list that holds the mob (its items are mobs answering this query); none outside a list.
  virtual TUndoList* GetMobList() const = 0;
  // Raises the mob's change notice, so that its periods are recomputed.
  virtual void TouchMob() = 0;
  // Reports a value of the weaning aspect of the cluster run that a pass changed (AA the new, AB the old value).
  virtual void ReportWeaningDifference(double ADate, const std::string& ACaption, float AA, float AB) = 0;
  // The mob's mating nearest to a date; none when it has none.
  virtual TMating* FindNearestMating(double ADate) const = 0;
  // The mob period of all units holding the date; false when none does.
  virtual bool GetMobPeriodOn(double ADate, TMobPeriodState& AState) const = 0;
  // Runs the mob again at once, so that its disposals' drafted numbers are current.
  virtual void RefillMobPeriods() = 0;
  // Makes sure the mob's stock periods are filled.
  virtual void FillStockPeriods() = 0;
  // Reports a changed sale number to the Sales item of the stability record of the cluster being run.
  virtual void ReportSaleNumberChange(double ADate, const std::string& ACaption, double ANewValue,
                                      double AOldValue) = 0;
  // The mob's mating list; none for a mob that keeps none.
  virtual TMatingList* GetMatings() const = 0;
  // The mob this one ages out of in a long-term run (read with the opening state); none when there is none.
  virtual TMobOwnerQuery* GetOtherMob() const = 0;
  // The start body weight (kg) of the mob's period set of the run's first month, or with AAtEnd the end body weight
  // of that of its last month; false when that set does not exist or holds no period.
  virtual bool GetRunBodyWt(bool AAtEnd, float& AWeight) = 0;
  // The opening state as stored (0 aged, 1 born, 2 none), whatever the farm's planning mode.
  virtual int GetRawOpenState() const = 0;
  // Whether the plan's reproduction results leave the mob out.
  virtual bool GetExcludeRepro() const = 0;
  // The code of the mob's stock class at a month code, by which wool prices and shearing costs are found.
  virtual int GetStockClass1(int ACode) const = 0;
  // The wool type of a sheep mob; false for a mob of another kind, which grows no priced wool.
  virtual bool GetWoolType(TWoolType& AType) const = 0;

  // What transfers between mobs ask. The enterprise answers TMobEnterpriseQuery, the plan TMobPlanQuery; none
  // outside them.
  virtual TUndoObject* GetEnterpriseObject() const = 0;
  virtual TUndoObject* GetPlanObject() const = 0;
  // Whether the mob's plan is active, and whether it is the plan its farm answers as its plan (the last one).
  virtual bool GetPlanActive() const = 0;
  virtual bool GetIsFarmPlan() const = 0;
  // The set of open farms a transfer looks other farms up in; none when no set is open.
  virtual const TTransferFarmSet* GetFarmSet() const = 0;
  // The mob's name as last set at or before a month code.
  virtual std::string GetMostRecentName(int ACode) const = 0;
  // Names the mob from a month code on.
  virtual void SetNameByCode(const std::string& AName, int ACode) = 0;
  virtual int GetInitialUnit() const = 0;
  virtual void SetInitialUnit(int AUnit) = 0;
  // Forgets the mobs imported into this one (a new mob made by a transfer starts without them).
  virtual void ClearImportedMobs() = 0;
  // Reports a transferred value that a pass of the cluster run changed to the Transfers item of its stability record.
  virtual void ReportTransferDifference(double ADate, const std::string& ACaption, double ANewValue,
                                        double AOldValue) = 0;
};
