#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "model/land/pasture_target.h"

class TModelPeriod;
class TModelPeriodList;
class TPastoralBlock;
class TPastureState;
class TPastureType;
class TPlan;
class TStockPeriodList;

// The inputs of the pasture model's periods: growth and nitrogen boost from the land periods, graze and farm areas,
// the target shares and qualities of the pasture types weighted by pasture area, the no-loss and no-decay shares,
// crop residual, and the stock's number, accessibility and daily ME demand split over green, dead and stem. The
// stock's supplements never enter: only the pasture part of their diets is demanded.

// What the inputs read of a pasture type for a model period: the controlled and uncontrolled green, dead and stem
// targets (%) and the pool qualities of the period's month part, the green and stem fractions by day at its first
// and last day, and the no-loss and no-decay flags.
struct TPastureTypeReading {
  float Ctrl[3];  // green, dead, stem
  float UnCtrl[3];
  float Quality[3];
  float CtrlStart[2];  // green, stem
  float CtrlEnd[2];
  float UnCtrlStart[2];
  float UnCtrlEnd[2];
  bool NoLoss;
  bool NoDecay;
};

// The readings of each pasture type for each period span, read once: the blocks of one type read the same values
// for the same days. Kept for one preparation of a model run, in which the types and the run range do not change.
class TPastureTypeReadings {
public:
  const TPastureTypeReading& Of(const TPastureType& AType, const TModelPeriod& APeriod);

private:
  // What the readings of a type's days take from their month part and month, kept for the part each type read last:
  // a block's periods come in date order, a month part's days one after the other.
  struct TPartReading {
    const TPastureType* Type;
    int Month;
    int Part;
    float Ctrl[2];  // green, dead
    float UnCtrl[2];
    float Quality[3];
    TPastureTarget::TMonthTargets CtrlMonth;
    TPastureTarget::TMonthTargets UnCtrlMonth;
  };
  const TPartReading& PartOf(const TPastureType& AType, int AMonth, int APart);

  std::map<std::tuple<const TPastureType*, int, int>, TPastureTypeReading> FReadings;
  std::vector<TPartReading> FParts;  // one a type
};

// What the demand of a model period reads of a stock period's data, the same for every model period the stock period
// holds and every block of its unit: head counts, the net pasture DM eaten a day, accessibility, and the daily ME
// demand by species as the inputs weight it.
struct TStockDemandReading {
  double Number;
  double Shed;
  float DMNetDaily;
  float DMK[3];  // mean, start, finish
  double Sheep;
  double Beef;
  double Deer;
};

// The readings of the stock periods of each unit's list, read once for all the blocks of a unit. Kept for one
// preparation of a multi-block run; a list filled again since (another stamp or count) is read afresh.
class TStockDemandReadings {
public:
  // The readings of every period of AList, in order; ADMNetFromNetX as for the block form of the demand.
  const std::vector<TStockDemandReading>& Of(TStockPeriodList& AList, bool ADMNetFromNetX);

private:
  struct TKept {
    std::uint64_t Stamp;
    bool DMNetFromNetX;
    std::vector<TStockDemandReading> Readings;
  };
  std::map<const TStockPeriodList*, TKept> FLists;
};

// Whole-farm model: every period of APeriods from the plan's all-units land periods and pastoral blocks; then the
// starting state of AState from the block list. A block without a pasture type adds nothing to the weights.
void PrepareInputs(TPlan& APlan, TModelPeriodList& APeriods, TPastureState& AState);
// Whole-farm model: the demand of every period from the plan's all-units stock periods, when the plan has stock.
void FillDemand(TPlan& APlan, TModelPeriodList& APeriods);
// One block's own model periods, from its all-units land periods, and its model state's starting values. A block
// without a pasture type shows "No Pasture Type defined for block <name>" and keeps the rebuilt inputs.
void PrepareBlockInputs(TPastoralBlock& ABlock, TPastureTypeReadings& AReadings);
// The same with readings of its own.
void PrepareBlockInputs(TPastoralBlock& ABlock);
// One block's own model periods from the stock periods of its unit (the whole unit's stock), ending with the list's
// sets refreshed; nothing for null.
void FillBlockDemand(TPastoralBlock& ABlock, TStockPeriodList* AStockPeriods);
// The same with the stock periods' readings kept in AReadings.
void FillBlockDemand(TPastoralBlock& ABlock, TStockPeriodList* AStockPeriods, TStockDemandReadings& AReadings);
