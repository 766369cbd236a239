#pragma once

#include <cstdint>
#include <memory>

#include "common/persist/undo_class.h"
#include "model/core/farm_object.h"
#include "model/land/pasture_state.h"

class TDecayList;
class TMemoryStream;
class TPeriodList;
class TFarmDayList;
class TModelPeriodList;
class TPlan;
class TPlanResultsQuery;
class TUndoBoolean;

// What the whole-farm model says of its last run: unknown before the first run and whenever its periods are stale,
// else whether every period's demand was met.
enum TModelStatus : uint8_t { msUnknown = 0, msNotFeasible = 1, msFeasible = 2 };

// The pasture of a plan's whole pastoral area modelled as one pasture: the model behind the plan's all-units model
// periods. Each plan creates one with itself as owner (not among its stored children). Run is the fill handler of the
// plan's model period list (found, with the plan's land and stock periods, through the plan's TPlanResultsQuery): it
// rebuilds the periods, fills their inputs, steps the days (the state it steps is the model's own TPastureState) and
// writes the period results; in long-term mode it repeats until the cover is sustained.
//
// Stored form: Name (0) and the WedgeModel switch (1, "Field1"); the legacy stream holds the switch alone. The switch
// is kept for the files that carry it; it reads false, so the model never takes another path.
class TPastureModel : public TFarmObject, public TPastureState {
  UNDO_CLASS(TPastureModel, TFarmObject)
public:
  explicit TPastureModel(TUndoObject* AParent);
  ~TPastureModel() override;

  // Fills ASender, the plan's model period list. Returns at once while the farm is suspended (the list stays stale).
  // An exception ends the run with the farm, the undo log, the cursor and the run timer restored.
  void Run(TPeriodList& ASender);
  // Steps of Run: the model periods from the run's ten-day parts and the starts of the plan's land and stock
  // periods; full demand met and no deficit in every period when the plan has stock.
  void BuildPeriods();
  void MarkDemandMet();

  // The days of the last run: the plan's model period list is filled first when stale (a plain read during a run).
  TFarmDayList& GetDays();
  TModelStatus GetStatus() const;
  bool GetAllowNegativePGRs() const { return FAllowNegativePGRs; }
  void SetAllowNegativePGRs(bool AValue) { FAllowNegativePGRs = AValue; }
  // Always false; SetWedgeModel stores the switch.
  bool GetWedgeModel() const { return false; }
  void SetWedgeModel(bool AValue);
  // The stored switch as held, for the stored forms' tests.
  bool GetStoredWedgeModel() const;
  // The plan's aggregate decay list; nullptr outside a plan.
  TDecayList* GetDecayList() const;
  TModelPeriodList* GetPeriods() const { return FPeriods; }

  // The plan's denominators.
  float GetDenom(char ACode, int ADate1, int ADate2, int AUnit) override;
  int GetChildCount() const override { return 2; }
  TUndoObject* GetChild(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  TPlan* Plan() const;
  TPlanResultsQuery* Results() const;
  void WriteResults();

  TModelPeriodList* FPeriods = nullptr;  // the plan's, set by Run
  std::unique_ptr<TUndoBoolean> FWedgeModel;
  bool FAllowNegativePGRs = false;
};
