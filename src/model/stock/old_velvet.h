#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TUndoBoolean;
class TUndoInteger;
class TUndoSingle;

// The velvet record a deer mob carried in files of versions 5547 to 6201, read only to become a velvet event: a
// one-off yield multiplier (AdjustVelvet, 1 at creation), whether the record exists, and the half-month of the
// velvetting (VelvetDate, 1 to 24 counted from the start of January: odd codes the 1st, even codes the 16th of month
// (c + 1) / 2; 1 at creation). Children: AdjustVelvet 0, Exists 1, VelvetDate 2. Legacy record: AdjustVelvet (4-byte
// single), VelvetDate (4 bytes), Exists (1 byte). The head velvetted and the yield per head (kg) are kept in memory
// only; both read 0 while the record does not exist.
class TOldVelvet : public TUndoObject {
  UNDO_CLASS(TOldVelvet, TUndoObject)
public:
  explicit TOldVelvet(TUndoObject* AParent);
  ~TOldVelvet() override;

  float GetAdjustVelvet() const;
  void SetAdjustVelvet(float AValue);
  bool GetExists() const;
  void SetExists(bool AValue);
  int32_t GetVelvetDate() const;
  void SetVelvetDate(int32_t AValue);

  int GetNumberVelveted() const;
  void SetNumberVelveted(int AValue) { FNumberVelveted = AValue; }
  float GetYieldPerHead() const;  // kg velvet a head
  float GetYieldTotal() const;  // kg: NumberVelveted × YieldPerHead
  // The half-month before VelvetDate: 24 (the second half of December) before the first half of January.
  int32_t PreVelvetHm() const;
  // The yield a head of stags of ALwt kg live weight and AAge months (48 for a mixed-age mob) gives, times the
  // adjustment, never below 0; kept as YieldPerHead.
  void CalculateYield(float ALwt, int AAge, bool AMixedAge);

  int GetChildCount() const override { return 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoSingle> FAdjustVelvet;
  std::unique_ptr<TUndoBoolean> FExists;
  std::unique_ptr<TUndoInteger> FVelvetDate;
  int FNumberVelveted = 0;
  float FYieldPerHead = 0;  // kg
};
