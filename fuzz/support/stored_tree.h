#pragma once

// The tree the stored-form fuzz targets read into: value leaves, a list of named items, a reference into that list
// and a list of whole numbers, with a legacy form written child by child. Every reader resolves the reference.
#include "../tests/support/test_lists.h"
#include "../tests/support/test_tree.h"
#include "common/persist/undo_integer_list.h"
#include "common/persist/undo_object_pointer.h"

class TStoredTree : public TStreamedTestObject {
public:
  explicit TStoredTree(TUndoObject* AParent) : TStreamedTestObject(AParent) {
    Integer = Add<TUndoInteger>("Integer");
    Text = Add<TUndoString>("Text");
    Single = Add<TUndoSingle>("Single");
    Date = Add<TUndoDate>("Date");
    Items = Add<TNamedList>("Items");
    Ref = Add<TUndoObjectPointer>("Ref");
    Numbers = Add<TUndoIntegerList>("Numbers");
    Ref->SetDataList(Items);
  }

  // The content of the seeds.
  void Fill() {
    Integer->SetValue(7);
    Text->SetValue("North \"flat\", 12 ha");
    Single->SetValue(2.5f);
    Date->SetValue(45000);
    for (const char* n : {"Ewes", "Rams"}) Items->AddNamed(n);
    Ref->SetObject(Items->GetItem(1));
    for (int v : {3, -1}) Numbers->Add(v);
  }


  TUndoInteger* Integer;
  TUndoString* Text;
  TUndoSingle* Single;
  TUndoDate* Date;
  TNamedList* Items;
  TUndoObjectPointer* Ref;
  TUndoIntegerList* Numbers;

protected:
  void AfterRead() override { Ref->Resolve(); }
};
