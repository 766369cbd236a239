/*
 * Splits a run's starting cover into pools and keeps one saved copy of pools and controlled
 * fraction, so that a pass can be repeated; save before restoring.
 */
#include "model/land/pasture_state.h"

#include "model/land/farm_day_list.h"

TPastureState::TPastureState(TUndoObject* ADaysParent) : FDays(std::make_unique<TFarmDayList>(ADaysParent)) {}

TPastureState::~TPastureState() = default;

void TPastureState::StartFromInitial() {
  FControlled = FInitControl;
  const float green = static_cast<float>(static_cast<double>(FInitCover) * FInitPctGreen / 100);
  const float dead = static_cast<float>(static_cast<double>(FInitCover) * FInitPctDead / 100);
  FMass.SetGreen(green);
  FMass.SetDead(dead);
  // Stem takes the remainder: cover 2000 with 70 % green and 10 % dead gives 1400, 200 and 400.
  FMass.SetStem(static_cast<float>(static_cast<double>(FInitCover) - green - dead));
}

void TPastureState::SaveIterationStart() {
  FControlledTemp = FControlled;
  FFinalControl = FControlled;
  FMassTemp.AssignPools(FMass);
}

void TPastureState::RestoreIterationStart() {
  FControlled = FControlledTemp;
  FMass.AssignPools(FMassTemp);
}
