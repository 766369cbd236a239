#pragma once

#include <string>
#include <string_view>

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
  // The value of the first field named AName (exact comparison); empty text when there is none.
  std::string GetByName(std::string_view AName) const;
  // A non-empty AValue goes into every field named AName, or into a new field when there is none; an empty AValue
  // deletes every field of that name.
  void SetByName(std::string_view AName, std::string_view AValue);
};
