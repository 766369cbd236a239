#pragma once

#include <cmath>
#include <memory>

#include "model/periods/period_list.h"
#include "model/stock/aus_model2.h"
#include "model/stock/aus_model_sheep.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"

// A mob period of the test species: sheep-like (the sheep energy model) for a sheep mob, cattle-like otherwise, with
// simple species constants: AB 0.5, TZero the mature weight ÷ 20 (0 without one) and a metabolic age equal to the age
// in months, cached per position like the species' own. It counts the workings of the gain ME and of the metabolic
// age, shows which energy caches are intact, and can add a fixed pregnancy ME (ExtraPregME, MJ) in place of the
// matings'.
class TTestMobPeriod : public TMobPeriod {
public:
  explicit TTestMobPeriod(TPeriodList* AParent) : TMobPeriod(AParent) {
    const bool sheep = GetMob().GetSpecies() == spSheep;
    for (auto* model : {&FAusModelStart, &FAusModelMean, &FAusModelFinish})
      *model = sheep ? std::make_unique<TAusModelSheep>() : std::make_unique<TAusModel2>();
  }

  static std::unique_ptr<TPeriod> Make(TPeriodList& AList) { return std::make_unique<TTestMobPeriod>(&AList); }

  int MetabolicAgeWorkings = 0;
  int GainWorkings = 0;
  float ExtraPregME = 0;

  float GetAB() const override { return 0.5f; }
  float GetTZero() const override { return GetMatureLiveWt() / 20; }
  float GetMetabolicAge(TPeriodPos AWhen) override {
    TCacheSingle& cache = *FMetAge.GetField(AWhen);
    if (!cache.GetIntact()) {
      ++MetabolicAgeWorkings;
      cache.SetValue(GetAgeMonths(AWhen));
      cache.SetIntact(true);
    }
    return cache.GetValue();
  }
  float GetDailyMEGainPerHead(TPeriodPos AWhen) override {
    ++GainWorkings;
    return TMobPeriod::GetDailyMEGainPerHead(AWhen);
  }
  float GetDailyMEPregPerHead(TPeriodPos AWhen) override {
    const float matings = TMobPeriod::GetDailyMEPregPerHead(AWhen);
    return ExtraPregME != 0 ? ExtraPregME : matings;
  }

  bool MainIntact(TPeriodPos AWhen) { return FMEMain.GetField(AWhen)->GetIntact(); }
  bool PregIntact(TPeriodPos AWhen) { return FMEPreg.GetField(AWhen)->GetIntact(); }
  bool LactIntact(TPeriodPos AWhen) { return FMELact.GetField(AWhen)->GetIntact(); }
  bool PotCovIntact(TPeriodPos AWhen) { return FPotCov.GetField(AWhen)->GetIntact(); }
};

// A test period that carries its wool through unchanged (the plain test period ends every period without wool), so
// that a mob's fleece weight lasts into later months.
class TWoolMobPeriod : public TTestMobPeriod {
public:
  using TTestMobPeriod::TTestMobPeriod;
  static std::unique_ptr<TPeriod> Make(TPeriodList& AList) { return std::make_unique<TWoolMobPeriod>(&AList); }
  float GetEndFleeceWt() const override { return GetAny() ? GetStartFleeceWt() : 0; }
};

// Appends to a mob's period list a period from day AStart for ADays days on unit AUnit, closing with ANumber head and
// opening with AInitial, starting and opening at ALiveWt kg and gaining AGain kg a day.
inline TMobPeriod& AddTestMobPeriod(TMobPeriodList& AList, double AStart, int ADays, int ANumber, int AInitial,
                                    float ALiveWt, float AGain, int AUnit) {
  TMobPeriod& period = AList.Add();
  period.SetStartDate(AStart);
  period.SetEndDate(AStart + ADays - 1);
  period.SetNumber(ANumber);
  period.SetInitialNumber(AInitial);
  period.SetStartLiveWt(ALiveWt);
  period.SetInitialLiveWt(ALiveWt);
  period.SetBodyWtGain(AGain);
  period.SetUnitIndex(AUnit);
  return period;
}
