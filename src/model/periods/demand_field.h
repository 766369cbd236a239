#pragma once

// One layer of daily feed demand or supply: MJ ME per day.
class TDemandField {
public:
  float GetDailyME() const { return FDailyME; }
  void SetDailyME(float AValue) { FDailyME = AValue; }
  void IncDailyME(float AValue) { FDailyME = static_cast<float>(static_cast<double>(FDailyME) + AValue); }
  bool GetAny() const { return FDailyME > 0; }

private:
  float FDailyME = 0;  // MJ ME/day
};
