#pragma once

#include "common/persist/undo_list.h"

class TImportField;

// The extra fields of a staged import transaction (items TImportField, owned), in the list's own stored forms.
class TImportFieldList : public TUndoList {
  UNDO_CLASS(TImportFieldList, TUndoList)
public:
  explicit TImportFieldList(TUndoObject* AParent);

  // Appends an empty field.
  TImportField* Add();
  // std::out_of_range outside the list.
  TImportField* GetField(int AIndex) const;
};
