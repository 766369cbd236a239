#pragma once

#include <memory>

#include "model/periods/pools.h"

class TFarmDayList;
class TUndoObject;

// The working state of a pasture model run over one pasture: the pools on the current day (kg DM/ha), the starting
// values of the run, the controlled fraction (0-1), the accumulators of the current model period, the ME deficit
// carried from day to day (MJ ME) and the simulated days. The whole-farm model holds one for the plan's whole
// pastoral area, every pastoral block's model state one for the block; the daily step (TPastureStep) works on either.
// Owns its day list, created with the given owner as the list's parent.
class TPastureState {
public:
  explicit TPastureState(TUndoObject* ADaysParent);
  virtual ~TPastureState();
  TPastureState(const TPastureState&) = delete;
  TPastureState& operator=(const TPastureState&) = delete;

  float GetInitCover() const { return FInitCover; }
  void SetInitCover(float AValue) { FInitCover = AValue; }
  float GetInitPctGreen() const { return FInitPctGreen; }
  void SetInitPctGreen(float AValue) { FInitPctGreen = AValue; }
  float GetInitPctDead() const { return FInitPctDead; }
  void SetInitPctDead(float AValue) { FInitPctDead = AValue; }
  float GetInitControl() const { return FInitControl; }
  void SetInitControl(float AValue) { FInitControl = AValue; }
  float GetControlled() const { return FControlled; }
  void SetControlled(float AValue) { FControlled = AValue; }
  float GetControlledTemp() const { return FControlledTemp; }
  void SetControlledTemp(float AValue) { FControlledTemp = AValue; }
  float GetFinalControl() const { return FFinalControl; }
  void SetFinalControl(float AValue) { FFinalControl = AValue; }
  TPools& GetMass() { return FMass; }
  TPools& GetMassTemp() { return FMassTemp; }
  TPools& GetTarget() { return FTarget; }
  float GetDecay() const { return FDecay; }
  void SetDecay(float AValue) { FDecay = AValue; }
  float GetEaten() const { return FEaten; }
  void SetEaten(float AValue) { FEaten = AValue; }
  float GetEatenStdDM() const { return FEatenStdDM; }
  void SetEatenStdDM(float AValue) { FEatenStdDM = AValue; }
  float GetDeficit() const { return FDeficit; }
  void SetDeficit(float AValue) { FDeficit = AValue; }
  float GetMEIntakeSum() const { return FMEIntakeSum; }
  void SetMEIntakeSum(float AValue) { FMEIntakeSum = AValue; }
  float GetMEDemandSum() const { return FMEDemandSum; }
  void SetMEDemandSum(float AValue) { FMEDemandSum = AValue; }
  bool GetAnyActuals() const { return FAnyActuals; }
  void SetAnyActuals(bool AValue) { FAnyActuals = AValue; }
  TFarmDayList& GetDays() const { return *FDays; }

  // Controlled := InitControl; pools from InitCover with InitPctGreen and InitPctDead (stem the rest).
  void StartFromInitial();
  // Saves Controlled into ControlledTemp and FinalControl and Mass into MassTemp (an iteration's start) ...
  void SaveIterationStart();
  // ... and goes back to them (before a second pass that follows measured covers).
  void RestoreIterationStart();

private:
  float FInitCover = 0;
  float FInitPctGreen = 0;
  float FInitPctDead = 0;
  float FInitControl = 0;
  float FControlled = 0;
  float FControlledTemp = 0;
  float FFinalControl = 0;
  TPools FMass;
  TPools FMassTemp;
  float FDecay = 0;       // kg DM/ha over the period
  float FEaten = 0;       // kg DM per grazed ha over the period
  float FEatenStdDM = 0;  // kg standard DM per grazed ha
  TPools FTarget;
  float FDeficit = 0;      // MJ ME
  float FMEIntakeSum = 0;  // MJ ME/ha
  float FMEDemandSum = 0;  // MJ ME/ha
  std::unique_ptr<TFarmDayList> FDays;
  bool FAnyActuals = false;
};
