#pragma once

#include <cstdint>

#include "model/periods/demand_field.h"

// The layers of a demand period that reports and shares ask for (dtNetDemand1 is the demand less mob supplements,
// dtNetDemand2 less unit supplements too, dtNetDemand3 less farm supplements too).
enum TDemandType : uint8_t {
  dtSuppMob,
  dtSuppUnit,
  dtSuppFarm,
  dtSupp,
  dtTotDemand,
  dtNetDemand1,
  dtNetDemand2,
  dtNetDemand3
};

// A short period of daily ME demand of the stock in the field (MJ ME/day) and the supplements that meet it, layer by
// layer: fed to the mobs, to the allocation unit and to the whole farm. Dates are day numbers.
class TDemandPeriod {
public:
  TDemandField& GetDemand() { return FDemand; }
  TDemandField& GetSuppMob() { return FSuppMob; }
  TDemandField& GetSuppUnit() { return FSuppUnit; }
  TDemandField& GetSuppFarm() { return FSuppFarm; }
  const TDemandField& GetDemand() const { return FDemand; }
  const TDemandField& GetSuppMob() const { return FSuppMob; }
  const TDemandField& GetSuppUnit() const { return FSuppUnit; }
  const TDemandField& GetSuppFarm() const { return FSuppFarm; }
  int GetStartDate() const { return FStartDate; }
  void SetStartDate(int AValue) { FStartDate = AValue; }
  int GetEndDate() const { return FEndDate; }
  void SetEndDate(int AValue) { FEndDate = AValue; }
  int GetDays() const { return FEndDate - FStartDate + 1; }

  // Demand less the supplement layers, each not below 0.
  float GetNetDemand1() const;
  float GetNetDemand2() const;
  float GetNetDemand3() const;
  // The daily value of a layer or sum of layers, not below 0.
  float GetByType(TDemandType AType) const;

private:
  TDemandField FDemand;
  TDemandField FSuppMob;
  TDemandField FSuppUnit;
  TDemandField FSuppFarm;
  int32_t FStartDate = 0;
  int32_t FEndDate = 0;
};
