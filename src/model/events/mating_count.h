#pragma once

#include <cstdint>
#include <memory>

#include "common/persist/undo_object.h"

class TUndoInteger;

// One head count of a stage of a mating: what the user entered (stored, -1 = none), what the model derived and
// whether the run established it (in memory only), with the run's accumulator and the mated and wintered counts the
// stage's percentages are taken against. Child "UserCount"; the legacy form is the user count alone.
class TMatingCount : public TUndoObject {
  UNDO_CLASS(TMatingCount, TUndoObject)
public:
  explicit TMatingCount(TUndoObject* AParent);
  ~TMatingCount() override;

  int32_t GetUserCount() const;
  void SetUserCount(int32_t AValue);
  int32_t GetModelCount() const { return FModelCount; }
  // A negative count is ignored.
  void SetModelCount(int32_t AValue);
  bool GetCountKnown() const { return FCountKnown; }
  void SetCountKnown(bool AValue) { FCountKnown = AValue; }
  int32_t GetTempCount() const { return FTempCount; }
  void AddTempCount(int32_t ANumber) { FTempCount += ANumber; }
  int32_t GetMatedCount() const { return FMatedCount; }
  // A new value is first reported to the weaning aspect of the cluster run ("Mating Num", with the mob and mate date
  // of the mating that owns the count).
  void SetMatedCount(int32_t AValue);
  int32_t GetWinteredCount() const { return FWinteredCount; }
  void SetWinteredCount(int32_t AValue) { FWinteredCount = AValue; }

  // The model count once the run established it or while the user gave none; else the user's.
  int32_t GetCount() const;
  bool IsDefault() const;
  void Clear();
  void Reset();
  void SetToDefault();
  void UpdateCount();
  void Scale(double AFactor);
  void CopyFrom(const TMatingCount& ASource);

  int GetChildCount() const override { return 1; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoInteger> FUserCount;
  int32_t FModelCount = 0;
  bool FCountKnown = false;
  int32_t FTempCount = 0;
  int32_t FMatedCount = 0;
  int32_t FWinteredCount = 0;
};
