#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/persist/undo_list.h"
#include "common/number_format.h"
#include "model/core/allocation_cache.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_object.h"
#include "model/events/acquire.h"
#include "model/events/dispose_age.h"
#include "model/events/dispose_event.h"
#include "model/events/event_data_set.h"
#include "model/events/event_list.h"
#include "model/events/event_pricing_query.h"
#include "model/events/mating_list.h"
#include "model/events/mob_owner_query.h"
#include "model/events/transfer_farm_set.h"
#include "test_mating.h"  // beside this header, also for the fuzz targets

// A price schedule and dressing-out table for event tests: a price per kg live weight (plus a fixed charge for a
// purchase that is not a transfer), and a fixed dressing-out percentage (another at weaning). It records the
// arguments of its last calls.
class TFakeEventPricing : public TEventPricingQuery {
public:
  float PricePerKg = 2;  // $/kg live weight
  float PurchaseCharge = 10;  // $ per head
  float DressingPct = 50;
  float WeaningDressingPct = 40;
  float WorksPricePerKg = 5;  // $/kg carcass weight
  float SaleCharge = 4;  // $ per head taken from a store sale
  mutable bool LastTransfer = false;
  mutable bool LastWeaning = false;
  mutable bool LastWorks = false;
  mutable int LastAge = 0;
  mutable TSexType LastSex = sxEwe;
  mutable float LastWoolWt = 0;

  float PricePerHead(TSexType /*ASex*/, int /*AAge*/, int /*AAgeClass*/, int /*ACode*/, float AWeight, bool AWorks,
                     bool APurchase, bool ATransfer) const override {
    LastTransfer = ATransfer;
    LastWorks = AWorks;
    if (AWorks) return AWeight * WorksPricePerKg;
    if (APurchase) return AWeight * PricePerKg + (ATransfer ? 0 : PurchaseCharge);
    return AWeight * PricePerKg - (ATransfer ? 0 : SaleCharge);
  }
  // Capital value: a value per kg live weight, plus 1 per month of the valuation month's month number; the class
  // arguments of the last call are kept.
  float CapitalPerKg = 3;  // $/kg live weight
  mutable int LastAgeClass = 0;
  mutable int LastClassCode = 0;
  mutable int LastValueCode = 0;
  float CapitalValuePerHead(TSexType /*ASex*/, int AAge, int AAgeClass, int ACode, int AValueCode,
                            float AWeight) const override {
    LastAge = AAge;
    LastAgeClass = AAgeClass;
    LastClassCode = ACode;
    LastValueCode = AValueCode;
    return AWeight * CapitalPerKg + static_cast<float>(AValueCode % 100);
  }
  float GetCarcassWt(TSexType ASex, int AAge, float ALiveWt, float AWoolWt, bool AAtWeaning) const override {
    LastWeaning = AAtWeaning;
    LastAge = AAge;
    LastSex = ASex;
    LastWoolWt = AWoolWt;
    return ALiveWt * (AAtWeaning ? WeaningDressingPct : DressingPct) / 100;
  }
  float GetLiveWt(TSexType /*ASex*/, int AAge, float ACarcassWt, float /*AWoolWt*/, bool AAtWeaning) const override {
    LastWeaning = AAtWeaning;
    LastAge = AAge;
    return ACarcassWt * 100 / (AAtWeaning ? WeaningDressingPct : DressingPct);
  }
  // Wool: a price per kg by wool type plus 0.5 per stock class; shearing and crutching a cost by stock class.
  float WoolPricePerKg[3] = {4, 12, 20};  // $/kg by TWoolType
  float ShearCost = 3;  // $ per head, plus 0.1 per stock class
  float CrutchCost = 1;  // $ per head, plus 0.1 per stock class
  mutable int LastStockClass = -1;
  mutable int LastShearCode = 0;
  float GetWoolPrice(TWoolType AWoolType, int AStockClass) const override {
    LastStockClass = AStockClass;
    return WoolPricePerKg[AWoolType % 3] + 0.5f * static_cast<float>(AStockClass);
  }
  float GetShearCostPerHead(int AStockClass, int ACode, bool ACrutch) const override {
    LastStockClass = AStockClass;
    LastShearCode = ACode;
    return (ACrutch ? CrutchCost : ShearCost) + 0.1f * static_cast<float>(AStockClass);
  }
  // Velvet: a price per kg by age band (under 24 months, 24 to 35, older) and a velvetting cost per head.
  float VelvetPricePerKg[3] = {100, 150, 200};  // $/kg
  float VelvetCost = 7;  // $ per head
  mutable int LastVelvetAge = -1;
  mutable int LastVelvetCode = 0;
  float GetVelvetPricePerKg(int AAgeMonths) const override {
    LastVelvetAge = AAgeMonths;
    return VelvetPricePerKg[AAgeMonths < 24 ? 0 : AAgeMonths < 36 ? 1 : 2];
  }
  float GetVelvetCostPerHead(int ACode) const override {
    LastVelvetCode = ACode;
    return VelvetCost;
  }
  // Carcass-weight increments answered for every class; the works flag of the last question is kept.
  std::vector<TCarcassRange> Increments;
  mutable bool LastIncrementsWorks = false;
  std::vector<TCarcassRange> GetCarcassIncrements(TSexType /*ASex*/, int /*AAge*/, int /*AAgeClass*/,
                                                  bool AWorks) const override {
    LastIncrementsWorks = AWorks;
    return Increments;
  }
};

// A mob for event tests: a farm object (put it under a TTestFarm with a calendar) that owns an event list as its
// "Events" and answers the mob questions from plain fields. Pregnancy and lactation hold from the given dates on
// (none by default); units change on given days. For matings it answers from fields too: its periods are a table of
// date ranges, weaning differences and touches are recorded, and its list is its parent when that is a list. For the
// event sets each mob period opens with the given numbers and weights, and the number on a day is the opening number
// plus the adults of the acquisitions up to that day less the adults taken by stock-out events up to it; a refill
// sets each stock-out event's model number from its Sell amount (the offspring's under an offspring source), and
// reports of changed sale numbers are kept. Its nearest mating to a day is its list's.
class TFakeEventMob : public TFarmObject, public TMobOwnerQuery {
  UNDO_CLASS(TFakeEventMob, TFarmObject)
public:
  explicit TFakeEventMob(TUndoObject* AParent) : TFarmObject(AParent), FEvents(std::make_unique<TEventList>(this)) {}

  TSpecies Species = spSheep;
  TSexType Sex = sxEwe;
  bool MixedAge = false;
  bool Finishing = false;
  float MatureLwt = 60;
  float DefaultLwt = 55;
  int Age = 20;
  TOwnership Ownership = osNormal;
  int StockClass = 2;  // the stock class code at every month
  // Transfers: the enterprise and plan objects holding the mob, the open farm set, names by month code (the object's
  // name before the first), the initial unit, and what the transfers reported and cleared.
  TUndoObject* Enterprise = nullptr;
  TUndoObject* Plan = nullptr;
  bool PlanActive = true;
  bool IsFarmPlan = true;
  const TTransferFarmSet* FarmSet = nullptr;
  std::map<int, std::string> Names;
  int InitialUnit = 0;
  int ImportedMobClears = 0;
  TWoolType WoolType = wtCrossBred;  // asked of sheep mobs only
  double PregnantFrom = 1e9;
  double LactatingFrom = 1e9;
  std::map<double, int> Units;  // the unit from each day on; unit 0 before the first
  TMobOwnerQuery* Template = nullptr;
  const TEventPricingQuery* Pricing = nullptr;
  int AllocationTouches = 0;
  int Changes = 0;  // change notices that reached the mob
  int StartAge = 20;  // months
  double EarliestMateDate = 0;
  int OpenState = 2;  // stored and read alike: tests set the farm's planning mode to suit
  TMobOwnerQuery* AgesInto = nullptr;
  TBreedType DamBreed = brCoopworth;
  TBreedType SireBreed = brCoopworth;
  struct TFakePeriod {
    double Start, End;
    TMobPeriodWeights Weights;
  };
  std::vector<TFakePeriod> Periods;
  int Touches = 0;
  struct TWeaningReport {
    double Date;
    std::string Caption;
    float New, Old;
  };
  std::vector<TWeaningReport> WeaningReports;
  int32_t OpeningNumber = 0;  // adults at the start of every period
  int32_t OpeningOffspring = 0;
  float StartLiveWt = 0;  // kg
  float StartFleeceWt = 0;  // kg
  int Refills = 0;
  int StockPeriodFills = 0;
  struct TSaleReport {
    double Date;
    std::string Caption;
    double NewValue, OldValue;
  };
  std::vector<TSaleReport> SaleReports;
  std::vector<TSaleReport> TransferReports;  // reports to the Transfers item
  TMobOwnerQuery* OtherMob = nullptr;
  // The body weights of the run's first and last month sets; none when that set holds no period.
  bool HasRunBodyWts = false;
  float StartBodyWt = 0, EndBodyWt = 0;  // kg
  bool ExcludeRepro = false;
  // The mob's mating list, made on demand with the item class given (the species stand-in of the tests by default).
  TMatingList& Matings(TUndoObjectClass AItemClass = nullptr);

  TEventList& Events() const { return *FEvents; }
  // The mob's event views: tests own the set beside the mob; every change notice that reaches the mob touches it.
  TEventDataSet* EventData = nullptr;
  // The system events: what the enterprise's tally update does (nothing by default), the final number (or a
  // failure to work it out), and the mobs this one depends on.
  std::function<void(TFakeEventMob&)> OnUpdateMatingTallies;
  int32_t FinalNumber = 0;
  bool FinalNumberFails = false;
  std::vector<const TMobOwnerQuery*> DependsOn;
  void Change() override {
    ++Changes;
    if (EventData) EventData->Touch();
    TFarmObject::Change();
  }

  TSpecies GetMobSpecies() const override { return Species; }
  TSexType GetMobSex() const override { return Sex; }
  bool GetMixedAge() const override { return MixedAge; }
  bool GetFinishing() const override { return Finishing; }
  float GetMatureLwt() const override { return MatureLwt; }
  float GetDefaultLwt1(int /*ACode*/) const override { return DefaultLwt; }
  int GetAge1(int /*ACode*/) const override { return MixedAge ? 999 : Age; }
  float GetAgeByDate(double /*ADate*/) const override { return MixedAge ? 999.0f : static_cast<float>(Age); }
  int GetAgeClass(int /*ACode*/) const override { return 1; }
  std::string GetEssentialName(int /*ACode*/) const override { return GetName(); }
  TOwnership GetOwnership() const override { return Ownership; }
  int GetUnitOn(double ADate) const override {
    int unit = 0;
    for (const auto& [from, value] : Units)
      if (from <= ADate) unit = value;
    return unit;
  }
  void TouchAllocation() override { ++AllocationTouches; }
  // The units of Units met from the run's first day to its last.
  const TAllocationCache& GetRunUnits() override {
    FRunUnits.Clear();
    if (const TCalendar* cal = GetCal()) {
      const double first = cal->GetRun().GetStartDate(), last = cal->GetRun().GetEndDate();
      FRunUnits.Include(static_cast<uint8_t>(GetUnitOn(first)));
      for (const auto& [from, unit] : Units)
        if (from > first && from <= last) FRunUnits.Include(static_cast<uint8_t>(unit));
    }
    FRunUnits.SetIntact(true);
    return FRunUnits;
  }
  TEventDataSet* GetEventData() const override { return EventData; }
  void UpdateMatingTallies() override {
    if (OnUpdateMatingTallies) OnUpdateMatingTallies(*this);
  }
  int32_t GetMobFinalNumber() override {
    if (FinalNumberFails) throw std::runtime_error("no final number");
    return FinalNumber;
  }
  bool DependsOnMob(const TMobOwnerQuery* AOther) override {
    return AOther == this || std::find(DependsOn.begin(), DependsOn.end(), AOther) != DependsOn.end();
  }
  bool GetIsPregnant(double ADate) const override { return ADate >= PregnantFrom; }
  bool GetIsLactating(double ADate) const override { return ADate >= LactatingFrom; }
  TMobOwnerQuery* GetExtendTemplate() const override { return Template; }
  TEventList* GetMobEvents() const override { return FEvents.get(); }
  TCalendar* GetMobCalendar() const override { return GetCal(); }
  const TEventPricingQuery* GetPricing() const override { return Pricing; }
  int GetStartAge() const override { return StartAge; }
  double GetEarliestMateDate() const override { return EarliestMateDate; }
  int GetOpenState() const override { return OpenState; }
  TMobOwnerQuery* GetAgesInto() const override { return AgesInto; }
  TBreedType GetDamBreed() const override { return DamBreed; }
  TBreedType GetSireBreed() const override { return SireBreed; }
  void SetClassBreeds(TBreedType ADam, TBreedType ASire) override {
    DamBreed = ADam;
    SireBreed = ASire;
  }
  int GetPeriodIndexOn(double ADate) override {
    for (size_t i = 0; i < Periods.size(); ++i)
      if (Periods[i].Start <= ADate && ADate <= Periods[i].End) return static_cast<int>(i);
    return -1;
  }
  int GetPeriodCount() override { return static_cast<int>(Periods.size()); }
  TMobPeriodWeights GetPeriodWeights(int AIndex) override { return Periods.at(static_cast<size_t>(AIndex)).Weights; }
  TUndoList* GetMobList() const override { return dynamic_cast<TUndoList*>(GetParent()); }
  void TouchMob() override {
    ++Touches;
    Change();
  }
  void ReportWeaningDifference(double ADate, const std::string& ACaption, float AA, float AB) override {
    WeaningReports.push_back({ADate, ACaption, AA, AB});
  }
  TMating* FindNearestMating(double ADate) const override { return FMatings ? FMatings->FindNearest(ADate) : nullptr; }
  bool GetMobPeriodOn(double ADate, TMobPeriodState& AState) const override {
    AState.InitialNumber = OpeningNumber;
    AState.InitialOffspring = OpeningOffspring;
    AState.StartLiveWt = StartLiveWt;
    AState.StartFleeceWt = StartFleeceWt;
    // Summed wide and held to the count's range: a read list may hold numbers whose sum no count can take.
    int64_t n = OpeningNumber;
    for (int i = 0; i < FEvents->GetCount(); ++i) {
      const TMobEvent* e = FEvents->GetEvent(i);
      if (e->GetIsNull() || e->GetEventDate() > ADate) continue;
      if (e->InheritsFrom(TAcquire::ClassInfo())) n += static_cast<const TAcquire*>(e)->GetAdult().GetNumber();
      if (e->InheritsFrom(TDisposeEvent::ClassInfo()))
        n -= static_cast<const TDisposeEvent*>(e)->GetAdult().GetNumber();
      n = std::clamp<int64_t>(n, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    }
    AState.Number = static_cast<int32_t>(n);
    return true;
  }
  void RefillMobPeriods() override {
    ++Refills;
    for (int i = 0; i < FEvents->GetCount(); ++i) {
      TMobEvent* e = FEvents->GetEvent(i);
      if (!e->InheritsFrom(TDisposeEvent::ClassInfo())) continue;
      auto* d = static_cast<TDisposeEvent*>(e);
      const int32_t n = d->GetAny() && !d->GetIsNull() ? RoundToInt32(d->GetSell().GetAmount()) : 0;
      d->GetAdult().SetModelNum(d->GetIsOffspring() ? 0 : n);
      d->GetOffspring().SetModelNum(d->GetIsOffspring() ? n : 0);
    }
  }
  void FillStockPeriods() override { ++StockPeriodFills; }
  void ReportSaleNumberChange(double ADate, const std::string& ACaption, double ANewValue,
                              double AOldValue) override {
    SaleReports.push_back({ADate, ACaption, ANewValue, AOldValue});
  }
  TMatingList* GetMatings() const override { return FMatings.get(); }
  int GetStockClass1(int /*ACode*/) const override { return StockClass; }
  bool GetWoolType(TWoolType& AType) const override {
    if (Species != spSheep) return false;
    AType = WoolType;
    return true;
  }
  TUndoObject* GetEnterpriseObject() const override { return Enterprise; }
  TUndoObject* GetPlanObject() const override { return Plan; }
  bool GetPlanActive() const override { return PlanActive; }
  bool GetIsFarmPlan() const override { return IsFarmPlan; }
  const TTransferFarmSet* GetFarmSet() const override { return FarmSet; }
  std::string GetMostRecentName(int ACode) const override {
    std::string name = GetName();
    for (const auto& [from, value] : Names)
      if (from <= ACode) name = value;
    return name;
  }
  void SetNameByCode(const std::string& AName, int ACode) override { Names[ACode] = AName; }
  int GetInitialUnit() const override { return InitialUnit; }
  void SetInitialUnit(int AUnit) override { InitialUnit = AUnit; }
  void ClearImportedMobs() override { ++ImportedMobClears; }
  void ReportTransferDifference(double ADate, const std::string& ACaption, double ANewValue,
                                double AOldValue) override {
    TransferReports.push_back({ADate, ACaption, ANewValue, AOldValue});
  }
  TMobOwnerQuery* GetOtherMob() const override { return OtherMob; }
  bool GetRunBodyWt(bool AAtEnd, float& AWeight) override {
    if (!HasRunBodyWts) return false;
    AWeight = AAtEnd ? EndBodyWt : StartBodyWt;
    return true;
  }
  int GetRawOpenState() const override { return OpenState; }
  bool GetExcludeRepro() const override { return ExcludeRepro; }

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 1; }
  TUndoObject* GetChild(int AIndex) const override {
    return AIndex == TFarmObject::GetChildCount() ? FEvents.get() : TFarmObject::GetChild(AIndex);
  }
  std::string GetChildName(int AIndex) const override {
    return AIndex == TFarmObject::GetChildCount() ? "Events" : TFarmObject::GetChildName(AIndex);
  }

private:
  TAllocationCache FRunUnits;
  std::unique_ptr<TEventList> FEvents;
  std::unique_ptr<TMatingList> FMatings;
};

inline TMatingList& TFakeEventMob::Matings(TUndoObjectClass AItemClass) {
  if (!FMatings) FMatings = std::make_unique<TMatingList>(this, AItemClass ? AItemClass : &TTestMating::ClassInfo());
  return *FMatings;
}
