#pragma once

#include <cstdint>
#include <memory>

#include "common/persist/undo_object.h"

class TUndoBoolean;
class TUndoInteger;

// One of the two fixed shearing records a sheep mob carried in files older than version 6114; the event list turns
// them into shearings when such a file is read (TEventList::ConvertOldShears). Children: Exists 0, ShearDate 1 (a
// half-month code counted from the start of January: odd codes the 1st, even codes the 16th of month (c + 1) / 2).
// Legacy record: ShearDate (4 bytes), then Exists (1 byte).
class TOldShear : public TUndoObject {
  UNDO_CLASS(TOldShear, TUndoObject)
public:
  explicit TOldShear(TUndoObject* AParent);
  ~TOldShear() override;

  bool GetExists() const;
  void SetExists(bool AValue);
  // 1 while the record does not exist.
  int32_t GetShearDate() const;
  void SetShearDate(int32_t AValue);
  int GetShearMonth() const { return (GetShearDate() + 1) / 2; }
  int GetShearDay() const { return GetShearDate() % 2 != 0 ? 1 : 16; }

  int GetChildCount() const override { return 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoBoolean> FExists;
  std::unique_ptr<TUndoInteger> FShearDate;
};
