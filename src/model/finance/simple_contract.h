#pragma once

#include <memory>

#include "model/finance/contract.h"

class TUndoSingle;

// A contract of one price. Children: "Name" (0), "Value" (1), "LifetimeID" (99). Legacy record: a reserved word (read
// from 6303 on), the name, Value.
class TSimpleContract : public TContract {
  UNDO_CLASS(TSimpleContract, TContract)
public:
  explicit TSimpleContract(TUndoObject* AParent);
  ~TSimpleContract() override;

  float GetValue() const;
  void SetValue(float AValue);
  std::string GetQAString() const override;

  int GetChildCount() const override { return TContract::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoSingle> FValue;
};
