#pragma once

// How a production report values stock, packed into one integer Tag of two-bit groups, each 1 when its choice is on:
// bits 0-1 ExclOffspring, 2-3 ExclAdults, 4-5 UseModelWts, 6-7 ValueLostFound, 8-9 ValueDeaths. Writing Tag sets a
// choice exactly when its group is 1.
class TProductionFilter2 {
public:
  bool GetValueDeaths() const { return FValueDeaths; }
  void SetValueDeaths(bool AValue) { FValueDeaths = AValue; }
  bool GetValueLostFound() const { return FValueLostFound; }
  void SetValueLostFound(bool AValue) { FValueLostFound = AValue; }
  bool GetUseModelWts() const { return FUseModelWts; }
  void SetUseModelWts(bool AValue) { FUseModelWts = AValue; }
  bool GetExclAdults() const { return FExclAdults; }
  void SetExclAdults(bool AValue) { FExclAdults = AValue; }
  bool GetExclOffspring() const { return FExclOffspring; }
  void SetExclOffspring(bool AValue) { FExclOffspring = AValue; }

  int GetTag() const;
  void SetTag(int AValue);

private:
  bool FValueDeaths = false;
  bool FValueLostFound = false;
  bool FUseModelWts = false;
  bool FExclAdults = false;
  bool FExclOffspring = false;
};
