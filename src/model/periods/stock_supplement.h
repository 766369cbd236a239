#pragma once

// One layer of supplements that meets part of a mob's feed demand over a period (the mob's own, its unit's or the
// whole farm's): the ME demand the layer can meet (MJ ME), the share of it the layer meets, the supplements' quality
// (MJ ME/kg DM) and utilisation (the share of what is removed that is eaten). The eaten and removed amounts follow
// from them; a quality or utilisation of 0 stands for the standard quality 10.8 and for nothing wasted.
class TStockSupplement {
public:
  static constexpr float kStandardQuality = 10.8f;  // MJ ME/kg DM

  float GetQual() const { return FQual; }
  void SetQual(float AValue) { FQual = AValue; }
  float GetUtil() const { return FUtil; }
  void SetUtil(float AValue) { FUtil = AValue; }
  float GetMEDemand() const { return FMEDemand; }
  void SetMEDemand(float AValue) { FMEDemand = AValue; }
  float GetProportion() const { return FProportion; }
  void SetProportion(float AValue) { FProportion = AValue; }

  float GetMEEaten() const;  // MEDemand × Proportion
  float GetDMEaten() const;  // MEEaten ÷ Qual
  float GetMERemoved() const;  // MEEaten ÷ Util
  float GetDMRemoved() const;  // DMEaten ÷ Util

private:
  float FQual = kStandardQuality;  // MJ ME/kg DM
  float FUtil = 1;
  float FMEDemand = 0;  // MJ ME
  float FProportion = 0;
};
