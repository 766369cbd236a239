#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "common/cache_period_single.h"
#include "model/periods/period.h"
#include "model/stock/sex_type.h"

class TAusModel2;
class TCalendar;
class TMating;
class TMob;
class TMobPeriod;
class TPeriodList;

// The energy components a report or the feed demand asks a mob period for (MJ ME per head per day).
enum TEnergyFactor {
  efMain,
  efGain,
  efPreg,
  efLact,
  efOffspring,
  efDispMain,  // maintenance, less the energy released by weight loss
  efBody,
  efBodyPreg,
  efBodyPregLact,
  efTotal,
  efAusMain,  // the stand-alone maintenance of the energy requirement model
  efAusGain,
  efPotential
};

// The kinds of stock transaction whose totals a mob period gives.
enum TStockTransaction { stInitial, stWeanIn, stWeanOut, stDied, stBought, stSold, stTrIn, stTrOut, stFinal };

// The energy model of a period: pvol for sheep, Wexcot for cattle and deer, the energy requirement model when the
// farm asks for it. fmNRC is never chosen.
enum TTovrelModel { fmPvol, fmWexcot, fmAussie, fmNRC };

// The offspring of one sex at foot: head count and live weights (kg per head), gain (kg per head per day).
class TMobPeriodAge {
public:
  explicit TMobPeriodAge(TMobPeriod* AParent) : FParent(AParent) {}

  int32_t GetNumber() const { return FNumber; }
  void SetNumber(int32_t AValue) { FNumber = AValue; }
  float GetStartLwt() const { return FStartLwt; }
  void SetStartLwt(float AValue) { FStartLwt = AValue; }
  float GetLWG() const { return FLWG; }
  void SetLWG(float AValue) { FLWG = AValue; }
  // StartLwt + the period's days × LWG while there are offspring, else 0 (the stored end weight is only copied).
  float GetEndLwt() const;
  float GetTotStartLwt() const;
  float GetTotEndLwt() const;
  void CopyFrom(const TMobPeriodAge& AOther);

private:
  TMobPeriod* FParent;
  int32_t FNumber = 0;
  float FStartLwt = 0;
  float FEndLwt = 0;
  float FLWG = 0;
};

// Supplement eaten per head per day: ME (MJ) and dry matter (kg).
class TMobPeriodSupp {
public:
  explicit TMobPeriodSupp(TMobPeriod* AParent) : FParent(AParent) {}

  TMobPeriod* GetParent() const { return FParent; }
  float GetDailyMEPerHead() const { return FDailyMEPerHead; }
  void SetDailyMEPerHead(float AValue) { FDailyMEPerHead = AValue; }
  float GetDailyDMPerHead() const { return FDailyDMPerHead; }
  void SetDailyDMPerHead(float AValue) { FDailyDMPerHead = AValue; }
  void CopyFrom(const TMobPeriodSupp& AOther);

private:
  TMobPeriod* FParent;
  float FDailyMEPerHead = 0;  // MJ/head/day
  float FDailyDMPerHead = 0;  // kg DM/head/day
};

// Totals of one kind of stock transaction over the animals it moved: weights in kg, not per head.
class TEventWeights {
public:
  float GetLiveWt() const { return FLiveWt; }
  float GetCarcWt() const { return FCarcWt; }
  float GetWoolWt() const { return FWoolWt; }
  int32_t GetNumber() const { return FNumber; }
  void LiveWtInc(float AValue) { FLiveWt += AValue; }
  void CarcWtInc(float AValue) { FCarcWt += AValue; }
  void WoolWtInc(float AValue) { FWoolWt += AValue; }
  void NumberInc(int32_t AValue) { FNumber += AValue; }
  void Clear();
  void CopyFrom(const TEventWeights& AOther);

private:
  float FLiveWt = 0;
  float FCarcWt = 0;
  float FWoolWt = 0;
  int32_t FNumber = 0;
};

// The transaction totals of one period, one record per kind.
class TEventGroup {
public:
  TEventWeights& GetInitial() { return FInitial; }
  TEventWeights& GetFinal() { return FFinal; }
  TEventWeights& GetBought() { return FBought; }
  TEventWeights& GetDied() { return FDied; }
  TEventWeights& GetSold() { return FSold; }
  TEventWeights& GetModelOut() { return FModelOut; }
  TEventWeights& GetTrIn() { return FTrIn; }
  TEventWeights& GetTrOut() { return FTrOut; }
  TEventWeights& GetWeanIn() { return FWeanIn; }
  TEventWeights& GetWeanOut() { return FWeanOut; }
  // The record of a transaction kind read from the events: null for stInitial and stFinal.
  const TEventWeights* ForTransaction(TStockTransaction AKind) const;
  void Clear();
  void CopyFrom(const TEventGroup& AOther);

private:
  TEventWeights FInitial;
  TEventWeights FFinal;
  TEventWeights FBought;
  TEventWeights FDied;
  TEventWeights FSold;
  TEventWeights FModelOut;
  TEventWeights FTrIn;
  TEventWeights FTrOut;
  TEventWeights FWeanIn;
  TEventWeights FWeanOut;
};

// The figures of a mob period that a run writes, all plain values at their first values: a period of the last run
// is made new for the next one by giving them back, so a figure added here needs nothing more to be renewed.
struct TMobPeriodFigures {
  mutable TEventGroup FEvents;
  float FSC027 = -1;
  float FBodyWtGain = 0;  // kg/head/day
  float FEndLiveWt = 0;   // kept and copied only
  float FInitialLiveWt = 0;
  float FInitialBodyWt = 0;
  float FInitialFleeceWt = 0;
  int32_t FInitialNumber = 0;
  int32_t FInitialNumLact = 0;
  float FInitialStDev = 0;  // kg
  int32_t FInitialOffspring = 0;
  TMating* FMating = nullptr;  // not owned
  int32_t FNumber = 0;
  int32_t FNumShed = 0;
  int32_t FNumLact = 0;
  float FStartFleeceWt = 0;
  float FStartLiveWt = 0;
  float FStartPregWt = 0;
  float FEndPregWt = 0;
  float FWoolShorn = 0;
  float FWoolShornModel = 0;
  float FVelvet = 0;
  float FPregPct = 0;  // percent pregnant
  int32_t FInitialUnitIndex = 0;
  int32_t FUnitIndex = 0;
};

// The state of one mob over one period of its run and the energy it needs. The period belongs to a mob period list
// whose parent is the mob (a TMob); the species classes add their energy models and constants. Weights are kg per
// head, gains kg per head per day, energy MJ ME per head per day, intake kg DM per head per day, all single precision:
// each formula is evaluated in double and its named result rounded to single.
//
// Maintenance, pregnancy and lactation ME are cached by position until TouchCache, which every setter of an input
// calls when the value it is given differs from the stored one; potential intake and metabolic age are cached until
// the period is renewed. A mature weight of 0 gives 0 for every quotient that divides by it or by a power of it.
class TMobPeriod : public TPeriod, private TMobPeriodFigures {
public:
  explicit TMobPeriod(TPeriodList* AParent);
  ~TMobPeriod() override;

  // Makes a period of the last run new for its list's next run, in every field as a newly made period of its class
  // (the list's mob asked again for what a new period takes from it), keeping only the held ages: a run cuts its
  // periods at the dates of the run before, and a held age answers for its own date and sources alone. A class with
  // state of its own renews it too.
  virtual void Renew();

  // Inline: every energy, intake and weight formula asks it, most several times.
  TMob& GetMob() const {
    if (!FMob) ThrowNoMob();
    return *FMob;
  }

  TMobPeriodAge& GetOffspringMale() const { return FOffspringMale; }
  TMobPeriodAge& GetOffspringFemale() const { return FOffspringFemale; }
  TEventGroup& GetEvents() const { return FEvents; }
  // The adults' totals alone; null unless the mob, when the period was made, had a weight-gain grazing contract that
  // leaves the offspring out.
  TEventGroup* GetEventsAdult() const { return FEventsAdult.get(); }
  TMobPeriodSupp& GetSuppShed() const { return FSuppShed; }
  TMobPeriodSupp& GetSuppField() const { return FSuppField; }

  float GetBodyWtGain() const { return FBodyWtGain; }
  void SetBodyWtGain(float AValue);
  float GetEndPregWt() const { return FEndPregWt; }
  void SetEndPregWt(float AValue);
  float GetInitialFleeceWt() const { return FInitialFleeceWt; }
  void SetInitialFleeceWt(float AValue);
  float GetInitialLiveWt() const { return FInitialLiveWt; }
  void SetInitialLiveWt(float AValue);
  float GetInitialBodyWt() const { return FInitialBodyWt; }
  void SetInitialBodyWt(float AValue);
  int32_t GetInitialNumber() const { return FInitialNumber; }
  void SetInitialNumber(int32_t AValue);
  int32_t GetInitialNumLact() const { return FInitialNumLact; }
  void SetInitialNumLact(int32_t AValue);
  float GetInitialStDev() const { return FInitialStDev; }
  void SetInitialStDev(float AValue);
  int32_t GetInitialOffspring() const { return FInitialOffspring; }
  void SetInitialOffspring(int32_t AValue);
  TMating* GetMating() const { return FMating; }
  void SetMating(TMating* AValue);
  int32_t GetNumber() const { return FNumber; }
  void SetNumber(int32_t AValue);
  int32_t GetNumLact() const { return FNumLact; }
  void SetNumLact(int32_t AValue);
  void SetNumShed(int32_t AValue);
  float GetPregPct() const { return FPregPct; }
  void SetPregPct(float AValue);
  float GetStartFleeceWt() const { return FStartFleeceWt; }
  void SetStartFleeceWt(float AValue);
  float GetStartLiveWt() const { return FStartLiveWt; }
  void SetStartLiveWt(float AValue);
  float GetStartPregWt() const { return FStartPregWt; }
  void SetStartPregWt(float AValue);
  float GetVelvet() const { return FVelvet; }
  void SetVelvet(float AValue);
  float GetWoolShorn() const { return FWoolShorn; }
  void SetWoolShorn(float AValue);
  float GetWoolShornModel() const { return FWoolShornModel; }
  void SetWoolShornModel(float AValue) { FWoolShornModel = AValue; }
  int32_t GetInitialUnitIndex() const { return FInitialUnitIndex; }
  void SetInitialUnitIndex(int32_t AValue) { FInitialUnitIndex = AValue; }
  int32_t GetUnitIndex() const { return FUnitIndex; }
  void SetUnitIndex(int32_t AValue) { FUnitIndex = AValue; }

  // Species slots.
  virtual float GetEndBodyWt() const;
  virtual float GetAB() const = 0;
  virtual float GetEndFleeceWt() const { return 0; }
  virtual float GetDailyMEMainPerHead(TPeriodPos AWhen);
  virtual float GetDailyMEGainPerHead(TPeriodPos AWhen);
  virtual float GetDailyMEPregPerHead(TPeriodPos AWhen);
  virtual float GetDailyMELactPerHead(TPeriodPos AWhen);
  virtual float GetDailyMEWastePerHead(TPeriodPos /*AWhen*/) { return 0; }
  virtual float GetDailyMEAusMainPerHead(TPeriodPos AWhen);
  virtual float GetDailyMEAusGainPerHead(TPeriodPos /*AWhen*/) { return 0; }
  virtual bool GetIsPregnant() const;
  virtual bool GetIsLactating() const;
  virtual float GetMetabolicAge(TPeriodPos AWhen) = 0;
  virtual float GetPotDailyDMForMinCoverPerHead(TPeriodPos AWhen);
  virtual float GetPotDailyDMForLWGPerHead(TPeriodPos AWhen);
  virtual float GetTZero() const = 0;
  virtual float GetSC027();
  virtual void TouchCache();

  float GetDailyMEOffspringPerHead(TPeriodPos AWhen);

  // Derived state (per head unless a total).
  bool GetAny() const { return FNumber > 0; }
  float GetStartBodyWt() const;
  float GetEndLiveWt() const;
  // GetEndLiveWt and GetEndFleeceWt together, the fleece grown once.
  struct TEndWeights {
    float LiveWt = 0;
    float FleeceWt = 0;
  };
  TEndWeights GetEndWeights() const;
  float GetStartPregBodyWt() const;
  float GetEndPregBodyWt() const;
  float GetMeanBodyWt() const;
  float GetMeanFleeceWt() const;
  float GetMeanLiveWt() const;
  float GetMeanPregWt() const;
  float GetBodyWtGain2() const;
  float GetLiveWtGain() const;
  int32_t GetNumShed() const;
  int32_t GetNumField() const { return FNumber - GetNumShed(); }
  bool GetAnyShed() const { return GetNumShed() > 0; }
  bool GetAnyField() const { return GetNumField() > 0; }
  int32_t GetNumDry() const { return FNumber - FNumLact; }
  int32_t GetInitialNumDry() const { return FInitialNumber - FInitialNumLact; }
  float GetLactPct() const;
  int GetLactDay() const;
  TSexType GetSex() const;
  int GetStockClass() const;
  float GetMatureLiveWt() const;
  float GetMatureLiveWt027() const;
  float GetMatureLiveWt073() const;
  float GetMatureLiveWt075() const;
  bool GetUseAusModel() const;
  TTovrelModel GetModel() const;
  float GetMainPct();
  float GetDailyPastMEPerHead();
  float GetDailyMEField();
  float GetTotalMEField();
  float GetTotalME();
  // GetTotalME and GetDailyPastMEPerHead, from one working out of the day's demand.
  std::pair<float, float> GetTotalAndDailyPastME();
  float GetTotalDM();

  // Demand.
  float GetDailyMEPerHead(TEnergyFactor AWhat, TPeriodPos AWhen, bool AAllowNegative);
  float GetDailyDMPerHead(TEnergyFactor AWhat, TPeriodPos AWhen, bool AAllowNegative);
  float GetDailyDM(TPeriodPos AWhen);
  float GetPotDailyDMForMinCover(TPeriodPos AWhen);
  float GetPotDailyDMForLWG(TPeriodPos AWhen);
  float GetAccessibility(TPeriodPos AWhen);
  float GetAgeMonths(TPeriodPos AWhen) const;
  // Body weight at AWhen over the mature weight, at most 1; 0 without a mature weight.
  float GetMaturity(TPeriodPos AWhen) const;
  // The period's energy model for AWhen (null in a class without one), loaded with the period's state.
  TAusModel2* GetAusModel(TPeriodPos AWhen);
  // Lowers or raises BodyWtGain until the total DM demand fits between 0 and the potential intake (a fraction of
  // it while the mob establishes its default gain), to the nearest 1/1024 kg a day that fits, whatever gain the
  // search started from; true when the gain moved by more than 0.001 kg per day.
  bool ConstrainLWG(bool ADefaultLwg);
  // Value of the whole mob at AWhen, by the plan's valuation method.
  float GetCapitalValue(TPeriodPos AWhen);

  // Totals of one transaction kind.
  int32_t GetTotalNumber(TStockTransaction ASt) const;
  float GetTotalLiveWt(TStockTransaction ASt) const;
  float GetTotalAdultLiveWt(TStockTransaction ASt) const;
  float GetTotalCarcassWt(TStockTransaction ASt) const;
  float GetTotalWoolWt(TStockTransaction ASt) const;
  // Live weight per head on day ADate of the period, straight between the start and end weights; 0 outside it.
  float GetWeightOn(double ADate) const;

  // Carcass weights per head.
  float GetInitialCarcassWt() const;
  float GetStartCarcassWt() const;
  float GetEndCarcassWt() const;

  // Copies the state of another period (not its energy models or caches, and without touching the caches).
  void CopyFrom(const TMobPeriod& AOther);

protected:
  // Body weight at a position: StartBodyWt, MeanBodyWt or the (virtual) EndBodyWt.
  float BodyWtAt(TPeriodPos AWhen) const;
  // The date of a position as the matings are asked it: StartDate, MidDate or EndDate.
  double MatingDateAt(TPeriodPos AWhen) const;

  // A new energy model of the period's species, of the gender AusGender names; none for a species without one. The
  // models of the three positions are made on first use: most runs never ask for them.
  virtual std::unique_ptr<TAusModel2> NewAusModel() const;
  // The TGender of the period's energy models, worked out from the mob's class when a model is made.
  virtual int AusGender() const { return 0; }
  std::unique_ptr<TAusModel2> FAusModelStart;
  std::unique_ptr<TAusModel2> FAusModelMean;
  std::unique_ptr<TAusModel2> FAusModelFinish;
  TCachePeriodSingle FMEMain;
  TCachePeriodSingle FMEPreg;
  TCachePeriodSingle FMELact;
  TCachePeriodSingle FPotCov;
  TCachePeriodSingle FPotLwg;
  TCachePeriodSingle FMetAge;

  // The value of a cache at a position, worked out by ACompute when the cache is not intact.
  template <class F>
  static float Cached(TCachePeriodSingle& ACache, TPeriodPos AWhen, F ACompute);
  // Σ ATerm(mating, date) over the mob's apparent matings, asked at the date of AWhen; 0 without stock.
  template <class F>
  float SumOverMatings(TPeriodPos AWhen, F ATerm) const;

private:
  // While ConstrainLWG searches, only the gain moves: the pregnancy and offspring ME at the middle do not depend on it
  // and are worked out at the search's first asking, then held for the rest of it. The matings are still asked for
  // their apparent list wherever the working would have asked it, so the views it leaves in them are the same.
  struct THeldEnergy {
    bool PregKnown = false;
    float Preg = 0;
    bool OffspringKnown = false;
    float Offspring = 0;
  };
  THeldEnergy* HeldAt(TPeriodPos AWhen) const { return AWhen == ppMean ? FHeld : nullptr; }
  // The asking of the apparent matings a sum over them starts with.
  void AskApparentMatings() const;
  template <class T>
  void SetAndTouch(T& AField, T AValue);
  float PotDailyDMForMinCoverBase(TPeriodPos AWhen);
  float AgeOn(double ADate) const;
  // The mob's age on the period's first day, on the day after its last and between the two are held with the
  // period's days: the energy and intake formulas and the weights ask them again and again for one period. Besides
  // the days the ages follow only the mob's mixed-age flag, its age at the run's start and the run's start date,
  // which are held with them: a change in any of those, or in the period's days, works the ages out again.
  struct THeldAges {
    bool Known = false;
    bool MixedAge = false;
    int AgeAtYearStart = 0;
    const TCalendar* Cal = nullptr;
    double RunStart = 0;
    int32_t StartDay = 0;
    int32_t EndDay = 0;
    float Start = 0;   // months
    float Finish = 0;  // months
    float Mean = 0;    // months
  };
  // The held ages, worked out again first when their sources or the period's days are not the ones they hold.
  const THeldAges& HeldAges() const;
  // The mob's age on ADate from the sources the ages are held with: the mob's answer without asking the mob for them
  // again.
  float AgeFromHeldSource(double ADate) const;
  float CarcassWt(float AAge, float ALiveWt, float AWoolWt) const;
  [[noreturn]] static void ThrowNoMob();

  // The parts every period has are held in it rather than on the heap of their own (a run makes tens of thousands of
  // mob periods); like the owned pointers they replace, they stay writable through a const period.
  mutable TMobPeriodAge FOffspringMale;
  mutable TMobPeriodAge FOffspringFemale;
  std::unique_ptr<TEventGroup> FEventsAdult;
  mutable TMobPeriodSupp FSuppShed;
  mutable TMobPeriodSupp FSuppField;
  TMob* FMob;  // the list's parent, found once: a period never changes its list
  THeldEnergy* FHeld = nullptr;  // set only while ConstrainLWG runs
  // Kept when the period is renewed: they answer only for the days and sources they were worked out for, and the
  // run after cuts its periods at the same days.
  mutable THeldAges FHeldAges;
};

template <class F>
float TMobPeriod::Cached(TCachePeriodSingle& ACache, TPeriodPos AWhen, F ACompute) {
  TCacheSingle* cache = ACache.GetField(AWhen);
  if (cache && cache->GetIntact()) return cache->GetValue();
  const float result = ACompute();
  if (cache) {
    cache->SetValue(result);
    cache->SetIntact(true);
  }
  return result;
}
