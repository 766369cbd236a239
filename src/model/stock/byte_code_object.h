#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TUndoByte;

// A value of one of the livestock enumerations held as an object's only child, an undoable byte named by the
// subclass. Its legacy form is that byte; the tagged and JSON forms are the child's. Setting it records the old value
// for undo and sends the change notice up the tree.
class TByteCodeObject : public TUndoObject {
  UNDO_CLASS(TByteCodeObject, TUndoObject)
public:
  TByteCodeObject(TUndoObject* AParent, const char* AChildName, uint8_t AValue);
  ~TByteCodeObject() override;

  int GetChildCount() const override { return 1; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

protected:
  uint8_t GetStoredValue() const;
  void SetStoredValue(uint8_t AValue);

private:
  const char* FChildName;
  std::unique_ptr<TUndoByte> FCode;
};
