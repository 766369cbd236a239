#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_list.h"
#include "common/persist/undo_string.h"

// One pair of an undoable dictionary: Key (child 0) and Value (child 1), both undoable texts. It has no legacy
// stream form (writing or reading one is a programming error, std::logic_error): pairs live only in the tagged
// stream, JSON and XML.
class TUndoDictionaryItem : public TUndoObject {
  UNDO_CLASS(TUndoDictionaryItem, TUndoObject)
public:
  explicit TUndoDictionaryItem(TUndoObject* AParent);
  ~TUndoDictionaryItem() override;

  std::string GetKey() const { return FKey->GetValue(); }
  void SetKey(std::string_view AKey) { FKey->SetValue(AKey); }
  std::string GetValue() const { return FValue->GetValue(); }
  void SetValue(std::string_view AValue) { FValue->SetValue(AValue); }

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;

private:
  std::unique_ptr<TUndoString> FKey;
  std::unique_ptr<TUndoString> FValue;
};

// An undoable list of text pairs looked up by key (case-sensitive, the first match winning): the identifiers that
// outside systems give an object, under short source codes. In JSON an array of objects with "key" and "value".
class TUndoDictionary : public TUndoList {
  UNDO_CLASS(TUndoDictionary, TUndoList)
public:
  explicit TUndoDictionary(TUndoObject* AParent) : TUndoList(AParent, &TUndoDictionaryItem::ClassInfo()) {}

  TUndoDictionaryItem* GetDictItem(int AIndex) const {
    return static_cast<TUndoDictionaryItem*>(GetItem(AIndex));
  }
  // The value of the first pair with key AKey; empty when none.
  std::string GetValueFor(std::string_view AKey) const;
  // Sets the value of the first pair with key AKey, or appends a new pair (undoable either way).
  void SetValueFor(std::string_view AKey, std::string_view AValue);

private:
  TUndoDictionaryItem* Find(std::string_view AKey) const;
};
