#pragma once

#include <string>
#include <string_view>

#include "common/persist/undo_object.h"
#include "common/persist/undo_string.h"

// An undoable object with a name: the base of nearly every model object the user sees. The name is child 0
// ("Name"; "name" in JSON and XML; id 0 in the tagged stream), left out of JSON while it is empty. Derived classes
// append their children after it and extend GetChildCount, GetChild and GetChildName. The legacy stream holds the
// name first, as TUndoString writes it; derived classes follow with their own fields.
class TStoreObject : public TUndoObject {
  UNDO_CLASS(TStoreObject, TUndoObject)
public:
  explicit TStoreObject(TUndoObject* AParent);
  ~TStoreObject() override;

  // The nearest named object above's caption, a space and the name; just the name when there is none.
  virtual std::string GetCaption() const;
  virtual bool GetCanDelete() const { return true; }
  virtual bool GetCanDuplicate() const { return true; }
  virtual bool GetCanRename() const { return GetCanDuplicate(); }
  virtual bool GetCanScale() const { return false; }
  // The name with every "&" doubled, for menus and labels where "&" marks an accelerator.
  virtual std::string GetDisplayName() const;
  virtual bool GetIsInUse() const { return false; }
  virtual std::string GetName() const { return FName.GetValue(); }
  virtual void SetName(std::string_view AValue) { FName.SetValue(AValue); }
  // The code letter as a one-character text (the character 0 when the class has none).
  virtual std::string GetIDString() const { return std::string(1, GetCode()); }
  // The names of the named objects above, outermost first, joined by " : ". The object's own name and its direct
  // parent (normally its list) never appear; blank names and the plan (code "P") are left out.
  std::string GetAncestry() const;
  TUndoString* GetNameLeaf() const { return &FName; }

  int GetChildCount() const override { return 1; }
  TUndoObject* GetChild(int AIndex) const override { return AIndex == 0 ? &FName : nullptr; }
  std::string GetChildName(int AIndex) const override;
  bool GetIncludeChildInJSON(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  // Held in the object, not on the heap: nearly every object of a farm has a name.
  mutable TUndoString FName;
};
