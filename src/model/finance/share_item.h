#pragma once

#include <memory>

#include "common/persist/undo_object.h"

class TUndoSingle;

// One item of a dairy sharing scheme: the sharemilker's percentage of an income, cost or capital item; the farm
// owner has the rest. The share is kept within 0..100 % (0 when created) and undoable.
//
// Children: "Milker". Legacy record: the Milker value (4 bytes).
class TShareItem : public TUndoObject {
  UNDO_CLASS(TShareItem, TUndoObject)
public:
  explicit TShareItem(TUndoObject* AParent);
  ~TShareItem() override;

  float GetMilker() const;
  // Stores AValue clamped to 0..100.
  void SetMilker(float AValue);
  // 100 - Milker.
  float GetFarmer() const;
  // Stores a Milker share of 100 - AValue, clamped the same way.
  void SetFarmer(float AValue);
  // Back to 0 % for the milker.
  void Clear();

  int GetChildCount() const override { return 1; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoSingle> FMilker;  // percent
};
