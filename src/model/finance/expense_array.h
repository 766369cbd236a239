#pragma once

#include <string>

#include "common/persist/part_block.h"
#include "common/persist/undo_object.h"

class TUndoSingle;

// A fixed-size array of undoable costs (currency), each a TUndoSingle child named "Objects0", "Objects1", ... in
// index order. The size is given once, at construction, by the class built on it; the legacy stream holds the values
// in index order with no count. An index outside the array reads 0 and is never written.
class TExpenseArray : public TUndoObject {
  UNDO_CLASS(TExpenseArray, TUndoObject)
public:
  explicit TExpenseArray(TUndoObject* AParent, int ACount = 0);
  ~TExpenseArray() override;

  int GetCount() const { return static_cast<int>(FValues.Count()); }
  float GetByIndex(int AIndex) const;
  // Undoable; an unchanged value is not written.
  void SetByIndex(int AIndex, float AValue);
  // Every value to 0.
  void Clear();

  int GetChildCount() const override { return GetCount(); }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  TPartBlock<TUndoSingle> FValues;
};
