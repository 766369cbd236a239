#pragma once

#include <string>

class TStoreObject;

// One thing a console action reports on: an object of the loaded farm (not owned) taken for the whole farm
// (Farmlet -1) or for one farmlet (its index in the plan's farmlets, from 0), with its code ("F1" for the farm).
class TConsoleOperand {
public:
  int GetFarmlet() const { return FFarmlet; }
  void SetFarmlet(int AValue) { FFarmlet = AValue; }
  TStoreObject* GetOperand() const { return FOperand; }
  void SetOperand(TStoreObject* AValue) { FOperand = AValue; }
  const std::string& GetCode() const { return FCode; }
  void SetCode(std::string AValue) { FCode = std::move(AValue); }

private:
  int FFarmlet = 0;
  TStoreObject* FOperand = nullptr;
  std::string FCode;
};
