#pragma once

// One side of a period's feed balance in one feed unit and denominator, daily or for the period: where the feed came
// from (supply: Past net pasture growth, Supp supplement removed from store, Crop crop residue, Waste feed removed
// but not eaten) or where it went (demand: Past pasture eaten net of the deficit, Supp supplement eaten, Deficit
// the feed deficit). The fields a side does not use stay 0.
class TSDSubData {
public:
  float GetPast() const { return FPast; }
  void SetPast(float AValue) { FPast = AValue; }
  float GetSupp() const { return FSupp; }
  void SetSupp(float AValue) { FSupp = AValue; }
  float GetWaste() const { return FWaste; }
  void SetWaste(float AValue) { FWaste = AValue; }
  float GetCrop() const { return FCrop; }
  void SetCrop(float AValue) { FCrop = AValue; }
  float GetDeficit() const { return FDeficit; }
  void SetDeficit(float AValue) { FDeficit = AValue; }

  void Clear() { FPast = FSupp = FWaste = FCrop = FDeficit = 0; }
  // Past + Supp + Crop + Deficit − Waste, summed in double and kept in single precision.
  float Total() const {
    return static_cast<float>(double{FPast} + FSupp + FCrop + FDeficit - FWaste);
  }

private:
  float FPast = 0;
  float FSupp = 0;
  float FWaste = 0;
  float FCrop = 0;
  float FDeficit = 0;
};
