#pragma once

// One breakdown of nitrous oxide (kg): direct emission and the indirect emissions from volatilised and from leached
// nitrogen.
class TN2O {
public:
  float Direct = 0;
  float Volatilisation = 0;
  float Leaching = 0;

  void Clear() { Direct = Volatilisation = Leaching = 0; }
  float GetTotal() const {
    return static_cast<float>(static_cast<double>(Direct) + Leaching + Volatilisation);
  }
};
