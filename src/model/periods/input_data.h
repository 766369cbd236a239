#pragma once

#include <memory>

#include "model/periods/data_node.h"
#include "model/periods/pasture_gsd.h"

class TModelData;

// The inputs the pasture model worked from in one model period: the pasture demand and the pool targets at the start
// and end of the period on the controlled and uncontrolled area (kg DM/ha), the growth rates (kg DM/ha/day), the pool
// qualities (MJ ME/kg DM) and head count. It belongs to a model record but is not one of its result children: it is
// never summed, cut, copied or cleared with the results.
class TInputData {
public:
  explicit TInputData(TModelData* AParent);
  ~TInputData();
  TInputData(const TInputData&) = delete;
  TInputData& operator=(const TInputData&) = delete;

  TModelData* GetParent() const { return FParent; }
  TPastureGSD& GetDemand() const { return *FDemand; }
  TPastureGSD& GetStartCtrl() const { return *FStartCtrl; }
  TPastureGSD& GetStartUnCtrl() const { return *FStartUnCtrl; }
  TPastureGSD& GetEndCtrl() const { return *FEndCtrl; }
  TPastureGSD& GetEndUnCtrl() const { return *FEndUnCtrl; }
  TPastureGSD& GetQuality() const { return *FQuality; }
  float GetPGR() const { return FPGR; }
  void SetPGR(float AValue) { FPGR = AValue; }
  float GetNGR() const { return FNGR; }
  void SetNGR(float AValue) { FNGR = AValue; }
  float GetNumber() const { return FNumber; }
  void SetNumber(float AValue) { FNumber = AValue; }
  float GetNoLoss() const { return FNoLoss; }
  void SetNoLoss(float AValue) { FNoLoss = AValue; }
  float GetNoDecay() const { return FNoDecay; }
  void SetNoDecay(float AValue) { FNoDecay = AValue; }
  float GetPGRWithN() const;  // PGR + NGR

  // Copies the five splits, PGR, NGR, Quality and Number (not NoLoss and NoDecay).
  void CopyFrom(const TInputData& ASource);
  // The green (stem) target on day ADay (0 the first) of the period for the controlled share AControlled: the
  // start and end targets mixed by that share, interpolated at the middle of the day over the record's days.
  float TargetGreen(int ADay, float AControlled) const;
  float TargetStem(int ADay, float AControlled) const;

private:
  float Target(int ADay, float AControlled, float (TPastureGSD::*APart)() const) const;

  TModelData* FParent;
  TInnerNode<TPastureGSD> FDemand;
  TInnerNode<TPastureGSD> FStartCtrl;
  TInnerNode<TPastureGSD> FStartUnCtrl;
  TInnerNode<TPastureGSD> FEndCtrl;
  TInnerNode<TPastureGSD> FEndUnCtrl;
  float FPGR = 0;  // kg DM/ha/day
  float FNGR = 0;  // kg DM/ha/day
  TInnerNode<TPastureGSD> FQuality;
  float FNumber = 0;  // head
  float FNoLoss = 0;
  float FNoDecay = 0;
};
