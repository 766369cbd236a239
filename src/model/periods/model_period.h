#pragma once

#include <cstdint>
#include <memory>

#include "model/periods/model_data.h"
#include "model/periods/period.h"
#include "model/periods/pools.h"

class TPeriodList;

// A period of a model period list: its pasture-model results (Data, owned, which follows the period's days) and the
// values the pasture model keeps for itself: pool percentages on the controlled and uncontrolled area, the controlled
// share of the grazed area (0 to 1), decay, demand met and eaten rates (per grazed hectare per day), crop residue
// (kg DM, ha) and the block's share of its unit's stock (Prop).
class TModelPeriod : public TPeriod {
public:
  explicit TModelPeriod(TPeriodList* AParent);
  ~TModelPeriod() override;

  TModelData& GetData() const { return *FData; }
  TPools& GetCtrlPct() { return FCtrlPct; }
  TPools& GetUnCtrlPct() { return FUnCtrlPct; }
  float GetControlled() const { return FControlled; }
  void SetControlled(float AValue) { FControlled = AValue; }
  float GetDecay() const { return FDecay; }
  void SetDecay(float AValue) { FDecay = AValue; }
  float GetDemandMet() const { return FDemandMet; }
  void SetDemandMet(float AValue) { FDemandMet = AValue; }
  float GetEaten() const { return FEaten; }
  void SetEaten(float AValue) { FEaten = AValue; }
  float GetEatenStdDM() const { return FEatenStdDM; }
  void SetEatenStdDM(float AValue) { FEatenStdDM = AValue; }
  float GetCropResidualTot() const { return FCropResidualTot; }
  void SetCropResidualTot(float AValue) { FCropResidualTot = AValue; }
  float GetCropResidualArea() const { return FCropResidualArea; }
  void SetCropResidualArea(float AValue) { FCropResidualArea = AValue; }
  float GetCropResidualDefaultArea() const { return FCropResidualDefaultArea; }
  void SetCropResidualDefaultArea(float AValue) { FCropResidualDefaultArea = AValue; }
  float GetProp() const { return FProp; }
  void SetProp(float AValue) { FProp = AValue; }

  // The feed data's demand met is 1 or more.
  bool GetFeasible() const;
  // Black (0) when feasible, red (255) otherwise.
  uint32_t GetColor() const;

  void SetDays(int ADays) override;
  // Keeps the days before ADay; AInto (a new period) takes ADay to the old end, the results shared by days, the
  // inputs and model values copied, and all the crop residue (this period's becomes 0). Prop is not copied.
  void Split(int ADay, TModelPeriod& AInto);
  // Controlled, Decay, DemandMet, Eaten, EatenStdDM and the two pool percentages.
  void CopyFrom(const TModelPeriod& ASource);

private:
  TInnerNode<TModelData> FData;  // held in the period: a run makes tens of thousands of periods
  TPools FCtrlPct;
  float FControlled = 1;
  float FDecay = 0;
  float FDemandMet = 0;
  float FEaten = 0;
  float FEatenStdDM = 0;
  TPools FUnCtrlPct;
  float FCropResidualTot = 0;          // kg DM
  float FCropResidualArea = 0;         // ha
  float FCropResidualDefaultArea = 0;  // ha
  float FProp = 1;
};
