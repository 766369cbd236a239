/*
 * Ties a model period's results to its length and hands its model values to a new period when it
 * is split. Feasibility and colour come from the demand met in the feed results, not from the
 * period's own DemandMet field.
 */
#include "model/periods/model_period.h"

#include "model/periods/period_match.h"

TModelPeriod::TModelPeriod(TPeriodList* AParent) : TPeriod(AParent), FData(this) {}

TModelPeriod::~TModelPeriod() = default;

bool TModelPeriod::GetFeasible() const { return FData->GetFeed().GetDemandMet() >= 1; }

uint32_t TModelPeriod::GetColor() const { return GetFeasible() ? 0 : 255; }

void TModelPeriod::SetDays(int ADays) {
  TPeriod::SetDays(ADays);
  FData->SetDays(static_cast<float>(ADays));
}

void TModelPeriod::Split(int ADay, TModelPeriod& AInto) {
  SplitPeriodData(*this, *FData, AInto, *AInto.FData, ADay);
  // Inputs are not a child of the results node, so sharing the results by days does not carry them
  // over.
  AInto.FData->GetInput().CopyFrom(FData->GetInput());
  AInto.CopyFrom(*this);
  AInto.FCropResidualTot = FCropResidualTot;
  AInto.FCropResidualArea = FCropResidualArea;
  AInto.FCropResidualDefaultArea = FCropResidualDefaultArea;
  // The residue moved whole to the later period, so it is zeroed here to keep it from counting
  // twice.
  FCropResidualTot = 0;
  FCropResidualArea = 0;
  FCropResidualDefaultArea = 0;
}

void TModelPeriod::CopyFrom(const TModelPeriod& ASource) {
  FControlled = ASource.FControlled;
  FDecay = ASource.FDecay;
  FDemandMet = ASource.FDemandMet;
  FEaten = ASource.FEaten;
  FEatenStdDM = ASource.FEatenStdDM;
  FCtrlPct.AssignPools(ASource.FCtrlPct);
  FUnCtrlPct.AssignPools(ASource.FUnCtrlPct);
}
