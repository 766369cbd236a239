#pragma once

#include <cstdint>

#include "common/persist/store_object.h"

// A nitrogen record of the oldest farm files: its name and four 4-byte values that no later version uses. The legacy
// pastoral block stream of those files holds 24 of them, which are read and thrown away. Written only to make such
// streams (tests and seeds).
class TOldNitrogen : public TStoreObject {
  UNDO_CLASS(TOldNitrogen, TStoreObject)
public:
  explicit TOldNitrogen(TUndoObject* AParent) : TStoreObject(AParent) {}

  int32_t GetValue(int AIndex) const { return FValues[AIndex]; }
  void SetValue(int AIndex, int32_t AValue) { FValues[AIndex] = AValue; }

  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  int32_t FValues[4] = {};
};
