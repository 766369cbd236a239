/*
 * Holds one period's pasture inputs and works out from them the pool target for a given day.
 * TargetGreen and TargetStem share one calculation and differ only in which reading of the splits
 * they pass to it.
 */
#include "model/periods/input_data.h"

#include "model/periods/model_data.h"

TInputData::TInputData(TModelData* AParent)
    : FParent(AParent) {}

TInputData::~TInputData() = default;

float TInputData::GetPGRWithN() const { return static_cast<float>(static_cast<double>(FPGR) + FNGR); }

// The parent is kept, so the copied targets are then spread over this record's own days.
void TInputData::CopyFrom(const TInputData& ASource) {
  FDemand->CopyFrom(*ASource.FDemand);
  FStartCtrl->CopyFrom(*ASource.FStartCtrl);
  FStartUnCtrl->CopyFrom(*ASource.FStartUnCtrl);
  FEndCtrl->CopyFrom(*ASource.FEndCtrl);
  FEndUnCtrl->CopyFrom(*ASource.FEndUnCtrl);
  FPGR = ASource.FPGR;
  FNGR = ASource.FNGR;
  FQuality->CopyFrom(*ASource.FQuality);
  FNumber = ASource.FNumber;
}

float TInputData::Target(int ADay, float AControlled, float (TPastureGSD::*APart)() const) const {
  const double days = FParent ? FParent->GetDays() : 0;
  // Day 0 of 10 gives 0.05 and day 9 gives 0.95. Without a parent or days the weight is 0 and the
  // start target is returned.
  const double a = days > 0 ? (ADay + 0.5) / days : 0;
  const double c = AControlled;
  const double start = c * (FStartCtrl.get()->*APart)() + (1 - c) * (FStartUnCtrl.get()->*APart)();
  const double end = c * (FEndCtrl.get()->*APart)() + (1 - c) * (FEndUnCtrl.get()->*APart)();
  return static_cast<float>(start * (1 - a) + end * a);
}

float TInputData::TargetGreen(int ADay, float AControlled) const {
  return Target(ADay, AControlled, &TPastureGSD::GetGreen);
}

float TInputData::TargetStem(int ADay, float AControlled) const {
  return Target(ADay, AControlled, &TPastureGSD::GetStem);
}
