#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/stock/sex_type.h"
#include "model/stock/wool_type.h"

// How the events of a mob price its stock and convert between live and carcass weights: answered by the mob's
// enterprise (its price schedule's classes and charges) and the farm's dressing-out table.
class TEventPricingQuery {
public:
  virtual ~TEventPricingQuery() = default;

  // The price per head of the mob's stock at a month code and live weight (kg), from the works classes when AWorks,
  // with the purchase charges when APurchase, and without charges for a transfer; 0 when no class prices it.
  virtual float PricePerHead(TSexType ASex, int AAge, int AAgeClass, int ACode, float AWeight, bool AWorks,
                             bool APurchase, bool ATransfer) const = 0;
  // The capital value per head of the mob's stock at valuation month AValueCode and live weight AWeight (kg), by the
  // store (not works) price class of its sex, age in months and age class at month code ACode; 0 when no class
  // prices it.
  virtual float CapitalValuePerHead(TSexType ASex, int AAge, int AAgeClass, int ACode, int AValueCode,
                                    float AWeight) const = 0;
  // Carcass weight per head from live and wool weight (kg) for a sex and an age in months, at weaning or not.
  virtual float GetCarcassWt(TSexType ASex, int AAge, float ALiveWt, float AWoolWt, bool AAtWeaning) const = 0;
  // The carcass weights per head of ACount live weights and their wool weights, of one sex and age, into
  // ACarcassWts: each as GetCarcassWt gives it, with the dressing-out figures looked up once for them all.
  virtual void GetCarcassWts(TSexType ASex, int AAge, const float* ALiveWts, const float* AWoolWts, size_t ACount,
                             bool AAtWeaning, float* ACarcassWts) const {
    for (size_t i = 0; i < ACount; ++i)
      ACarcassWts[i] = GetCarcassWt(ASex, AAge, ALiveWts[i], AWoolWts[i], AAtWeaning);
  }
  // Live weight per head from carcass and wool weight.
  virtual float GetLiveWt(TSexType ASex, int AAge, float ACarcassWt, float AWoolWt, bool AAtWeaning) const = 0;
  // The wool price per kg of a wool type for a sheep stock class (the farm's local prices).
  virtual float GetWoolPrice(TWoolType AWoolType, int AStockClass) const = 0;
  // The cost per head of shearing, or with ACrutch of crutching, a stock class in the expense year nearest a month
  // code; 0 when neither the plan nor the farm has an expense plan.
  virtual float GetShearCostPerHead(int AStockClass, int ACode, bool ACrutch) const = 0;
  // The farm's velvet price per kg for stags of an age in whole months; 0 where no price set answers.
  virtual float GetVelvetPricePerKg(int /*AAgeMonths*/) const { return 0; }
  // The velvetting cost per head in the expense year nearest a month code; 0 without an expense plan.
  virtual float GetVelvetCostPerHead(int /*ACode*/) const { return 0; }

  // One carcass-weight increment of a price class: from its lower carcass weight to the next increment's (kg; 0 for
  // the last increment, which has no upper end), with the range as the schedule labels it ("195 - 220", open at
  // either end).
  struct TCarcassRange {
    float MinCwt = 0;
    float MaxCwt = 0;
    std::string Label;
  };
  // The carcass-weight increments, in rising order, of the price class for a sex, an age in months, an age class and
  // a works or store sale; none when no class prices the stock or the class has none.
  virtual std::vector<TCarcassRange> GetCarcassIncrements(TSexType /*ASex*/, int /*AAge*/, int /*AAgeClass*/,
                                                          bool /*AWorks*/) const {
    return {};
  }
};
