#pragma once

#include <memory>
#include <vector>

#include "common/persist/undo_class.h"
#include "model/core/farm_object.h"

class TModelPeriod;
class TPastoralBlock;
class TPastureStep;
class TPlan;

// Every pastoral block of a plan modelled separately, stepped together day by day because the blocks of a management
// unit share its stock (in proportion to the pasture each offers) and a farm cover measurement is spread over the
// blocks without one of their own. Each plan creates one with itself as owner (not stored). A block's model period
// fill handler runs it, filling the one-day model periods of every pastoral block at once; the state of the run lives
// in the blocks (their model state, decay list, cover log and TempMass). The run ends without announcing a status
// change; a farm cover measurement resets the blocks through the plan's cover log, and with the "FarmResidual"
// setting on, crops leaving no residual return their area at the farm's mean cover.
class TMultiBlockPastureModel : public TFarmObject {
  UNDO_CLASS(TMultiBlockPastureModel, TFarmObject)
public:
  explicit TMultiBlockPastureModel(TUndoObject* AParent);
  ~TMultiBlockPastureModel() override;

  // Runs the model for all pastoral blocks of the plan. Returns at once while the farm is suspended (the blocks'
  // lists stay stale). An exception ends the run with the farm, the undo log, the cursor and the run timer restored.
  void Run();
  // Steps of Run: one-day model periods for every block over the run range, and one pass over the run range.
  void BuildBlockPeriods();
  void RunBlockMonths(bool AUseInputs);
  // The daily steps on a block's own state, days and decay list, during RunBlockMonths (each block's step is made at
  // its start): grazing by the block's share of its unit's stock (0: nothing eaten), the control percent from the
  // block, growth that never marks a day's decay as the user's, and senescence.
  void GrazeBlockDay(TPastoralBlock& ABlock, TModelPeriod& APeriod, int ADay, bool AFirst, bool ALast, float AShare);
  void UpdateBlockControl(TPastoralBlock& ABlock, TModelPeriod& APeriod);
  void GrowBlockDay(TPastoralBlock& ABlock, TModelPeriod& APeriod, int ADay, bool AUseInputs);
  void SenesceBlock(TPastoralBlock& ABlock);

  bool GetAllowNegativePGRs() const { return FAllowNegativePGRs; }
  void SetAllowNegativePGRs(bool AValue) { FAllowNegativePGRs = AValue; }
  float GetDenom(char ACode, int ADate1, int ADate2, int AUnit) override;

private:
  struct TBlockRun;

  TPlan* Plan() const;
  TPastureStep& StepOf(const TPastoralBlock& ABlock) const;
  std::vector<TPastoralBlock*> Blocks() const;
  // The cover measurements of ADate: block measurements reset their blocks, a farm measurement scales the computed
  // covers of the unmeasured blocks so that the area-weighted mean equals it; every block is reset.
  void ApplyCoverMeasurements(int ADate);
  // A crop leaving no residual returns its area at the farm mean cover (APeriodIndex: the periods of the month part).
  void ApplyFarmResidual(TBlockRun& ARun, int APeriodIndex);

  bool FAllowNegativePGRs = false;
  std::vector<TBlockRun> FRuns;  // the blocks of the current pass, in list order
};
