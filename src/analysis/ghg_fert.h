#pragma once

// Emissions of one application of nitrogen fertiliser: nitrous oxide by direct emission, volatilisation and leaching,
// and carbon dioxide from the hydrolysis of urea. Inputs are set by the caller; every result (kg of the gas) is
// formed in double on each read and returned as a 32-bit float.
class TGHGFert {
public:
  float FertiliserN = 0;  // kg of nitrogen applied
  bool IsUrea = false;

  void Clear() {
    FertiliserN = 0;
    IsUrea = false;
  }

  float GetN2ODirect() const;
  float GetN2OVolatilisation() const;
  float GetN2OLeaching() const;
  float GetN2OTotal() const;  // Direct + Leaching + Volatilisation
  float GetCO2Hydrolysis() const;  // 0 for other nitrogen
};
