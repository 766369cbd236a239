#pragma once

class TModelPeriodList;
class TPastoralBlock;
class TPastureState;
class TPlan;
class TStockPeriodList;

// The inputs of the pasture model's periods: growth and nitrogen boost from the land periods, graze and farm areas,
// the target shares and qualities of the pasture types weighted by pasture area, the no-loss and no-decay shares,
// crop residual, and the stock's number, accessibility and daily ME demand split over green, dead and stem. The
// stock's supplements never enter: only the pasture part of their diets is demanded.

// Whole-farm model: every period of APeriods from the plan's all-units land periods and pastoral blocks; then the
// starting state of AState from the block list. A block without a pasture type adds nothing to the weights.
void PrepareInputs(TPlan& APlan, TModelPeriodList& APeriods, TPastureState& AState);
// Whole-farm model: the demand of every period from the plan's all-units stock periods, when the plan has stock.
void FillDemand(TPlan& APlan, TModelPeriodList& APeriods);
// One block's own model periods, from its all-units land periods, and its model state's starting values. A block
// without a pasture type shows "No Pasture Type defined for block <name>" and keeps the rebuilt inputs.
void PrepareBlockInputs(TPastoralBlock& ABlock);
// One block's own model periods from the stock periods of its unit (the whole unit's stock); nothing for null.
void FillBlockDemand(TPastoralBlock& ABlock, TStockPeriodList* AStockPeriods);
