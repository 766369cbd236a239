#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TUndoInteger;
class TUndoSingle;

// What a transfer out last passed to its counterpart for one age group: head, live weight per head (kg), its
// coefficient of variation and fleece weight per head (kg). Kept in the file so that the destination is right before
// the source has run. Children (tag = index): Number 0, Weight 1, WeightCV 2, FleeceWt 3. Legacy record: Weight,
// Number, FleeceWt, WeightCV, then two legacy singles read in versions 6359-6376 and written in the 6.3.71 layout.
class TTransferCache : public TUndoObject {
  UNDO_CLASS(TTransferCache, TUndoObject)
public:
  explicit TTransferCache(TUndoObject* AParent);
  ~TTransferCache() override;

  int32_t GetNumber() const;
  void SetNumber(int32_t AValue);
  float GetWeight() const;
  void SetWeight(float AValue);
  float GetWeightCV() const;
  void SetWeightCV(float AValue);
  float GetFleeceWt() const;
  void SetFleeceWt(float AValue);
  void Set(int32_t ANumber, float AWeight, float AWeightCV, float AFleeceWt);

  int GetChildCount() const override { return 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoInteger> FNumber;
  std::unique_ptr<TUndoSingle> FWeight;  // kg
  std::unique_ptr<TUndoSingle> FWeightCV;
  std::unique_ptr<TUndoSingle> FFleeceWt;  // kg
  float FLegacy[2] = {0, 0};
};
