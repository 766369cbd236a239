#pragma once

#include <cstdint>
#include <memory>

#include "common/persist/undo_object.h"

class TUndoBoolean;
class TUndoInteger;
class TUndoSingle;

// A mob's mating as farm files below version 6118 hold it, read only to be converted into three matings. Its dates
// are half-months: an odd n is the 1st of month (n + 1) / 2, an even n the 16th of month n / 2. A setter given a value
// it does not accept keeps the old one and only sends a change notice, so that editors show it again.
//
// Children (ids 0-8): "AdjustWeanWt", "AdjustWeanPct", "DamWeanWt", "MateDate", "MateWt", "MateWeeks", "WeanDate",
// "MatedLastYear", "MatedThisYear". Legacy form: AdjustWeanWt, AdjustWeanPct, DamWeanWt, MatedLastYear,
// MatedThisYear, MateDate, MateWt, MateWeeks, WeanDate; the reader follows the older layouts.
class TOldMating : public TUndoObject {
  UNDO_CLASS(TOldMating, TUndoObject)
public:
  explicit TOldMating(TUndoObject* AParent);
  ~TOldMating() override;

  float GetAdjustWeanWt() const;
  void SetAdjustWeanWt(float AValue);  // 0..2
  float GetAdjustWeanPct() const;
  void SetAdjustWeanPct(float AValue);  // 0..2
  float GetDamWeanWt() const;
  void SetDamWeanWt(float AValue);  // above 0, below 1000 kg
  int32_t GetMateDate() const;
  void SetMateDate(int32_t AValue);
  float GetMateWt() const;
  void SetMateWt(float AValue);  // above 0 kg
  float GetMateWeeks() const;
  void SetMateWeeks(float AValue);  // above 0, below 20
  int32_t GetWeanDate() const;
  void SetWeanDate(int32_t AValue);
  bool GetMatedLastYear() const;
  void SetMatedLastYear(bool AValue);
  bool GetMatedThisYear() const;
  void SetMatedThisYear(bool AValue);

  bool Creating = false;   // true while the constructor runs
  bool TmpExists = false;  // the exists byte of files below version 5541

  int GetChildCount() const override { return 9; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoSingle> FAdjustWeanWt;
  std::unique_ptr<TUndoSingle> FAdjustWeanPct;
  std::unique_ptr<TUndoSingle> FDamWeanWt;
  std::unique_ptr<TUndoInteger> FMateDate;
  std::unique_ptr<TUndoSingle> FMateWt;
  std::unique_ptr<TUndoSingle> FMateWeeks;
  std::unique_ptr<TUndoInteger> FWeanDate;
  std::unique_ptr<TUndoBoolean> FMatedLastYear;
  std::unique_ptr<TUndoBoolean> FMatedThisYear;
};
