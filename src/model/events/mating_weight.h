#pragma once

#include <memory>

#include "common/persist/undo_object.h"

class TUndoSingle;

// One mean dam weight of a stage of a mating, kg: the user's (stored, -1 = none; 1000 kg or more is refused), the
// model's and whether the run established it (in memory only). Child "UserWeight"; the legacy form is the user weight
// alone.
class TMatingWeight : public TUndoObject {
  UNDO_CLASS(TMatingWeight, TUndoObject)
public:
  explicit TMatingWeight(TUndoObject* AParent);
  ~TMatingWeight() override;

  float GetUserWeight() const;
  void SetUserWeight(float AValue);
  float GetModelWeight() const { return FModelWeight; }
  // A negative weight is ignored.
  void SetModelWeight(float AValue);
  bool GetWeightKnown() const { return FWeightKnown; }
  void SetWeightKnown(bool AValue) { FWeightKnown = AValue; }

  // The user's weight while the run has not established the stage, else the model's; without either (0) the species
  // default of the owning mating: 50 sheep, 500 beef, 100 deer, else 0.
  float GetWeight() const;
  // The user's weight while the run has not established the stage, else the model's, without the species default.
  float GetRawWeight() const;
  bool IsDefault() const;
  void Clear();
  void Reset();
  void SetToDefault();
  void CopyFrom(const TMatingWeight& ASource);

  int GetChildCount() const override { return 1; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoSingle> FUserWeight;
  float FModelWeight = 0;
  bool FWeightKnown = false;
};
