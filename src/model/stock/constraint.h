#pragma once

#include <cstdint>
#include <memory>

#include "common/persist/store_object.h"

class TUndoByte;
class TUndoInteger;

// How strongly a mob is tied to a pastoral block in one half-month. Stored as one byte holding the ordinal.
enum TConstraintType : uint8_t { ctNone = 0, ctAbsolute = 1, ctPreference = 2 };

// One grazing constraint of a pastoral block: the mob (its index in its enterprise's mob list), the half-month and
// the level. Children after "Name": "Mob", "HalfMonth", "Level". Legacy record: the name, then the mob, the
// half-month and the level in their own stream forms.
class TConstraint : public TStoreObject {
  UNDO_CLASS(TConstraint, TStoreObject)
public:
  explicit TConstraint(TUndoObject* AParent);
  ~TConstraint() override;

  int32_t GetMob() const;
  void SetMob(int32_t AValue);
  int32_t GetHalfMonth() const;
  void SetHalfMonth(int32_t AValue);
  TConstraintType GetLevel() const;
  void SetLevel(TConstraintType AValue);

  int GetChildCount() const override { return TStoreObject::GetChildCount() + 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  // Declared in this order; the children and the stream go mob, half-month, level.
  std::unique_ptr<TUndoInteger> FHalfMonth;
  std::unique_ptr<TUndoByte> FLevel;
  std::unique_ptr<TUndoInteger> FMob;
};
