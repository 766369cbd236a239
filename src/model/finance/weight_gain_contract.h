#pragma once

#include <memory>

#include "model/finance/simple_contract.h"

class TUndoBoolean;

// A contract priced per kilogram of live-weight gain ($/kg). ExcludeOffspring: the weight of offspring at foot is not
// paid for; ExcludeLosses: months in which the stock lost weight are not charged. Children: "Name" (0), "Value" (1),
// "ExcludeOffspring" (2), "ExcludeLosses" (3), "LifetimeID" (99); the two switches are not in the legacy record.
class TWeightGainContract : public TSimpleContract {
  UNDO_CLASS(TWeightGainContract, TSimpleContract)
public:
  explicit TWeightGainContract(TUndoObject* AParent);
  ~TWeightGainContract() override;

  bool GetExcludeOffspring() const;
  void SetExcludeOffspring(bool AValue);
  bool GetExcludeLosses() const;
  void SetExcludeLosses(bool AValue);
  TContractType GetContractType() const override { return ctByWeightGain; }
  char GetCode() const override { return 99; }

  int GetChildCount() const override { return TSimpleContract::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;

private:
  std::unique_ptr<TUndoBoolean> FExcludeOffspring;
  std::unique_ptr<TUndoBoolean> FExcludeLosses;
};
