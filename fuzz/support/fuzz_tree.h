#pragma once

// The tree the tagged stream and JSON targets read into: one child of every streamed value class (the leaves of
// TValueTree, a zoned date-time, lists of numbers, quantities and texts, a dictionary), a list of named items, a
// reference into it and a list of references. The references are resolved after every read, as an owner does.
#include "../tests/support/test_lists.h"
#include "../tests/support/test_tree.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_date13.h"
#include "common/persist/undo_dictionary.h"
#include "common/persist/undo_integer_list.h"
#include "common/persist/undo_object_pointer.h"
#include "common/persist/undo_pointer_list.h"
#include "common/persist/undo_single_list.h"
#include "common/persist/undo_string_list.h"

class TFuzzTree : public TValueTree {
public:
  explicit TFuzzTree(TUndoObject* AParent) : TValueTree(AParent) {
    Date13 = Add<TUndoDate13>("Date13");
    Numbers = Add<TUndoIntegerList>("Numbers");
    Singles = Add<TUndoSingleList>("Singles");
    Texts = Add<TUndoStringList>("Texts");
    Dictionary = Add<TUndoDictionary>("Dictionary");
    Items = Add<TNamedList>("Items");
    Ref = Add<TUndoObjectPointer>("Ref");
    Refs = Add<TUndoPointerList>("Refs");
    Ref->SetDataList(Items);
    Refs->SetDataList(Items);
  }

  // The content of the seeds.
  void Fill() {
    Integer->SetValue(-7);
    Color->SetValue(0x00336699);
    DayOfYear->SetValue(200);
    IntDate->SetValue(45031);
    Word->SetValue(65000);
    WordDate->SetValue(45000);
    Single->SetValue(2.5f);
    Double->SetValue(1.0 / 3.0);
    Date->SetValue(45000);
    DateTime->SetValue(45000.25);
    Text->SetValue("North \"flat\", 12 ha");
    Boolean->SetValue(true);
    Byte->SetValue(200);
    GUID->SetAsString("02b07c21-2262-3e42-b3b0-8d954f1d51e6");
    SubText->SetValue("tab\there");
    SubNumber->SetValue(3);
    Date13->SetValue(45123.75);
    for (int v : {3, -1}) Numbers->Add(v);
    for (float v : {1.5f, -0.25f}) Singles->Add(v);
    for (const char* t : {"one", "two, three", ""}) Texts->Add(t);
    Dictionary->SetValueFor("DL", "123");
    Dictionary->SetValueFor("CX", "a \"b\"");
    for (const char* n : {"Ewes", "Rams", "Hoggets"}) Items->AddNamed(n);
    Ref->SetObject(Items->GetItem(1));
    Refs->Add(Items->GetItem(2));
    Refs->Add(Items->GetItem(0));
  }

  // A read that fails half way leaves references that were read but not resolved; the targets go on with what was
  // read, so they are resolved then too, as an owner keeping a partial read would.
  void ReadStream2(TMemoryStream& AStream) override {
    try {
      TValueTree::ReadStream2(AStream);
    } catch (const TReadError&) {
      Resolve();
      throw;
    }
    Resolve();
  }
  char ReadJSON(TMemoryStream& AStream) override {
    char result;
    try {
      result = TValueTree::ReadJSON(AStream);
    } catch (const TReadError&) {
      Resolve();
      throw;
    }
    Resolve();
    return result;
  }

  TUndoDate13* Date13;
  TUndoIntegerList* Numbers;
  TUndoSingleList* Singles;
  TUndoStringList* Texts;
  TUndoDictionary* Dictionary;
  TNamedList* Items;
  TUndoObjectPointer* Ref;
  TUndoPointerList* Refs;

private:
  void Resolve() {
    Ref->Resolve();
    Refs->Resolve();
  }
};
