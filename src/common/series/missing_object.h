#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_boolean.h"
#include "common/persist/undo_object.h"

class TMissingObject;

// Called with the object after every change notice that reaches it.
using TMissingChangeEvent = std::function<void(TMissingObject* ASender)>;

// A value the user may leave blank: an undoable existence flag (child 0, "Exists") beside the kinds' undoable value
// (child 1, "Value"), so that blank and zero stay apart and both survive undo. The value stays stored whether or not
// the object exists. Created missing, value 0.
//
// Legacy form: the flag as one byte, then the kind's value. Tagged stream, XML and the integer kind's JSON are the
// generic object forms; the float kind writes its own JSON.
//
// Two operations are deliberately not merged with namesakes:
// - Annul here clears only the flag and is not virtual; each kind adds its own Annul, which also zeroes the value.
//   A call through a TMissingObject reference therefore keeps the value, as stored data of older versions expects.
// - Assign(const TMissingObject&) copies value and flag directly; the tree's stream-based Assign(const TUndoObject&)
//   stays as it is and is reached through a TUndoObject reference.
class TMissingObject : public TUndoObject {
  UNDO_CLASS(TMissingObject, TUndoObject)
public:
  explicit TMissingObject(TUndoObject* AParent);

  bool GetExists() const { return FExists.GetValue(); }
  void SetExists(bool AValue) { FExists.SetValue(AValue); }
  bool GetMissing() const { return !GetExists(); }
  void SetMissing(bool AValue) { SetExists(!AValue); }

  // Empty when missing, else the value as text.
  virtual std::string GetAsString() const = 0;
  // Blank text (after trimming blanks) makes the object missing and keeps the value. Other text must be a number
  // (TConvertError otherwise, with flag and value left as they were); it is stored through SetValue.
  virtual void SetAsString(std::string_view AText) = 0;

  // Clears the flag only.
  void Annul() { SetExists(false); }
  // Copies AOther's value into the value leaf and then its flag; AOther must be of the same kind
  // (std::invalid_argument otherwise).
  using TUndoObject::Assign;
  virtual void Assign(const TMissingObject& AOther);

  const TMissingChangeEvent& GetOnChange() const;
  void SetOnChange(TMissingChangeEvent AEvent);

  void Change() override;
  int GetChildCount() const override { return 1; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

protected:
  // True when the text is empty once blanks (spaces and control characters) are trimmed.
  static bool IsBlank(std::string_view AText);

private:
  TUndoBoolean FExists;
  std::unique_ptr<TMissingChangeEvent> FOnChange;  // made only when set: few values ever have one
};
